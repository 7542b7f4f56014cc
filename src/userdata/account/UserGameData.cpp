/*
 * Derives display values from the game-data row and copies another row's contents into it. The
 * display getters look up reference rows and fall back when one is absent. Update saves the old
 * castle progress in the static UserClientPreData before it overwrites the fields, and calls
 * UpdateRevision last.
 */
#include "userdata/account/UserGameData.h"

#include "refdata/account/RefCastleLevel.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorPlayerIcon.h"

SYNC_RECORD_INSTANTIATE(UserGameData);

float UserGameData::exp_ratio() const {
  // With castle_level 4, castle_exp 30 and an exp of 120 in row 5, the ratio is 0.25.
  const auto* next = RefDataManager::ContainsRefData<RefCastleLevel>(castle_level + 1)
                         ? RefDataManager::GetRefData<RefCastleLevel>(castle_level + 1)
                         : nullptr;
  if (next == nullptr) return 1.0f;
  return static_cast<float>(castle_exp) / static_cast<float>(next->exp);
}

std::shared_ptr<const IconSprite> UserGameData::player_icon_sprite() const {
  std::shared_ptr<const IconSprite> sprite;
  if (RefDataManager::ContainsRefData<RefHonorPlayerIcon>(player_icon)) {
    sprite = IconData::GetSprite(RefDataManager::GetRefData<RefHonorPlayerIcon>(player_icon)->icon);
  }
  return sprite ? sprite : IconData::GetSprite("icon_profile_01");
}

void UserGameData::Update(const UserDataBase& other) {
  // The reference cast throws std::bad_cast for another record type, before any field has changed.
  const auto& from = dynamic_cast<const UserGameData&>(other);
  UserClientPreData::pre_castle_level = castle_level;
  UserClientPreData::pre_castle_exp = castle_exp;
  gold = from.gold;
  unpack_key = from.unpack_key;
  cash_system = from.cash_system;
  cash_bought = from.cash_bought;
  name = from.name;
  rename_count = from.rename_count;
  castle_level = from.castle_level;
  castle_exp = from.castle_exp;
  hero = from.hero;
  player_icon = from.player_icon;
  cc = from.cc;
  user_cc = from.user_cc;
  naver_plug_registered = from.naver_plug_registered;
  UpdateRevision();
}
