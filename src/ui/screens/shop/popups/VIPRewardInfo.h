#pragma once
// The rewards of a monthly VIP package (from its shop row) or of a VIP
// piece: parallel lists of reward type, reference id and amount in the
// rows' order. Type 110 names the attendance of the daily rewards, 140 a
// buff; every other type is an immediate reward.

#include <cstdint>
#include <vector>

class RefAttendance;
class RefBuff;
class RefShop;
class RefVIPPackagePiece;

class VIPRewardInfo {
 public:
  static constexpr int32_t kAttendance = 110;
  static constexpr int32_t kBuff = 140;

  struct Reward {
    int32_t type = -1;
    int32_t ref_id = 0;
    int32_t amount = 0;
  };
  struct Daily {
    int32_t type = 30;
    int32_t ref_id = 0;
    int32_t amount = 100;
    int32_t total = 0;
  };

  int max_count = 0;
  std::vector<int32_t> list_reward_type;
  std::vector<int32_t> list_reward_ref_id;
  std::vector<int32_t> list_reward_amount;
  int32_t vip_piece_id = -1;
  int32_t shop_id = -1;

  void Setup(const RefShop& row);
  void Setup(const RefVIPPackagePiece& piece);
  void ResetData();

  // The first reward that is neither an attendance nor a buff; type -1 without one.
  Reward getDirectReward() const;
  // The first attendance with its step-1 reward row: its reward, and the
  // total over the piece's days or the attendance's steps; (30, 0, 100, 0) without one.
  Daily getDailyReward() const;
  const RefAttendance* GetAttendance() const;
  int32_t attendance_id() const;
  std::vector<int32_t> getListBuffId() const;
  // The buffs that exist and are switched on, in the rows' order.
  std::vector<const RefBuff*> getActiveBuffList() const;
  int active_buff_count() const { return static_cast<int>(getActiveBuffList().size()); }
  // The id of the title string: a piece's id; a shop row's title number
  // × 100000, plus the attendance's steps (30 without one) + 10000 unless bought.
  int32_t getPackageStringKey(bool buy_id) const;
};
