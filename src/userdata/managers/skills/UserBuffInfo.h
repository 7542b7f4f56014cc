#pragma once
// One timed buff of the server (unpack-key, type 3, or card-pack, type 4)
// with its windows made absolute and the window it is in now. The window
// dates are fixed when the info is built; which window is current moves
// only when `RefreshCurrentIndex` runs again (the buff displays run it when
// a countdown they show passes zero).

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/util/Util.h"

struct ClientBuffCardPack;
struct ClientBuffUnpackKey;

namespace UserData {
class BuffManager;
}

class UserBuffInfo {
 public:
  static constexpr int32_t kTypeUnpackKey = 3;
  static constexpr int32_t kTypeCardPack = 4;
  static constexpr int32_t buff_state_before_event = 0;
  static constexpr int32_t buff_state_proceeding_event = 1;
  // What the date and remaining-time reads give without a current window.
  static constexpr Util::DateTime kNoDate = Util::DateTime::min();
  static constexpr Util::Ticks kNoRemain = Util::Ticks::min();

  explicit UserBuffInfo(std::shared_ptr<const ClientBuffUnpackKey> record);
  // `buffs` tells whether the player owns a personal buff of the record's id.
  UserBuffInfo(std::shared_ptr<const ClientBuffCardPack> record, const UserData::BuffManager* buffs);
  static std::shared_ptr<UserBuffInfo> MakeBuffInfo(std::shared_ptr<const ClientBuffUnpackKey> record);
  static std::shared_ptr<UserBuffInfo> MakeBuffInfo(std::shared_ptr<const ClientBuffCardPack> record,
                                                    const UserData::BuffManager* buffs);

  // Window i runs from now + begin[i] ms to now + end[i] ms. Arrays of
  // unequal length keep the pairs both have (logged).
  void SetupEventTime(const std::vector<int64_t>& begin_ticks, const std::vector<int64_t>& end_ticks);
  // The current window is the first one that has not ended, running or waiting.
  void RefreshCurrentIndex();

  int32_t buff_type = 0;
  bool type_user_buff = false;
  std::shared_ptr<const ClientBuffUnpackKey> user_buff_key;
  std::shared_ptr<const ClientBuffCardPack> user_buff_cardpack;
  std::vector<Util::DateTime> schedule_begin_time;
  std::vector<Util::DateTime> schedule_end_time;
  bool is_active = false;
  int32_t current_index = -1;

  bool is_set_index() const;
  // The source record's id; -1 for another type.
  int32_t buff_id() const;
  int32_t GetKey() const { return buff_type + buff_id() * 100; }
  Util::DateTime current_begin_time() const;
  Util::DateTime current_end_time() const;
  Util::Ticks current_remain_begin_time() const;
  Util::Ticks current_remain_end_time() const;
  Util::Ticks GetRemainBeginTime(int32_t index) const;
  Util::Ticks GetRemainEndTime(int32_t index) const;
  bool CheckEventCardPack(int32_t cardpack_id) const;
  std::vector<int32_t> EventBuffCardPack() const;

 private:
  bool InRange(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < schedule_begin_time.size(); }
};
