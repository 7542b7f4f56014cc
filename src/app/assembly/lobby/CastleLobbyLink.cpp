#include "app/assembly/lobby/CastleLobbyLink.h"

#include "app/ResourceCleaner.h"
#include "engine/scene/GameObject.h"
#include "field/castle/CastleRoster.h"
#include "refdata/actors/RefActor.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "ui/castle/Castle.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

constexpr int32_t kTutorialMatch = 3;
constexpr int32_t kTutorialMap = 10;
constexpr int32_t kTutorialHero = 1001;
constexpr int32_t kTutorialBotHero = 1000;

// What stepped aside for the snapshot and comes back after it.
struct Covered {
  bool fade = false;
  bool search_base = false;
};

Covered& covered() {
  static Covered c;
  return c;
}

template <class Screen>
void HideLocked() {
  if (Screen* screen = Screen::instance()) screen->HideNLockAni();
}

bool Active(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

void CoverHide() {
  Covered& c = covered();
  HideLocked<UISideMenu>();
  HideLocked<UIAccount>();
  UIScreenFade* fade = UIScreenFade::instance();
  c.fade = Active(fade);
  if (c.fade) fade->gameObject()->SetActive(false);
  HideLocked<UIMainBattle>();
  HideLocked<UIDeck>();
  c.search_base = Active(UISearchOpponent::instance());
  if (c.search_base) LobbyHooks::Run("UISearchOpponent.SetEnabledBaseUI.Off");
}

void CoverShow(bool account) {
  Covered& c = covered();
  if (UIScreenFade* fade = UIScreenFade::instance(); c.fade && fade != nullptr) {
    fade->gameObject()->SetActive(true);
    fade->StartMaskAnimation(LobbyHooks::Ask("UITutorial_TEST.StageIndex") > 3);
  }
  if (UISideMenu* menu = UISideMenu::instance()) menu->Show();
  if (UIAccount* bar = UIAccount::instance(); account && bar != nullptr) bar->Show();
  if (c.search_base) LobbyHooks::Run("UISearchOpponent.SetEnabledBaseUI.On");
  c = {};
}

// The tutorial's first battle; one start at a time (a second backdrop
// while it is on its way starts nothing).
void StartTutorialMatch() {
  if (SearchHooks::StartActive()) return;
  // The tutorial goes on at its step 3.
  LobbyHooks::Run("UITutorial_TEST.SetStep.3");
  if (UISearchOpponent* search = UISearchOpponent::instance()) {
    search->set_tutorial_step(LobbyHooks::Ask("UITutorial_TEST.GetTutorialBattleIndex"));
    search->SetmatchType(kTutorialMatch);
  }
  // Through the client's own start, as every other match: a client without
  // a match server starts this one too.
  SearchHooks::StartMatch({kTutorialMatch, kTutorialMap, kTutorialHero, kTutorialBotHero, 0, 0, nullptr},
                          UIMatchOver::instance());
}

// The templates the castle shows, which the clean-up after a battle keeps:
// each member's row's, and a hero's skin's where it wears one.
std::vector<std::string> CastleActorNames() {
  std::vector<std::string> names;
  Castle* castle = Castle::instance();
  if (castle == nullptr) return names;
  for (const CastleMember& member : castle->crowd().members()) {
    if (member.ref_actor == nullptr) continue;
    names.push_back(member.ref_actor->actor_data);
    if (member.ref_actor->type != CastleRoster::kTypeHero) continue;
    std::string skin = SkinManager_Client::instance().GetCurrentIngameSkinName(member.ref_actor->id);
    if (!skin.empty() && skin != names.back()) names.push_back(std::move(skin));
  }
  return names;
}

}  // namespace

namespace CastleLobbyLink {

void Install() {
  ResourceCleaner::castle_actors = CastleActorNames;
  CastleHooks& hooks = Castle::hooks();
  hooks.cover_hide = CoverHide;
  hooks.cover_show = CoverShow;
  LobbyHooks::SetAction("Castle.StartTutorialMatch", StartTutorialMatch);
}

void Uninstall() {
  ResourceCleaner::castle_actors = nullptr;
  CastleHooks& hooks = Castle::hooks();
  hooks.cover_hide = nullptr;
  hooks.cover_show = nullptr;
  covered() = {};
}

}  // namespace CastleLobbyLink
