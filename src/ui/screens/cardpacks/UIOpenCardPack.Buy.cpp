// Buying: the client-side checks of the price, the one purchase request
// and its reply. A reply that does not come within a minute is taken as a
// failure, so the screen never stays locked; a success that comes later is
// still merged (the server has charged and granted), but not revealed.

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/Util.h"
#include "app/platform/PlatformSettings.h"
#include "net/client/HttpClient.h"
#include "platform/Attribution.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// The first two are compared with a pack's payment_method, the last two with the payment_type of
// its league row, so equal numbers across the pairs would not clash.
constexpr int32_t kFreeOnTimer = 10;
constexpr int32_t kPaidPerLeague = 1;
constexpr int32_t kRuby = 30;
constexpr int32_t kKeys = 70;

void OkPopup(const std::string& text_code) {
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                       StringManager::FindUIString(text_code), {}, {});
  }
}

// Merges the reply's sync node into the user data. A reply without one is passed over quietly,
// while a node of the wrong kind is logged and skipped.
void ApplySync(const MsgPackMessage& reply) {
  if (!UserDataManager::is_instance_created()) return;
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  if (sync == nullptr) return;
  if (const SyncData* node = AsSyncNode(*sync)) {
    UserDataManager::instance().SyncData(node);
  } else {
    engine::LogWarning("sync_data of the wrong kind: {0}", sync->KindName());
  }
}

}  // namespace

// Runs the local checks in order, then locks the screen and sends one request. Every refused check
// returns before anything is locked. Only a ruby payment can buy a bundle; any other way of paying
// sends a count of 1.
void UIOpenCardPack::OnBtnOk(bool multi_pack) {
  if (request_pending_) return;
  if (is_button_disable) {
    if (UIInform* inform = UIInform::instance()) inform->Single(1, button_disable_cause, false);
    return;
  }
  const RefCardPackGacha* g = card_pack_gacha;
  if (g == nullptr) return;
  const UserDataManager* data = UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr;
  const UserGameData* game = data != nullptr ? UserDataManager::instance().game_data().get() : nullptr;
  int count = 1;
  // Cleared for each attempt, so a pack without a league payment leaves gacha_id at 0 and
  // LogSpending reports nothing.
  paid_ = {};
  if (g->payment_method == kFreeOnTimer) {
    const auto& pack = data != nullptr ? UserDataManager::instance().card_pack() : nullptr;
    if (pack != nullptr && pack->free_gacha_renew_time() > Util::UtcNow()) {
      OnClose();
      OkPopup("SHOP_NOT_READY_FREE_CARDPACK");
      return;
    }
  } else if (g->payment_method == kPaidPerLeague) {
    // The price row is keyed by pack and player league together, so one pack can cost different
    // amounts in different leagues.
    const auto* payment = RefRows::Probe<RefCardPackGachaPaymentLeague>(
        RefCardPackGachaPaymentLeague::MakeKey(g->id, PlayerLeague()));
    if (payment != nullptr) paid_ = {g->id, payment->payment_type, payment->payment_value};
    if (payment != nullptr && payment->payment_type == kRuby) {
      const int price = multi_pack ? multi_pack_price : card_pack_price;
      if (multi_pack) count = g->bundle_size;
      if (game == nullptr || game->Cash() < price) {
        OnClose();
        CardPackHooks::Run(CardPackHooks::Get().not_enough_ruby);
        return;
      }
    } else if (payment != nullptr && payment->payment_type == kKeys) {
      if (game == nullptr || game->unpack_key < payment->payment_value) {
        OnClose();
        OkPopup("OPEN_CARDPACK_NOT_ENOUGH_KEY");
        return;
      }
    }
  }
  getcount_end = false;
  SetButtonsInteractable(false);
  PrepareCardState();
  CardPackHooks::Run(CardPackHooks::Get().prepare_upgrade_info);
  backbtn_lock = true;
  ready_open_effect = false;
  // The pending flag and the new serial are set before sending, so that a reply is recognised
  // however early it comes.
  request_pending_ = true;
  const int serial = ++request_serial_;
  engine::Log("HttpClient.instance.CardPackGacha_Buy : {0}", g->id);
  // The callback and the timer hold a Ref and look the screen up again, since it may be gone by
  // the time they run.
  engine::Ref<engine::Component> self(this);
  HttpClient::instance().CardPackGacha_Buy(g->id, count, [self, serial](std::shared_ptr<MsgPackMessage> reply) {
    if (auto* screen = dynamic_cast<UIOpenCardPack*>(self.get())) screen->OnBuyReply(reply, serial);
  });
  StartCoroutine(PurchaseTimeout(self, serial));
}

engine::Routine UIOpenCardPack::PurchaseTimeout(engine::Ref<engine::Component> self, int serial) {
  // Real time, so a paused or slowed game clock does not stretch the wait.
  co_await engine::WaitForSecondsRealtime(kRequestTimeout);
  auto* screen = dynamic_cast<UIOpenCardPack*>(self.get());
  // Suppose request 3 is answered and request 4 goes out before the timer of 3 ends: that timer
  // finds a purchase pending, but 4 is not 3, so it leaves the newer one alone.
  if (screen == nullptr || !screen->request_pending_ || screen->request_serial_ != serial) co_return;
  screen->FailPurchase("time-out");
}

// Shared by the time-out and by a failed reply: undoes the locks OnBtnOk set, then closes. The
// serial stays as it is; a late reply is told apart by the cleared pending flag, or by its serial
// once another purchase is under way.
void UIOpenCardPack::FailPurchase(const std::string& why) {
  request_pending_ = false;
  engine::LogError("CardPackGacha_Buy fail : {0}", why);
  SetButtonsInteractable(true);
  backbtn_lock = false;
  OnClose();
}

void UIOpenCardPack::OnBuyReply(const std::shared_ptr<MsgPackMessage>& reply, int serial) {
  if (!request_pending_ || serial != request_serial_) {
    // Timed out already: the screen has let go, the balances must not lag.
    if (!ReplyText::Succeeded(reply)) return;
    engine::LogWarning("CardPackGacha_Buy reply after its time-out : {0}", serial);
    ApplySync(*reply);
    CardPackHooks::Run(CardPackHooks::Get().shop_check_update_user_shop);
    CardPackHooks::Run(CardPackHooks::Get().shop_refresh_card_packs);
    return;
  }
  if (!ReplyText::Succeeded(reply)) {
    FailPurchase(ReplyText::ErrorMessage(reply));
    return;
  }
  request_pending_ = false;
  // Merged before the rewards are read, so the new balances stand even if the reveal data turns
  // out to be unusable.
  ApplySync(*reply);
  std::shared_ptr<ExchangeResult> exchange;
  try {
    exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", *reply);
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
  }
  CardPackHooks::Run(CardPackHooks::Get().shop_check_update_user_shop);
  if (exchange == nullptr || exchange->reward_data_set == nullptr) {
    // Nothing to reveal: the merge stands, the screen lets go and closes.
    engine::LogError("CardPackGacha_Buy fail : {0}", "no common_output");
    SetButtonsInteractable(true);
    backbtn_lock = false;
    if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
    OnClose();
    return;
  }
  StartReveal(exchange->reward_data_set, true);
  // A free pack has just used up its timer, so the shop's tiles are refreshed for it.
  if (card_pack_gacha != nullptr && card_pack_gacha->payment_method == kFreeOnTimer) {
    CardPackHooks::Run(CardPackHooks::Get().shop_refresh_card_packs);
  }
  const CardPackHooks& hooks = CardPackHooks::Get();
  // A missing hook counts as no trophies, and the badge is then left alone.
  const int trophies = hooks.achievement_check ? hooks.achievement_check(false, 0, 0) : 0;
  if (trophies > 0 && hooks.achievement_badge) hooks.achievement_badge(trophies);
  LogSpending();
}

// What the purchase spent, for the operator's analytics: rubies as an app
// event of the social platform, and the gachas with a token of their own
// to the attribution service.
void UIOpenCardPack::LogSpending() const {
  if (paid_.gacha_id == 0) return;
  if (paid_.payment_type == kRuby && platform::Facebook::isLoggedIn()) {
    platform::Facebook::LogAppEvent("fb_mobile_spent_credits", static_cast<float>(paid_.payment_value),
                                    {{"(ruby) buy_card_pack", std::to_string(paid_.payment_value)}});
  }
  const auto& tokens = PlatformSettings::current().card_pack_gacha_tokens;
  // A pack with no token, or with an empty one, is not reported to the attribution service.
  if (const auto token = tokens.find(paid_.gacha_id); token != tokens.end() && !token->second.empty()) {
    platform::Attribution::TrackEvent(token->second);
  }
}
