// The twenty checks of the once-a-second pass, in their order. Each reads
// the end of a content's period (from the player data, or through
// LobbyHooks from the screen that holds the record), and asks for the
// content once it is due; the strict ones wait until it has passed. A
// missing record skips its check.
#include <climits>
#include <optional>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefBuff.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

using namespace GameConst::TimeBasedContentType;
using Ticks = Util::Ticks;

// What a screen's hook answers when it holds no record.
constexpr int kNoRecord = INT_MIN;
constexpr int kAdKeyReduce = 1;
constexpr int kAdQuestRenew = 4;
constexpr int kOpenShopPage = 1;

// The two differ only at exactly zero: Due already holds there, while StrictlyDue waits for the
// first tick beyond it.
bool Due(Ticks remain) { return remain <= Ticks::zero(); }
bool StrictlyDue(Ticks remain) { return remain < Ticks::zero(); }

UserDataManager& Data() { return UserDataManager::instance(); }

// The milliseconds a screen's record has left; none without a record.
std::optional<Ticks> HookRemain(std::string_view name) {
  const int ms = LobbyHooks::Ask(name, kNoRecord);
  // Only this one value means no record. Other negative answers are real and overdue: -1500 is a
  // period that ended 1.5 seconds ago.
  if (ms == kNoRecord) return std::nullopt;
  return std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(ms));
}

bool Searching() { return LobbyHooks::Shown("UISearchOpponent"); }

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

// A row of ads at its daily limit whose next watch has come.
bool AdAtLimit(int type, int32_t limit_key) {
  const std::shared_ptr<UserAd> ad = Data().GetAd(type);
  // Both conditions have to hold. With a limit of 5, a row at 5 whose wait has run out asks for a
  // refresh, while a row at 4 does not.
  if (ad == nullptr || !Due(ad->remain_time())) return false;
  return ad->param1 == static_cast<int32_t>(RefCommonConfig::GetValue(limit_key));
}

}  // namespace

void UIMain::CheckWinnerCardPackKey() {
  const auto& game = Data().game_data();
  if (game == nullptr) return;
  // With the keys full there is nothing to charge, so the countdown is cleared and no request goes
  // out.
  if (game->unpack_key >= game->unpack_key_max) {
    LobbyHooks::Run("UIWinnerCardpack.ClearNextChargeText");
    LobbyHooks::Run("UIWinnerCardpack.ShowBuyKeyInfo.Off");
    return;
  }
  LobbyHooks::Run("UIWinnerCardpack.ShowBuyKeyInfo.On");
  const auto& reward = Data().match_reward();
  // RequestBit tests MaySend too, but it is needed here to choose the branch: while a request is
  // in flight or held back, the pass falls through and keeps the key display and charge text up to
  // date.
  if (reward != nullptr && Due(reward->RemainChargeTime()) && MaySend(unpack_key)) {
    LobbyHooks::Run("UIWinnerCardpack.ClearNextChargeText");
    RequestBit(unpack_key, TimeBasedReplies::UnpackKey());
    return;
  }
  LobbyHooks::Run("MainBattle_UserInfo.UpdateUserUnpackKey");
  LobbyHooks::Run("UIWinnerCardpack.RefreshNextChargeTime");
}

void UIMain::CheckQuestRenewFreeCount() {
  const auto& renew = Data().quest_renew();
  // Once the refill is due this holds on each pass; RequestBit is what stops a second request
  // while one is in flight or backing off.
  if (renew == nullptr || !Due(renew->next_refill_remain_time())) return;
  RequestBit(quest_free_renew, TimeBasedReplies::QuestFreeRenew());
}

// Both rows at their limits ask once.
void UIMain::CheckAdViewLimit() {
  // Returns only when neither row qualifies, so one row at its limit is enough to ask.
  if (!AdAtLimit(kAdKeyReduce, GameConst::ConfigKey::ad_key_view_count_daily_limit) &&
      !AdAtLimit(kAdQuestRenew, GameConst::ConfigKey::ad_quest_renew_view_count_daily_limit)) {
    return;
  }
  RequestBit(ad_view_limit, TimeBasedReplies::AdViewLimit());
}

void UIMain::CheckSeasonEnd() {
  if (!StrictlyDue(Data().RemainNextSeasonTime(UserDataManager::kLeague))) return;
  // SendChangeSeasonInfo goes straight to SendBit, which does not look at the mask or the
  // back-off, so MaySend has to be asked here. Without it, the request, the log line and the
  // season-end hook would repeat every second. During an opponent search nothing is marked as
  // sent, so a later pass tries again.
  if (!MaySend(season_seq) || Searching()) return;
  engine::Log("----- Check Season End !!!! ");
  SendChangeSeasonInfo();
}

void UIMain::CheckChallengeSeasonEnd() {
  if (!StrictlyDue(Data().RemainNextSeasonTime(UserDataManager::kChallenge))) return;
  // Tested before the send for the same reason as the league season; the send also drops the
  // challenge flag, which must not happen while the request is held back.
  if (!MaySend(challenge_season_seq) || Searching()) return;
  engine::Log("----- Check Challenge Season End !!!! ");
  SendChangeChallengeSeasonInfo();
}

// Its reply clears the bit as every other: kept, one refresh would have
// been the last until a return to the title.
void UIMain::CheckEventRenewal() {
  const std::optional<Ticks> remain = HookRemain("UIEventReward2.AttendanceRemainMs");
  if (!remain) return;
  // Asking does not end the check: the presentation below is considered on each pass, whether or
  // not the attendance was due.
  if (Due(*remain)) {
    RequestBit(attendance, TimeBasedReplies::Attendance());
  }
  // Once no tutorial step remains the attendance may be presented; until then both the stage and
  // the sub-step must have got far enough.
  const bool may_present = !TutorialRemains() || (LobbyHooks::Ask("UITutorial_TEST.StageIndex") >= 7 &&
                                                   LobbyHooks::Ask("UITutorial_TEST.SubStepIndex") >= 1);
  if (may_present && LobbyHooks::Ask("UIEventReward2.ShowProduct") != 0) LobbyHooks::Run("UIEventReward2.ProductAttendance");
}

void UIMain::CheckLuckySpinRenew() {
  const std::optional<Ticks> remain = HookRemain("UILuckySpin.AvailableRemainMs");
  // While the view is up the request is only put off; no bit is set, so the first pass after it
  // closes can ask.
  if (!remain || LobbyHooks::Ask("UILuckySpin.ViewProduct") != 0 || !Due(*remain)) return;
  RequestBit(roulette, TimeBasedReplies::Roulette());
}

void UIMain::CheckGolinShopSpecialOffers() {
  const auto& shop = Data().daily_card_shop_manager().ShopDailyCard();
  if (shop == nullptr || !Due(shop->daily_slot_renew_time())) return;
  RequestBit(daily_card_shop, TimeBasedReplies::DailyCardShop());
}

void UIMain::CheckRefreshNewCardDiscount() {
  const std::optional<Ticks> remain = HookRemain("UIShopLevel.DiscountRemainMs");
  if (!remain || !Due(*remain)) return;
  RequestBit(refresh_discount_info, TimeBasedReplies::NewCardDiscount());
}

void UIMain::CheckRefreshCrownPackage() {
  const auto& crown = Data().premium_shop_manager().CrownPackage();
  // A package whose status is not 1 is left alone, even when its sale has ended.
  if (crown == nullptr || crown->status != 1 || !Due(crown->sell_end_time())) return;
  RequestBit(crown_package_expired, TimeBasedReplies::CrownPackage());
}

void UIMain::CheckSeasonShopEnd() {
  if (!StrictlyDue(Data().RemainNextSeasonTime(UserDataManager::kShop))) return;
  // SendChangeShopSeasonInfo has no guard of its own, so the one-request rule and the search are
  // checked here.
  if (!MaySend(shop_season_seq) || Searching()) return;
  SendChangeShopSeasonInfo();
}

void UIMain::CheckDailyKeyRewardRenew() {
  const auto& key = Data().match_reward_manager().MatchRewardKey();
  if (key == nullptr || !Due(key->next_reset_remain_time())) return;
  RequestBit(match_reward_key, TimeBasedReplies::MatchRewardKey());
}

void UIMain::CheckEventPlate() {
  const std::optional<Ticks> remain = HookRemain("UIEventPlate.ResetRemainMs");
  if (!remain || !Due(*remain)) return;
  RequestBit(event_treasure, TimeBasedReplies::EventTreasure());
}

void UIMain::CheckSkinDiscountSeason() {
  // Unlike the league, challenge and shop seasons, this one already asks at exactly zero.
  if (!Due(Data().RemainNextSeasonTime(UserDataManager::kSkin))) return;
  if (!MaySend(skin_discount_season_seq) || Searching()) return;
  SendChangeSkinDiscountSeason();
}

void UIMain::CheckMatchSchedule() {
  // The flag comes first: while it is off, the schedule is not asked for however long it has been
  // due.
  if (!_update_match_schedule || !Due(Data().RemainMatchSchedule())) return;
  if (!MaySend(match_schedule) || Searching()) return;
  SendChangeMatchSchedule();
}

void UIMain::RefreshDailyQuest() {
  const std::optional<Ticks> remain = HookRemain("UIDailyQuest.CastleQuestRenewRemainMs");
  if (!remain || !Due(*remain)) return;
  RequestBit(quest_daily_refresh, TimeBasedReplies::DailyQuest());
}

void UIMain::CheckGuildSupportRefresh() {
  const std::optional<Ticks> remain = HookRemain("UserGuildCardSupport.DailyResetRemainMs");
  // A reset exactly at zero waits for the next pass.
  if (!remain || !StrictlyDue(*remain)) return;
  RequestBit(guild_cardsupport_daily_reset, TimeBasedReplies::GuildSupportReset());
}

// The first expired buff that the tables keep active asks; one a pass.
void UIMain::ChecUserkBuff() {
  for (const auto& [key, buff] : Data().buff_manager().dic_buff()) {
    // Skips with continue, so an empty, unexpired or unlisted buff does not hide an expired one
    // later in the map.
    if (buff == nullptr || buff->buff_id == 0 || !Due(buff->expire_remain_time())) continue;
    const RefBuff* ref = RefDataManager::GetRefData<RefBuff>(buff->buff_id);
    if (ref == nullptr || ref->role != 1 || !ref->activate) continue;
    RequestBit(buff_expire_confirm, TimeBasedReplies::BuffExpire());
    // All buffs share one request bit, so with three expired the first speaks for them and further
    // calls in this pass would gain nothing.
    return;
  }
}

void UIMain::CheckPenaltyGuardRefresh() {
  const auto& guard = Data().league_data_manager().penalty_guard();
  if (guard == nullptr || !StrictlyDue(guard->reset_remain_time())) return;
  RequestBit(penalty_guard, TimeBasedReplies::PenaltyGuard());
}

// One routine at a time: a new one each second would stack up while the
// community widget stays open.
void UIMain::CheckAppscheme() {
  if (!show_plug_appscheme || appscheme_running_) return;
  // Set before the start, because the routine clears it at its end; set afterwards, a routine that
  // finished within the call would stay marked as running and block later ones.
  appscheme_running_ = true;
  StartCoroutine(_UpdateAppScheme());
}

engine::Routine UIMain::_UpdateAppScheme() {
  if (!LobbyHooks::Has("Cafe_Plug.Shown")) co_await engine::NextFrame{};
  while (LobbyHooks::Ask("Cafe_Plug.Shown") != 0) co_await engine::WaitForSeconds(0.1f);
  // Other page values open nothing, but they are still used up by the resets below.
  if (plug_appscheme == kOpenShopPage) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(kOpenShopPage);
  }
  plug_appscheme = -1;
  // Dropping this flag ends the request; left on, the next pass would start the routine again.
  show_plug_appscheme = false;
  appscheme_running_ = false;
}
