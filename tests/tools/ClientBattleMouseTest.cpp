// The client's own battle as game_client plays it in a window: the battle's
// engine takes the window's mouse through an event system of its own, so
// the hand's empty slot opens the unlock board, the menu opens and its
// surrender asks on the battle's own popup root, and the match's end line
// counts the person's plays. (A screen test's driver makes the event
// system itself; here the client must have made it.)

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "app/headless/HeadlessMatch.h"
#include "field/Field.h"
#include "refdata/strings/StringManager.h"
#include "tools/client/LayoutDump.h"
#include "match/cards/MatchCardDeck.h"
#include "ui/battle/UIBattle.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "engine/input/EventSystem.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "tools/LayoutPoints.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "tools/client/ClientPlays.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"

namespace clienttest {
namespace {

using Pointer = screen_test::ScreenDriver::Pointer;

// The first hand slot offering `kind` ("mine", "camp", "unit" ...).
std::optional<Vector2f> HandSlot(const engine::Engine& engine, const std::string& kind) {
  for (int i = 0; i < 16; ++i) {
    if (auto p = LayoutPoint(engine, "hand." + std::to_string(i) + "." + kind)) return p;
  }
  return std::nullopt;
}

// The warning toast with the text of `key` in the battle's own notice
// layer, or none.
const UIInform_Item* Warning(const engine::Engine& battle, std::string_view key) {
  const UIInform* inform = UIInform::instance();
  if (inform == nullptr || &inform->engine() != &battle) return nullptr;
  const UIInform_Item* item = inform->Find(StringManager::FindUIString(key));
  return item != nullptr && item->gameObject()->activeInHierarchy() ? item : nullptr;
}

// The share of pixels that differ between two captures at half scale in a
// box of `half` screen pixels about `at` (screen pixels, y up).
double Changed(const engine::Screenshot& a, const engine::Screenshot& b, Vector2f at, Vector2f half, float height) {
  constexpr float kScale = 0.5f;
  int differ = 0;
  int all = 0;
  for (int y = static_cast<int>((height - at.y - half.y) * kScale); y < (height - at.y + half.y) * kScale; ++y) {
    for (int x = static_cast<int>((at.x - half.x) * kScale); x < (at.x + half.x) * kScale; ++x) {
      if (x < 0 || y < 0 || x >= a.surface()->w || y >= a.surface()->h) continue;
      differ += a.RgbAt(x, y) != b.RgbAt(x, y) ? 1 : 0;
      ++all;
    }
  }
  return all > 0 ? static_cast<double>(differ) / all : 0.0;
}

// A warning with the text of `key` shows, and is drawn where its rectangle
// is (`before`: the screen before it).
void ExpectWarningDrawn(screen_test::ScreenDriver& ui, const engine::Screenshot& before, std::string_view key) {
  const UIInform_Item* item = Warning(ui.engine(), key);
  ASSERT_NE(item, nullptr) << key << " is not shown";
  ui.Step(5);
  const auto after = ui.Capture();
  ASSERT_NE(after, nullptr);
  const float height = static_cast<float>(ui.engine().screen().height);
  EXPECT_GT(Changed(before, *after, ui.Centre(*item->gameObject()), {200, 30}, height), 0.2)
      << key << " is not drawn where it shows";
}

TEST_F(LobbyClientTest, TheClientsBattleAnswersTheWindowsMouse) {
  EnterLobby(10);
  UIPopupRoot* lobby_popups = UIPopupRoot::instance();
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    HeadlessMatch& m = match.match();
    ASSERT_NE(engine::EventSystem::current(), nullptr) << "the battle's engine takes the pointer";
    ASSERT_TRUE(match.BuildScreen());
    const BattleScreen& screen = match.screen();
    ASSERT_NE(UIPopupRoot::instance(), nullptr);
    EXPECT_EQ(&UIPopupRoot::instance()->engine(), &m.engine()) << "the battle asks on its own popup root";
    screen_test::ScreenDriver ui(m.engine(), HeadlessMatch::kStepSeconds);
    ui.set_pointer(Pointer::Mouse);
    ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);

    // An empty deck slot opens the unlock board.
    UICardDeck_Item* empty = nullptr;
    for (int i = 0; i < UICardDeck::kDeckSlotCount && empty == nullptr; ++i) {
      UICardDeck_Item* item = screen.hand->items[static_cast<size_t>(i)];
      if (item != nullptr && item->gameObject()->activeInHierarchy() && item->empty()) empty = item;
    }
    ASSERT_NE(empty, nullptr);
    ui.Tap(*empty->gameObject());
    ui.Step(3);
    EXPECT_TRUE(screen.unlock_board->gameObject()->activeSelf()) << "the unlock board opens";
    screen.unlock_board->Hide();

    // The menu opens; its surrender asks, and the answer ends the match.
    ui.Tap(*screen.menu->btn_open);
    ASSERT_TRUE(screen.menu->shown());
    ui.Tap(*screen.menu->btn_surrender);
    ui.Step(5);
    UIPopup* popup = screen.menu->popup_surrender();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->button_list.empty());
    ui.Tap(*popup->button_list[0]->gameObject());
    ui.StepUntil([&] { return m.finished(); }, 300);
    const std::string line = match.EndLine();
    EXPECT_EQ(line.rfind("battle: end: Defeat", 0), 0u) << line;
    EXPECT_NE(line.find("plays: 0 unlocks"), std::string::npos) << line;
  }
  EXPECT_EQ(UIPopupRoot::instance(), lobby_popups) << "the lobby's popups come back";
}

class ClientBattlePointerTest : public LobbyClientTest, public ::testing::WithParamInterface<Pointer> {};

// Every control of the client's battle a person meets, pressed where the
// client says it is drawn, as a finger and as the window's mouse: one that
// answers the finger and not the mouse does nothing in a window. The cases
// run in order on one battle (the unlocked card is the one tapped and
// dragged, the hero's skill needs the hero on the field).
TEST_P(ClientBattlePointerTest, EveryBattleControlAnswersAFingerAndTheWindowsMouse) {
  EnterLobby(10);
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  ClientMatch match(PROJECT_DATA_DIR, request);
  ASSERT_TRUE(match.BuildScreen());
  engine::Engine& e = match.match().engine();
  const BattleScreen& screen = match.screen();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  ui.set_pointer(GetParam());
  // As the client's window does over a battle.
  ui.set_wheel_pinch(true);
  ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
  MatchBrain& player = *MatchManager::instance()->player();
  // Mana for every play the cases make.
  player.AddMana(IntFloat(400), 0);
  const auto plays = [&] { return ClientPlays::OfRunningMatch(player); };
  const auto at = [&](const std::string& pattern) {
    const std::optional<Vector2f> p = LayoutMatch(e, pattern);
    EXPECT_TRUE(p.has_value()) << "no " << pattern << " in the layout:\n" << LayoutDump::Lines(e, 1.0f);
    return p.value_or(Vector2f{});
  };
  // Two fingers apart about the point, or the window's wheel there; the
  // zoom is read in the frame the fingers have moved.
  const auto pinch_in = [&](Vector2f about) {
    if (GetParam() == Pointer::Mouse) {
      ui.Wheel(about, {0, 2});
      ui.Step();
      return;
    }
    e.input().BeginTouch(7, about - Vector2f{100, 0});
    e.input().BeginTouch(8, about + Vector2f{100, 0});
    ui.Step();
    e.input().MoveTouch(7, about - Vector2f{160, 0});
    e.input().MoveTouch(8, about + Vector2f{160, 0});
    ui.Step();
  };
  const auto lift_pinch = [&] {
    if (GetParam() == Pointer::Finger) {
      e.input().EndTouch(7);
      e.input().EndTouch(8);
    }
    ui.Step(2);
  };
  Vector2f root_before{};
  struct Case {
    const char* control;
    std::function<void()> press;
    std::function<bool()> answered;
  };
  const std::vector<Case> cases = {
      {"an empty slot opens the unlock board", [&] { ui.Tap(at("^hand\\.[0-7]\\.empty$")); },
       [&] { return screen.unlock_board->gameObject()->activeInHierarchy(); }},
      {"the board unlocks a unit",
       [&] {
         ui.Tap(at("^unlock\\.[0-9]+\\.unit$"));
         ui.Step(2);
         ui.Tap(at("UnlockBoard/.*BtnUnlock$"));
       },
       [&] { return plays().unlocks == 1; }},
      {"the board closes", [&] { ui.Tap(at("UnlockBoard/BtnClose$")); },
       [&] { return !screen.unlock_board->gameObject()->activeInHierarchy(); }},
      {"the menu opens", [&] { ui.Tap(at("/BtnMenu$")); }, [&] { return screen.menu->shown(); }},
      {"the menu closes", [&] { ui.Tap(at("BattleGameMenu/BtnClose$")); }, [&] { return !screen.menu->shown(); }},
      {"the emotions open", [&] { ui.Tap(at("/BtnEmotion$")); },
       [&] { return screen.emotion_board->gameObject()->activeInHierarchy(); }},
      {"the emotions close", [&] { ui.Tap(at("EmotionBoard.*/BtnClose$")); },
       [&] { return !screen.emotion_board->gameObject()->activeInHierarchy(); }},
      {"a tapped card goes where the field is tapped",
       [&] {
         ASSERT_TRUE(ui.StepUntil([&] { return LayoutMatch(e, "^hand\\.[0-9]+\\.unit$").has_value(); }, 600));
         ui.Tap(at("^hand\\.[0-9]+\\.unit$"));
         ui.Tap(at("^field\\.own$"));
       },
       [&] { return plays().units == 1; }},
      {"a dragged card goes where it is dropped", [&] { ui.Drag(at("^hand\\.[0-9]+\\.unit$"), at("^field\\.own2$")); },
       [&] { return plays().units == 2; }},
      {"the hero dragged onto the field", [&] { ui.Drag(at("^hand\\.[0-9]+\\.hero$"), at("^field\\.own$")); },
       [&] { return plays().hero == 1; }},
      {"the hero's skill aimed on the field",
       [&] {
         ASSERT_TRUE(ui.StepUntil([&] { return LayoutMatch(e, "^hand\\.[0-9]+\\.skill$").has_value(); }, 1200));
         ui.Drag(at("^hand\\.[0-9]+\\.skill$"), at("^field\\.front$"));
       },
       [&] { return plays().skills == 1; }},
      {"a building (the tower) unlocked and dragged onto the field",
       [&] {
         ui.Tap(at("^hand\\.[0-7]\\.empty$"));
         ui.Step(10);
         ui.Tap(at("^unlock\\.[0-9]+\\.building$"));
         ui.Step(2);
         ui.Tap(at("UnlockBoard/.*BtnUnlock$"));
         ui.Step(10);
         ui.Tap(at("UnlockBoard/BtnClose$"));
         ASSERT_TRUE(ui.StepUntil([&] { return LayoutMatch(e, "^hand\\.[0-9]+\\.building$").has_value(); }, 1200));
         ui.Drag(at("^hand\\.[0-9]+\\.building$"), at("^field\\.own2$"));
       },
       [&] { return plays().buildings == 1; }},
      // The next tier asks for cards unlocked first: more of them, by taps.
      {"the hall's upgrade",
       [&] {
         ui.Tap(at("^hand\\.[0-7]\\.empty$"));
         ui.Step(10);
         for (int i = 0; i < 6 && !player.Check_UpgradeTownHall_UnlockCondition(); ++i) {
           const std::optional<Vector2f> card = LayoutMatch(e, "^unlock\\.[0-9]+\\.(unit|building|spell)$");
           if (!card) break;
           ui.Tap(*card);
           ui.Step(2);
           ui.Tap(at("UnlockBoard/.*BtnUnlock$"));
           ui.Step(10);
         }
         ui.Tap(at("UnlockBoard/BtnClose$"));
         ASSERT_TRUE(ui.StepUntil([&] { return player.Check_UpgradeTownHall_UnlockCondition(); }, 600));
         ui.Tap(at("^hand\\.upgrade$"));
       },
       [&] { return plays().upgrades == 1; }},
      {"a pinch zooms the field",
       [&] {
         pinch_in(at("^field\\.own$"));
         // The view eases back to its rest zoom as soon as the fingers
         // lift: the picture is of the frame they have moved in.
         if (GetParam() == Pointer::Mouse) ui.Screenshot("client_battle_wheel_zoom");
       },
       [&] { return screen.zoom->zoom() > screen.zoom->zoom_default + 0.2f; }},
      // One finger scrolls a 1v1 only while the zoom is held (a replay's
      // option): held here, the view zoomed in stays to be scrolled.
      {"a drag scrolls the zoomed field",
       [&] {
         lift_pinch();
         screen.zoom->ZoomHold(true);
         pinch_in(at("^field\\.own$"));
         lift_pinch();
         root_before = Vector2f{screen.zoom->zoom_root->transform().localPosition().x,
                                screen.zoom->zoom_root->transform().localPosition().y};
         const Vector2f from = at("^field\\.own$");
         ui.Drag(from, from + Vector2f{0, -150}, 10, 5);

       },
       [&] {
         const Vector3f now = screen.zoom->zoom_root->transform().localPosition();
         return std::abs(now.x - root_before.x) + std::abs(now.y - root_before.y) > 20.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.press();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(ui.StepUntil(c.answered, 30)) << c.control << " (plays: " << plays().Text() << ")\n"
                                              << LayoutDump::Lines(e, 1.0f);
    // What opened has come to rest before the next press.
    ui.Step(10);
  }
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, ClientBattlePointerTest, ::testing::Values(Pointer::Finger, Pointer::Mouse),
                         [](const ::testing::TestParamInfo<Pointer>& info) {
                           return info.param == Pointer::Finger ? "Finger" : "Mouse";
                         });

// A mine dragged where no mine slot is open builds nothing and says why
// (the warning drawn over the battle); once a camp has opened a slot, the
// mine dragged onto it is built.
TEST_F(LobbyClientTest, TheClientsBattleBuildsADraggedMineOrSaysWhyNot) {
  EnterLobby(10);
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  ClientMatch match(PROJECT_DATA_DIR, request);
  HeadlessMatch& m = match.match();
  ASSERT_TRUE(match.BuildScreen());
  engine::Engine& e = m.engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  ui.set_pointer(Pointer::Mouse);
  ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
  const int team = MatchManager::instance()->player()->team_type();
  const auto mines = [&] { return Field::instance()->GetActorCountByRefID(team, UIBattle::kMineId); };

  const std::optional<Vector2f> mine = HandSlot(e, "mine");
  const std::optional<Vector2f> own = LayoutPoint(e, "field.own");
  ASSERT_TRUE(mine && own);
  ASSERT_FALSE(LayoutPoint(e, "field.mine")) << "no mine slot is open at the start";
  const auto before = ui.Capture();
  ASSERT_NE(before, nullptr);
  ui.Drag(*mine, *own);
  ui.Step(2);
  EXPECT_EQ(mines(), 0);
  ExpectWarningDrawn(ui, *before, "ALARM_BATTLE_MIST");
  ui.Screenshot("client_battle_mine_refused");

  // The camp goes where it opens a mine slot; the mine dragged onto the
  // slot is built once the mana is there.
  const std::optional<Vector2f> camp_slot = HandSlot(e, "camp");
  const std::optional<Vector2f> camp_cell = LayoutPoint(e, "field.camp");
  ASSERT_TRUE(camp_slot && camp_cell) << LayoutDump::Lines(e, 1.0f);
  ui.Drag(*camp_slot, *camp_cell);
  ASSERT_TRUE(ui.StepUntil([&] { return Field::instance()->GetActorCountByRefID(team, UIBattle::kCampId) == 1; }, 100));
  std::optional<Vector2f> slot;
  ASSERT_TRUE(ui.StepUntil([&] { return (slot = LayoutPoint(e, "field.mine")).has_value(); }, 300)) << "the camp opens a mine slot";
  MatchBrain& player = *MatchManager::instance()->player();
  ASSERT_TRUE(ui.StepUntil([&] { return player.CanSpawnCard(player.card_deck()->builtin_cards()[0].get(), false); }, 600));
  ui.Drag(*HandSlot(e, "mine"), *slot);
  EXPECT_TRUE(ui.StepUntil([&] { return mines() == 1; }, 100)) << "the mine dragged onto its slot is built";
  ui.Screenshot("client_battle_mine_built");
}

// A battle that ends with its unlock board open leaves nothing of it on the
// lobby's back stack: the back key in the lobby afterwards runs the lobby's
// own answer (a use after free before, found by the monkey's seed 8).
TEST_F(LobbyClientTest, ABattleEndedWithItsBoardOpenLeavesTheLobbysBackKeyWhole) {
  EnterLobby(10);
  {
    ClientMatch::Request request;
    request.started_match_type = 1;
    request.person_plays = true;
    ClientMatch match(PROJECT_DATA_DIR, request);
    ASSERT_TRUE(match.BuildScreen());
    screen_test::ScreenDriver ui(match.match().engine(), HeadlessMatch::kStepSeconds);
    ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
    const std::optional<Vector2f> empty = HandSlot(match.match().engine(), "empty");
    ASSERT_TRUE(empty);
    ui.Tap(*empty);
    ui.Step(3);
    ASSERT_TRUE(match.screen().unlock_board->gameObject()->activeSelf());
  }
  Frames(5);
  Driver().Key(engine::KeyCode::Escape);
  Frames(5);
  EXPECT_NE(TopPopup(), nullptr) << "the lobby's back key asks whether to quit";
}

// Each refusal of a play the battle shows has its words in the client's
// strings: an empty warning refuses with no word why.
TEST_F(LobbyClientTest, EveryRefusalOfAPlayHasItsWords) {
  EnterLobby(10);
  for (const char* key : {"ALARM_BATTLE_MIST", "ALARM_BATTLE_MANA", "ALARM_BATTLE_MORECAMP", "ALARM_BATTLE_COOLTIME",
                          "ALARM_BATTLE_NOT_ENOUGH_BUILDER", "ALARM_BATTLE_LIMIT_DEPLOY_CNT",
                          "ALARM_BATTLE_SKILL_NEED_TARGET", "ALARM_BATTLE_SKILL_INVALID_TARGET",
                          "ERROR_PUT_ANOTHER_PLACE"}) {
    EXPECT_FALSE(StringManager::FindUIString(key).empty()) << key;
  }
}

}  // namespace
}  // namespace clienttest
