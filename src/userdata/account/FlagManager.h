#pragma once
// The account's flag row ("/user/flag") and its A/B test rows
// ("/user/ab/test"), each walked by its own small manager.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "userdata/account/AccountRecords.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

struct UserABTest : SyncRecord<UserABTest, MultiRowDataBase> {
  int32_t slot_id = 0;
  // 1 and 2 are the kinds the client asks about; 2 is the card-pack test.
  int32_t ab_type = 0;
  int32_t ab_id = 0;
  // 0: expired.
  int32_t status = 0;

  static constexpr std::string_view msgpack_name = "UserABTest";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserABTest::slot_id);
    f("ab_type", &UserABTest::ab_type);
    f("ab_id", &UserABTest::ab_id);
    f("status", &UserABTest::status);
  }

  int32_t GetSlotId() const override { return slot_id; }
  bool isExpired() const { return status == 0; }
  bool isCNAIType() const { return status != 0 && ab_type == 1 && ab_id != 0; }
  bool isCardPackType() const { return status != 0 && ab_type == 2 && ab_id != 0; }
  void OnApplied() override;
};

class FlagManager {
 public:
  // Drops the row; the revision keeps counting.
  void Reset() { user_flag_.reset(); }
  void Update(const std::string& base_path, const SyncData& node);
  const std::shared_ptr<UserFlag>& flag() const { return user_flag_; }
  int32_t revision() const { return revision_; }

 private:
  std::shared_ptr<UserFlag> user_flag_;
  int32_t revision_ = 0;
};

class ABManager {
 public:
  void Reset() {
    dic_user_ab_test_.clear();
    revision_ = 0;
  }
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<UserABTest>>& dic_ab_test() const { return dic_user_ab_test_; }
  int32_t revision() const { return revision_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserABTest>> dic_user_ab_test_;
  int32_t revision_ = 0;
};
