#pragma once
// The state of one hero skill in a match: its rows for the three tiers and
// its cool-down in frames.

#include <array>
#include <cstdint>

class MatchBrain;
class RefHeroSkill;

class MatchHeroSkill {
 public:
  MatchHeroSkill(MatchBrain* brain, int32_t actor_id, int32_t type);
  virtual ~MatchHeroSkill() = default;
  MatchHeroSkill(const MatchHeroSkill&) = delete;
  MatchHeroSkill& operator=(const MatchHeroSkill&) = delete;

  virtual int32_t revision() const { return _revision; }
  virtual void set_revision(int32_t v) { _revision = v; }
  // The row of the owner's current tier, or null.
  virtual const RefHeroSkill* ref_skill() const;
  virtual int32_t type() const;
  // Share of the running cool-down that has passed, 0..1; 1 without one.
  virtual float cool_time_ratio() const;
  virtual int32_t remain_cool_time_second() const;
  virtual int32_t mana() const;
  virtual void ResetToStartupCoolTime();
  virtual void ResetToCoolTime();
  virtual void ResetToStartCoomTimeForTutorial();
  virtual bool CanUse() const { return _remain_cool_time == 0; }
  virtual void UseSkill();
  virtual void doStep();
  // Ready at once.
  void SetUse();

  int32_t remain_cool_time() const { return _remain_cool_time; }
  int32_t cool_time_frame() const { return _cool_time_frame; }
  MatchBrain* brain() const { return _brain; }

 protected:
  // Frames of a skill time, converted to float first.
  static int32_t SkillFrames(float seconds);
  void StartCoolTime(float seconds);

  int32_t _revision = 0;
  std::array<const RefHeroSkill*, 3> _ref_skills{};
  int32_t _remain_cool_time = 0;
  int32_t _cool_time_frame = 0;
  MatchBrain* _brain = nullptr;
  int32_t _type = 0;
};
