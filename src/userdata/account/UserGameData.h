#pragma once
// The account's game-data row ("/user/game"): currencies, name, castle
// level and the chosen hero. The chosen hero is also changed locally and
// pushed back to the server.

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/IconData.h"
#include "userdata/sync/UserDataBase.h"

// The castle level and experience the game-data row had before its last
// copy update (the lobby shows the step).
struct UserClientPreData {
  static inline int32_t pre_castle_level = 0;
  static inline int32_t pre_castle_exp = 0;
};

struct UserGameData : SyncRecord<UserGameData> {
  int32_t user_id = 0;
  int64_t gold = 0;
  int64_t unpack_key = 0;
  int64_t unpack_key_max = 0;
  int64_t cash_system = 0;
  int64_t cash_bought = 0;
  std::string name;
  int32_t rename_count = 0;
  int32_t castle_level = 0;
  int32_t castle_exp = 0;
  int32_t hero = 0;
  int32_t player_icon = 0;
  int32_t user_grade = 0;
  std::string cc;
  std::string user_cc;
  bool naver_plug_registered = false;

  static constexpr std::string_view msgpack_name = "UserGameData";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserGameData::user_id);
    f("gold", &UserGameData::gold);
    f("unpack_key", &UserGameData::unpack_key);
    f("unpack_key_max", &UserGameData::unpack_key_max);
    f("cash_system", &UserGameData::cash_system);
    f("cash_bought", &UserGameData::cash_bought);
    f("name", &UserGameData::name);
    f("rename_count", &UserGameData::rename_count);
    f("castle_level", &UserGameData::castle_level);
    f("castle_exp", &UserGameData::castle_exp);
    f("hero", &UserGameData::hero);
    f("player_icon", &UserGameData::player_icon);
    f("user_grade", &UserGameData::user_grade);
    f("cc", &UserGameData::cc);
    f("user_cc", &UserGameData::user_cc);
    f("naver_plug_registered", &UserGameData::naver_plug_registered);
  }

  int64_t Cash() const { return cash_system + cash_bought; }
  int32_t iUnpackKey() const { return static_cast<int32_t>(unpack_key); }
  int32_t iUnpackKeyMax() const { return static_cast<int32_t>(unpack_key_max); }
  // Experience towards the next castle level; 1 at the highest level.
  float exp_ratio() const;
  // The chosen player icon's sprite; "icon_profile_01" without its row.
  std::shared_ptr<const IconSprite> player_icon_sprite() const;

  // Keeps the account's id, key maximum and grade: those come only with the
  // row itself, never with a copy from another row.
  using SyncRecord::Update;
  void Update(const UserDataBase& other) override;
};
SYNC_RECORD_EXTERN(UserGameData);
