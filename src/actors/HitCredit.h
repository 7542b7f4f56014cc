#pragma once
// The side a hit is credited to in the match report. A hit that lands after
// its attacker left the field (a bomber's blast, a shot still in flight when
// its shooter fell) lands for the rules as from no attacker, but the side
// that dealt it still dealt it: the record of the hit keeps that side, and
// the landing opens a scope naming it for the statistics of the hit.

class BaseActor;
class MatchBrain;

struct HitCredit {
  MatchBrain* brain = nullptr;
  // The attacker was one of the sides' ownerless actors (3v3 halls, camps,
  // minions): its hits count in the field record but in no member's score.
  bool ownerless = false;

  static HitCredit Of(const BaseActor* attacker);

  // While alive, a hit with no attacker is credited to `credit`; scopes nest
  // and each restores the one around it. Nothing outlives the landing.
  class Scope {
   public:
    explicit Scope(const HitCredit& credit);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    static const HitCredit* current();

   private:
    const HitCredit* outer_;
  };
};
