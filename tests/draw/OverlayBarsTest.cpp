// The bars and labels of stacked actors: over the main job's match, every
// frame's painted bars (their black backs, as the overlay paints them) cover
// no other bar, and its painted labels (their letters as the font sets them)
// meet no other label, in frames where actors stand close enough that bars
// and labels at their own places would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainReplayDrawing.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/draw/DrawContext.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/text/FontFace.h"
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
  void DrawText(engine::PaintSpace space, Vector2f at, std::string_view text, int size, engine::Color color) override {
    // The label itself, not the black edge round it.
    if (space == engine::PaintSpace::World && color != engine::Color{0, 0, 0, 1}) labels.push_back({at, std::string(text), size});
  }
  struct Label {
    Vector2f at;
    std::string text;
    int size;
  };
  std::vector<engine::Rect> bars;
  std::vector<Label> labels;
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

// Where a label's letters stand on the screen, as the font sets them.
engine::Rect Letters(engine::FontFace& font, const engine::Camera* camera, const BarRecorder::Label& label) {
  Vector2f at = label.at;
  if (camera != nullptr) {
    const Vector3f s = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
    at = {s.x, s.y};
  }
  int width = 0;
  for (char c : label.text) width += font.Metrics(label.size, static_cast<char32_t>(c)).advance;
  const int ascent = font.Ascent(label.size);
  const int below = font.LineHeight(label.size) - ascent;
  return {at.x, at.y - static_cast<float>(below), static_cast<float>(width), static_cast<float>(ascent + below)};
}

int LabelOverlaps(engine::FontFace& font, const engine::Camera* camera, const std::vector<BarRecorder::Label>& labels) {
  std::vector<engine::Rect> boxes;
  for (const BarRecorder::Label& l : labels) boxes.push_back(Letters(font, camera, l));
  return Overlaps(boxes);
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

// The shown actors that have a label of their own (spells show as areas).
size_t LabelledActors() {
  const FieldSight sight(*Field::instance(), *MatchManager::instance());
  size_t n = 0;
  for (const BaseActor* a : Field::instance()->actors()) {
    if (a->ref_data() != nullptr && !a->is_spell() && sight.Shows(*a) && a->gameObject()->activeInHierarchy()) ++n;
  }
  return n;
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

TEST(OverlayBarsTest, LabelsOfStackedActorsMeetNoOtherLabel) {
  engine::DrawOptions options;
  std::string error;
  const std::shared_ptr<engine::FontFace> font = engine::LoadFont(options.font_file, error, options.fallback_font_files);
  ASSERT_NE(font, nullptr) << error;
  HeadlessMatch match(draw_test::MainJobOptions(), draw_test::MainJobScript());
  engine::Engine& engine = match.engine();
  ASSERT_TRUE(BattleView::Attach(engine, *Field::instance()));
  const BattlefieldOverlay* overlay = engine.FindComponents<BattlefieldOverlay>(true).front();
  const engine::Camera* camera = engine::Camera::main(engine);
  int piled_frames = 0;
  while (!match.finished()) {
    match.Step();
    BarRecorder recorder;
    overlay->Paint(recorder);
    ASSERT_EQ(LabelOverlaps(*font, camera, recorder.labels), 0) << "frame " << match.frame();
    // Frames where some shown actor's label was left out: actors piled up.
    piled_frames += recorder.labels.size() < LabelledActors() ? 1 : 0;
  }
  EXPECT_GT(piled_frames, 50) << "the match piles actors up";
}

}  // namespace
