#pragma once
// A member's part of the match log, as the rules see it: applied events,
// mana gained and spent, and the summary changes reported every 10 frames.
// The match-log code provides the real one; a brain without one plays as a
// member without a log.

#include <cstdint>
#include <vector>

#include "userdata/match/BattleCardItem.h"
#include "match/server/MatchMessages.h"
#include "match/brain/PlayEvent.h"
#include "refdata/constants/ConstCodes.h"

class MatchPlayerLog {
 public:
  virtual ~MatchPlayerLog() = default;

  // Whether this log keeps the applied events.
  virtual bool has_event_list() const { return true; }
  virtual void RecordPlayEvent(const PlayEvent& e, int32_t frame) { (void)e, (void)frame; }
  virtual void Record_ManaGain(int32_t frame, float amount, int32_t gain_type) {
    (void)frame, (void)amount, (void)gain_type;
  }
  virtual void Record_ManaSpent(int32_t frame, int32_t type, int32_t amount) {
    (void)frame, (void)type, (void)amount;
  }
  // ---- battle events ----
  // A building of another member destroyed by this member's actor.
  virtual void Record_BuildingDestroy(int32_t ref_id) { (void)ref_id; }
  // An actor of another member killed by this member's actor.
  virtual void Record_UnitKill(int32_t ref_id) { (void)ref_id; }
  // An enemy hero killed by this member's actor at that frame.
  virtual void Recored_HeroKill_Minites(int32_t frame) { (void)frame; }
  // ---- end of battle events ----
  // ---- summary recording ----
  // A town-hall tier reached, and the frame of reaching tier 2 or 3.
  virtual void Record_Tier(int32_t tier) { (void)tier; }
  virtual void Record_Tier2_UpgradeTime(int32_t frame) { (void)frame; }
  virtual void Record_Tier3_UpgradeTime(int32_t frame) { (void)frame; }
  // A unit trained and paid for, or a spell cast (the card's real id).
  virtual void Record_UnitBuild(int32_t ref_id) { (void)ref_id; }
  // The member's own hero died (not counted in a replay).
  virtual void Record_HeroDeath() {}
  // A card put into a card slot; `random` 1 for a drawn card. `card` may be
  // null.
  virtual void Record_UnitUnlock(int32_t frame, int32_t card_id, int32_t slot_id, int32_t random,
                                 const BattleCardItem* card) {
    (void)frame, (void)card_id, (void)slot_id, (void)random, (void)card;
  }
  virtual void Record_BuildingConstruct(int32_t ref_id) { (void)ref_id; }
  virtual void Record_ReturnCommand() {}
  virtual void Record_UseSpellSeer() {}
  // What the rules' call sites record, in the order the summary expects.
  // A completed town-hall upgrade: the tier, and the frame of reaching 2 or 3.
  void Record_TierReached(int32_t tier, int32_t frame) {
    Record_Tier(tier);
    if (tier == 2) Record_Tier2_UpgradeTime(frame);
    if (tier == 3) Record_Tier3_UpgradeTime(frame);
  }
  // Units trained and paid for: one build each.
  void Record_UnitBuilds(int32_t ref_id, int32_t count) {
    for (int32_t k = 0; k < count; ++k) Record_UnitBuild(ref_id);
  }
  // A spell cast counts as a build of the card's own row; the seer also
  // counts its uses.
  void Record_SpellCast(int32_t real_ref_id) {
    Record_UnitBuild(real_ref_id);
    if (real_ref_id == Const::ActorID_Spell_Seer) Record_UseSpellSeer();
  }
  // ---- end of summary recording ----
  // Adds the changes since the last flush, when there are any, under that
  // member id.
  virtual void flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& list) {
    (void)member_id, (void)list;
  }
  // A flushed change record handed back once it has been sent: the log may
  // keep its storage for a later record (`sent` is left empty or spare).
  virtual void recycleDiffData(SummeryData_Member& sent) { (void)sent; }
};

// Mana gain kinds of the summary.
namespace ManaGainType {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t UnitReturn = 1;
inline constexpr int32_t Unknown = 2;
inline constexpr int32_t Team_Escape = 3;
}  // namespace ManaGainType
