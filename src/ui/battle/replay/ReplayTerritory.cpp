#include "ui/battle/replay/ReplayTerritory.h"

#include <array>
#include <typeinfo>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "match/territory/MatchScoreCaculator.h"

namespace {

// What a scoring building brings to the count.
struct Scorer {
  IntVector2 cell;
  IntFloat range;
  bool operator==(const Scorer&) const = default;
};

// The kept score of a side and the buildings it was counted from. The lists
// keep their room from count to count: a second that moves nothing writes
// into the room the last one used.
struct Side {
  int32_t frame = -1;
  int32_t score = 0;
  bool counted = false;
  int32_t count_x = 0;
  int32_t count_y = 0;
  std::vector<Scorer> scorers;
  std::vector<Scorer> read;
};
Side g_sides[2];

// The actor as a building, or none. A side's actors are of a few classes
// only: whether a class is a building is asked of the type system once per
// class, then read from a short list by the class's identity.
const Building* AsBuilding(const BaseActor& actor) {
  struct Known {
    const std::type_info* type = nullptr;
    bool building = false;
  };
  static std::array<Known, 64> known;
  static size_t count = 0;
  const std::type_info* type = &typeid(actor);
  for (size_t i = 0; i < count; ++i) {
    if (known[i].type == type) return known[i].building ? static_cast<const Building*>(&actor) : nullptr;
  }
  const auto* building = dynamic_cast<const Building*>(&actor);
  if (count < known.size()) known[count++] = {type, building != nullptr};
  return building;
}

// The buildings the count marks, by the count's own rule (built, standing,
// with a domination range), in the field's order.
void ReadScorers(const std::vector<BaseActor*>& actors, std::vector<Scorer>& out) {
  out.clear();
  for (const BaseActor* actor : actors) {
    const Building* building = actor != nullptr ? AsBuilding(*actor) : nullptr;
    if (building == nullptr || building->is_activating()) continue;
    const IntFloat range = building->domination_range();
    if (building->hp() <= IntFloat::zero || range == IntFloat::zero) continue;
    out.push_back({building->CellPosition(), range});
  }
}

// Counted again only when the buildings or the grid differ from the last
// count's: the same buildings mark the same cells.
int32_t CountedScore(Side& side, int32_t team_type) {
  const MatchManager* match = MatchManager::instance();
  const Field* field = Field::instance();
  if (match == nullptr || field == nullptr) return MatchScoreCaculator::CalcScore(team_type);
  const DominationData& grid = match->domination();
  ReadScorers(field->GetActorList(team_type), side.read);
  if (side.counted && side.read == side.scorers && grid.count_x() == side.count_x && grid.count_y() == side.count_y) {
    return side.score;
  }
  side.scorers.swap(side.read);
  side.count_x = grid.count_x();
  side.count_y = grid.count_y();
  side.score = MatchScoreCaculator::CalcScore(team_type);
  side.counted = true;
  return side.score;
}

}  // namespace

namespace ReplayTerritory {

int32_t TeamScore(int32_t team_type) {
  if (team_type < 0 || team_type > 1) return MatchScoreCaculator::CalcScore(team_type);
  Side& side = g_sides[team_type];
  if (side.frame != FrameTime::frame) {
    side.frame = FrameTime::frame;
    side.score = CountedScore(side, team_type);
  }
  return side.score;
}

void Reset() {
  for (Side& side : g_sides) {
    side.frame = -1;
    side.counted = false;
    side.scorers.clear();
  }
}

}  // namespace ReplayTerritory
