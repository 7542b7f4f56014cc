/*
 * Ties the collection screens, such as research, castle, deck, card detail and the result popup,
 * to the lobby around them in both directions. Install runs five linkers: they register screens
 * under names in LobbyHooks, so that other code can open, close or query them, and fill the
 * collection's own hook tables with callbacks into the top bar, the menu, the battle page and the
 * tooltips. Callbacks look screens up when called, so an absent screen means no action on it or a
 * fallback answer. Uninstall clears the collection's tables again, together with the single
 * callbacks held by UICard and UISaleItem.
 */
#include "app/assembly/lobby/CollectionLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionInstall.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/result/ResultHooks.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "userdata/UserDataManager.h"

namespace {

// Null counts as not shown, so callers may test the pointer and the active flag in one call.
bool Shown(UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// Asks for the castle level only once the user data exists; until then the level is 0.
int32_t CastleLevel() { return UserDataManager::is_instance_created() ? UserDataManager::instance().castle_level() : 0; }

void LinkScreens() {
  LobbyHooks::SetScreen(
      "UIUserSkillTree", [] { return Shown(UIUserSkillTree::instance()) ? 1 : 0; },
      [] {
        if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ActivePackageNoti(false);
        LobbyHooks::Run("UIMenu_Button_Submenu.HideSubmenu");
        CollectionInstall::OpenResearch();
      },
      [] {
        if (UIUserSkillTree* screen = UIUserSkillTree::instance(); Shown(screen)) screen->HideNLockAni();
      });
  // The level is read at the moment of opening, so the screen gets the castle's current level and
  // not the one at Install.
  LobbyHooks::SetScreen(
      "UICastleInfo", [] { return Shown(UICastleInfo::instance()) ? 1 : 0; },
      [] { CollectionInstall::OpenCastleInfo(CastleLevel()); },
      [] {
        if (UICastleInfo* screen = UICastleInfo::instance(); Shown(screen)) screen->HideNLockAni();
      });
  LobbyHooks::SetScreen(
      "UIDeck", [] { return Shown(UIDeck::instance()) ? 1 : 0; },
      [] {
        if (UIDeck* deck = UIDeck::instance()) deck->Show();
      },
      [] {
        if (UIDeck* deck = UIDeck::instance(); Shown(deck)) deck->Hide();
      });
  // Has no way to open by name, because the screen needs a card; UICard::show_card_info below
  // passes one.
  LobbyHooks::SetScreen(
      "UICardInfo", [] { return Shown(UICardInfo::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UICardInfo* info = UICardInfo::instance(); Shown(info)) info->Hide();
      });
  LobbyHooks::SetQuery("UICastleInfo.CheckSkillNewNoti", [] { return CollectionInstall::SkillMarkDue() ? 1 : 0; });
}

void LinkBadges() {
  CollectionHooks& hooks = CollectionHooks::Get();
  hooks.research_badge_refresh = [] { LobbyHooks::Run("UIMenu_Button_Research.RefreshNoti"); };
  hooks.castle_tab_refresh = [] { LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshExNotiCount"); };
  hooks.shop_package_badge = [](bool shown) {
    if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ActivePackageNoti(shown);
  };
  // The same mark sits in three views, so all three are refreshed together; leaving one out could
  // let it show an old state.
  hooks.skill_mark_refresh = [] {
    LobbyHooks::Run("UIAccount.RefreshNewNoti");
    LobbyHooks::Run("UIProfile_CardInfo.RefreshSkillNewNoti");
    LobbyHooks::Run("UIProfile.RefreshSkillNewNoti");
  };
  hooks.show_set_aside = [] { TurnOnManager::Show_UI(); };
  CardViewHooks& cards = CardViewHooks::Get();
  // An unanswered query gives 0, which reads here as a tutorial with no steps left.
  cards.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  // Run is given only a name, so the flag picks between two separate actions.
  cards.castle_backdrop = [](bool shown) { LobbyHooks::Run(shown ? "Castle.ShowBlurredBG" : "Castle.HideBlurredBG"); };
  cards.side_menu = [](bool shown) { LobbyHooks::Run(shown ? "UISideMenu.ShowSideUI.On" : "UISideMenu.ShowSideUI.Off"); };
  cards.side_menu_after = [](float delay) {
    // Called on the menu itself, since the named actions above carry no delay.
    if (UISideMenu* menu = UISideMenu::instance()) menu->ShowSideUI(true, delay);
  };
  cards.battle_page_hero_refresh = [] { LobbyHooks::Run("UIMainBattle.UpdateSelectedHero"); };
  // The callback owns its share of the card and moves it on to the screen; with no screen that
  // share is simply released.
  UICard::show_card_info() = [](std::shared_ptr<CardItem> card) {
    if (UICardInfo* info = UICardInfo::instance()) info->Show(std::move(card), UICardInfo::ShowType::Common);
  };
  UICard::push_ranking() = [] { LobbyHooks::Run("UIRanking.PushTurnOn"); };
}

// The result popup and the top bar call each other: the bar shows the
// castle level-up when its gauge completes a level, the popup freezes the
// bar while it is open.
void LinkResultPopup() {
  // Opening by name alone does nothing; the castle level-up has its own action below.
  LobbyHooks::SetScreen(
      "UIUpgradeComplete", [] { return Shown(UIUpgradeComplete::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIUpgradeComplete* popup = UIUpgradeComplete::instance(); Shown(popup)) popup->Hide();
      });
  LobbyHooks::SetAction("UIUpgradeComplete.Show_CastleUpgrade", [] {
    if (UIUpgradeComplete* popup = UIUpgradeComplete::instance()) popup->Show_CastleUpgrade();
  });
  LobbyHooks::SetAction("UIUpgradeComplete.PrepareUpgradeInfo", [] {
    if (UIUpgradeComplete* popup = UIUpgradeComplete::instance()) popup->PrepareUpgradeInfo();
  });
  ResultHooks& hooks = ResultHooks::Get();
  hooks.battle_page_shown = [] { return LobbyHooks::Shown("UIMainBattle"); };
  hooks.battle_page_delay_skin = [](float delay, bool active) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, active);
  };
  hooks.battle_page_new_hero_tooltip = [](bool active) {
    UIMainBattle* page = UIMainBattle::instance();
    if (page != nullptr && page->mainbattle_selected_hero != nullptr) page->mainbattle_selected_hero->UpdateNewHeroTooltip(active);
  };
  hooks.card_pack_opening_shown = [] { return LobbyHooks::Shown("UIOpenCardPack"); };
  hooks.lucky_spin_or_winner_pack_shown = [] { return LobbyHooks::Shown("UILuckySpin") || LobbyHooks::Shown("UIWinnerCardPack"); };
  // This entry and the next two act on the top bar at once; a lock asked for while there is no bar
  // is not remembered for a later one.
  hooks.account_lock_update = [](bool block) {
    if (UIAccount* bar = UIAccount::instance()) bar->LockUpdate(block);
  };
  hooks.account_lock_appear = [](bool lock) {
    if (UIAccount* bar = UIAccount::instance()) bar->LockAppearUI(lock);
  };
  hooks.account_unlock_update = [] {
    if (UIAccount* bar = UIAccount::instance()) bar->SetUnlockUpdate();
  };
  // No bar counts as unlocked, and the entry below then reports 0 experience, so the popup gets an
  // answer in both cases.
  hooks.account_locked = [] { return UIAccount::instance() != nullptr && UIAccount::instance()->IsLockUpdate(); };
  hooks.account_view_exp = [] { return UIAccount::instance() != nullptr ? UIAccount::instance()->ViewExp() : 0; };
  hooks.menu_reset_revision = [] {
    if (UIMenu* menu = UIMenu::instance()) menu->ResetRevision();
  };
  hooks.card_pack_release_new_card = [] { LobbyHooks::Run("UICardPack_Item.ReleaseLockNewCard"); };
  // Read on each call, not copied at Install, so the answer follows the value.
  UISaleItem::regional_edition = [] { return UIMain::ui_brenlow; };
}

// The tutorial's stage as the hero voices ask it: only a tutorial that still
// has steps has a stage. The stage query's stand-in answers 0 when nothing is
// installed, and 0 is the stage on which the voices stay silent, so a finished
// or absent tutorial answers -1 instead.
int32_t TutorialStageForHeroVoices() {
  constexpr int kNoStage = -1;
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") == 0) return kNoStage;
  // With steps left and stage 2 the answer is 2; with steps left but no answer to the stage query
  // the fallback gives -1, not the silent 0.
  return LobbyHooks::Ask("UITutorial_TEST.StageIndex", kNoStage);
}

// The hero change screen's skill tooltip is the battle screens' actor
// tooltip, when the scene has one.
void LinkHeroScreen() {
  UIChangeHero::Hooks& hero = UIChangeHero::hooks();
  hero.tutorial_stage_index = TutorialStageForHeroVoices;
  hero.actor_tooltip_shown = [] { return Shown(UIActorTooltip::instance()); };
  hero.actor_tooltip_hide = [] {
    if (UIActorTooltip* tooltip = UIActorTooltip::instance()) tooltip->Hide();
  };
  hero.actor_tooltip_skill = [](int32_t ref_id, engine::Image& skill_icon) {
    if (UIActorTooltip* tooltip = UIActorTooltip::instance()) tooltip->SetupSkill(ref_id, &skill_icon.transform(), false);
  };
}

}  // namespace

namespace CollectionLobbyLink {

// Callable apart from Install. It writes just its three entries and leaves the rest of the table
// alone, so it may run again, or before or after LinkBadges, which fills other entries of the same
// table.
void LinkCardPackTooltip() {
  CollectionHooks& hooks = CollectionHooks::Get();
  hooks.card_pack_tooltip_object = []() -> engine::GameObject* {
    UICardPackInfo* info = UICardPackInfo::instance();
    return info != nullptr ? info->gameObject() : nullptr;
  };
  hooks.card_pack_tooltip_hide = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance()) info->gameObject()->SetActive(false);
  };
  hooks.card_pack_tooltip_show = [](int32_t pack, int32_t league, engine::Transform* target, bool pick, int32_t level) {
    if (UICardPackInfo* info = UICardPackInfo::instance()) info->SetUp(pack, league, target, pick, level);
  };
}

void Install() {
  LinkCardPackTooltip();
  LinkScreens();
  LinkBadges();
  LinkResultPopup();
  LinkHeroScreen();
}

void Uninstall() {
  // This also drops the three tooltip entries, so LinkCardPackTooltip has to run again before the
  // tooltip can be reached through the table.
  CollectionHooks::Get() = {};
  CardViewHooks::Get() = {};
  ResultHooks::Get() = {};
  UIChangeHero::hooks() = {};
  // This callback and the two below are held singly and not in a table, so each needs its own
  // line.
  UISaleItem::regional_edition = nullptr;
  UICard::show_card_info() = nullptr;
  UICard::push_ranking() = nullptr;
}

}  // namespace CollectionLobbyLink
