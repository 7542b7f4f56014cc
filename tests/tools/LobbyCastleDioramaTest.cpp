// The living castle in the assembled lobby: the sample player's heroes walk
// in from the gate to their slots, a drag sends one with the marker shown,
// and a lobby page covers the castle with its blurred snapshot.

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tools/LobbyFixture.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"

namespace clienttest {
namespace {

float Distance(Vector2f a, Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(LobbyClientTest, TheCastlesHeroesWalkInAndADragSendsOneToTheMarker) {
  EnterLobby(0);
  player.reset();
  Castle& castle = *Castle::instance();
  // The battle page covers the castle at the lobby's start: back to it.
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  ASSERT_FALSE(castle.crowd().members().empty());
  EXPECT_TRUE(Showing("castle"));
  const CastleMember first = castle.crowd().members().front();
  EXPECT_NEAR(static_cast<float>(first.entry_position.y), 200.0f, 10.0f) << "from the gate";
  // At its slot after walking.
  FramesUntil([&] { return Distance(castle.BadgePosition(first.id), {static_cast<float>(first.slot_position.x),
                                                                     static_cast<float>(first.slot_position.y)}) < 0.5f; },
              600);
  Driver().Screenshot("castle_heroes_in_slots");

  // A drag of more than 11 units from the badge: it walks to the release point.
  engine::GameObject* badge = static_cast<engine::GameObject*>(first.actor);
  const Vector2f from = Driver().Centre(*badge);
  Driver().Drag(from, from + Vector2f{150.0f, 100.0f}, 10, 2);
  ASSERT_NE(castle.target_pos_effect, nullptr);
  EXPECT_TRUE(castle.target_pos_effect->activeSelf()) << "the marker where it was sent";
  const Vector2f marker = castle.target_pos_effect->GetComponent<engine::RectTransform>()->anchoredPosition();
  Frames(20);
  Driver().Screenshot("castle_drag_marker");
  FramesUntil([&] { return Distance(castle.BadgePosition(first.id), marker) < 0.5f; }, 600);
  // A tap on the hero: its attack show, for a moment.
  Driver().Tap(*badge);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.5f);
  Frames(60);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);

  // Another page covers the castle with its snapshot; the castle stops.
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kSocial);
  Frames(30);
  EXPECT_TRUE(castle.BlurredBGActive());
  EXPECT_FALSE(castle.gameObject()->activeSelf());
  const auto snapshot = castle.blurred_background->screen_textue_backup();
  EXPECT_NE(snapshot, nullptr);
  const int ticks = castle.crowd().ticks();
  Frames(30);
  EXPECT_EQ(castle.crowd().ticks(), ticks) << "no tick behind a screen";
  Driver().Screenshot("castle_blurred_behind_a_screen");
  castle.ShowBlurredBG();
  EXPECT_EQ(castle.blurred_background->screen_textue_backup(), snapshot) << "a second call does nothing";
  // The social screen keeps the backdrop; the castle page brings the castle back.
  LobbyHooks::Run("Castle.HideBlurredBG");
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  Frames(30);
  EXPECT_TRUE(castle.gameObject()->activeSelf());
  EXPECT_FALSE(castle.BlurredBGActive());
  // A fresh snapshot alone, over the castle page.
  LobbyHooks::Run("Castle.ClearBlurredBackup");
  castle.ShowBlurredBG();
  Frames(2);
  Driver().Screenshot("castle_blurred_backdrop");
  castle.HideBlurredBG();
  EXPECT_TRUE(castle.gameObject()->activeSelf());
}

}  // namespace
}  // namespace clienttest
