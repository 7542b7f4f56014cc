#pragma once
// When the player may watch the next rewarded ad of each kind ("/user/ad"),
// and the registered e-mail addresses by kind ("/user/email").

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

struct UserAd : SyncRecord<UserAd, MultiRowDataBase> {
  // 1 key reduction, 2 quest reward multiplier, 3 random reward roulette,
  // 4 quest renewal, 5 gacha with ad.
  int32_t ad_reward_type = 0;
  int64_t ad_reward_type_tick = 0;
  int32_t param1 = 0;
  static constexpr std::string_view msgpack_name = "UserAd";
  static void MsgPackFields(auto& f) {
    f("ad_reward_type", &UserAd::ad_reward_type);
    f("ad_reward_type_tick", &UserAd::ad_reward_type_tick);
    f("param1", &UserAd::param1);
  }
  int32_t GetSlotId() const override { return ad_reward_type; }
  // Revision + 1.
  void UpdateNextWatchTime() {
    next_watch_time_ = DueTime::FromNow(ad_reward_type_tick);
    UpdateRevision();
  }
  void OnApplied() override { next_watch_time_ = DueTime::FromNow(ad_reward_type_tick); }
  Util::DateTime next_watch_time() const { return next_watch_time_; }
  // At most zero: an ad of this kind may be watched.
  Util::Ticks remain_time() const { return DueTime::Remain(next_watch_time_); }

 private:
  Util::DateTime next_watch_time_{};
};

struct UserEmail : SyncRecord<UserEmail, MultiRowDataBase> {
  int32_t email_type = 0;
  std::string email_address;
  static constexpr std::string_view msgpack_name = "UserEmail";
  static void MsgPackFields(auto& f) {
    f("email_type", &UserEmail::email_type);
    f("email_address", &UserEmail::email_address);
  }
  int32_t GetSlotId() const override { return email_type; }
};

namespace UserData {

class AdManager {
 public:
  void Reset() {
    ads_.clear();
    revision_ = 0;
  }
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<UserAd>>& dic_ad() const { return ads_; }
  // The row of that kind, or null.
  std::shared_ptr<UserAd> GetAd(int32_t ad_reward_type) const;
  int32_t revision() const { return revision_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserAd>> ads_;
  int32_t revision_ = 0;
};

}  // namespace UserData

class EmailManager {
 public:
  // The revision keeps counting.
  void Reset() { emails_.clear(); }
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<UserEmail>>& dic_email() const { return emails_; }
  int32_t revision() const { return revision_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserEmail>> emails_;
  int32_t revision_ = 0;
};
