// The level-up: the gold checked (with the offer to buy what is missing),
// the server asked, and the result handed to the upgrade result popup
// before the reply's sync changes the card.
#include "engine/log/Log.h"
#include "engine/ui/widgets/Button.h"
#include "match/progress/PerformQuest.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "platform/Attribution.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

constexpr int32_t kPaymentGold = 10;

// The game data row the reply syncs; null without one (or with a table
// that does not read).
std::shared_ptr<UserGameData> SyncedGameData(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  const SyncData* root = value != nullptr ? AsSyncNode(*value) : nullptr;
  if (root == nullptr) return nullptr;
  try {
    return root->GetDataSingle<UserGameData>();
  } catch (const std::exception& e) {
    engine::LogError("upgrade game data not read : {0}", e.what());
    return nullptr;
  }
}

}  // namespace

void UICardInfo::OnBtnUpgrade() {
  if (cur_selected_item_ == nullptr) return;
  const bool enough = PartialBuyItemManager_Client::instance().CheckPurchasePossible(
      kPaymentGold, cur_selected_item_->upgrade_gold_cost(), [this] { StartUpgrade(); }, nullptr);
  if (enough) StartUpgrade();
}

void UICardInfo::StartUpgrade() {
  if (cur_selected_item_ == nullptr) return;
  if (btn_upgrade != nullptr) btn_upgrade->set_interactable(false);
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  std::shared_ptr<CardItem> card = cur_selected_item_;
  // The price just paid: read before the reply's sync moves the card on.
  const int32_t gold_cost = card->upgrade_gold_cost();
  HttpClient::instance().Upgrade_Card(card->ref_id, [this, card, gold_cost](std::shared_ptr<MsgPackMessage> reply) {
    OnUpgradeReply(card, gold_cost, reply);
  });
}

void UICardInfo::OnUpgradeReply(std::shared_ptr<CardItem> card, int32_t gold_cost,
                                const std::shared_ptr<MsgPackMessage>& reply) {
  if (btn_upgrade != nullptr) btn_upgrade->set_interactable(true);
  if (reply == nullptr || reply->failed()) {
    engine::LogError("upgrade start fail : {0}", reply != nullptr ? reply->error_message().value_or("") : "no reply");
    return;
  }
  UserDataManager& data = UserDataManager::instance();
  const int32_t level_now = data.castle_level();
  int32_t level = level_now;
  int32_t exp = data.castle_exp();
  if (std::shared_ptr<UserGameData> after = SyncedGameData(*reply)) {
    level = after->castle_level;
    exp = after->castle_exp;
  }
  if (platform::Facebook::isLoggedIn()) {
    platform::Facebook::LogAppEvent("fb_mobile_spent_credits", static_cast<float>(gold_cost),
                                    {{"(gold) card_upgrade", std::to_string(gold_cost)}});
    if (level != level_now) {
      platform::Facebook::LogAppEvent("fb_mobile_level_achieved", static_cast<float>(level),
                                      {{"Castle Level", std::to_string(level)}});
    }
  }
  CardViewHooks::UpgradeSetAfter(level, exp);
  CardViewHooks::UpgradeShow(card);
  data.PostProcess_Upgrade_Card(*reply);
  if (UIDeck* deck = UIDeck::instance()) deck->ResetRevision();
  SetDontDisable();
  Hide();
  // Until a result popup takes over, its close is done here: the snapshot
  // is released and the screen set aside comes back.
  if (!CardViewHooks::Get().upgrade_show) {
    SetDisable();
    TurnOnManager::Show_UI();
  }
  engine::Log("UserDataManager.instance.game_data : {0}", data.castle_exp());
  if (PerformQuest* quests = PerformQuest::instance()) quests->AddEvent(PerformQuest::LevelUpCard, card->ref_id);
}
