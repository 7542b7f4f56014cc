#pragma once
// Account buffs and the effects of two kinds of them: gold bonuses on match
// wins and protection against dropping a league.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefBuff : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t type = 0;
  bool activate = false;
  int32_t role = 0;
  int32_t role_period_duration_time_minutes = 0;
  int32_t role_semi_permanent_group_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};

class RefBuff_MatchRewardBonus : public RefDataItem {
 public:
  int32_t id = 0;
  float ranked_gold_bonus_win = 0.0f;
  float casual_gold_bonus_win = 0.0f;
  float team3v3_gold_bonus_win = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};

class RefBuff_PreventLeagueDegrade : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t ranked_prevent_league = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};
