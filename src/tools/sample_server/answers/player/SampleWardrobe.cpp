/*
 * Checks equip calls and free emoticon purchases against id sets read from the reference tables,
 * then records what is owned and worn. The constructor fills the reference sets and sizes the
 * board, which the other methods rely on. Each accepted call changes the owned, worn or board
 * members and replies with the matching table under "/user" "/skin", built in the same layout that
 * AddToLogin uses for the login. worn_ and worn_order_ hold the same actors and must change
 * together. Restore replaces all the player's members at once, after checking the whole state.
 */
#include "tools/sample_server/answers/player/SampleWardrobe.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using Error = NetConst::ErrorCode;

// Used by Restore for both owned lists; `what` names the list in the error text. An id listed
// twice is kept once.
std::set<int32_t> IdSet(const json& ids, const char* what) {
  if (!ids.is_array()) throw std::runtime_error(std::string("sample server: the wardrobe's ") + what + " are not a list");
  std::set<int32_t> out;
  for (const json& id : ids) {
    if (!id.is_number_integer()) throw std::runtime_error(std::string("sample server: the wardrobe's ") + what + " hold a non-id");
    out.insert(id.get<int32_t>());
  }
  return out;
}

}  // namespace

// Reads five tables. An emoticon lands in free_emoticons_ when one of its promotion rows has the
// amount 0, whatever its other rows say.
SampleWardrobe::SampleWardrobe(const std::filesystem::path& data_folder) {
  const std::filesystem::path refdata = data_folder / "refdata";
  const json skins = SampleTables::Read(refdata / "RefSkin.json");
  for (const json& row : skins.at("r")) {
    skin_actor_[row.at(SampleTables::Col(skins, "skin_id")).get<int32_t>()] =
        row.at(SampleTables::Col(skins, "target_actor")).get<int32_t>();
  }
  const json emoticons = SampleTables::Read(refdata / "RefEmoticon.json");
  for (const json& row : emoticons.at("r")) emoticons_.insert(row.at(SampleTables::Col(emoticons, "emoticon_id")).get<int32_t>());
  const json promotions = SampleTables::Read(refdata / "RefEmoticonPromotion.json");
  for (const json& row : promotions.at("r")) {
    // Compared as a JSON number, so 0 and 0.0 both match, while the text "0" does not.
    if (row.at(SampleTables::Col(promotions, "ingame_payment_amount")) == 0) {
      free_emoticons_.insert(row.at(SampleTables::Col(promotions, "emoticon_id")).get<int32_t>());
    }
  }
  const json actors = SampleTables::Read(refdata / "RefActor.json");
  for (const json& row : actors.at("r")) actors_.insert(row.at(SampleTables::Col(actors, "id")).get<int32_t>());
  const json config = SampleTables::Read(refdata / "RefCommonConfig.json");
  for (const json& row : config.at("r")) {
    // This table is read by position, the name in column 0 and the value in column 2, and the name
    // is compared as plain text. Without this row the slot count stays 0, and any emoticon list
    // that is not empty is refused.
    if (row.at(0) == "skin_emoticon_max_slot") emoticon_slots_ = static_cast<size_t>(row.at(2).get<double>());
  }
  // Comes after the slot count is known. From here on the board has exactly one entry per slot,
  // which EmoticonSlots and Restore keep to.
  board_.assign(emoticon_slots_, 0);
}

std::shared_ptr<MsgPackMessage> SampleWardrobe::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Skin_Equip) return EquipSkin(request);
  if (message_id == MessageID::Emoticon_Equip) return EquipEmoticons(request);
  if (message_id == MessageID::Shop_Buy) return BuyFreeEmoticon(request);
  return nullptr;
}

// The emoticons' in-game products (the plain and the discounted one); any
// other product is the shop's.
std::shared_ptr<MsgPackMessage> SampleWardrobe::BuyFreeEmoticon(const MsgPackMessage& request) {
  constexpr int64_t kEmoticonInGame = 14;
  constexpr int64_t kEmoticonInGameDiscount = 15;
  const int64_t product = request.getLong("product_type");
  if (product != kEmoticonInGame && product != kEmoticonInGameDiscount) return nullptr;
  const int64_t id = request.getLong("shop_item_id");
  // The range is checked before the id is narrowed to 32 bits; otherwise 4294967297 would turn
  // into 1 and could match emoticon 1.
  if (id < 0 || id > std::numeric_limits<int32_t>::max() || emoticons_.count(static_cast<int32_t>(id)) == 0) {
    return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such emoticon");
  }
  if (free_emoticons_.count(static_cast<int32_t>(id)) == 0) {
    return ReplyJson::Refusal(Error::INVALID_CONDITION, "the emoticon is not on sale for nothing");
  }
  // The insert is both the test and the purchase: it reports false, and changes nothing, when the
  // id is there already.
  if (!owned_emoticons_.insert(static_cast<int32_t>(id)).second) {
    return ReplyJson::Refusal(Error::INVALID_CONDITION, "the emoticon is owned already");
  }
  json reply;
  // The full list goes out because one purchase can renumber the others. With 3 and 9 owned,
  // buying 5 gives it slot 2 and moves 9 to slot 3.
  reply["sync_data"]["/user"]["/skin"]["/emoticon"][""] = OwnedEmoticons();
  return ReplyJson::Pack(reply);
}

// Slot numbers are not stored; they count from 1 in ascending order of id.
json SampleWardrobe::OwnedEmoticons() const {
  json rows = json::array();
  int32_t slot = 0;
  for (int32_t id : owned_emoticons_) rows.push_back({++slot, id});
  return {{"c", {"slot_id", "emoticon_id"}}, {"r", rows}};
}

// Open from a day ago for a year, as remaining milliseconds.
json SampleWardrobe::SaleWindows() const {
  constexpr int64_t kDayMs = 24LL * 3600 * 1000;
  json rows = json::array();
  // The begin is negative because it lies in the past: -86400000 to 31536000000 milliseconds. The
  // end does not fit in 32 bits, hence the 64-bit constant.
  for (int32_t id : free_emoticons_) rows.push_back({id, 0, 0, -kDayMs, 365 * kDayMs});
  return {{"c", {"emoticon_id", "outgame_promotion_begin_tick", "outgame_promotion_end_tick",
                 "ingame_promotion_begin_tick", "ingame_promotion_end_tick"}},
          {"r", rows}};
}

// For skin 0 the actor itself is looked up; for any other skin the actor is checked through the
// one the skin belongs to. In this class owned_skins_ gets its content from Restore.
std::shared_ptr<MsgPackMessage> SampleWardrobe::EquipSkin(const MsgPackMessage& request) {
  const auto actor = static_cast<int32_t>(request.getLong("target_actor"));
  const auto skin = static_cast<int32_t>(request.getLong("skin_id"));
  if (skin == 0) {
    if (actors_.count(actor) == 0) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such actor");
  } else {
    auto row = skin_actor_.find(skin);
    if (row == skin_actor_.end()) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such skin");
    if (row->second != actor) return ReplyJson::Refusal(Error::INVALID_PARAM, "the skin dresses another actor");
    if (owned_skins_.count(skin) == 0) return ReplyJson::Refusal(Error::INVALID_CONDITION, "the skin is not owned");
  }
  // Tested before the assignment below, which would create the entry. An actor keeps the slot of
  // its first wear, even after going back to skin 0: dressing 100, 200 and then 100 again leaves
  // 100 in slot 1.
  if (worn_.count(actor) == 0) worn_order_.push_back(actor);
  worn_[actor] = skin;
  const auto slot = static_cast<int32_t>(std::find(worn_order_.begin(), worn_order_.end(), actor) - worn_order_.begin()) + 1;
  json reply;
  reply["sync_data"]["/user"]["/skin"]["/skin_slot"][""] = {{"c", {"slot_id", "target_actor", "skin_id"}},
                                                             {"r", {{slot, actor, skin}}}};
  return ReplyJson::Pack(reply);
}

std::shared_ptr<MsgPackMessage> SampleWardrobe::EquipEmoticons(const MsgPackMessage& request) {
  const MsgPackValue* value = request.get("emoticon_id");
  const MsgPackArray* list = value != nullptr ? value->AsArray() : nullptr;
  if (list == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, "no list of emoticons");
  if (list->items.size() > emoticon_slots_) return ReplyJson::Refusal(Error::INVALID_PARAM, "more emoticons than slots");
  // Filled on the side and moved into board_ once the whole list has passed, so a bad id halfway
  // leaves the old board. Slots beyond the end of a short list become empty: with three slots, [7]
  // gives 7, 0, 0.
  std::vector<int32_t> board(emoticon_slots_, 0);
  std::set<int32_t> seen;
  for (size_t i = 0; i < list->items.size(); ++i) {
    // An id may arrive as a 32-bit or a 64-bit integer, so both are tried.
    const int32_t* small = list->items[i].Get<int32_t>();
    const int64_t* large = list->items[i].Get<int64_t>();
    if (small == nullptr && large == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, "an emoticon is no id");
    const int64_t whole = small != nullptr ? *small : *large;
    // Empty slots skip the checks below, so several zeros do not count as duplicates.
    if (whole == 0) continue;
    const auto id = static_cast<int32_t>(whole);
    // A value that changes when narrowed does not fit an id: 4294967297 becomes 1 and is refused.
    if (whole != id) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such emoticon");
    if (emoticons_.count(id) == 0) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such emoticon");
    if (owned_emoticons_.count(id) == 0) return ReplyJson::Refusal(Error::INVALID_CONDITION, "the emoticon is not owned");
    if (!seen.insert(id).second) return ReplyJson::Refusal(Error::INVALID_PARAM, "an emoticon in two slots");
    board[i] = id;
  }
  board_ = std::move(board);
  json reply;
  reply["sync_data"]["/user"]["/skin"]["/emoticon_slot"][""] = EmoticonSlots();
  return ReplyJson::Pack(reply);
}

// The lookup in worn_ finds every actor because EquipSkin and Restore fill worn_ and worn_order_
// together.
json SampleWardrobe::SkinSlots() const {
  json rows = json::array();
  for (size_t i = 0; i < worn_order_.size(); ++i) {
    rows.push_back({static_cast<int32_t>(i + 1), worn_order_[i], worn_.at(worn_order_[i])});
  }
  return {{"c", {"slot_id", "target_actor", "skin_id"}}, {"r", rows}};
}

// Slots count from 0 here, in contrast to the skin and owned tables, which count from 1. Empty
// slots are sent as 0.
json SampleWardrobe::EmoticonSlots() const {
  json rows = json::array();
  for (size_t i = 0; i < board_.size(); ++i) rows.push_back({static_cast<int32_t>(i), board_[i]});
  return {{"c", {"slot_id", "emoticon_id"}}, {"r", rows}};
}

// Tables with nothing to show are left out. Asking for "/skin" creates the entry, so it is erased
// again at the end if nothing was put in it.
void SampleWardrobe::AddToLogin(json& user) const {
  json& skin = user["/skin"];
  if (!owned_skins_.empty()) {
    json rows = json::array();
    int32_t slot = 0;
    for (int32_t id : owned_skins_) rows.push_back({++slot, id});
    skin["/skin"][""] = {{"c", {"slot_id", "skin_id"}}, {"r", rows}};
  }
  if (!owned_emoticons_.empty()) skin["/emoticon"][""] = OwnedEmoticons();
  if (!worn_order_.empty()) skin["/skin_slot"][""] = SkinSlots();
  if (std::any_of(board_.begin(), board_.end(), [](int32_t id) { return id != 0; })) skin["/emoticon_slot"][""] = EmoticonSlots();
  if (skin.empty()) user.erase("/skin");
}

// Worn skins are saved as a list of actor and skin pairs in slot order, since the map alone is
// sorted by actor and would lose it.
json SampleWardrobe::State() const {
  json worn = json::array();
  for (int32_t actor : worn_order_) worn.push_back({actor, worn_.at(actor)});
  return {{"skins", owned_skins_}, {"emoticons", owned_emoticons_}, {"worn", worn}, {"board", board_}};
}

// Missing entries count as empty. Ids are checked for type, not looked up in the reference tables.
void SampleWardrobe::Restore(const json& state) {
  std::set<int32_t> skins = IdSet(state.value("skins", json::array()), "skins");
  std::set<int32_t> emoticons = IdSet(state.value("emoticons", json::array()), "emoticons");
  const json worn = state.value("worn", json::array());
  const json board = state.value("board", json::array());
  if (!worn.is_array() || !board.is_array() || board.size() > emoticon_slots_) {
    throw std::runtime_error("sample server: the wardrobe's slots are malformed");
  }
  std::map<int32_t, int32_t> worn_by;
  std::vector<int32_t> order;
  for (const json& pair : worn) {
    // An actor listed twice would take two slots in worn_order_ with one skin in worn_, so it is
    // refused.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer() ||
        worn_by.count(pair[0].get<int32_t>()) > 0) {
      throw std::runtime_error("sample server: the wardrobe's worn skins are malformed");
    }
    worn_by[pair[0].get<int32_t>()] = pair[1].get<int32_t>();
    order.push_back(pair[0].get<int32_t>());
  }
  // A saved board shorter than the current slot count is filled up with empty slots; a longer one
  // was refused above.
  std::vector<int32_t> slots(emoticon_slots_, 0);
  for (size_t i = 0; i < board.size(); ++i) {
    if (!board[i].is_number_integer()) throw std::runtime_error("sample server: the wardrobe's board holds a non-id");
    slots[i] = board[i].get<int32_t>();
  }
  // From here on there are just moves, so a state that failed a check has touched no member.
  owned_skins_ = std::move(skins);
  owned_emoticons_ = std::move(emoticons);
  worn_ = std::move(worn_by);
  worn_order_ = std::move(order);
  board_ = std::move(slots);
}
