#pragma once
// What the paladins of a team agree on once per check cycle: how many of
// them the cycle waits for, the checks done, the heroes to check, and the
// heroes some paladin found in reach (by owner key, hero team and id). A
// cycle opens with a team's first check and closes when every paladin of
// the team has checked; the last one switches the heroes' circles.
//
// One per battlefield, emptied with it, so a cycle left open when a match
// ends never reaches the next; heroes are held by team and id, so a pooled
// object serving another actor is never taken for the hero.

#include <vector>

class BaseActor;

class PaladinHealCycle {
 public:
  struct HeroRef {
    BaseActor* actor = nullptr;
    int team_type = -1;
    int id = -1;
    // The hero while the field still gives this object for its team and id.
    BaseActor* live() const;
  };
  struct InCircle {
    int owner_key = 0;
    int team_type = -1;
    int id = -1;
    bool operator==(const InCircle& o) const {
      return owner_key == o.owner_key && team_type == o.team_type && id == o.id;
    }
  };
  struct Team {
    int team_type = 0;
    int actor_count = 0;
    int check_count = 0;
    std::vector<HeroRef> check_actors;
  };

  // The cycle state of a team (made on first use, in first-use order).
  Team& team(int team_type);
  std::vector<InCircle>& in_circle() { return _in_circle; }
  bool InCircleHas(const InCircle& entry) const;
  void Reset();
  bool empty() const;

 private:
  std::vector<Team> _teams;
  std::vector<InCircle> _in_circle;
};
