/*
 * Flattens a shop row's sub-items or a VIP piece's items into three parallel lists and answers
 * queries by scanning them by type. One of the Setup overloads has to run first, because the
 * queries start from these lists and the two source ids. Only ids are kept, so a query that needs
 * a reference row probes for it each time, and a failed probe leads to a fallback value or a
 * skipped entry.
 */
#include "ui/screens/shop/popups/VIPRewardInfo.h"

#include "refdata/RefRows.h"
#include "refdata/account/RefBuff.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefVIPPackage.h"

void VIPRewardInfo::ResetData() {
  list_reward_type.clear();
  list_reward_ref_id.clear();
  list_reward_amount.clear();
  max_count = 0;
  vip_piece_id = -1;
}

void VIPRewardInfo::Setup(const RefShop& row) {
  ResetData();
  if (!row.sub_item_list.has_value() || row.sub_item_list->empty()) return;
  vip_piece_id = -1;
  shop_id = row.id;
  for (const RefShop* sub : *row.sub_item_list) {
    // A null entry is skipped before any push, so the lists stay equally long and one index means
    // the same reward in all three. Three sub-items with one null give a max_count of 2.
    if (sub == nullptr) continue;
    list_reward_type.push_back(sub->type);
    list_reward_ref_id.push_back(sub->ref_id);
    list_reward_amount.push_back(sub->amount);
  }
  max_count = static_cast<int>(list_reward_type.size());
}

void VIPRewardInfo::Setup(const RefVIPPackagePiece& piece) {
  ResetData();
  if (piece.list_piece_item().empty()) return;
  vip_piece_id = piece.id;
  shop_id = -1;
  for (const RefVIPPackagePieceItem* item : piece.list_piece_item()) {
    if (item == nullptr) continue;
    list_reward_type.push_back(item->reward_type);
    list_reward_ref_id.push_back(item->reward_ref_id);
    list_reward_amount.push_back(item->reward_amount);
  }
  max_count = static_cast<int>(list_reward_type.size());
}

VIPRewardInfo::Reward VIPRewardInfo::getDirectReward() const {
  for (size_t i = 0; i < list_reward_type.size(); ++i) {
    const int32_t type = list_reward_type[i];
    if (type != kAttendance && type != kBuff) return {type, list_reward_ref_id[i], list_reward_amount[i]};
  }
  return {};
}

VIPRewardInfo::Daily VIPRewardInfo::getDailyReward() const {
  for (size_t i = 0; i < list_reward_type.size(); ++i) {
    if (list_reward_type[i] != kAttendance) continue;
    const RefAttendance* attendance = RefRows::Probe<RefAttendance>(list_reward_ref_id[i]);
    // A missing attendance row or step-1 row passes the turn to the next attendance entry.
    if (attendance == nullptr) continue;
    const RefAttendanceRewards* first =
        RefRows::Probe<RefAttendanceRewards>(RefAttendanceRewards::MakeKey(attendance->id, 1));
    if (first == nullptr) continue;
    // With max_step 30, an amount of 100 totals 3000; a piece with expand_days 7 makes it 700. If
    // the piece's row is not found, max_step stands.
    int32_t days = attendance->max_step;
    if (vip_piece_id != -1) {
      if (const RefVIPPackagePiece* piece = RefRows::Probe<RefVIPPackagePiece>(vip_piece_id)) days = piece->expand_days;
    }
    return {first->reward_type, first->reward_id, first->reward_amount, days * first->reward_amount};
  }
  return {};
}

const RefAttendance* VIPRewardInfo::GetAttendance() const {
  for (size_t i = 0; i < list_reward_type.size(); ++i) {
    // The first attendance entry decides, even when its probe gives null; getDailyReward would go
    // on searching.
    if (list_reward_type[i] == kAttendance) return RefRows::Probe<RefAttendance>(list_reward_ref_id[i]);
  }
  return nullptr;
}

int32_t VIPRewardInfo::attendance_id() const {
  for (size_t i = 0; i < list_reward_type.size(); ++i) {
    if (list_reward_type[i] == kAttendance) return list_reward_ref_id[i];
  }
  return -1;
}

std::vector<int32_t> VIPRewardInfo::getListBuffId() const {
  std::vector<int32_t> ids;
  for (size_t i = 0; i < list_reward_type.size(); ++i) {
    if (list_reward_type[i] == kBuff) ids.push_back(list_reward_ref_id[i]);
  }
  return ids;
}

std::vector<const RefBuff*> VIPRewardInfo::getActiveBuffList() const {
  std::vector<const RefBuff*> buffs;
  for (int32_t id : getListBuffId()) {
    const RefBuff* buff = RefRows::Probe<RefBuff>(id);
    if (buff != nullptr && buff->activate) buffs.push_back(buff);
  }
  return buffs;
}

int32_t VIPRewardInfo::getPackageStringKey(bool buy_id) const {
  // A piece takes precedence over a shop row, and its id counts only while its row exists.
  if (vip_piece_id != -1) return RefRows::Probe<RefVIPPackagePiece>(vip_piece_id) != nullptr ? vip_piece_id : -1;
  if (shop_id == -1) return -1;
  const RefShop* row = RefRows::Probe<RefShop>(shop_id);
  if (row == nullptr) return -1;
  const int32_t n = static_cast<int32_t>(row->param2);
  if (buy_id) return n * 100000;
  const RefAttendance* attendance = GetAttendance();
  // For n = 2 and max_step 28 the key is 200000 + 28 + 10000 = 210028; the bought form is 200000.
  return n * 100000 + (attendance != nullptr ? attendance->max_step : 30) + 10000;
}
