// The fog hides what the watching side does not see. Over the main job's
// match, watched live (the player's sight alone) and as a replay (either
// side's sight, by rule), every 20th frame is drawn offscreen and checked:
// every pixel inside a cell no shown side sees is the fog's black or the
// player's own colour (its marks, bars and labels are drawn over the fog;
// the other side's colour and labels never are), and the veil leaves out
// exactly the renderers of other sides' actors in unseen cells.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MainReplayDrawing.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/draw/DrawColor.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "ui/battle/views/BattlefieldOverlay.h"
#include "ui/battle/views/FieldSight.h"
#include "ui/battle/views/FogVeil.h"

namespace {

constexpr float kScale = 0.25f;
constexpr int32_t kEvery = 20;

struct Cell {
  int x0, y0, x1, y1;  // output pixels, y down
};

// The output pixels of fog cell (x, y).
Cell PixelsOf(engine::Engine& engine, const MatchFog& fog, int x, int y) {
  const engine::Camera* camera = engine::Camera::main(engine);
  const float sign = Field::instance()->mirror() ? -1.0f : 1.0f;
  const float h = static_cast<float>(engine.screen().height);
  const auto pixel = [&](float lx, float ly) {
    const Vector3f w = Field::instance()->transform().TransformPoint({lx * sign, ly * sign, 0.0f});
    const Vector3f s = camera->WorldToScreenPoint(w);
    return Vector2f{s.x * kScale, (h - s.y) * kScale};
  };
  const float gx = static_cast<float>(fog.grid_size.x), gy = static_cast<float>(fog.grid_size.y);
  const float ox = static_cast<float>(fog.grid_pos.x), oy = static_cast<float>(fog.grid_pos.y);
  const Vector2f a = pixel(ox + gx * static_cast<float>(x), oy + gy * static_cast<float>(y));
  const Vector2f b = pixel(ox + gx * static_cast<float>(x + 1), oy + gy * static_cast<float>(y + 1));
  // One pixel in from each side: the cell's own pixels, whatever the rounding.
  return {static_cast<int>(std::ceil(std::fmin(a.x, b.x))) + 1, static_cast<int>(std::ceil(std::fmin(a.y, b.y))) + 1,
          static_cast<int>(std::floor(std::fmax(a.x, b.x))) - 2, static_cast<int>(std::floor(std::fmax(a.y, b.y))) - 2};
}

// The fog's black, or the player's own colour at some strength over it (the
// own marks, bars and labels drawn over the fog, their edges blended).
bool OwnOverFog(uint32_t rgb) {
  const SDL_Color own = engine::ToSdl(Const::TeamColors[0]);
  const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb & 0xFF);
  const float k = static_cast<float>(b) / static_cast<float>(own.b);
  const auto near = [k](int v, uint8_t c) { return std::abs(static_cast<float>(v) - k * static_cast<float>(c)) <= 3.0f; };
  return near(r, own.r) && near(g, own.g) && near(b, own.b);
}

// Pixels inside unseen cells that are not the fog's; the count of unseen cells checked.
int StrayPixels(engine::Engine& engine, const engine::Screenshot& shot, int& checked) {
  const MatchManager& match = *MatchManager::instance();
  const MatchFog& fog = match.match_fog();
  const FieldSight sight(*Field::instance(), match);
  int stray = 0;
  for (int y = 0; y < fog.grid_count_y; ++y) {
    for (int x = 0; x < fog.grid_count_x; ++x) {
      if (sight.SeesCell(x, y)) continue;
      ++checked;
      const Cell c = PixelsOf(engine, fog, x, y);
      for (int py = c.y0; py <= c.y1; ++py) {
        for (int px = c.x0; px <= c.x1; ++px) stray += OwnOverFog(shot.RgbAt(px, py)) ? 0 : 1;
      }
    }
  }
  return stray;
}

// Renderers the veil gets wrong: an unseen other side's actor's it shows,
// or a seen one's (or the player's own) it hides.
int VeilMistakes(const FogVeil& veil, int& hidden) {
  const FieldSight sight(*Field::instance(), *MatchManager::instance());
  int mistakes = 0;
  std::vector<engine::Renderer*> renderers;
  for (const BaseActor* a : Field::instance()->actors()) {
    renderers.clear();
    a->gameObject()->GetComponentsInChildren(renderers, false);
    const bool shown = sight.Shows(*a);
    for (const engine::Renderer* r : renderers) {
      mistakes += veil.Hides(*r) == shown ? 1 : 0;
      hidden += shown ? 0 : 1;
    }
  }
  return mistakes;
}

template <class Run>
void CheckFrames(Run& run, bool replay) {
  engine::Engine& engine = run.engine();
  ASSERT_TRUE(BattleView::Attach(engine, *Field::instance()));
  ASSERT_EQ(MatchManager::instance()->is_replay(), replay);
  std::string error;
  auto shot = engine::Screenshot::Create(engine, draw_test::TestDrawOptions(kScale), error);
  ASSERT_NE(shot, nullptr) << error;
  const FogVeil* veil = engine.FindComponents<FogVeil>(true).front();
  int checked = 0, hidden = 0, frames = 0;
  while (!run.finished()) {
    run.Step();
    if (run.frame() % kEvery != 0) continue;
    ++frames;
    shot->Capture(engine);
    ASSERT_EQ(StrayPixels(engine, *shot, checked), 0) << "frame " << run.frame();
    ASSERT_EQ(VeilMistakes(*veil, hidden), 0) << "frame " << run.frame();
  }
  EXPECT_GT(frames, 40);
  EXPECT_GT(checked, 1000) << "the match has unseen cells to check";
  // Only the live view hides whole actors: a replay shows both sides' sight.
  if (!replay) {
    EXPECT_GT(hidden, 0) << "some of the computer's actors stood in the fog";
  }
}

TEST(FogDrawingTest, NothingDrawnShowsInUnseenCellsOfTheLiveMatch) {
  HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
  CheckFrames(match, false);
}

TEST(FogDrawingTest, NothingDrawnShowsInUnseenCellsOfTheReplay) {
  HeadlessReplay replay(draw_test::ReplayOptions(), draw_test::MainJobLog());
  CheckFrames(replay, true);
}

}  // namespace
