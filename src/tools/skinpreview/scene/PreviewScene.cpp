#include "tools/skinpreview/scene/PreviewScene.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Dropdown.h"
#include "refdata/constants/Const.h"
#include "refdata/skins/RefSkin.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "ui/screens/lobby/battle/BattlePageSamples.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/match/intro/IntroSamples.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/quests/QuestSamples.h"
#include "ui/screens/practice/training/TrainingSamples.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"

namespace PreviewScene {

namespace {

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// One slot: its stand-ins hidden, the pivot set up for the context and
// shown; the line names the placement and whether the model loaded.
void Place(std::vector<HeroSkin_Pivot*>& placed, HeroSkin_Pivot* pivot, const RefSkin& skin, int context,
           const char* operation, std::initializer_list<engine::GameObject*> hide = {}) {
  if (pivot == nullptr) {
    engine::LogWarning("{0} : no slot", operation);
    return;
  }
  for (engine::GameObject* o : hide) Show(o, false);
  // The result is only logged: the pivot is shown and listed even when it is false, so the list
  // counts the slots found, not the models loaded.
  const bool loaded = pivot->SetupEditor(skin, context);
  pivot->gameObject()->SetActive(true);
  placed.push_back(pivot);
  engine::Log("{0} : {1}", operation, loaded);
}

// Passes null through, so a hide list can be written without checking each component first.
engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }

// The notice banner across the top with its quest view: a quest item with
// the soldier icon a quest shows and the hero model slot beside it.
UINotiBanner* BuildQuestBanner(engine::GameObject& root, int height) {
  using WidgetSamples::Rect;
  // For a screen height of 1080 the y position is 540 - 240 = 300.
  engine::GameObject* o = Rect("NotiBanner", &root, {0, height / 2.0f - 240}, {1000, 180});
  auto* banner = o->AddComponent<UINotiBanner>();
  o->AddComponent<engine::Image>()->set_sprite("banner_panel");
  engine::GameObject* view = Rect("QuestItem", o, {0, 0}, {900, 150});
  auto* item = view->AddComponent<UIQuestInfo_Item>();
  item->img_soldier_icon = Rect("SoldierIcon", view, {-370, 0}, {120, 120})->AddComponent<engine::Image>();
  item->img_soldier_icon->set_sprite("banner_icon_quest");
  // Has the same position as the soldier icon, (-370, 0), which is why the context's placer hides
  // the icon when it puts a model here.
  item->hero_pivot = Rect("HeroModel", view, {-370, 0}, {140, 150})->AddComponent<HeroSkin_Pivot>();
  item->txt_name = WidgetSamples::Label("Name", view, {70, 0}, {720, 120}, 34, "Deploy 10 soldiers");
  banner->ui_quest_item = view;
  return banner;
}


}  // namespace

// `engine` is read only for the screen size. The order matters where a later step uses an earlier
// one: the root comes before everything attached to it, and the screens before the lambdas that
// capture them.
Built Build(engine::Engine& engine) {
  Built b;
  const int width = engine.screen().width;
  const int height = engine.screen().height;
  b.ui_root = PopupSamples::BuildUIRoot(width, height);
  engine::GameObject& root = *b.ui_root;

  engine::GameObject* page = engine::GameObject::Create("MainBattlePage");
  page->transform().SetParent(&root.transform(), false);
  page->AddComponent<engine::RectTransform>()->SetSize({static_cast<float>(width), static_cast<float>(height)});
  // The lobby's back and canvas, as the battle page has in the lobby.
  page->AddComponent<engine::Image>()->set_sprite("lobby_back");
  page->AddComponent<engine::Canvas>();
  UIMainBattle* main_battle = BattlePageSamples::Build(*page);
  UIQuestInfoDetail_2* quest = QuestSamples::Build(root).detail;
  UIStoryPage* story = StorySamples::BuildStoryPage(root);
  UIMatchStart* match_start = IntroSamples::Build(root);
  const WardrobeSamples::Screens wardrobe = WardrobeSamples::Build(root);
  UIChangeHero* change_hero = HeroSamples::BuildChangeHero(root);
  UIBotTrainingMatch* training = TrainingSamples::BuildTrainingScreen(root);
  CollectionSamples::Screens collection;
  CollectionSamples::BuildCardInfoScreen(root, collection);
  UICardInfo* card_info = collection.card_info;
  UINotiBanner* noti_banner = BuildQuestBanner(root, height);
  // The banner exposes the quest view only as an object, so the item is looked up on it again; if
  // it is null, placer 7 returns an empty list.
  UIQuestInfo_Item* banner_quest =
      noti_banner->ui_quest_item != nullptr ? noti_banner->ui_quest_item->GetComponent<UIQuestInfo_Item>() : nullptr;
  // The battle's top bar, with its emotion bubbles over the screen.
  UIMatchStatus* match_status = UIMatchStatus::Build(root);
  // Placers 5 and 6 read the bubbles from the status bar each time they run, so these have to
  // exist before the first placement.
  match_status->BuildEmotions(*match_status->gameObject());

  b.work = engine::GameObject::Create("SkinWork")->AddComponent<UISkinWorkBase>();
  b.work->gameObject()->transform().SetParent(&root.transform(), false);
  // There are fewer panels than contexts because some contexts share a screen: placers 5 and 6
  // both work on the match status, 8 and 9 both on the match start.
  UISkinWorkBase& w = *b.work;
  // The panel list's order.
  w.panels = {page, ObjectOf(quest), ObjectOf(card_info), ObjectOf(story), ObjectOf(match_status), ObjectOf(noti_banner), ObjectOf(match_start),
              ObjectOf(wardrobe.wardrobe), ObjectOf(training), ObjectOf(change_hero)};
  // Placer 10 fills a slot of this screen, while the panel list holds the wardrobe's object, so
  // the component is given both.
  w.ui_hero_skin = ObjectOf(wardrobe.heroes);

  using P = std::vector<HeroSkin_Pivot*>;
  // Index 1 is never assigned here. Its `std::function` stays empty and would throw if called, so
  // a caller must test a placer before using it.
  w.placers[0] = [main_battle](const RefSkin& skin, int context) {
    P placed;
    // The page hides itself when it registers; the lobby shows it.
    if (main_battle != nullptr) main_battle->gameObject()->SetActive(true);
    // Looked up on every call instead of being captured, so the placer uses the slot the page
    // holds at that moment.
    MainBattle_SelectedHero* slot = main_battle != nullptr ? main_battle->mainbattle_selected_hero : nullptr;
    if (slot != nullptr) {
      Place(placed, slot->hero_skin, skin, context, "SetupMainBattle", {ObjectOf(slot->img_random_hero)});
    }
    return placed;
  };
  w.placers[2] = [quest](const RefSkin& skin, int context) {
    P placed;
    if (quest != nullptr) {
      Place(placed, quest->hero_pivot, skin, context, "SetupQuestInfoDetail", {ObjectOf(quest->img_soldier)});
    }
    return placed;
  };
  w.placers[3] = [card_info](const RefSkin& skin, int context) {
    P placed;
    if (card_info == nullptr) return placed;
    Place(placed, card_info->hero_protrait, skin, context, "SetupCardInfo",
          {ObjectOf(card_info->hero_default), ObjectOf(card_info->unit_portrait)});
    return placed;
  };
  w.placers[4] = [story](const RefSkin& skin, int context) {
    P placed;
    if (story != nullptr) {
      // Switched on here because `Place` activates the pivot only after `SetupEditor`; this way it
      // is already switched on during the setup.
      if (story->hero_portrait != nullptr) story->hero_portrait->gameObject()->SetActive(true);
      Place(placed, story->hero_portrait, skin, context, "SetupStoryPage");
    }
    return placed;
  };
  // The outer lambda fixes the side and returns one with the placer's signature, so `side(true)`
  // serves context 8 and `side(false)` context 9 with the same code.
  auto side = [match_start](bool player) {
    return [match_start, player](const RefSkin& skin, int context) {
      P placed;
      if (match_start == nullptr) return placed;
      UIMatchStart::Side& s = player ? match_start->player : match_start->opponent;
      Place(placed, s.hero_skin, skin, context, player ? "SetupMatchStart Me" : "SetupMatchStart Opponent",
            {s.random_portrait});
      return placed;
    };
  };
  // A side's bubble and every bubble of its team: each shows its skin in
  // place of the hero picture.
  auto bubbles = [match_status](bool mine) {
    return [match_status, mine](const RefSkin& skin, int context) {
      P placed;
      const int side = mine ? 0 : 1;
      // Starts with the side's own bubble and adds the team's. With two team bubbles up to three
      // pivots are placed; null entries are skipped, which makes the returned list shorter.
      std::vector<UIEmotionBubble*> all{match_status->emotion_bubble[side]};
      for (UIEmotionBubble* b :
           mine ? match_status->emotion_bubble_player_team : match_status->emotion_bubble_opponent_team) {
        all.push_back(b);
      }
      for (UIEmotionBubble* b : all) {
        if (b == nullptr) continue;
        Show(ObjectOf(b->img_hero), false);
        // Activating the pivot does not activate its bubble, so the bubble is switched on
        // separately, before its pivot is set up.
        b->gameObject()->SetActive(true);
        Place(placed, b->hero_skin, skin, context, mine ? "SetupEmotion Me" : "SetupEmotion Opponent");
      }
      return placed;
    };
  };
  w.placers[5] = bubbles(true);
  w.placers[6] = bubbles(false);
  // The item is hidden while its model is placed and shown again after; the
  // model then draws above the banner's panel.
  w.placers[7] = [banner_quest](const RefSkin& skin, int context) {
    P placed;
    if (banner_quest == nullptr) return placed;
    Show(banner_quest->gameObject(), false);
    Place(placed, banner_quest->hero_pivot, skin, context, "SetupQuestBanner", {ObjectOf(banner_quest->img_soldier_icon)});
    Show(banner_quest->gameObject(), true);
    // `Place` tolerates a missing pivot but this direct call would not, hence the second check.
    if (banner_quest->hero_pivot != nullptr) banner_quest->hero_pivot->SetupLayer(Const::SortingLayer_UI, 4);
    return placed;
  };
  w.placers[8] = side(true);
  w.placers[9] = side(false);
  // Copies just the `heroes` pointer. The `wardrobe` struct is local to `Build` and is gone by the
  // time the placer runs, so a reference to it would dangle.
  w.placers[10] = [heroes = wardrobe.heroes](const RefSkin& skin, int context) {
    P placed;
    if (heroes != nullptr) Place(placed, heroes->outgame_skin, skin, context, "SetupSkinShop");
    return placed;
  };
  w.placers[11] = [training](const RefSkin& skin, int context) {
    P placed;
    if (training == nullptr) return placed;
    // The player goes first, so with both members present the list holds the player's pivot and
    // then the opponent's. A missing member is skipped without a log line, whereas a member
    // without a pivot gets the warning from `Place`.
    for (const bool mine : {true, false}) {
      UIBotTrainingMatch_Member* member = mine ? training->player : training->opponent;
      if (member == nullptr) continue;
      Place(placed, member->hero_skin, skin, context, mine ? "SetupBotTraining Player" : "SetupBotTraining Opponent",
            {ObjectOf(member->hero_image_random)});
    }
    return placed;
  };
  w.placers[12] = [change_hero](const RefSkin& skin, int context) {
    P placed;
    if (change_hero == nullptr) return placed;
    // Shown explicitly, since `Place` activates the pivot itself and nothing else.
    Show(change_hero->tr_hero_image, true);
    Place(placed, change_hero->hero_skin, skin, context, "SetupChangeHero", {change_hero->tr_random_image});
    return placed;
  };

  // Along the top edge, over the screens.
  engine::GameObject* controls = WidgetSamples::Rect("Controls", &root, {0, height / 2.0f - 50}, {static_cast<float>(width), 100});
  controls->AddComponent<engine::Canvas>();
  // At a width of 1920 this is -960 + 190 = -770, which puts the three drop-downs at -770, -400
  // and -30, 370 apart.
  const float left = -width / 2.0f + 190;
  w.dd_hero = WidgetSamples::BuildDropdown(controls, "dd_hero", {left, 0}, {});
  w.dd_skin = WidgetSamples::BuildDropdown(controls, "dd_skin", {left + 370, 0}, {});
  w.dd_ui = WidgetSamples::BuildDropdown(controls, "dd_ui", {left + 740, 0}, {});
  return b;
}

}  // namespace PreviewScene
