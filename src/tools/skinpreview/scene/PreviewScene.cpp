#include "tools/skinpreview/scene/PreviewScene.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Dropdown.h"
#include "refdata/skins/RefSkin.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "ui/screens/lobby/battle/BattlePageSamples.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/intro/IntroSamples.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/quests/QuestSamples.h"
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
  const bool loaded = pivot->SetupEditor(skin, context);
  pivot->gameObject()->SetActive(true);
  placed.push_back(pivot);
  engine::Log("{0} : {1}", operation, loaded);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }

engine::Dropdown* Dropdown(engine::GameObject& ui_root, const char* name, Vector2f at) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->transform().SetParent(&ui_root.transform(), false);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize({220, 36});
  o->transform().SetLocalPosition({at.x, at.y, 0});
  return o->AddComponent<engine::Dropdown>();
}

}  // namespace

Built Build(engine::Engine& engine) {
  Built b;
  const int width = engine.screen().width;
  const int height = engine.screen().height;
  b.ui_root = PopupSamples::BuildUIRoot(width, height);
  engine::GameObject& root = *b.ui_root;

  engine::GameObject* page = engine::GameObject::Create("MainBattlePage");
  page->transform().SetParent(&root.transform(), false);
  page->AddComponent<engine::RectTransform>()->SetSize({static_cast<float>(width), static_cast<float>(height)});
  UIMainBattle* main_battle = BattlePageSamples::Build(*page);
  UIQuestInfoDetail_2* quest = QuestSamples::Build(root).detail;
  UIStoryPage* story = StorySamples::BuildStoryPage(root);
  UIMatchStart* match_start = IntroSamples::Build(root);
  const WardrobeSamples::Screens wardrobe = WardrobeSamples::Build(root);
  UIChangeHero* change_hero = HeroSamples::BuildChangeHero(root);

  b.work = engine::GameObject::Create("SkinWork")->AddComponent<UISkinWorkBase>();
  b.work->gameObject()->transform().SetParent(&root.transform(), false);
  UISkinWorkBase& w = *b.work;
  // The panel list's order; the card view, the match status, the banner
  // and the training match are not among the screens built here.
  w.panels = {page, ObjectOf(quest), nullptr, ObjectOf(story), nullptr, nullptr, ObjectOf(match_start),
              ObjectOf(wardrobe.wardrobe), nullptr, ObjectOf(change_hero)};
  w.ui_hero_skin = ObjectOf(wardrobe.heroes);

  using P = std::vector<HeroSkin_Pivot*>;
  w.placers[0] = [main_battle](const RefSkin& skin, int context) {
    P placed;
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
  w.placers[4] = [story](const RefSkin& skin, int context) {
    P placed;
    if (story != nullptr) {
      if (story->hero_portrait != nullptr) story->hero_portrait->gameObject()->SetActive(true);
      Place(placed, story->hero_portrait, skin, context, "SetupStoryPage");
    }
    return placed;
  };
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
  w.placers[8] = side(true);
  w.placers[9] = side(false);
  w.placers[10] = [heroes = wardrobe.heroes](const RefSkin& skin, int context) {
    P placed;
    if (heroes != nullptr) Place(placed, heroes->outgame_skin, skin, context, "SetupSkinShop");
    return placed;
  };
  w.placers[12] = [change_hero](const RefSkin& skin, int context) {
    P placed;
    if (change_hero == nullptr) return placed;
    Show(change_hero->tr_hero_image, true);
    Place(placed, change_hero->hero_skin, skin, context, "SetupChangeHero", {change_hero->tr_random_image});
    return placed;
  };

  // Along the top edge, over the screens.
  const float top = height / 2.0f - 30;
  w.dd_hero = Dropdown(root, "dd_hero", {-width / 2.0f + 130, top});
  w.dd_skin = Dropdown(root, "dd_skin", {-width / 2.0f + 360, top});
  w.dd_ui = Dropdown(root, "dd_ui", {-width / 2.0f + 590, top});
  return b;
}

}  // namespace PreviewScene
