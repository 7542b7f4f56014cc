// The living castle in the assembled lobby: the sample player's heroes walk
// in from the gate to their slots, a drag sends one with the marker shown,
// and a lobby page covers the castle with its blurred snapshot.

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "app/ResourceCleaner.h"
#include "actors/Command.h"
#include "actors/units/Character.h"
#include "engine/Engine.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "match/online/MatchStarter.h"
#include "refdata/actors/RefActor.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/screens/quests/bubbles/CastleQuestRow.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace clienttest {
namespace {

float Distance(Vector2f a, Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(LobbyClientTest, TheCastlesHeroesWalkInAndADragSendsOneToTheMarker) {
  EnterLobby(0);
  player.reset();
  // Two more heroes come with the server's next sync: three heroes in all.
  nlohmann::ordered_json cards;
  cards["sync_data"]["/user"]["/card"][""] = {
      {"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}},
      {"r", {{7001, 1000, 1, 1, 0, false}, {7001, 1001, 1, 1, 0, false}}}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack(cards), "test heroes");
  Castle& castle = *Castle::instance();
  // The battle page covers the castle at the lobby's start: back to it.
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  ASSERT_FALSE(castle.crowd().members().empty());
  EXPECT_TRUE(Showing("castle"));
  EXPECT_TRUE(FieldInputModule::is_castle()) << "the castle is the field on show";
  EXPECT_EQ(FieldInputModule::nav_mesh(), &castle.navigation().simulator().nav_mesh());
  EXPECT_EQ(FieldInputModule::rt_field(), castle.gameObject()->GetComponent<engine::RectTransform>());
  const CastleMember first = castle.crowd().members().front();
  const engine::Text* look = static_cast<engine::GameObject*>(first.actor)->GetComponentInChildren<engine::Text>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ("Actor/" + look->text(), Castle::GetActorDataSource(*first.ref_actor)->gameObject()->name())
      << "the badge names its template";
  EXPECT_NEAR(static_cast<float>(first.entry_position.y), 200.0f, 10.0f) << "from the gate";
  // At its slot after walking (a walker stops within one tick's stride of
  // its point).
  const float stride = castle.speed() * CastleCrowd::kTickSeconds + 0.5f;
  const Vector2f slot{static_cast<float>(first.slot_position.x), static_cast<float>(first.slot_position.y)};
  FramesUntil([&] { return Distance(castle.BadgePosition(first.id), slot) < stride; }, 600);
  EXPECT_LT(Distance(castle.BadgePosition(first.id), slot), stride);
  // Everyone the player's data puts there, each at its slot.
  // Three heroes, and the castle's two residents (the goblin market and the
  // training soldier).
  const auto heroes = [&] {
    size_t n = 0;
    for (const CastleMember& m : castle.crowd().members()) n += m.ref_actor->type == CastleRoster::kTypeHero;
    return n;
  };
  FramesUntil([&] { return heroes() == 3 && castle.crowd().members().size() == 5; }, 1500);
  ASSERT_EQ(heroes(), 3u) << "three heroes walk in";
  ASSERT_EQ(castle.crowd().members().size(), 5u);
  const auto all_in_slots = [&] {
    for (const CastleMember& m : castle.crowd().members()) {
      const Vector2f at{static_cast<float>(m.slot_position.x), static_cast<float>(m.slot_position.y)};
      if (Distance(castle.BadgePosition(m.id), at) >= stride) return false;
    }
    return true;
  };
  FramesUntil(all_in_slots, 1500);
  EXPECT_TRUE(all_in_slots()) << [&] {
    std::string where;
    for (const CastleMember& m : castle.crowd().members()) {
      const Vector2f at = castle.BadgePosition(m.id);
      where += std::to_string(m.ref_actor->id) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
               " slot " + std::to_string(static_cast<float>(m.slot_position.x)) + "," +
               std::to_string(static_cast<float>(m.slot_position.y)) + "; ";
    }
    return where;
  }();
  Driver().Screenshot("castle_heroes_in_slots");
  // Each walks on the mesh, never into a wall.
  for (const CastleMember& m : castle.crowd().members()) {
    const Character* actor = castle.ActorOf(m.id);
    ASSERT_NE(actor, nullptr) << m.ref_actor->id;
    const RVO::Vector2 at_pos = actor->Position();
    const RVO::Vector2* at = &at_pos;
    RVO::Vector2 safe;
    ASSERT_TRUE(castle.navigation().ClosestSafe(*at, safe));
    EXPECT_LT(Distance({static_cast<float>(at->x), static_cast<float>(at->y)},
                       {static_cast<float>(safe.x), static_cast<float>(safe.y)}),
              2.0f)
        << m.ref_actor->id << " stands on the mesh";
  }

  // A drag of more than 11 units from the badge: it walks to the release point.
  engine::GameObject* badge = static_cast<engine::GameObject*>(first.actor);
  const Vector2f from = Driver().Centre(*badge);
  Driver().Drag(from, from + Vector2f{150.0f, 100.0f}, 10, 2);
  ASSERT_NE(castle.target_pos_effect, nullptr);
  EXPECT_TRUE(castle.target_pos_effect->activeSelf()) << "the marker where it was sent";
  const Vector2f marker = castle.target_pos_effect->GetComponent<engine::RectTransform>()->anchoredPosition();
  Frames(20);
  Driver().Screenshot("castle_drag_marker");
  FramesUntil([&] { return Distance(castle.BadgePosition(first.id), marker) < stride; }, 600);
  EXPECT_LT(Distance(castle.BadgePosition(first.id), marker), stride) << "on the mesh to the marker";
  // A tap on the hero: the actor shows its attack (its badge swells) for
  // its attack's length (1 s, ten castle ticks), then idles at its point.
  Character* hero = castle.ActorOf(first.id);
  ASSERT_NE(hero, nullptr);
  Driver().Tap(*badge);
  ASSERT_NE(hero->cur_command(), nullptr);
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::InCastle_ShowAttackAnimation);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.5f);
  const int shown_at = castle.crowd().ticks();
  FramesUntil([&] { return badge->transform().localScale().x == 1.0f; }, 300);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
  EXPECT_GE(castle.crowd().ticks() - shown_at, 10) << "the attack's length";
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::InCastle_IdleMove);

  // A quest in progress naming a unit: the unit walks in from the gate.
  nlohmann::ordered_json quest;
  quest["sync_data"]["/user"]["/quest"][""] = {{"c", {"slot_id", "ref_id", "state", "renew_seq"}},
                                               {"r", {{2, 301, 1, 1}}}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack(quest), "test quest");
  FramesUntil([&] { return castle.crowd().members().size() == 6; }, 600);
  ASSERT_EQ(castle.crowd().members().size(), 6u) << "the quest's unit enters";
  const CastleMember unit = castle.crowd().members().back();
  EXPECT_EQ(unit.ref_actor->id, 301);
  Frames(15);
  const Vector2f unit_slot{static_cast<float>(unit.slot_position.x), static_cast<float>(unit.slot_position.y)};
  EXPECT_GT(Distance(castle.BadgePosition(unit.id), unit_slot), stride) << "still on its way";
  Driver().Screenshot("castle_unit_walking_in");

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
  EXPECT_EQ(FieldInputModule::nav_mesh(), &castle.navigation().simulator().nav_mesh());
  // Hidden (a match starts), it takes its field back.
  castle.Hide();
  EXPECT_FALSE(FieldInputModule::is_castle());
  EXPECT_EQ(FieldInputModule::nav_mesh(), nullptr);
  castle.Show();
  EXPECT_TRUE(FieldInputModule::is_castle()) << "published again when shown";
  // A fresh snapshot alone, over the castle page.
  LobbyHooks::Run("Castle.ClearBlurredBackup");
  castle.ShowBlurredBG();
  Frames(2);
  Driver().Screenshot("castle_blurred_backdrop");
  castle.HideBlurredBG();
  EXPECT_TRUE(castle.gameObject()->activeSelf());
}

// The lobby's bars and the battle page step aside for the snapshot (which
// takes the castle in, though the world camera does not see it); the bars
// come back after it, and so do the search screen's base images.
TEST_F(LobbyClientTest, TheBackdropsSnapshotTakesTheCastleInWithTheLobbysBarsSteppedAside) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  Frames(10);
  ASSERT_FALSE(castle.BlurredBGActive());
  UIMainBattle::instance()->gameObject()->SetActive(true);
  UISearchOpponent::instance()->gameObject()->SetActive(true);
  std::vector<std::string> base_ui;
  const auto snapped = [&] { return castle.blurred_background->screen_textue_backup() != nullptr; };
  LobbyHooks::SetAction("UISearchOpponent.SetEnabledBaseUI.Off", [&] { base_ui.push_back(snapped() ? "off after" : "off before"); });
  LobbyHooks::SetAction("UISearchOpponent.SetEnabledBaseUI.On", [&] { base_ui.push_back(snapped() ? "on after" : "on before"); });
  // The screen fade is up: put away for the snapshot, back after it with
  // its mask opening from its full size past the tutorial's third stage.
  // (The client builds no fade of its own yet: one made here.)
  engine::GameObject* fade_object = WidgetSamples::Rect("UIScreenFade", castle.gameObject()->parent(), {0, 0}, {10, 10});
  auto* fade = fade_object->AddComponent<UIScreenFade>();
  fade->tr_mask = WidgetSamples::Rect("Mask", fade_object, {0, 0}, {10, 10})->GetComponent<engine::RectTransform>();
  fade->target_mask_size = {720, 720};
  fade->InitSingleton();
  ASSERT_EQ(UIScreenFade::instance(), fade);
  fade_object->SetActive(true);
  fade->tr_mask->gameObject()->SetActive(false);
  LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", [] { return 4; });
  LobbyHooks::Run("Castle.ClearBlurredBackup");
  castle.ShowBlurredBG();
  EXPECT_EQ(base_ui, (std::vector<std::string>{"off before", "on after"}));
  EXPECT_TRUE(fade->gameObject()->activeSelf());
  EXPECT_TRUE(fade->tr_mask->gameObject()->activeSelf()) << "its mask animation runs";
  EXPECT_FLOAT_EQ(fade->tr_mask->size().x, 100.0f);
  engine::GameObject::Destroy(fade_object);
  EXPECT_FALSE(UIMainBattle::instance()->gameObject()->activeSelf()) << "the battle page hidden, locked";
  EXPECT_TRUE(UISideMenu::instance()->gameObject()->activeSelf()) << "the side menu back";
  EXPECT_TRUE(UIAccount::instance()->gameObject()->activeSelf()) << "the account bar back";
  const auto& snapshot = castle.blurred_background->screen_textue_backup();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->shownInterface(), castle.gameObject()) << "the castle in the picture";
  EXPECT_FALSE(castle.gameObject()->activeSelf());
  UISearchOpponent::instance()->gameObject()->SetActive(false);
  Frames(2);
  Driver().Screenshot("castle_blurred_with_castle");
  castle.HideBlurredBG();
  EXPECT_TRUE(castle.gameObject()->activeSelf());
}

// Each castle actor carries a quest bubble row from its spawn, and the row
// keeps above the actor while it walks in from the gate.
TEST_F(LobbyClientTest, EveryCastleActorCarriesABubbleRowThatWalksWithIt) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  ASSERT_FALSE(castle.crowd().members().empty());
  UIActorQuestRoot* bubbles = UIActorQuestRoot::instance();
  ASSERT_NE(bubbles, nullptr);
  const auto row_over = [&](const CastleMember& m) -> float {
    auto it = bubbles->dic_row().find(static_cast<engine::GameObject*>(m.actor));
    if (it == bubbles->dic_row().end()) return -1.0f;
    return Distance(Driver().Centre(*it->second->gameObject()), Driver().Centre(*static_cast<engine::GameObject*>(m.actor)));
  };
  const CastleMember first = castle.crowd().members().front();
  Frames(2);
  const Vector2f start = castle.BadgePosition(first.id);
  const float at_start = row_over(first);
  ASSERT_GE(at_start, 0.0f) << "a row for the actor";
  Frames(60);
  ASSERT_GT(Distance(castle.BadgePosition(first.id), start), 5.0f) << "the actor walked";
  for (const CastleMember& m : castle.crowd().members()) {
    const float d = row_over(m);
    EXPECT_GE(d, 0.0f) << m.ref_actor->id << " has a row";
    EXPECT_NEAR(d, at_start, 2.0f) << m.ref_actor->id << " the row keeps its place over the actor";
  }
}

// A quest bubble lies over the castle: the player taps it there, and a
// screen opened over the lobby covers it (it stood over every screen,
// taking their taps).
TEST_F(LobbyClientTest, AQuestBubbleTakesTapsOverTheCastleButNotThroughAScreenOverIt) {
  server->answers().SetQuestSamples(true);
  EnterLobby(0);
  player.reset();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  UIActorQuestRoot* bubbles = UIActorQuestRoot::instance();
  ASSERT_NE(bubbles, nullptr);
  const auto a_bubble = [&]() -> engine::GameObject* {
    for (const auto& [actor, row] : bubbles->dic_row()) {
      for (UIActorQuest* bubble : row->list_quest()) {
        if (bubble->gameObject()->activeInHierarchy()) return bubble->gameObject();
      }
    }
    return nullptr;
  };
  FramesUntil([&] { return a_bubble() != nullptr; }, 600);
  Frames(120);  // the residents at their places
  engine::GameObject* bubble = a_bubble();
  ASSERT_NE(bubble, nullptr);
  const auto front_is_bubble = [&] {
    std::vector<engine::RaycastResult> hits;
    engine::UIRaycaster::RaycastAll(session->engine(), Driver().Centre(*bubble), hits);
    return !hits.empty() && hits.front().gameObject == bubble;
  };
  EXPECT_TRUE(front_is_bubble()) << "over the castle page";
  UIDailyQuest::instance()->Show();
  Frames(60);
  EXPECT_FALSE(front_is_bubble()) << "under the daily quests";
}

// A fade over the lobby takes the bubble layer away until it has ended.
TEST_F(LobbyClientTest, AScreenFadeHidesTheQuestBubblesUntilItEnds) {
  EnterLobby(0);
  UIActorQuestRoot* bubbles = UIActorQuestRoot::instance();
  ASSERT_NE(bubbles, nullptr);
  // A plain fade over the lobby (the client's start-up screens bring none).
  engine::GameObject* host = session->engine().CreateGameObject("UIScreenFade", bubbles->transform().parent()->gameObject());
  UIScreenFade* fade = host->AddComponent<UIScreenFade>();
  fade->fade_image = session->engine().CreateGameObject("White", host)->AddComponent<engine::Image>();
  fade->tr_mask = session->engine().CreateGameObject("Mask", host)->AddComponent<engine::RectTransform>();
  fade->bg_root = &session->engine().CreateGameObject("Bg", host)->transform();
  fade->InitSingleton();
  Frames(10);
  ASSERT_TRUE(bubbles->gameObject()->activeSelf());
  fade->StartFadeOut(nullptr, UIScreenFade::ShowType::StartLogin, {});
  EXPECT_FALSE(bubbles->gameObject()->activeSelf()) << "hidden as the fade starts";
  FramesUntil([&] { return bubbles->gameObject()->activeSelf(); }, 600);
  EXPECT_TRUE(bubbles->gameObject()->activeSelf()) << "back at the fade's end";
}

// A call once something has closed: on the first frame it is off, once.
TEST_F(LobbyClientTest, TheCastleCallsBackOnceWhenAnObjectHasClosed) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  Frames(10);
  engine::GameObject* popup = UISideMenu::instance()->gameObject();
  int calls = 0;
  castle.WaitCloseToAction(popup, [&] { ++calls; });
  Frames(5);
  EXPECT_EQ(calls, 0);
  popup->SetActive(false);
  Frames(5);
  EXPECT_EQ(calls, 1);
  popup->SetActive(true);
  popup->SetActive(false);
  Frames(5);
  EXPECT_EQ(calls, 1) << "once";
}

// A new player (tutorial at most at its second step) is sent into the
// tutorial's first battle by the first backdrop; one start at a time.
TEST_F(LobbyClientTest, ANewPlayersFirstBackdropStartsTheTutorialMatchOnce) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  Frames(10);
  int steps = 0;
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  LobbyHooks::SetQuery("UITutorial_TEST.GetCompleteStepIndex", [] { return 2; });
  LobbyHooks::SetQuery("UITutorial_TEST.GetTutorialBattleIndex", [] { return 1; });
  LobbyHooks::SetAction("UITutorial_TEST.SetStep.3", [&] { ++steps; });
  // The start goes through the client's own match start: watched here, so
  // that no match is played.
  SearchHooks& search = SearchHooks::Get();
  const SearchHooks saved = search;
  std::vector<SearchHooks::StartRequest> starts;
  search.start_match = [&](const SearchHooks::StartRequest& r, MatchStarterListener*) { starts.push_back(r); };
  search.start_active = [&] { return !starts.empty(); };
  castle.ShowBlurredBG();
  EXPECT_EQ(steps, 1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].match_type, 3);
  EXPECT_EQ(starts[0].map_id, 10);
  EXPECT_EQ(starts[0].hero, 1001);
  EXPECT_EQ(starts[0].bot_hero, 1000);
  EXPECT_EQ(UISearchOpponent::instance()->match_type(), 3);
  EXPECT_FALSE(castle.BlurredBGActive()) << "no backdrop: the match is on its way";
  EXPECT_FALSE(castle.gameObject()->activeSelf());
  castle.ShowBlurredBG();
  EXPECT_EQ(steps, 1) << "one start in flight";
  EXPECT_EQ(starts.size(), 1u);
  search = saved;
}

// Each character is made from its template (a hero's from its skin's, else
// its own); a hero whose template is missing stays out.
TEST_F(LobbyClientTest, AHeroWithoutATemplateStaysOutOfTheCastle) {
  EnterLobby(0);
  const RefActor* hero = nullptr;
  for (const auto& card : UserDataManager::instance().card_list()) {
    if (card != nullptr && card->ref_data() != nullptr && card->ref_data()->type == 3) hero = card->ref_data();
  }
  ASSERT_NE(hero, nullptr);
  const ActorData* made_from = Castle::GetActorDataSource(*hero);
  ASSERT_NE(made_from, nullptr);
  const std::string worn = SkinManager_Client::instance().GetCurrentIngameSkinName(hero->id);
  EXPECT_EQ(made_from->gameObject()->name(), "Actor/" + worn.substr(worn.rfind('/') + 1));
  engine::TemplateCatalogue& templates = engine::Engine::Instance().templates();
  templates.Remove("Actor/" + hero->actor_data);
  templates.Remove(hero->actor_data);
  ASSERT_EQ(Castle::GetActorDataSource(*hero), nullptr);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  const int revision = castle.crowd().actor_revision();
  FramesUntil([&] { return castle.crowd().ticks() > 60; }, 1200);
  EXPECT_EQ(castle.crowd().FindByRef(hero->id), nullptr);
  EXPECT_TRUE(castle.crowd().enter_queue().empty()) << "its turn at the gate was taken";
  EXPECT_EQ(castle.crowd().members().size(), static_cast<size_t>(castle.crowd().actor_revision() - revision));
}

// The castle's field: the battle's cells over its rectangle, its own crowd
// pace and wall clearance, its walls out of the mesh; entries stand on it.
TEST_F(LobbyClientTest, TheCastlesFieldIsCutIntoTheBattlesCellsWithItsWallsOutOfTheMesh) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  CastleNavigation& field = castle.navigation();
  ASSERT_TRUE(field.prepared());
  const Vector2f size = castle.gameObject()->GetComponent<engine::RectTransform>()->size();
  const IntFloat w = IntFloat(size.x) / IntFloat(25);
  EXPECT_EQ(field.grid_size(), RVO::Vector2(w, IntFloat(size.y) / IntFloat(45)));
  EXPECT_EQ(field.param().radius_for_obstacle, w / IntFloat(4));
  EXPECT_EQ(field.param().maxSpeed, w * IntFloat(5));
  EXPECT_FLOAT_EQ(castle.speed(), static_cast<float>(w * IntFloat(5)));
  // Inside the left wall: the nearest safe point is out of it.
  RVO::Vector2 safe;
  ASSERT_TRUE(field.ClosestSafe(RVO::Vector2(IntFloat(-345), IntFloat(0)), safe));
  EXPECT_GE(static_cast<float>(safe.x), -320.0f);
  castle.castle_unit_scale = 2.0f;
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  ASSERT_FALSE(castle.crowd().members().empty());
  const CastleMember& first = castle.crowd().members().front();
  const RVO::Vector2 entry = first.entry_position;
  ASSERT_TRUE(field.ClosestSafe(entry, safe));
  EXPECT_EQ(safe, entry) << "the gate's entry stands on the mesh";
  // Every entering actor is scaled for the castle, over its row's scale.
  const Character* actor = castle.ActorOf(first.id);
  ASSERT_NE(actor, nullptr);
  const float made = Castle::GetActorDataSource(*first.ref_actor)->transform().localScale().x *
                     static_cast<float>(first.ref_actor->scale);
  EXPECT_FLOAT_EQ(actor->transform().localScale().x, made * 2.0f);
}

// The clean-up after a battle keeps what the castle shows: it asks the
// castle for the templates of the actors on show.
TEST_F(LobbyClientTest, TheCleanUpAfterABattleKeepsTheTemplatesOfTheCastlesActors) {
  EnterLobby(0);
  player.reset();
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  ASSERT_TRUE(ResourceCleaner::castle_actors);
  const std::vector<std::string> kept = ResourceCleaner::castle_actors();
  for (const CastleMember& member : castle.crowd().members()) {
    EXPECT_NE(std::find(kept.begin(), kept.end(), member.ref_actor->actor_data), kept.end()) << member.ref_actor->id;
  }
}

}  // namespace
}  // namespace clienttest
