#pragma once
// A read-only 64-bit hash of everything that decides a match, in a fixed
// order: the frame and the match clock, every member (mana and its cap,
// refill, tier, builders, pending costs, queued and reserved events, the
// deck with its slots, cards, hero and skill charges, the training queues),
// the territory and fog cells (one digest per cell array, with the timed
// reveals), and every actor in spawn order (id, card, team,
// position, hit points, state, command, target, cooldowns, buffs, pending
// hits, its random stream's whole state, a building's countdowns), the shots
// waiting and in flight, and the aura fields. Nothing view-side enters it, so
// two clients of one match have equal hashes at every frame and a
// difference always means a desync. Tests and tools compare them.
//
// The same walk also lists the fields by name, so that a difference can be
// shown field by field (MatchStateFields).

#include <cstdint>
#include <string>
#include <vector>

class MatchManager;

// Receives the state in the walk's fixed order. A scope groups the fields
// of one member, card or actor; scopes nest.
class MatchStateVisitor {
 public:
  virtual ~MatchStateVisitor() = default;
  virtual void BeginScope(const char* kind, int64_t index) = 0;
  virtual void EndScope() = 0;
  virtual void Field(const char* name, int64_t value) = 0;
};

// Walks the state of `match` (and of the live battlefield, when there is
// one) into `visitor`; changes nothing.
// Without `with_inputs` the lockstep transport and the input side are left
// out (the frame granted ahead, the queued and reserved input events, the
// report frame, the pending costs of plays on their way):
// a replay, which feeds logged frames straight into the rules, has none of
// it, and its hashes then equal the live run's at every frame.
void VisitMatchState(const MatchManager& match, MatchStateVisitor& visitor, bool with_inputs = true);

uint64_t MatchStateDigest(const MatchManager& match, bool with_inputs = true);

// One named value of the walk: "member 1 / card 3 / unlock_remain_frame".
struct MatchStateField {
  std::string path;
  int64_t value = 0;
};
std::vector<MatchStateField> MatchStateFields(const MatchManager& match, bool with_inputs = true);
