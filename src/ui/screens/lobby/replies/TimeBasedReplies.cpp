/*
 * Builds, for each time-based content, a RefreshReply holding its failure text, whether the reply
 * must name a next time, and the callbacks to run. Calling a builder changes no data; the work
 * happens when a callback runs. A success callback generally reads or closes what depends on the
 * old data, applies the reply with Sync, then refreshes screens. Most screens are reached by name
 * through LobbyHooks, and numbers they need are left in Values.
 */
#include "ui/screens/lobby/replies/TimeBasedReplies.h"

#include <memory>

#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/replies/SharedTables.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

namespace TimeBasedReplies {
namespace {

constexpr int kCrownWarningType = 4;
constexpr int kInformType = 1;

UserDataManager& Data() { return UserDataManager::instance(); }

void Sync(const MsgPackMessage& reply, std::string_view context) { LobbyReply::ApplySyncData(reply, context); }

void Run(std::string_view name) { LobbyHooks::Run(name); }

// Asks which page is showing, while ShopMenuSelected asks which menu entry is selected. Both
// answer false while their object does not exist, so shop redraws are skipped then.
bool ShopPageOpen() {
  const UIMenuPage* page = UIMenuPage::instance();
  return page != nullptr && page->GetCurPage() == UIMenuPage::kShop;
}

bool ShopMenuSelected() {
  const UIMenu* menu = UIMenu::instance();
  return menu != nullptr && menu->CurrentSelectedMenu() == UIMenuPage::kShop;
}

// Missing game data counts as 0 keys, so a first sync that brings 2 keys reads as a rise from 0 to
// 2.
int UnpackKeys() {
  const auto& game = Data().game_data();
  return game != nullptr ? game->unpack_key : 0;
}

int PenaltyGuards() {
  const auto& coin = Data().coin();
  return coin != nullptr ? coin->penalty_guard : 0;
}

// The next change of a season kind, as the reply names it (checked present
// before the reply counts as a success).
void RenewSeason(UserDataManager::SeasonKind kind, const MsgPackMessage& reply, std::string_view context) {
  // A reply without a time skips both calls and leaves the kind's previous schedule in place. The
  // new time is stored before the renewal is asked for.
  if (std::optional<int64_t> remain = LobbyReply::RemainTime(reply, context)) {
    Data().SetRemainTick(kind, *remain);
    Data().NextSeasonTimeRenew(kind);
  }
}

// A plain content: sync data, then the screens that show it.
RefreshReply Plain(const char* failure_log, std::function<void()> redraw) {
  RefreshReply r;
  r.failure_log = failure_log;
  // The lambda keeps the pointer, not a copy of the text, so callers must pass a string that
  // outlives the reply, such as a literal. The same text serves as the sync's context. redraw may
  // be empty, hence the test before the call.
  r.on_success = [failure_log, redraw = std::move(redraw)](const MsgPackMessage& reply) {
    Sync(reply, failure_log);
    if (redraw) redraw();
  };
  return r;
}

}  // namespace

// One static instance, built on first use and kept between replies. Hooks are run by name alone,
// so a value has to be stored here before the hook that needs it runs.
ReplyValues& Values() {
  static ReplyValues values;
  return values;
}

// The screen tested and the action run may belong to different objects: LeagueSeason tests
// UIMainBattle but runs an action of MainBattle_UserInfo.
void RedrawIfShown(std::string_view screen, std::string_view action) {
  if (LobbyHooks::Shown(screen)) LobbyHooks::Run(action);
}

RefreshReply UnpackKey() {
  RefreshReply r;
  r.on_success = [](const MsgPackMessage& reply) {
    // Read before Sync, which overwrites the count; afterwards the rise could no longer be told.
    // Going from 2 to 3 plays the arrival, while 3 to 3 or 3 to 1 only refreshes the displays.
    const int before = UnpackKeys();
    Sync(reply, "unpack key");
    const int after = UnpackKeys();
    Run("UIWinnerCardpack.RefreshInfo");
    Run("MainBattle_UserInfo.UpdateUserUnpackKey");
    // Only a rise plays the key's arrival.
    Values().previous_unpack_keys = before;
    Values().unpack_keys = after;
    if (after > before) Run("UIWinnerCardpack.RefreshTimeUnpackKey");
  };
  return r;
}

RefreshReply LeagueSeason() {
  RefreshReply r;
  r.failure_log = "++++ Send SeasonInfo Ack Error : {1}";
  r.needs_remain_time = true;
  r.on_success = [](const MsgPackMessage& reply) {
    // The milestones of the ending season read its points before the sync.
    Run("MilestoneManager_Client.OnSaveComplteMilestoneInfoWhenChangeSeason");
    Run("MilestoneManager_Client.InitFutureMilestoneReward");
    Sync(reply, "league season");
    // The change flag is cleared only after the sync, and the next change is then set from the
    // same reply.
    Data().SetChangeSeason(UserDataManager::kLeague, false);
    RenewSeason(UserDataManager::kLeague, reply, "league season");
    // While tutorial steps remain, the season end screen is left out. The new data and the next
    // change time are already in place by now, so only the presentation is skipped.
    if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0) {
      Run("UISeasonEnd.SetProduct.Off");
      return;
    }
    const auto& league = Data().league();
    // Stored before UISeasonEnd is shown at the end of this callback; a missing league row gives
    // 0.
    Values().season_end_score = league != nullptr ? league->cur_point : 0;
    Run("UserLeague.UpdateLeagueID");
    RedrawIfShown("UIMainBattle", "MainBattle_UserInfo.UpdateMainBattle");
    Run("UIRankUp.InitLeaugeId");
    LobbyHooks::Show("UISeasonEnd");
  };
  // A failed reply runs the same hook as the tutorial case, and no data is touched.
  r.on_failure = [] { Run("UISeasonEnd.SetProduct.Off"); };
  return r;
}

RefreshReply QuestFreeRenew() {
  return Plain("quest free renew refresh failed : {1}",
               [] { RedrawIfShown("UIPopupReplaceQuest", "UIPopupReplaceQuest.RefreshState"); });
}

RefreshReply AdViewLimit() {
  return Plain("ad view limit refresh failed : {1}",
               [] { RedrawIfShown("UIPopupReplaceQuest", "UIPopupReplaceQuest.RefreshADInfo"); });
}

RefreshReply ChallengeSeason() {
  RefreshReply r;
  r.failure_log = "++ Send Challenge SeasonInfo Ack Error : {1}";
  r.needs_remain_time = true;
  r.on_success = [](const MsgPackMessage& reply) {
    Sync(reply, "challenge season");
    RenewSeason(UserDataManager::kChallenge, reply, "challenge season");
    Run("UIChallengeModeInfo.UserScoreUpdate");
    RedrawIfShown("UIGameMode", "UIGameMode.Setup");
    // Profiles on screen are closed before the two hooks below remove profiles and replays, so
    // none stays open over entries being removed. The season end screen is shown last, once
    // everything beneath it is up to date.
    if (LobbyHooks::Shown("UIProfile")) LobbyHooks::Close("UIProfile");
    if (LobbyHooks::Shown("UIChallengeProfile")) LobbyHooks::Close("UIChallengeProfile");
    Run("ProfileManager.RemoveProfile");
    Run("ChallengeBestMatchManager.RemoveReplay");
    LobbyHooks::Show("UIChallengeSeasonEnd");
  };
  r.on_failure = [] { Run("UIChallengeSeasonEnd.SetProduct.Off"); };
  return r;
}

RefreshReply DailyCardShop() {
  RefreshReply r;
  r.failure_log = "CheckGolinShopSpecialOffers ack.failed";
  r.on_success = [](const MsgPackMessage& reply) {
    // The card on offer may be gone: its buy popup closes first.
    if (LobbyHooks::Shown("UISelectCardBuy")) LobbyHooks::Close("UISelectCardBuy");
    Sync(reply, "daily card shop");
    Run("UICashShop.SetupGoblinShopPortrait");
  };
  return r;
}

RefreshReply NewCardDiscount() {
  return Plain("CheckRefreshNewCardDiscount Ack Error : {1}", [] {
    // The shop level check runs whatever page is open; only the full shop setup waits for the shop
    // page. The buy popup is closed in either case, as its price may have changed.
    Run("UIShopLevel.CheckUpdateUserShop");
    if (ShopPageOpen()) Run("UICashShop.Setup");
    if (LobbyHooks::Shown("UISelectCardBuy")) LobbyHooks::Close("UISelectCardBuy");
  });
}

// True when the package's current step holds a product of the warning type. With step_seq 2, a row
// of that type at step 1 or 3 does not count. No package gives false, and products without a
// reference row are passed over.
bool CrownStepWarning() {
  const auto& crown = Data().premium_shop_manager().CrownPackage();
  if (crown == nullptr) return false;
  for (int32_t id : crown->package_product_ref_id) {
    const RefShop* row = RefDataManager::GetRefData<RefShop>(id);
    if (row == nullptr) continue;
    if (row->crown_package_step() == crown->step_seq && row->type == kCrownWarningType) return true;
  }
  return false;
}

RefreshReply CrownPackage() {
  RefreshReply r;
  r.failure_log = "CheckRefreshCrownPackage Ack Error : {1}";
  r.on_success = [](const MsgPackMessage& reply) {
    // Has to be asked before Sync, which may replace the package and its step; asked later, it
    // would judge the new package and not the one being refreshed.
    if (CrownStepWarning()) {
      if (UIInform* inform = UIInform::instance()) {
        inform->Single(kInformType, StringManager::FindUIString("MAIL_SHOP_COMBO_WARNING"), true);
      }
    }
    Sync(reply, "crown package");
    RedrawIfShown("UICashShop", "UICashShop.Setup");
    // The package list is rebuilt only while it is shown with ShowType 0; in another type it is
    // left as it is.
    if (LobbyHooks::Shown("UIPackageList") && LobbyHooks::Ask("UIPackageList.ShowType", -1) == 0) {
      Run("UIPackageList.SetupCrownPackage");
    }
  };
  return r;
}

RefreshReply ShopSeason() {
  RefreshReply r;
  r.failure_log = "++ SendChangeShopSeasonInfo Ack Error : {1}";
  r.needs_remain_time = true;
  r.on_success = [](const MsgPackMessage& reply) {
    // Runs ahead of the sync so that it acts on the ending season's data and not on the rows the
    // reply is about to bring.
    Data().premium_shop_manager().SeasonChange();
    Sync(reply, "shop season");
    RenewSeason(UserDataManager::kShop, reply, "shop season");
    // Both popups may still offer the old season's packages, so they close before the package data
    // behind them is set up again.
    if (LobbyHooks::Shown("UICashShopMultipackBuy")) LobbyHooks::Close("UICashShopMultipackBuy");
    if (LobbyHooks::Shown("UIPackageList")) LobbyHooks::Close("UIPackageList");
    Run("UIPackageList.SetupUserSeasonPackage");
    if (ShopPageOpen()) Run("UICashShop.SetupSeasonPackage");
  };
  return r;
}

// Passes no redraw, so a success only applies the sync data.
RefreshReply MatchRewardKey() { return Plain("daily key reward refresh failed : {1}", nullptr); }

RefreshReply EventTreasure() {
  return Plain("event treasure refresh failed : {1}", [] { RedrawIfShown("UIEventPlate", "UIEventPlate.RefreshText"); });
}

RefreshReply GuildSupportReset() {
  // These hooks run without asking whether a screen is shown, unlike the redraws that go through
  // RedrawIfShown.
  return Plain("guild card support reset failed : {1}", [] {
    Run("GuildDataManager_Client.RefreshSupportLeague");
    Run("UIGuild_SupportResponse.RefreshRequest");
    Run("UIGuild_SupportResponse.RefreshDesc");
  });
}

RefreshReply SkinDiscountSeason() {
  RefreshReply r;
  r.failure_log = "skin season change error, code : {0}";
  r.needs_remain_time = true;
  r.on_success = [](const MsgPackMessage& reply) {
    // The discount tables go in first because the sell states refreshed below depend on them, and
    // the wardrobe is redrawn last so that it shows the result. If a table cannot be read, the
    // rest still runs with the previous discounts.
    SharedTables::ReplaceDiscounts(reply);
    Sync(reply, "skin season");
    RenewSeason(UserDataManager::kSkin, reply, "skin season");
    SkinManager_Client::instance().RefreshSellState();
    EmoticonManager_Client::instance().RefreshSellState();
    RedrawIfShown("UIWardrobe", "UIWardrobe.RefreshCurrentTab");
  };
  return r;
}

// needs_remain_time is not set here: the reply's time is used only when no 3v3 schedule is found,
// so a reply without one can still succeed.
RefreshReply MatchSchedule() {
  RefreshReply r;
  r.failure_log = "match schedule change error, code : {0}";
  r.on_success = [](const MsgPackMessage& reply) {
    Sync(reply, "match schedule");
    SharedTables::ReplaceSchedules(reply);
    // Must follow ReplaceSchedules, as it works from the catalogue just replaced; the 3v3 test
    // below then sees the new state.
    Data().UpdateMatchSchedule();
    // Without a 3v3 schedule the next ask waits for the time the reply
    // names, not every second.
    if (Data().match_schedule_manager().match_schedule_3v3() == nullptr) {
      if (std::optional<int64_t> remain = LobbyReply::RemainTime(reply, "match schedule")) {
        Data().SetMatchScheduleRemainTick(*remain);
        Data().RenewMatchSchedule();
      }
    }
    Run("UIMenu_Button_Battle.RefreshSchedule");
    // Sets the 3v3 choice up again when it shows.
    Run("UITeamMatchChoice.Setup");
  };
  return r;
}

RefreshReply BuffExpire() {
  return Plain("buff failed, code : {0}, msg : {1}", [] {
    Run("UICashShop.MonthlyRefreshState");
    // The monthly state is refreshed in any case, but the amounts are set up only while the shop
    // entry is selected in the menu. An open amount popup is closed, since it may show a buff that
    // has run out.
    if (ShopMenuSelected()) Run("UICashShop.SetupMonthlyAmount");
    if (LobbyHooks::Shown("UIMonthlyAmount")) LobbyHooks::Close("UIMonthlyAmount");
  });
}

RefreshReply Roulette() {
  return Plain("roulette call error code :{0}, msg : {1}", [] {
    RedrawIfShown("UILuckySpin", "UILuckySpin.Setup");
    if (ShopPageOpen()) Run("UICashShop.SetupRoulletRemainTime");
  });
}

RefreshReply Attendance() {
  return Plain("att tiembase error! code : {0}", [] {
    // The popup closes before its product state is refreshed, so the player opens it again on the
    // new data; the menu icon follows.
    if (LobbyHooks::Shown("UIEventReward2")) LobbyHooks::Close("UIEventReward2");
    Run("UIEventReward2.RefreshProductState");
    Run("UIMenu_Button_Attendance.RefreshIcon");
  });
}

RefreshReply PenaltyGuard() {
  RefreshReply r;
  r.failure_log = "++ CheckPenaltyGuardRefresh Ack Error : {1}";
  r.on_success = [](const MsgPackMessage& reply) {
    const int before = PenaltyGuards();
    Sync(reply, "penalty guard");
    // An unchanged count ends here with the sync already applied. Any difference, a drop as well
    // as a gain, goes on to the battle page.
    if (PenaltyGuards() == before) return;
    // The battle page replays the gain where it shows, then redraws.
    Run("MainBattle.RefreshPenaltyGuard");
  };
  return r;
}

RefreshReply DailyQuest() {
  return Plain("refresh daily quest failed", [] {
    // The renewal moves on whether or not the popup shows, or the lobby
    // would ask again every second until it is opened.
    if (LobbyHooks::Shown("UIDailyQuest") || LobbyHooks::Shown("UIQuestInfoDetail_2")) {
      Run("UIDailyQuest.RefreshDailyQuest");
    } else {
      Run("UIDailyQuest.SetRenewTime");
    }
    // Runs on both paths, after the renewal has been dealt with.
    Run("UIDailyQuest.DailyReset");
  });
}

}  // namespace TimeBasedReplies
