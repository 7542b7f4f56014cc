#pragma once
// The rules state of one member of a match: its mana, cards, tier and
// queued input events. The computer player's brain derives from it.

#include <cstdint>

class MatchBrain {
 public:
  virtual ~MatchBrain() = default;

  int32_t team_type() const { return team_type_; }
  int32_t member_id() const { return member_id_; }

  // The member's rules for one frame.
  virtual void doStep() {}

 protected:
  int32_t team_type_ = 0;
  int32_t member_id_ = 0;
};
