// Claiming a play-time reward of the challenge gauge: the request, then the
// fly-in from the mark's reward icon. What the fly-in needs of the player's
// state before the reply is applied (the account bar's old amounts, whether
// a card is new, the cards before a pack opens) is taken first.

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

// GameConst.RewardType values the fly-in treats apart.
constexpr int32_t kGold = 10;
constexpr int32_t kGoldByLeague = 11;
constexpr int32_t kCash = 30;
constexpr int32_t kCashByLeague = 31;
constexpr int32_t kCard = 90;
constexpr int32_t kCardPack = 91;
constexpr int32_t kCardByLeague = 94;
constexpr int32_t kSkin = 130;

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

bool NewCard(const MsgPackMessage& reply) {
  const std::optional<int32_t> card = ChallengeReplies::FirstSyncCard(reply);
  return card && UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(*card) == nullptr;
}

}  // namespace

void UIChallengeModeInfo::GetReward(const RefChallengeModeAccTimeReward& row, const engine::Transform* from,
                                    std::function<void()> claimed) {
  // The row is copied: the reference tables may be reloaded before the reply.
  HttpClient::instance().ChallengeMode_GetSeasonAccPlayTimeReward(
      row.season_acc_play_time, [row = row, source = engine::Ref<engine::Transform>(const_cast<engine::Transform*>(from)),
                                 claimed = std::move(claimed)](std::shared_ptr<MsgPackMessage> reply) {
        if (reply == nullptr || reply->failed()) {
          engine::LogError("challenge acc get failed");
          engine::LogError("code :{0}, msg : {1}", reply != nullptr ? reply->error_code() : 0,
                           reply != nullptr ? HttpClient::ErrorText(*reply) : std::string());
          return;
        }
        PresentReward(*reply, row, source.get(), claimed);
      });
}

void UIChallengeModeInfo::PresentReward(const MsgPackMessage& reply, const RefChallengeModeAccTimeReward& row,
                                        const engine::Transform* from, std::function<void()> claimed) {
  const ModesHooks& hooks = ModesHooks::Get();
  const std::shared_ptr<RewardDataSetForClient> rewards = ChallengeReplies::ExchangeRewards(reply);
  auto info = std::make_shared<UIRewardRoot::MoveInfo>(row.reward_type_0, row.reward_ref_id_0, row.reward_amount_0, from, false);
  switch (row.reward_type_0) {
    case kGold:
    case kGoldByLeague:
    case kCash:
    case kCashByLeague:
      Run(hooks.account_lock_save);
      break;
    case kCard:
    case kCardByLeague:
      info->new_card = NewCard(reply);
      break;
    case kCardPack:
      Run(hooks.prepare_card_pack);
      break;
    case kSkin:
      // A skin already owned is paid out in rubies, its discounted price.
      if (const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(row.reward_ref_id_0);
          skin != nullptr && SkinManager_Client::CheckPossession(row.reward_ref_id_0)) {
        info->reward_type = kCash;
        info->reward_ref_id = 0;
        info->reward_amount = static_cast<int32_t>(skin->discount_payment_amount());
        Run(hooks.account_lock_save);
      }
      break;
    default:
      break;
  }
  ChallengeReplies::ApplySyncData(reply, "ChallengeMode_GetSeasonAccPlayTimeReward");
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root == nullptr) {
    Run(claimed);
    return;
  }
  if (rewards != nullptr) root->SetupRewardInfo(rewards);
  root->SetupAction(std::move(claimed));
  root->Show(std::move(info), 0.0f, 1.0f);
}
