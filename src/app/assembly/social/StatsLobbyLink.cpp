/*
 * Connects the ranking and rank-up screens with the lobby in both directions. Install registers
 * the ranking under its name in LobbyHooks and fills StatsHooks with what the ranking asks of
 * others: tooltips, guild rows, profiles and the castle's backdrop. InstallRankUp does the same
 * for the rank-up presentation. The lambdas find their screens when called, so a missing screen
 * leads to no action or a neutral answer. Uninstall clears StatsHooks and the two slots kept
 * elsewhere.
 */
#include "app/assembly/social/StatsLobbyLink.h"

#include "app/assembly/social/ProfileOpening.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/guild/GuildRanker.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/rankup/UIPopupRankUp.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// The page number that castle_unblur compares with UIMenuPage's current page; it has to follow the
// order of the lobby's pages.
constexpr int kBattlePage = 3;

// True only if the object and its parents are on. Null gives false, so instance() can be passed in
// unchecked.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Called with false when a rank-up starts and with true when it closes, so the shop tab's effect
// pauses in between.
void ShopTabEffect(bool shown) {
  if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ShowEffect(shown);
}

// The rank-up presentation as the lobby reaches it, and what it asks of
// the lobby in return.
void InstallRankUp(StatsHooks& hooks) {
  // The opening function is empty on purpose of the link: asking the lobby to show "UIRankUp" does
  // nothing, and the screen comes up through Check_N_Show below. Closing acts like a press on the
  // screen, and only while it is visible.
  LobbyHooks::SetScreen(
      "UIRankUp", [] { return Shown(UIRankUp::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIRankUp* rankup = UIRankUp::instance(); Shown(rankup)) rankup->OnBtnScreen();
      });
  LobbyHooks::SetQuery("UIRankUp.rankup_product", [] {
    return UIRankUp::instance() != nullptr && UIRankUp::instance()->rankup_product() ? 1 : 0;
  });
  // Here -1 means that there is no rank-up screen to ask.
  LobbyHooks::SetQuery("UIRankUp.CurLeague", [] { return UIRankUp::instance() != nullptr ? UIRankUp::instance()->CurLeague() : -1; });
  LobbyHooks::SetAction("UIRankUp.InitLeaugeId", [] {
    if (UIRankUp* rankup = UIRankUp::instance()) rankup->InitLeaugeId();
  });
  // Does the same as "UIRankUp.InitLeaugeId"; both names must stay registered for those who run
  // them.
  LobbyHooks::SetAction("UIRankUp.ResetLeague", [] {
    if (UIRankUp* rankup = UIRankUp::instance()) rankup->InitLeaugeId();
  });
  // Back in the lobby from a match: a league reached is presented.
  LobbyHooks::SetAction("UIRankUp.Check_N_Show", [] {
    // The league is read when the action runs, not at install. Without league data or a rank-up
    // screen nothing is presented.
    const auto& league = UserDataManager::instance().league();
    if (UIRankUp* rankup = UIRankUp::instance(); rankup != nullptr && league != nullptr) {
      rankup->Check_N_Show(league->cur_league_ref_id, false);
    }
  });
  // This slot belongs to UIPopupRoot, so Uninstall has to clear it apart from StatsHooks.
  UIPopupRoot::hooks().show_rankup = [] {
    if (UIPopupRankUp* popup = UIPopupRankUp::instance()) popup->Show();
  };
  hooks.search_active = [] { return LobbyHooks::Shown("UISearchOpponent"); };
  hooks.battle_page_hero = [](bool shown) {
    if (UIMainBattle* battle = UIMainBattle::instance()) battle->DelayActiveSkin(0.0f, shown);
  };
  hooks.rankup_started = [] {
    LobbyHooks::Run("UIBotTrainingMatch.ClearMatchMapList");
    LobbyHooks::Run("UIBotTrainingMatch.InitMatchMapList");
    ShopTabEffect(false);
  };
  hooks.rankup_closed = [] { ShopTabEffect(true); };
  hooks.league_promoted = [](int32_t league_id) {
    // The challenge notices are for reaching exactly the league that opens the mode. If that
    // league is 5, a promotion to 5 refreshes them and one to 6 does not. The fallback of -1 keeps
    // a normal league id from matching when the lobby has no answer.
    if (league_id == LobbyHooks::Ask("UIGameMode.challenge_need_league", -1)) {
      if (UIMenu_Button_SingleMode* modes = UIMenu_Button_SingleMode::instance()) modes->RefreshChallengeNoti(true);
      LobbyHooks::Run("UIGameMode.SetupChallengeNoti");
    }
    // Packages and the shop notice are handled on every promotion, whether or not the challenge
    // league was reached.
    LobbyHooks::Run("UIPackageList.RefreshUserSeasonPackage");
    LobbyHooks::Run("UIShopNotice.Check_N_Show.Shop");
  };
  hooks.deck_cards = [] { return UIDeck::GetRefActorList(); };
  hooks.league_group_moved_up = [] {
    if (UIMainBattle* battle = UIMainBattle::instance()) battle->UpdateMainBattle();
    LobbyHooks::Run("UIAccount.RefreshNewNoti");
    LobbyHooks::Run("UICashShop.CheckNewPackageProduct");
  };
  hooks.show_ranking_from_battle = [] {
    if (UIMainBattle* battle = UIMainBattle::instance()) battle->ShowRanking();
  };
}

}  // namespace

namespace StatsLobbyLink {

void Install() {
  // The state and the closing check use the ranking's own switch, not its parents'. It can
  // therefore be reported as open, and be hidden, while a parent is off.
  LobbyHooks::SetScreen(
      "UIRanking", [] { return UIRanking::instance() != nullptr && UIRanking::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UIRanking* ranking = UIRanking::instance()) ranking->Show();
      },
      [] {
        if (UIRanking* ranking = UIRanking::instance(); ranking != nullptr && ranking->gameObject()->activeSelf()) {
          ranking->Hide();
        }
      });
  LobbyHooks::SetAction("UIRanking.PushTurnOn", [] {
    if (UIRanking* ranking = UIRanking::instance(); Shown(ranking)) ranking->PushTurnOn();
  });
  StatsHooks& hooks = StatsHooks::Get();
  hooks.battle_page_active = [] { return Shown(UIMainBattle::instance()); };
  hooks.castle_unblur = [] {
    UIMainBattle* battle = UIMainBattle::instance();
    UIMenuPage* pages = UIMenuPage::instance();
    // The backdrop is removed only when the battle page exists, is not visible and is not the
    // current page. On page 2 with the battle page hidden the blur goes; on page 3 it stays, even
    // if something covers the battle page. Without a page menu, the battle page's visibility alone
    // decides.
    if (battle != nullptr && !Shown(battle) && (pages == nullptr || pages->GetCurPage() != kBattlePage)) {
      LobbyHooks::Run("Castle.HideBlurredBG");
    }
  };
  // Each tooltip is closed on its own and only if visible, so OnClose does not run for one that
  // isn't open.
  hooks.close_tooltips = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info)) info->OnClose();
    if (UIMatchMapInfo* map = UIMatchMapInfo::instance(); Shown(map)) map->OnClose();
  };
  hooks.ui_brenlow = [] { return UIMain::ui_brenlow; };
  hooks.card_pack_total = [](int32_t pack, int32_t league) { return UICardPackInfo::TotalcountCalculation(pack, league); };
  InstallRankUp(hooks);
  // The league list's pack tooltip.
  hooks.card_pack_tooltip_open = [](int32_t pack, int32_t league, engine::RectTransform* over) {
    if (UICardPackInfo* info = UICardPackInfo::instance()) {
      info->SetUp(pack, league, over != nullptr ? &over->transform() : nullptr, true, -1);
    }
  };
  hooks.card_pack_tooltip_snap = [](engine::RectTransform* over) {
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info) && over != nullptr) info->SnapTooltip(&over->transform());
  };
  hooks.card_pack_tooltip_close = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info)) info->OnClose();
  };
  // Null means either that the tooltip is not visible or that it has no target, so the caller
  // can't tell the two apart.
  hooks.card_pack_tooltip_target = []() -> engine::RectTransform* {
    UICardPackInfo* info = UICardPackInfo::instance();
    if (!Shown(info) || info->target() == nullptr) return nullptr;
    return info->target()->gameObject()->GetComponent<engine::RectTransform>();
  };
  hooks.map_tooltip_toggle = [](int32_t map_id, engine::RectTransform* anchor) {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    if (map == nullptr || anchor == nullptr) return;
    // The anchor decides, not the map id. A first tap on row A opens the tooltip at A, a second
    // tap on A closes it, and a tap on row B while it is open at A calls Show again at B.
    if (Shown(map) && map->tr_target() == anchor->gameObject()) {
      map->OnClose();
    } else {
      map->Show(map_id, anchor->gameObject(), true);
    }
  };
  hooks.map_tooltip_close = [] {
    if (UIMatchMapInfo* map = UIMatchMapInfo::instance(); Shown(map)) map->OnClose();
  };
  // The guild ranking's rows are the guild search's rows.
  hooks.set_guild_row_event = [](StatsHooks::GuildRowFill fill) {
    // The handler is set for the row class as a whole, not for one row. It holds its own copy of
    // fill and passes the plain game object, so the ranking needs no knowledge of the row type.
    UISocial_Guild_Item::SetupEvnet([fill](UISocial_Guild_Item& item, int index) { fill(*item.gameObject(), index); });
  };
  hooks.setup_guild_row = [](engine::GameObject& row, const std::shared_ptr<GuildRanker>& guild) {
    // A row without the guild item component is left unchanged.
    if (auto* item = row.GetComponent<UISocial_Guild_Item>()) item->Setup(guild);
  };
  hooks.open_profile_menu = [](engine::RectTransform* target, int32_t user_id, int32_t level, const std::string& name,
                               int32_t point) {
    if (UIProfileMenu* menu = UIProfileMenu::instance(); menu != nullptr && target != nullptr) {
      menu->Show(target, user_id, level, name, point, false, UIProfileMenu::UIRANKING);
    }
  };
  // The same two functions as in SocialActionsLink, so a profile opens alike from the ranking and
  // from the social screens.
  hooks.open_my_profile = profile_opening::OpenMine;
  hooks.open_other_profile = profile_opening::OpenOther;
}

// One assignment empties all of StatsHooks, including what InstallRankUp filled. The names
// registered in LobbyHooks are not touched here.
void Uninstall() {
  StatsHooks::Get() = {};
  UIPopupRoot::hooks().show_rankup = nullptr;
  UISocial_Guild_Item::SetupEvnet(nullptr);
}

}  // namespace StatsLobbyLink
