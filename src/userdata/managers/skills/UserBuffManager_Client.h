#pragma once
// The unpack-key and card-pack buffs in force, as infos with absolute
// windows: which one the lobby shows, and the window times the local
// notifications are set for. Rebuilt at login (both kinds) and after every
// match (card-pack buffs). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/managers/skills/UserBuffInfo.h"

namespace UserData {
class BuffManager;
struct UserBuff;
}  // namespace UserData

class UserBuffManager_Client {
 public:
  using InfoMap = tsl::ordered_map<int32_t, std::shared_ptr<UserBuffInfo>>;

  static UserBuffManager_Client& instance();
  static void InitSingleton() { instance(); }

  // Both refreshes from the player data's buff store (none: empty maps).
  void Init();
  void RefreshBuff_Key();
  void RefreshBuff_CardPack();
  // The same from a given store.
  void RefreshBuff_Key(const UserData::BuffManager& buffs);
  void RefreshBuff_CardPack(const UserData::BuffManager& buffs);

  // Type 3: the first key buff with a current window; type 4: the running
  // card-pack buff that ends first, else the waiting one that begins first;
  // other types none.
  std::shared_ptr<UserBuffInfo> GetActiveInfo(int32_t type) const;
  std::shared_ptr<UserBuffInfo> current_buff_key_info() const { return GetActiveInfo(UserBuffInfo::kTypeUnpackKey); }
  std::shared_ptr<UserBuffInfo> current_buff_cardpack_info() const {
    return GetActiveInfo(UserBuffInfo::kTypeCardPack);
  }
  const InfoMap& dic_buf_key() const { return _dic_user_buff_info_key; }
  const InfoMap& dic_buf_cardpack() const { return _dic_user_buff_info_cardpack; }
  void RefreshAllIndex();
  // Whole seconds until each future window boundary, ascending: card-pack
  // ends (or begins), key begins.
  std::vector<int64_t> GetLocalPushTimeList(int32_t type, bool end_time) const;
  // A personal buff as a card-pack schedule opening within the second.
  static std::shared_ptr<ClientBuffCardPack> MakeCardPackBuff(const UserData::UserBuff& buff);

  // -1, 0 or 1.
  static int CompareCardPackBuff(const UserBuffInfo& a, const UserBuffInfo& b);
  static int CompareCardPackBuff_Active(const UserBuffInfo& a, const UserBuffInfo& b);
  static int CompareCardPackBuff_Waiting(const UserBuffInfo& a, const UserBuffInfo& b);

 private:
  InfoMap _dic_user_buff_info_key;
  InfoMap _dic_user_buff_info_cardpack;
};
