#pragma once
// The player's wardrobe: the skins and emoticons owned, the skin each
// actor wears and the emoticons in the battle board's slots. Equipping a
// skin names the actor and the skin (0: the actor's basic look, always
// allowed); equipping emoticons sends the whole board, slot by slot (0: an
// empty slot). A skin or emoticon the reference data lacks is refused
// INVALID_REFERENCES, a skin of another actor, a board longer than the
// slots the data allows or an emoticon in two slots INVALID_PARAM, one the
// player does not own INVALID_CONDITION; a refusal changes nothing.
//
// A free emoticon (an in-game promotion of amount 0, RefEmoticonPromotion)
// is the player's for the asking: its shop buy adds it to the owned ones.
// The login opens the free ones' in-game sale window ("client_emoticon").

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleWardrobe {
 public:
  // `data_folder`: the folder holding refdata/ (the skins, the emoticons,
  // the actors and the slot count).
  explicit SampleWardrobe(const std::filesystem::path& data_folder);
  // The reply to an equip call or a free emoticon's buy; none for any other
  // call (another shop buy goes on to the shop).
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The wardrobe's tables, when it holds anything.
  void AddToLogin(nlohmann::ordered_json& user) const;
  // The free emoticons' open sale windows, the login's "client_emoticon".
  nlohmann::ordered_json SaleWindows() const;
  // The owned and equipped sets as a stored state, and back; a malformed
  // state throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  std::shared_ptr<MsgPackMessage> EquipSkin(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> EquipEmoticons(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuyFreeEmoticon(const MsgPackMessage& request);
  nlohmann::ordered_json OwnedEmoticons() const;
  nlohmann::ordered_json SkinSlots() const;
  nlohmann::ordered_json EmoticonSlots() const;

  std::map<int32_t, int32_t> skin_actor_;  // skin id -> the actor it dresses
  std::set<int32_t> emoticons_;            // the data's emoticons
  std::set<int32_t> free_emoticons_;       // those of an in-game promotion of amount 0
  std::set<int32_t> actors_;
  size_t emoticon_slots_ = 0;

  std::set<int32_t> owned_skins_;
  std::set<int32_t> owned_emoticons_;
  std::map<int32_t, int32_t> worn_;  // actor -> skin, in slot order of first wear
  std::vector<int32_t> worn_order_;  // actors by slot (slot id = index + 1)
  std::vector<int32_t> board_;       // emoticon per slot, 0: empty
};
