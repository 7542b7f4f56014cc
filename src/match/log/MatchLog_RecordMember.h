#pragma once
// A member's record in the match log as the member's rules see it while the
// match runs: what the rules apply and gain goes into the record and its
// summary. The record is either one member of a whole log (a live match) or
// a record of its own (the fresh record of a replay member).

#include <cstdint>
#include <memory>

#include "match/log/MatchLog.h"
#include "match/log/MatchPlayerLog.h"

class MatchBrain;

class MatchLog_RecordMember : public MatchPlayerLog {
 public:
  // A record of its own, started from the brain: its client id, profile and
  // deck, an empty summary and no events.
  explicit MatchLog_RecordMember(const MatchBrain& brain);
  // Member `index` of `log`, already started from its brain.
  MatchLog_RecordMember(std::shared_ptr<MatchLog> log, size_t index);
  // Notes how much room the record's lists took (MatchLog_RecordRoom.cpp).
  ~MatchLog_RecordMember() override;

  // The record from a brain, as a match sets its members up.
  // Its summary's counters and its event list start with the room the
  // records that ended before on this thread took (room only, no content),
  // so a match no longer than an earlier one records without growing them.
  static MatchLog_Player CreateRecord(const MatchBrain& brain);

  MatchLog_Player& record() { return log_ != nullptr ? log_->members[index_] : own_; }
  const MatchLog_Player& record() const { return log_ != nullptr ? log_->members[index_] : own_; }

  void RecordPlayEvent(const PlayEvent& e, int32_t frame) override { record().RecordPlayEvent(e, frame); }
  void Record_ManaGain(int32_t frame, float amount, int32_t gain_type) override {
    record().summery.Record_ManaGain(frame, amount, gain_type);
  }
  void Record_ManaSpent(int32_t frame, int32_t type, int32_t amount) override {
    record().summery.Record_ManaSpent(frame, type, static_cast<float>(amount));
  }
  void Record_BuildingDestroy(int32_t ref_id) override { record().summery.Record_BuildingDestroy(ref_id); }
  void Record_UnitKill(int32_t ref_id) override { record().summery.Record_UnitKill(ref_id); }
  void Recored_HeroKill_Minites(int32_t frame) override { record().summery.Recored_HeroKill_Minites(frame); }
  void Record_Tier(int32_t tier) override { record().summery.Record_Tier(tier); }
  void Record_Tier2_UpgradeTime(int32_t frame) override { record().summery.Record_Tier2_UpgradeTime(frame); }
  void Record_Tier3_UpgradeTime(int32_t frame) override { record().summery.Record_Tier3_UpgradeTime(frame); }
  void Record_UnitBuild(int32_t ref_id) override { record().summery.Record_UnitBuild(ref_id); }
  void Record_HeroDeath() override { record().summery.Record_HeroDeath(); }
  void Record_UnitUnlock(int32_t frame, int32_t card_id, int32_t slot_id, int32_t random,
                         const BattleCardItem* card) override {
    record().summery.Record_UnitUnlock(frame, card_id, slot_id, random, card);
  }
  void Record_BuildingConstruct(int32_t ref_id) override { record().summery.Record_BuildingConstruct(ref_id); }
  void Record_ReturnCommand() override { record().summery.Record_ReturnCommand(); }
  void Record_UseSpellSeer() override { record().summery.Record_UseSpellSeer(); }
  void flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& list) override {
    record().summery.flushDiffData(member_id, list);
  }
  void recycleDiffData(SummeryData_Member& sent) override { record().summery.recycleDiffData(sent); }

 private:
  std::shared_ptr<MatchLog> log_;
  size_t index_ = 0;
  MatchLog_Player own_;
};
