// The once-a-second pass over content whose period may have run out, and
// the one request that refreshes such content, named by its bit. At most
// one request of a content is in flight; a reply clears its bit, applies
// the reply's sync data and refreshes what shows the content. Failures are
// logged, never shown.
#include <memory>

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

void UIMain::RequestBit(uint32_t bit, ReplyStep on_success, const char* failure_log) {
  if ((_send_mask & bit) != 0) return;
  SendBit(bit, std::move(on_success), failure_log);
}

void UIMain::SendBit(uint32_t bit, ReplyStep on_success, const char* failure_log, bool keep_on_failure) {
  _send_mask |= bit;
  const uint32_t generation = generation_;
  HttpClient::instance().RefreshTimeBasedContent(
      bit, [this, bit, generation, on_success = std::move(on_success), failure_log,
            keep_on_failure](std::shared_ptr<MsgPackMessage> reply) {
        if (generation != generation_) {
          engine::LogWarning("time-based reply {0:#x} of an earlier account dropped", bit);
          return;
        }
        const bool ok = ReplyText::Succeeded(reply);
        if (ok || !keep_on_failure) _send_mask &= ~bit;
        if (!ok) {
          engine::LogError("{0} : {1}", failure_log, ReplyText::ErrorCode(reply));
          return;
        }
        LobbyReply::ApplySyncData(*reply, failure_log);
        if (on_success) on_success(*reply);
      });
}

namespace {

// The season kinds whose end the server names anew in "remain_time".
void RenewSeason(UserDataManager::SeasonKind kind, const MsgPackMessage& reply, const char* context) {
  UserDataManager& data = UserDataManager::instance();
  if (std::optional<int64_t> remain = LobbyReply::RemainTime(reply, context)) {
    data.SetRemainTick(kind, *remain);
    data.NextSeasonTimeRenew(kind);
  }
}

}  // namespace

void UIMain::SendChangeSeasonInfo() {
  engine::Log("-- SendChangeSeasonInfo -- ");
  LobbyHooks::Run("UISeasonEnd.SetProduct.On");
  SendBit(GameConst::TimeBasedContentType::season_seq,
          [](const MsgPackMessage& reply) {
            LobbyHooks::Run("MilestoneManager.SaveSeason");
            UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, false);
            RenewSeason(UserDataManager::kLeague, reply, "++++ Send SeasonInfo Ack Error");
            LobbyHooks::Run(LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0 ? "UISeasonEnd.SetProduct.Off"
                                                                                          : "UISeasonEnd.Show");
          },
          "++++ Send SeasonInfo Ack Error");
}

void UIMain::SendChangeChallengeSeasonInfo() {
  engine::Log("---- SendChangeChallenge SeasonInfo ---- ");
  LobbyHooks::Run("UIChallengeSeasonEnd.SetProduct.On");
  UserDataManager::instance().SetChangeSeason(UserDataManager::kChallenge, false);
  SendBit(GameConst::TimeBasedContentType::challenge_season_seq,
          [](const MsgPackMessage& reply) {
            RenewSeason(UserDataManager::kChallenge, reply, "++ Send Challenge SeasonInfo Ack Error");
            LobbyHooks::Run("UIChallengeSeasonEnd.Show");
          },
          "++ Send Challenge SeasonInfo Ack Error");
}

void UIMain::SendChangeShopSeasonInfo() {
  SendBit(GameConst::TimeBasedContentType::shop_season_seq,
          [](const MsgPackMessage& reply) {
            RenewSeason(UserDataManager::kShop, reply, "++ SendChangeShopSeasonInfo Ack Error");
            LobbyHooks::Run("UICashShop.SetupSeasonPackages");
          },
          "++ SendChangeShopSeasonInfo Ack Error");
}

void UIMain::SendChangeSkinDiscountSeason() {
  UserDataManager::instance().SetChangeSeason(UserDataManager::kSkin, false);
  SendBit(GameConst::TimeBasedContentType::skin_discount_season_seq,
          [](const MsgPackMessage& reply) {
            RenewSeason(UserDataManager::kSkin, reply, "skin season change error");
            LobbyHooks::Run("SkinManager_Client.RecomputeDiscounts");
            LobbyHooks::Run("UIWardrobe.RefreshCurrentTab");
          },
          "skin season change error");
}

// A failed schedule request keeps its bit: no schedule request again until
// the mask is refreshed (a return to the title).
void UIMain::SendChangeMatchSchedule() {
  SendBit(GameConst::TimeBasedContentType::match_schedule,
          [](const MsgPackMessage& reply) {
            UserDataManager& data = UserDataManager::instance();
            if (std::optional<int64_t> remain = LobbyReply::RemainTime(reply, "match schedule")) {
              data.SetMatchScheduleRemainTick(*remain);
              data.RenewMatchSchedule();
            }
            LobbyHooks::Run("UITeamMatchChoice.Setup");
          },
          "match schedule change error", true);
}

bool UIMain::CheckSeasonEndWhenLogin() const {
  return UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague) < Util::Ticks::zero() &&
         (_send_mask & GameConst::TimeBasedContentType::season_seq) == 0;
}
