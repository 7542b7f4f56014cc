/*
 * Picks the skill's rows once, at construction, and then counts a cool-down in frames against the
 * row of the brain's current tier. Since that row is looked up on each call, a tier change alters
 * mana and the next cool-down but not the one already running. Using or resetting the skill loads
 * the countdown, and doStep() takes it down to 0, where it stays.
 */
#include "match/cards/MatchHeroSkill.h"

#include <algorithm>
#include <cmath>

#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

int32_t CurrentMatchType() {
  MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_type() : 0;
}

}  // namespace

// Rows by (id, type, tier); tier 0 is one row for all tiers.
MatchHeroSkill::MatchHeroSkill(MatchBrain* brain, int32_t actor_id, int32_t type) : _brain(brain), _type(type) {
  bool challenge = MatchManager::isChallengeMode();
  const RefHeroSkill* shared = nullptr;
  if (type == Const::HeroSkillType_Return) {
    // A challenge match tries the row under id 1 first and falls back to the common one under id
    // 0.
    if (CurrentMatchType() == Const::MatchType_ChallengeMode) shared = RefHeroSkill::GetData(1, type, 0, challenge);
    if (shared == nullptr) shared = RefHeroSkill::GetData(0, type, 0, challenge);
    _ref_skills.fill(shared);
  } else if (type == Const::HeroSkillType_Gather || type == Const::HeroSkillType_CancelReturn ||
             type == Const::HeroSkillType_FocusMap) {
    _ref_skills.fill(RefHeroSkill::GetData(0, type, 0, challenge));
  } else {
    // A row for tier 0 wins; the three tier rows are looked up only when there is none.
    shared = RefHeroSkill::GetData(actor_id, type, 0, challenge);
    if (shared != nullptr) {
      _ref_skills.fill(shared);
    } else {
      for (int32_t t = 1; t <= 3; ++t) _ref_skills[static_cast<size_t>(t - 1)] = RefHeroSkill::GetData(actor_id, type, t, challenge);
    }
  }
  // Needs _brain and _ref_skills filled. During construction this virtual call runs this class's
  // version, even for a derived skill.
  const RefHeroSkill* row = ref_skill();
  if (row == nullptr) return;  // the hero card drops this state
  _revision = 0;
  if (CurrentMatchType() == Const::MatchType_Tutorial) {
    _remain_cool_time = _cool_time_frame = 0;
  } else {
    _remain_cool_time = _cool_time_frame = SkillFrames(static_cast<float>(row->startup_cool_time));
  }
}

const RefHeroSkill* MatchHeroSkill::ref_skill() const {
  int32_t tier = _brain != nullptr ? _brain->tier() : 1;
  // Also keeps tier - 1 within the three-entry array.
  if (tier < 1 || tier > 3) return nullptr;
  return _ref_skills[static_cast<size_t>(tier - 1)];
}

int32_t MatchHeroSkill::type() const {
  const RefHeroSkill* row = ref_skill();
  return row != nullptr ? row->type : _type;
}

int32_t MatchHeroSkill::mana() const {
  const RefHeroSkill* row = ref_skill();
  return row != nullptr ? row->mana : 0;
}

// A 0-frame cool-down has passed entirely.
float MatchHeroSkill::cool_time_ratio() const {
  if (_cool_time_frame == 0) return 1.0f;
  float r = static_cast<float>(_cool_time_frame - _remain_cool_time) / static_cast<float>(_cool_time_frame);
  return std::clamp(r, 0.0f, 1.0f);
}

int32_t MatchHeroSkill::remain_cool_time_second() const {
  // Rounded up, so a started second counts in full and 0 is shown only when no frame remains.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_remain_cool_time)));
}

int32_t MatchHeroSkill::SkillFrames(float seconds) { return FrameTime::TimeToFrameRound(seconds); }

// Length and remainder start equal, so the ratio begins at 0 and reaches 1 as the remainder runs
// out.
void MatchHeroSkill::StartCoolTime(float seconds) { _remain_cool_time = _cool_time_frame = SkillFrames(seconds); }

void MatchHeroSkill::UseSkill() {
  const RefHeroSkill* row = ref_skill();
  // Without a row the cool-down is 0 frames, which leaves the skill ready at once.
  StartCoolTime(row != nullptr ? static_cast<float>(row->cool_time) : 0.0f);
  ++_revision;
}

void MatchHeroSkill::ResetToCoolTime() { UseSkill(); }

void MatchHeroSkill::ResetToStartupCoolTime() {
  const RefHeroSkill* row = ref_skill();
  StartCoolTime(row != nullptr ? static_cast<float>(row->startup_cool_time) : 0.0f);
  ++_revision;
}

void MatchHeroSkill::ResetToStartCoomTimeForTutorial() {
  _remain_cool_time = _cool_time_frame = FrameTime::TimeToFrameRound(10.0f);
  ++_revision;
}

// Clearing the length too makes cool_time_ratio() take its 0-frame branch and return 1.
void MatchHeroSkill::SetUse() { _remain_cool_time = _cool_time_frame = 0; }

void MatchHeroSkill::doStep() {
  // The revision stands still once the skill is ready, so an idle skill reports no change.
  if (_remain_cool_time >= 1) {
    --_remain_cool_time;
    ++_revision;
  }
}
