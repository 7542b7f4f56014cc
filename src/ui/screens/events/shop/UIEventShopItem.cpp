/*
 * Draws one product of the event shop and runs its purchase. A press asks for confirmation, then
 * the holding is checked and a single request is sent. A good reply disables the shop's buy
 * buttons, merges the bought goods into the user data, refreshes the shop and presents the reward.
 * When the presentation ends, the row waits until no card pack reveal is shown and enables the
 * buttons again. A failed reply is only logged and leaves the buttons as they were.
 */
#include "ui/screens/events/shop/UIEventShopItem.h"

#include <chrono>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/events/RefEventCoinShopProduct.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/RewardRecords.h"

namespace {

// These two are payment types; `kEssence` is also compared with the reward type.
constexpr int32_t kEventCoin = 20;
constexpr int32_t kEssence = 120;
constexpr int32_t kFirstLeague = 1;

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) SetShown(c->gameObject(), shown);
}
// Writes without comparing first, unlike the shop panel's helper of the same name.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
std::string Name(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }
void Sound(std::string_view name) {
  if (EventHooks::Get().play_sound) EventHooks::Get().play_sound(name, 1);
}
void Warn(const char* code) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(code));
}

}  // namespace

// A row is reused for different products, so each case switches every optional part it depends on,
// on or off. Cases that hide the row return early and leave the price untouched.
void UIEventShopItem::Setup(const RefEventCoinShopProduct* product) {
  ref_shop_product_ = product;
  if (product == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // The buy effect of the row's previous use must not stay visible.
  SetShown(effect_ani, false);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const std::string desc = StringManager::GetEventShopProductDesc(product->id);
  gameObject()->SetActive(true);
  switch (product->reward_type) {
    case 10:
      SetShown(tr_reward, true);
      SetShown(tr_cardpack, false);
      SetShown(icon_honor, false);
      SetShown(txt_name_card, true);
      SetShown(txt_product_count, true);
      SetText(txt_name_card, StringManager::FindUIString("LEAGUE_INFP_GOLD"));
      SetText(txt_product_count, std::to_string(product->reward_value));
      SetText(txt_product, desc);
      break;
    case 91: {
      SetShown(tr_reward, false);
      SetShown(tr_cardpack, true);
      SetShown(icon_honor, false);
      const RefCardPack* pack = RefRows::Probe<RefCardPack>(product->reward_ref_id);
      // A missing pack row clears the icon instead of leaving the previous product's.
      if (icon_cardpack != nullptr) icon_cardpack->set_sprite(pack != nullptr ? pack->icon : std::string());
      SetText(txt_name_card, StringManager::GetEventShopProductName(product->id));
      SetText(txt_product, desc);
      // An ordinary pack shows its reward value, so 3 gives "x3", and hides the name. A missing
      // pack row is treated the same way.
      if (pack == nullptr || pack->effect_string != "random_card") {
        SetText(txt_product_count, "x" + std::to_string(product->reward_value));
        SetShown(txt_product_count, true);
        SetShown(txt_name_card, false);
      } else {
        // The shop counts a random pack's cards at the first league.
        const auto& count = EventHooks::Get().pack_total_cards;
        const auto total = count ? count(pack->id, kFirstLeague) : std::nullopt;
        // A random pack without a known count shows neither count nor name, leaving the
        // description.
        SetShown(txt_product_count, total.has_value());
        SetShown(txt_name_card, total.has_value());
        if (total) SetText(txt_product_count, "x" + std::to_string(*total));
      }
      break;
    }
    case 100: {
      // A player icon already owned is not offered again: the row hides itself and so does not
      // count for the panel's height.
      if (UserDataManager::is_instance_created() &&
          UserDataManager::instance().honor_system_manager().CheckPlayerIconPossession(product->reward_ref_id)) {
        gameObject()->SetActive(false);
        return;
      }
      SetShown(tr_reward, false);
      SetShown(tr_cardpack, false);
      SetShown(txt_name_card, false);
      SetShown(txt_product_count, false);
      SetShown(icon_honor, true);
      RefHonorPlayerIcon* row = RefRows::Probe<RefHonorPlayerIcon>(product->reward_ref_id);
      // Without its reference row the icon falls back to a fixed profile image.
      if (icon_honor != nullptr) icon_honor->set_sprite(row != nullptr ? Name(row->icon_sprite()) : "icon_profile_01");
      SetText(txt_product, desc);
      break;
    }
    // These types share the image used for player icons. Only type 120 takes its icon from the
    // reference id and its text from the product; the other two take the icon from the type and
    // the title from the reference id.
    case 120:
    case 170:
    case 171:
      SetShown(tr_reward, false);
      SetShown(tr_cardpack, false);
      SetShown(txt_name_card, false);
      SetShown(txt_product_count, false);
      SetShown(icon_honor, true);
      if (icon_honor != nullptr && icons != nullptr) {
        icon_honor->set_sprite(Name(product->reward_type == kEssence ? icons->GetCardPowderIcon(product->reward_ref_id)
                                                                     : icons->GetPaymentIcon(product->reward_type, false)));
      }
      SetText(txt_product, product->reward_type == kEssence ? desc : StringManager::GetVIPPieceItemTitle(product->reward_ref_id));
      break;
    // A reward type not handled above has no drawing here, so its row stays hidden.
    default:
      gameObject()->SetActive(false);
      return;
  }
  const RefEventCoin* coin = RefRows::Probe<RefEventCoin>(product->event_coin_ref_id);
  // Taken from the product's own coin row, whatever payment type the product has.
  if (icon_coin != nullptr) icon_coin->set_sprite(coin != nullptr ? coin->icon : std::string());
  SetText(txt_price, std::to_string(product->payment_amount));
}

// No value means the player has no record of this coin, while 0 stands for missing user data or a
// payment type not handled here. The difference shows at a price of 0: a holding of 0 passes the
// check in `Buy`, no value does not.
std::optional<int64_t> UIEventShopItem::Holding(const RefEventCoinShopProduct& product) {
  if (!UserDataManager::is_instance_created()) return 0;
  UserDataManager& data = UserDataManager::instance();
  if (product.payment_type == kEssence) return data.coin_manager().getUserCoinRarity_EssenceCount(product.payment_ref_id);
  if (product.payment_type != kEventCoin) return 0;
  const auto& coins = data.event_coin_data_manager().EventCoinMap();
  for (const auto& [id, coin] : coins) {
    // Compares the reference id inside each record, not the map's key.
    if (coin->event_coin_ref_id == product.event_coin_ref_id) return coin->count;
  }
  return std::nullopt;
}

// Only asks; nothing is checked or sent until the popup is confirmed.
void UIEventShopItem::OnBtnBuy() {
  if (ref_shop_product_ == nullptr) return;
  Sound("effect_default_touch_01");
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  const std::string text = StringManager::Format(StringManager::FindUIString("EVENT_COIN_BUY_CONFIRM"),
                                                 {StringManager::GetEventShopProductDesc(ref_shop_product_->id)});
  // The popup can outlast this row, so its callback tests a reference.
  engine::Ref<UIEventShopItem> self(this);
  popups->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("POPUP_COMMON_TITLE"), text,
                     [self](UIPopup&) {
                       if (UIEventShopItem* item = self.get()) item->Buy();
                     },
                     {});
}

void UIEventShopItem::Buy() {
  // Read at confirmation, so a holding that changed while the popup was open is taken into
  // account. With 50 held, a price of 50 passes and 51 gives the warning.
  const std::optional<int64_t> holding = Holding(*ref_shop_product_);
  if (!holding || *holding < ref_shop_product_->payment_amount) {
    Warn("EVENT_COIN_NOTENOUGH");
    return;
  }
  // One request at a time for this row; the flag is cleared as soon as any reply arrives, failed
  // or not.
  if (send_req_) return;
  send_req_ = true;
  engine::Ref<UIEventShopItem> self(this);
  HttpClient::instance().ShopBuy(GameConst::Purchase::ProductType::EventCoinShop, ref_shop_product_->id,
                                 [self](std::shared_ptr<MsgPackMessage> reply) {
                                   if (UIEventShopItem* item = self.get()) item->OnBuyReply(reply);
                                 });
}

void UIEventShopItem::OnBuyReply(const std::shared_ptr<MsgPackMessage>& reply) {
  send_req_ = false;
  if (reply == nullptr || reply->failed()) {
    std::string message;
    // Reading the error text can itself throw; it is caught here so that the failure is still
    // logged.
    try {
      message = reply != nullptr ? reply->error_message().value_or("") : "";
    } catch (const std::exception&) {
      message = "(unreadable)";
    }
    engine::LogError("EventCoinShop buy item fail : {0}", message);
    return;
  }
  if (ref_shop_product_->reward_type == kEssence) Sound("powder_exchange");
  // The effect object is switched on before its trigger is set.
  SetShown(effect_ani, true);
  if (effect_ani != nullptr) effect_ani->SetTrigger(engine::NameHash("buyactive"));
  // From here the buttons stay disabled until `EndEvent`, which is why the paths below all lead to
  // it.
  if (owner != nullptr) owner->SetBtnBuyInteractable(false);
  if (EventHooks::Get().account_lock_save) EventHooks::Get().account_lock_save();
  if (EventHooks::Get().prepare_card_state) EventHooks::Get().prepare_card_state();
  // Must precede `owner->Setup()`, which reads the holding for the header: merged later, the panel
  // would still show the amount from before the purchase.
  UserDataManager::instance().PostProcess_Shop_Buy(*reply);
  UserDataManager::instance().UpdateCardSummery();
  if (owner != nullptr) {
    owner->Setup();
    owner->PlaySellAnimation();
  }
  std::shared_ptr<RewardDataSetForClient> reward;
  try {
    if (auto exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", *reply)) reward = exchange->reward_data_set;
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
  }
  UIRewardRoot* root = UIRewardRoot::instance();
  engine::Ref<UIEventShopItem> self(this);
  auto end = [self] {
    if (UIEventShopItem* item = self.get()) item->EndEvent();
  };
  // With nothing to present the reward, the end step runs directly, or the buttons would stay
  // disabled.
  if (root == nullptr) {
    end();
    return;
  }
  root->SetupRewardInfo(reward);
  root->SetupAction(end);
  root->Show(std::make_shared<UIRewardRoot::MoveInfo>(ref_shop_product_->reward_type, ref_shop_product_->reward_ref_id,
                                                       ref_shop_product_->reward_value,
                                                       icon_cardpack != nullptr ? &icon_cardpack->transform() : &transform(), false),
             0.0f, 1.0f);
}

void UIEventShopItem::EndEvent() {
  // The wait runs on the hook's host when there is one, so it need not depend on this row; the row
  // is only the fallback.
  engine::Component* host = EventHooks::Get().routine_host ? EventHooks::Get().routine_host() : nullptr;
  if (host == nullptr) host = this;
  engine::Ref<UIEventShopItem> self(this);
  // The reference is passed as a parameter, not captured: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement.
  host->StartCoroutine([](engine::Ref<UIEventShopItem> s) -> engine::Routine {
    // Checks every 0.1 s, so a reveal closing after 0.25 s is noticed at about 0.3 s. Without the
    // hook there is no wait.
    while (EventHooks::Get().card_pack_reveal_shown && EventHooks::Get().card_pack_reveal_shown()) {
      co_await engine::WaitForSeconds(0.1f);
    }
    // Looked up only after the wait, during which the row may have been destroyed.
    UIEventShopItem* item = s.get();
    if (item == nullptr) co_return;
    if (item->owner != nullptr) item->owner->SetBtnBuyInteractable(true);
    // A bought player icon is now owned, so its row goes away without waiting for the next
    // rebuild.
    if (item->ref_shop_product_ != nullptr && item->ref_shop_product_->reward_type == 100) item->gameObject()->SetActive(false);
    if (item->ref_shop_product_ != nullptr && item->ref_shop_product_->reward_type == kEssence && EventHooks::Get().refresh_essence) {
      EventHooks::Get().refresh_essence();
    }
  }(self));
}
