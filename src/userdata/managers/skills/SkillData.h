#pragma once
// The research screen's view of one skill: its learned record (shared with
// the player data, its level read live), the rows of its learned and next
// level fixed when the view is built, and what follows from the player's
// league and skill points.

#include <cstdint>
#include <memory>
#include <vector>

class RefSkill;
class RefSkillLevel;
struct UserSkill;

// The player's numbers the views read, taken at each question.
struct SkillStanding {
  int32_t cur_point = 0;   // league points now
  int32_t best_point = 0;  // best league points of all seasons
  int32_t skill_point = 0;
};

class SkillData {
 public:
  std::shared_ptr<UserSkill> user_skill;
  const RefSkillLevel* ref_skill_level = nullptr;
  const RefSkillLevel* ref_next_skill_level = nullptr;
  int32_t skill_id = 0;
  int32_t max_level = -1;  // the highest level among the skill's rows
  // The skill's level rows by level, sorted once when the view is built; the
  // level in force is walked over them with the points of each question.
  std::vector<const RefSkillLevel*> levels;
  // The rate in force last asked for, with the league points and the live
  // level it was worked out for.
  struct RateCache {
    int32_t point = 0;
    int32_t level = -1;
    bool check_penalty = false;
    float rate = 0.0f;
  };
  mutable RateCache rate_cache;

  // Null without the learned level's row.
  static std::shared_ptr<SkillData> Make(const std::shared_ptr<UserSkill>& skill, int32_t max_level);
  // A skill not learned; null without its level-1 row, whose requirement and
  // cost it shows.
  static std::shared_ptr<SkillData> Make(int32_t id, int32_t max_level);

  const RefSkill* ref_skill() const;
  bool LearnedSkill() const { return user_skill != nullptr; }
  int32_t current_level() const;
  bool isMaxLevel() const;
  bool isPenalty(const SkillStanding& s) const;
  const RefSkillLevel* apply_skill_level(const SkillStanding& s) const;
  int32_t penalty_level(const SkillStanding& s) const;
  const RefSkillLevel* apply_next_skill_level(const SkillStanding& s) const;
  int32_t need_league_point() const;
  int32_t need_skill_point() const;
  // 1 penalty, 2 last level, 3 league points short, 4 skill points short,
  // 0 the next level can be learned.
  int32_t upgrade_state(const SkillStanding& s) const;
  bool lock_state(const SkillStanding& s) const;
  int32_t view_need_league_point(const SkillStanding& s) const;
  int32_t view_current_league_point(const SkillStanding& s) const;
  float current_level_ori_value() const;
  float next_level_ori_value() const;
  float current_apply_level_ori_value(const SkillStanding& s) const;
  float next_apply_level_ori_value(const SkillStanding& s) const;
  // Rounded to the nearest, halves to even.
  int32_t current_level_value() const;
  int32_t next_level_value() const;
  // Truncated toward zero.
  int32_t current_apply_level_value(const SkillStanding& s) const;
  int32_t next_apply_level_value(const SkillStanding& s) const;
};
