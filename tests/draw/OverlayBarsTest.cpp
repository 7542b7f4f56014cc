// The bars of stacked actors: over the main job's match, every frame's
// painted bars (their black backs, as the overlay paints them) cover no
// other bar, in frames where actors stand close enough that bars at their
// status points would.

#include <gtest/gtest.h>

#include <vector>

#include "MainReplayDrawing.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "match/session/MatchManager.h"
#include "ui/battle/views/BattlefieldOverlay.h"
#include "ui/battle/views/FieldSight.h"

namespace {

// Keeps the bar backs painted in the world.
class BarRecorder : public engine::PaintTarget {
 public:
  void FillRect(engine::PaintSpace space, const engine::Rect& rect, engine::Color color) override {
    if (space == engine::PaintSpace::World && color == BattlefieldOverlay::kBarBack) bars.push_back(rect);
  }
  void Line(engine::PaintSpace, Vector2f, Vector2f, engine::Color) override {}
  void DrawText(engine::PaintSpace, Vector2f, std::string_view, int, engine::Color) override {}
  std::vector<engine::Rect> bars;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

int Overlaps(const std::vector<engine::Rect>& bars) {
  int n = 0;
  for (size_t i = 0; i < bars.size(); ++i) {
    for (size_t j = i + 1; j < bars.size(); ++j) n += Overlap(bars[i], bars[j]) ? 1 : 0;
  }
  return n;
}

// The bars as they would stand at the shown actors' status points.
std::vector<engine::Rect> Unmoved() {
  const FieldSight sight(*Field::instance(), *MatchManager::instance());
  std::vector<engine::Rect> bars;
  for (const BaseActor* a : Field::instance()->actors()) {
    if (!(a->hp() > IntFloat::zero) || !sight.Shows(*a) || !a->gameObject()->activeInHierarchy()) continue;
    const Vector2f local = a->status_position();
    const Vector3f w = Field::instance()->transform().TransformPoint({local.x, local.y, 0.0f});
    bars.push_back({w.x - BattlefieldOverlay::kBarWidth * 0.5f, w.y, BattlefieldOverlay::kBarWidth,
                    BattlefieldOverlay::kBarHeight});
  }
  return bars;
}

TEST(OverlayBarsTest, BarsOfStackedActorsCoverNoOtherBar) {
  HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
  engine::Engine& engine = match.engine();
  ASSERT_TRUE(BattleView::Attach(engine, *Field::instance()));
  const BattlefieldOverlay* overlay = engine.FindComponents<BattlefieldOverlay>(true).front();
  int stacked_frames = 0;
  while (!match.finished()) {
    match.Step();
    BarRecorder recorder;
    overlay->Paint(recorder);
    ASSERT_EQ(Overlaps(recorder.bars), 0) << "frame " << match.frame();
    stacked_frames += Overlaps(Unmoved()) > 0 ? 1 : 0;
  }
  EXPECT_GT(stacked_frames, 50) << "the match stacks actors";
}

}  // namespace
