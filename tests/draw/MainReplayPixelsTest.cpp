// The main job's replay drawn offscreen, checked by facts about its pixels
// rather than a stored picture: at frame 1, at the first hit and at the
// town hall's fall, both team colours show, the player's hall is its box in
// its team's frame where the camera puts it, fogged ground is darker than
// revealed ground (and no revealed cell is fogged), bars are full until a
// unit is hurt, and drawing a frame twice gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "MainReplayDrawing.h"
#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/battle/views/BattlefieldOverlay.h"
#include "engine/draw/DrawColor.h"
#include "engine/draw/FrameDrawer.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"

namespace {

constexpr float kScale = 0.25f;

uint32_t Rgb(engine::Color c) {
  const SDL_Color s = engine::ToSdl(c);
  return (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
}

// Black at the fog's alpha over a colour, as SDL blends.
uint32_t Fogged(engine::Color c) {
  const SDL_Color s = engine::ToSdl(c);
  const int keep = 255 - engine::ChannelByte(BattlefieldOverlay::kFog.a);
  const auto ch = [keep](int v) { return static_cast<uint32_t>(v * keep / 255); };
  return (ch(s.r) << 16) | (ch(s.g) << 8) | ch(s.b);
}

struct Pixel {
  int x = 0;
  int y = 0;
};

// Where the main camera shows a world point, in output pixels (y down).
Pixel PixelOf(engine::Engine& engine, Vector2f world) {
  const engine::Camera* camera = engine::Camera::main(engine);
  const Vector3f s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
  const float h = static_cast<float>(engine.screen().height);
  return {static_cast<int>(std::floor(s.x * kScale)), static_cast<int>(std::floor((h - s.y) * kScale))};
}

// A point of the field's own space in the world.
Vector2f WorldOf(Vector2f field_local) {
  const Vector3f w = Field::instance()->transform().TransformPoint({field_local.x, field_local.y, 0.0f});
  return {w.x, w.y};
}

bool ImageHas(const engine::Screenshot& shot, uint32_t rgb) {
  SDL_Surface* s = shot.surface();
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if (shot.RgbAt(x, y) == rgb) return true;
    }
  }
  return false;
}

bool BoxHas(const engine::Screenshot& shot, Pixel low, Pixel high, uint32_t rgb) {
  for (int y = std::min(low.y, high.y); y <= std::max(low.y, high.y); ++y) {
    for (int x = std::min(low.x, high.x); x <= std::max(low.x, high.x); ++x) {
      if (shot.RgbAt(x, y) == rgb) return true;
    }
  }
  return false;
}

// The hall of the side the replay is watched from.
const BaseActor* ViewersHall() {
  const int team = MatchManager::instance()->player()->team_type();
  for (const BaseActor* a : Field::instance()->actors()) {
    if (dynamic_cast<const TownHall*>(a) != nullptr && a->team_type() == team) return a;
  }
  return nullptr;
}

float HpFraction(const BaseActor& a) { return static_cast<float>(a.hp()) / static_cast<float>(a.hp_max()); }

// The living actor hurt the most, or nullptr when nobody is hurt. An actor
// all but dead is passed over: its bar's fill is shorter than the pixel the
// check reads at the bar's start.
const BaseActor* MostHurt() {
  const BaseActor* most = nullptr;
  for (const BaseActor* a : Field::instance()->actors()) {
    if (!(a->hp() > IntFloat::zero) || a->hp() >= a->hp_max() || HpFraction(*a) < 0.1f) continue;
    if (most == nullptr || HpFraction(*a) < HpFraction(*most)) most = a;
  }
  return most;
}

struct Moment {
  const char* name;
  int32_t frame;
};

// Watched from either member: the second sees the field mirrored.
class MainReplayPixelsTest : public ::testing::TestWithParam<int32_t> {
 protected:
  // The frames of the table: 1, the first hit, the hall's fall.
  static std::vector<Moment> Moments() {
    HeadlessReplay replay(draw_test::ReplayOptions(), draw_test::MainJobLog());
    int32_t first_hit = -1;
    replay.Run([&](const HeadlessReplay& r) {
      if (first_hit < 0 && MostHurt() != nullptr) first_hit = r.frame();
    });
    return {{"frame 1", 1}, {"first hit", first_hit}, {"hall falls", replay.frame()}};
  }
};

TEST_P(MainReplayPixelsTest, FactsOfTheDrawnReplay) {
  const std::vector<Moment> moments = Moments();
  ASSERT_GT(moments[1].frame, 1) << "the main job's match has a fight";
  HeadlessReplayOptions options = draw_test::ReplayOptions();
  options.viewer_member = GetParam();
  options.viewer_user_id = GetParam() == 0 ? 1001 : 0;
  HeadlessReplay replay(options, draw_test::MainJobLog());
  ASSERT_EQ(Field::instance()->mirror(), GetParam() == 1);
  engine::Engine& engine = replay.engine();
  ASSERT_TRUE(BattleView::Attach(engine, *Field::instance()));
  std::string error;
  auto shot = engine::Screenshot::Create(engine, draw_test::TestDrawOptions(kScale), error);
  ASSERT_NE(shot, nullptr) << error;
  ASSERT_EQ(shot->surface()->w, 270);
  ASSERT_EQ(shot->surface()->h, 480);

  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    while (replay.frame() < moment.frame) replay.Step();
    shot->Capture(engine);

    // Both teams' colours: at least the halls' frames and bars.
    EXPECT_TRUE(ImageHas(*shot, Rgb(Const::TeamColors[0])));
    EXPECT_TRUE(ImageHas(*shot, Rgb(Const::TeamColors[1])));

    // The viewer's hall: its box where the camera puts its sprite, in the
    // viewer's team colour along its edge.
    const BaseActor* hall = ViewersHall();
    ASSERT_NE(hall, nullptr);
    const Vector3f at = hall->gameObject()->GetComponent<engine::SpriteRenderer>()->transform().position();
    const Vector2f half = shot->context().art().SizeOf("building_townhall") * 0.5f;
    const Pixel low = PixelOf(engine, {at.x - half.x, at.y - half.y});
    const Pixel high = PixelOf(engine, {at.x + half.x, at.y + half.y});
    const Pixel mid{(low.x + high.x) / 2, (low.y + high.y) / 2};
    // A unit or a spell may stand over its middle: some of the hall shows.
    EXPECT_TRUE(BoxHas(*shot, {low.x + 2, low.y + 2}, {high.x - 3, high.y - 3},
                       Rgb(engine::PlaceholderArt::ColorOf("building_townhall"))));
    EXPECT_EQ(shot->RgbAt(low.x + 1, mid.y), Rgb(Const::TeamColors[0]));
    EXPECT_EQ(shot->RgbAt(high.x - 2, mid.y), Rgb(Const::TeamColors[0]));
    EXPECT_NE(shot->RgbAt(low.x - 2, mid.y), Rgb(Const::TeamColors[0])) << "the box ends at its rectangle";

    // Fog: cell centres on bare ground are the ground where a shown side
    // sees, the ground under the fog where none does.
    const MatchManager& match = *MatchManager::instance();
    const MatchFog& fog = match.match_fog();
    int bare_revealed = 0, bare_fogged = 0, revealed_but_dark = 0, fogged_but_bright = 0;
    for (int y = 0; y < fog.grid_count_y; ++y) {
      for (int x = 0; x < fog.grid_count_x; ++x) {
        const Vector2f centre{static_cast<float>(fog.grid_pos.x) + static_cast<float>(fog.grid_size.x) * (x + 0.5f),
                              static_cast<float>(fog.grid_pos.y) + static_cast<float>(fog.grid_size.y) * (y + 0.5f)};
        // A mirrored field shows the simulation's points negated.
        const Pixel p = PixelOf(engine, WorldOf(Field::instance()->mirror() ? centre * -1.0f : centre));
        const uint32_t rgb = shot->RgbAt(p.x, p.y);
        const bool shown = BattlefieldOverlay::CellShown(match, x, y);
        if (shown && rgb == Rgb(engine::FrameDrawer::kGround)) ++bare_revealed;
        if (!shown && rgb == Fogged(engine::FrameDrawer::kGround)) ++bare_fogged;
        if (shown && rgb == Fogged(engine::FrameDrawer::kGround)) ++revealed_but_dark;
        if (!shown && rgb == Rgb(engine::FrameDrawer::kGround)) ++fogged_but_bright;
      }
    }
    EXPECT_GT(bare_revealed, 0);
    EXPECT_GT(bare_fogged, 0);
    EXPECT_EQ(revealed_but_dark, 0);
    EXPECT_EQ(fogged_but_bright, 0);

    // Bars: full at the start; once a unit is hurt, its bar stops short.
    const BaseActor* hurt = MostHurt();
    const BaseActor* barred = hurt != nullptr ? hurt : hall;
    const Vector2f bar = WorldOf(barred->status_position());
    const float y = bar.y + BattlefieldOverlay::kBarHeight * 0.5f;
    const float left = bar.x - BattlefieldOverlay::kBarWidth * 0.5f;
    const uint32_t colour = Rgb(Const::TeamColors[barred->isMyTeam() ? 0 : 1]);
    const Pixel start = PixelOf(engine, {left + 1.0f, y});
    const Pixel end = PixelOf(engine, {left + BattlefieldOverlay::kBarWidth - 1.0f, y});
    EXPECT_EQ(shot->RgbAt(start.x, start.y), colour);
    if (hurt == nullptr) {
      EXPECT_EQ(moment.frame, 1);
      EXPECT_EQ(shot->RgbAt(end.x, end.y), colour) << "a whole bar";
    } else {
      ASSERT_LT(HpFraction(*hurt), 0.9f);
      EXPECT_NE(shot->RgbAt(end.x, end.y), colour) << "a hurt unit's bar is short";
    }

    // The same frame drawn again: the same bytes, and the same PNG.
    SDL_Surface* s = shot->surface();
    const std::string first(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
    std::string png_first, png_second;
    ASSERT_TRUE(engine::EncodePng(s, png_first, error)) << error;
    shot->Capture(engine);
    const std::string second(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
    ASSERT_TRUE(engine::EncodePng(s, png_second, error)) << error;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(png_first == png_second);
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, MainReplayPixelsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return info.param == 0 ? std::string("Player") : std::string("Computer");
                         });

}  // namespace
