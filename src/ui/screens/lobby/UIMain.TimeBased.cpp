// The once-a-second pass over content whose period may have run out, and
// the one request that refreshes such content, named by its bit. At most
// one request of a content is in flight; a reply clears its bit and is
// handled as TimeBasedReplies says. Failures are logged, never shown, and
// hold the content back a while.
#include <memory>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "refdata/constants/GameConstConfig.h"
#include "ui/screens/lobby/UIMain.h"
#include "userdata/UserDataManager.h"

void UIMain::CheckTimeBasedContent() {
  _next_update_one_second = Now() + 1.0f;
  // Before a login there is no player data to compare.
  if (!UserDataManager::is_instance_created()) return;
  CheckWinnerCardPackKey();
  CheckQuestRenewFreeCount();
  CheckAdViewLimit();
  CheckSeasonEnd();
  CheckChallengeSeasonEnd();
  CheckEventRenewal();
  CheckLuckySpinRenew();
  CheckGolinShopSpecialOffers();
  CheckRefreshNewCardDiscount();
  CheckRefreshCrownPackage();
  CheckSeasonShopEnd();
  CheckDailyKeyRewardRenew();
  CheckEventPlate();
  CheckSkinDiscountSeason();
  CheckMatchSchedule();
  RefreshDailyQuest();
  CheckGuildSupportRefresh();
  ChecUserkBuff();
  CheckPenaltyGuardRefresh();
  CheckAppscheme();
}

void UIMain::RequestBit(uint32_t bit, RefreshReply reply) {
  if (!MaySend(bit)) return;
  SendBit(bit, std::move(reply));
}

bool UIMain::MaySend(uint32_t bit) const { return (_send_mask & bit) == 0 && !backoff_.Waiting(bit, Now()); }

namespace {

// A success that lacks the number the content's next check is timed by
// counts as failed: read as 0 it would ask again at once, every second.
bool HasRemainTime(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("remain_time");
  return value != nullptr && (value->Get<int64_t>() != nullptr || value->Get<int32_t>() != nullptr);
}

void LogFailure(const char* format, const std::shared_ptr<MsgPackMessage>& reply) {
  try {
    engine::LogError("{0}", fmt::format(fmt::runtime(format), ReplyText::ErrorCode(reply), ReplyText::ErrorMessage(reply)));
  } catch (const fmt::format_error&) {
    engine::LogError("{0}", format);
  }
}

}  // namespace

void UIMain::SendBit(uint32_t bit, RefreshReply handler) {
  _send_mask |= bit;
  const uint32_t generation = generation_;
  HttpClient::instance().RefreshTimeBasedContent(
      bit, [this, bit, generation, handler = std::move(handler)](std::shared_ptr<MsgPackMessage> reply) {
        if (generation != generation_) {
          engine::LogWarning("time-based reply {0:#x} of an earlier account dropped", bit);
          return;
        }
        _send_mask &= ~bit;
        bool ok = ReplyText::Succeeded(reply);
        if (ok && handler.needs_remain_time && !HasRemainTime(*reply)) {
          engine::LogError("time-based reply {0:#x} without a remain_time : counted as failed", bit);
          ok = false;
        }
        if (!ok) {
          LogFailure(handler.failure_log, reply);
          backoff_.Failed(bit, Now());
          if (handler.on_failure) handler.on_failure();
          return;
        }
        backoff_.Succeeded(bit);
        if (handler.on_success) handler.on_success(*reply);
      });
}

void UIMain::SendChangeSeasonInfo() {
  engine::Log("-- SendChangeSeasonInfo -- ");
  LobbyHooks::Run("UISeasonEnd.SetProduct.On");
  SendBit(GameConst::TimeBasedContentType::season_seq, TimeBasedReplies::LeagueSeason());
}

// The challenge and skin flags drop on any reply: dropped as the request
// goes, they are not asked for twice.
void UIMain::SendChangeChallengeSeasonInfo() {
  engine::Log("---- SendChangeChallenge SeasonInfo ---- ");
  LobbyHooks::Run("UIChallengeSeasonEnd.SetProduct.On");
  UserDataManager::instance().SetChangeSeason(UserDataManager::kChallenge, false);
  SendBit(GameConst::TimeBasedContentType::challenge_season_seq, TimeBasedReplies::ChallengeSeason());
}

void UIMain::SendChangeShopSeasonInfo() {
  SendBit(GameConst::TimeBasedContentType::shop_season_seq, TimeBasedReplies::ShopSeason());
}

void UIMain::SendChangeSkinDiscountSeason() {
  UserDataManager::instance().SetChangeSeason(UserDataManager::kSkin, false);
  SendBit(GameConst::TimeBasedContentType::skin_discount_season_seq, TimeBasedReplies::SkinDiscountSeason());
}

// A failed schedule reply releases its bit as the others do and waits its
// back-off: kept, the 3v3 schedule was never asked for again until a return
// to the title.
void UIMain::SendChangeMatchSchedule() {
  SendBit(GameConst::TimeBasedContentType::match_schedule, TimeBasedReplies::MatchSchedule());
}

bool UIMain::CheckSeasonEndWhenLogin() const {
  return UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague) < Util::Ticks::zero() &&
         (_send_mask & GameConst::TimeBasedContentType::season_seq) == 0;
}
