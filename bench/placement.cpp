// The placement search of the battle screen while a building is held where
// no cell within ten takes it (the player's fog all hidden): the search
// tests each of the 440 offsets round the cell, so it should cost little
// more than a bare loop calling CanSpawn on the same offsets.
//
// Counters:
//   us_search   microseconds per search (SnapToSafeDomination)
//   us_bare     microseconds per bare loop over the 440 offsets
//   ratio       us_search over us_bare (target <= 1.3)

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/headless/HeadlessMatch.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "refdata/constants/Const.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/views/BattleView.h"

namespace {

constexpr int32_t kBarracks = 2;
constexpr int kRounds = 200;

class HeldCard : public BattleHand {
 public:
  explicit HeldCard(MatchCard* card) { slot_.card = card; }
  const Slot* selected() const override { return &slot_; }

 private:
  Slot slot_;
};

void BM_HeldBuildingWithNoLegalCell(benchmark::State& state) {
  engine::LogCapture quiet;
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  MatchScript script;
  script.player.hero = 1008;
  script.player.cards = {100, 101, 102, 104, 400, 401, 2, 10, 407};
  script.computer = script.player;
  script.computer.hero = 1009;
  HeadlessMatch match(o, script);
  while (match.frame() < 20) match.Step();
  BattleView::Attach(match.engine(), *Field::instance());
  const BattleScreen screen = BattleScreen::Build(match.engine(), *Field::instance());
  MatchCard barracks(match.player().card_deck(), -1, kBarracks, 1);
  HeldCard hand(&barracks);
  BattleHand::Install(&hand);
  // A press on the field makes the barracks the card being placed.
  match.engine().input().BeginTouch(1, {540, 400});
  match.engine().Tick(0.02);
  MatchFog_Player& masks = MatchManager::instance()->match_fog().getPlayerData(match.player().team_type());
  masks.fog_data.assign(masks.fog_data.size(), MatchFog::ALL);
  masks.fog_data_for_building.assign(masks.fog_data_for_building.size(), MatchFog::ALL);
  UIBattle& battle = *screen.battle;
  const IntVector2 centre{12, 22};
  double search = 0.0;
  double bare = 0.0;
  long searches = 0;
  int found = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
      IntVector2 cell = centre;
      RVO::Vector2 pos;
      found += battle.SnapToSafeDomination(Const::DominationType_Barracks, cell, pos) ? 1 : 0;
    }
    auto t1 = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
      for (int32_t i = -UIBattle::snap_to_safe_size; i <= UIBattle::snap_to_safe_size; ++i) {
        for (int32_t j = -UIBattle::snap_to_safe_size; j <= UIBattle::snap_to_safe_size; ++j) {
          if (i == 0 && j == 0) continue;
          found += battle.CanSpawn(Const::DominationType_Barracks, centre.x + i, centre.y + j, false) ? 1 : 0;
        }
      }
    }
    auto t2 = std::chrono::steady_clock::now();
    search += std::chrono::duration<double, std::micro>(t1 - t0).count();
    bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
    searches += kRounds;
  }
  benchmark::DoNotOptimize(found);
  state.counters["us_search"] = search / static_cast<double>(searches);
  state.counters["us_bare"] = bare / static_cast<double>(searches);
  state.counters["ratio"] = bare > 0.0 ? search / bare : 0.0;
  state.counters["found"] = found;
  BattleHand::Install(nullptr);
}

BENCHMARK(BM_HeldBuildingWithNoLegalCell)->Unit(benchmark::kMillisecond);

}  // namespace
