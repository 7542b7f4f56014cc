/*
 * Shows the contents of a monthly VIP package and carries out its purchase or its claim from a
 * mail. Each Show overload records where the package came from, fills _reward_info and draws it.
 * OnBtnBuy then picks a path from that record: claim the mail, check the session and start a store
 * purchase, or just close. Network replies return through weakly held references, with the buttons
 * disabled in the meantime. GetReward presents what was received, and CompleteBuyCallback closes
 * the popup, starts the banner's activation or shows a notice, and releases the screen lock.
 */
#include "ui/screens/shop/popups/UIMonthlyAmount.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefBuff.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefVIPPackage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/LocalPref.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/ShopPurchaseReply.h"

namespace {

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }
std::string Ui(const char* key) { return StringManager::FindUIString(key); }
void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}
void Ok(const std::string& text, UIPopupRoot::Callback confirm = {}) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) {
    root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, Ui("POPUP_COMMON_TITLE"), text, std::move(confirm), {});
  }
}
void Inform(int type, const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(type, text);
}
// Direct rewards of these types make UsePieceItem call the account_lock_save hook before it syncs
// the user data.
bool Currency(int32_t type) { return type == 10 || type == 11 || type == 30 || type == 31; }

}  // namespace

// The popup starts out hidden, and a successful Show brings it up through the base class.
void UIMonthlyAmount::InitSingleton() {
  UISingleton<UIMonthlyAmount>::InitSingleton();
  gameObject()->SetActive(false);
}

// The state of the buy button doubles as the busy flag for mail claims. With no buy button
// assigned this is false, so OnBtnBuy sends no claim.
bool UIMonthlyAmount::buttons_enabled() const { return btn_buy != nullptr && btn_buy->interactable(); }

// Both buttons change together, so the popup cannot be closed with its own button while a request
// is pending.
void UIMonthlyAmount::BtnEnable(bool enable) {
  if (btn_buy != nullptr) btn_buy->set_interactable(enable);
  if (btn_close != nullptr) btn_close->set_interactable(enable);
}

void UIMonthlyAmount::EnableEffect(bool enable) { SetShown(tr_img_ruby_ore, enable); }

// Fills shop_item on the first request and returns its row from then on. The result is null
// without a purchase row or a shop item, so callers must test it.
const RefShop* UIMonthlyAmount::ref_shop_data() {
  if (_ref_purchase_info == nullptr || shop_item == nullptr) return nullptr;
  if (shop_item->ShopData() == nullptr) {
    shop_item->Setup(RefRows::Probe<RefShop>(_ref_purchase_info->product_ref_id),
                     GameConst::Purchase::ProductType::VIP_Package);
  }
  return shop_item->ShopData();
}

// Opens the popup for a store banner. The fields of the previous opening are cleared before the
// test of the argument, so a call that returns false leaves no old banner or mail slot for
// OnBtnBuy to act on. The banner is held as a Ref because it can go away while the popup is open.
bool UIMonthlyAmount::Show(UICashShop_Vip_Banner* banner) {
  if (background != nullptr) background->SnapScreen();
  _vip_banner_item = {};
  _ref_purchase_info = nullptr;
  _mail_slot = 0;
  _vip_piece_id = -1;
  if (banner == nullptr || banner->ref_purchase_info() == nullptr) return false;
  _vip_banner_item = engine::Ref<UICashShop_Vip_Banner>(banner);
  _ref_purchase_info = banner->ref_purchase_info();
  BtnEnable(true);
  if (txt_buy_desc != nullptr) txt_buy_desc->gameObject()->SetActive(banner->attendance_activated());
  const RefShop* row = RefRows::Probe<RefShop>(_ref_purchase_info->product_ref_id);
  std::string bonus;
  // A package that cannot be bought again yet gets a plain label instead of a price, and OnBtnBuy
  // then only closes the popup.
  if (banner->active_buy()) {
    const ShopHooks& hooks = ShopHooks::Get();
    Set(txt_buy_price, StorePriceText::Shown(hooks.store_price ? hooks.store_price(_ref_purchase_info->purchase_key) : std::string()));
    if (row != nullptr) bonus = row->str_param2;
  } else {
    Set(txt_buy_price, Ui("POPUP_COMMON_TITLE"));
  }
  // Runs with an empty string as well, which replaces the badge of a package shown earlier.
  if (sale_badge != nullptr) sale_badge->Setup(bonus);
  // Starts from an empty value, so a product without a shop row does not show the rewards of the
  // previous one.
  _reward_info = VIPRewardInfo{};
  if (row != nullptr) _reward_info.Setup(*row);
  SetupRewardInfo();
  UISingleton<UIMonthlyAmount>::Show();
  return true;
}

// Opens the popup for a package piece. A mail_slot other than 0 lets the button claim that mail,
// while 0 is for viewing and the button just closes. No banner is recorded here, so
// CompleteBuyCallback ends with a notice naming the piece instead of a banner activation.
bool UIMonthlyAmount::Show(int32_t piece_id, int32_t mail_slot) {
  if (background != nullptr) background->SnapScreen();
  _vip_banner_item = {};
  _ref_purchase_info = nullptr;
  _mail_slot = mail_slot;
  _vip_piece_id = piece_id;
  const RefVIPPackagePiece* piece = RefRows::Probe<RefVIPPackagePiece>(piece_id);
  if (piece == nullptr) return false;
  BtnEnable(true);
  Set(txt_buy_price, Ui(mail_slot != 0 ? "SHOP_MONTH_USE" : "POPUP_COMMON_TITLE"));
  if (txt_buy_desc != nullptr) txt_buy_desc->gameObject()->SetActive(false);
  if (sale_badge != nullptr) sale_badge->Setup("");
  _reward_info.Setup(*piece);
  SetupRewardInfo();
  UISingleton<UIMonthlyAmount>::Show();
  return true;
}

// Draws the rewards from _reward_info, which must be filled beforehand. It also stores _direct,
// which UsePieceItem and GetReward use later to decide how the reward is presented.
void UIMonthlyAmount::SetupRewardInfo() {
  Set(txt_title, StringManager::GetVIPPieceItemTitle(_reward_info.getPackageStringKey(false)));
  _direct = _reward_info.getDirectReward();
  VIPRewardInfo::Daily daily = _reward_info.getDailyReward();
  // The attendance's reward for step 1 replaces the type, id and amount of the daily reward, while
  // daily.total keeps its value from getDailyReward(). If a row is missing, the error is logged
  // and the daily values stay as they were.
  if (const RefAttendance* attendance = _reward_info.GetAttendance()) {
    if (const auto* first = RefRows::Probe<RefAttendanceRewards>(RefAttendanceRewards::MakeKey(attendance->id, 1))) {
      daily.type = first->reward_type;
      daily.ref_id = first->reward_id;
      daily.amount = first->reward_amount;
    } else {
      engine::LogError("att reward null");
    }
  } else {
    engine::LogError("att null");
  }
  const std::string daily_icon = PackageLook::PaymentIcon(daily.type, daily.ref_id);
  PackageLook::SetSprite(icon_daily_reward, daily_icon);
  Set(txt_daily_give_amount, N0(daily.amount));
  const bool direct = _direct.type != -1;
  SetShown(tr_direct_root, direct);
  SetShown(tr_add, direct);
  if (direct) {
    PackageLook::SetSprite(icon_direct_reward, PackageLook::PaymentIcon(_direct.type, _direct.ref_id));
    Set(txt_direct_give_amount, N0(_direct.amount));
  }
  int64_t total = daily.total;
  // The direct reward joins the total only when it is the same item, since amounts of different
  // items cannot be added. A daily total of 3000 and a direct 500 of the same type and id show
  // 3500, and with another id the total stays 3000.
  if (direct && _direct.type == daily.type && _direct.ref_id == daily.ref_id) total += _direct.amount;
  PackageLook::SetSprite(icon_total_reward, daily_icon);
  Set(txt_total_give_amont, N0(total));
  Set(txt_package_desc, Ui("SHOP_MONTH_DESC_3"));
  SetupBuffDesc();
}

// Hides both buff blocks first, so a buff of the previous package does not remain visible. The
// number in the titles goes up just for the two types drawn here, so other buffs leave no gap.
// There is one block per type, and a second buff of the same type overwrites the first.
void UIMonthlyAmount::SetupBuffDesc() {
  SetShown(tr_buff_match_bonus, false);
  SetShown(tr_buff_prevent_league_degrade, false);
  int number = 1;
  for (const RefBuff* buff : _reward_info.getActiveBuffList()) {
    if (buff->type == 2) {
      const auto* row = RefRows::Probe<RefBuff_PreventLeagueDegrade>(buff->id);
      // A missing row counts as league 0. The text receives the name of the league one above it
      // first, then the league itself.
      const int32_t league = row != nullptr ? row->ranked_prevent_league : 0;
      Set(txt_buff_league_degrade_title, StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF_TITLE"),
                                                               {std::to_string(number), Ui("SHOP_MONTH_BUFF_LEAGUE")}));
      Set(txt_buff_league_degrade_desc,
          StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF_LEAGUE_TEXT"),
                                {StringManager::GetLeagueName(league + 1), StringManager::GetLeagueName(league)}));
      SetShown(tr_buff_prevent_league_degrade, true);
      ++number;
    } else if (buff->type == 1) {
      const auto* row = RefRows::Probe<RefBuff_MatchRewardBonus>(buff->id);
      // The cast cuts off decimals, so the small addition rescues products that fall just short of
      // a whole percent: 14.99999 becomes 15 and not 14. A bonus of 0.2 shows "20%".
      const int percent = row != nullptr ? static_cast<int>(row->ranked_gold_bonus_win * 100.0f + 0.0001f) : 0;
      Set(txt_buff_match_bonus_title, StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF_TITLE"),
                                                            {std::to_string(number), Ui("SHOP_MONTH_BUFF_GOLD")}));
      Set(txt_buff_match_bonus_desc,
          StringManager::Format(Ui("SHOP_MONTH_ADD_BUFF_GOLD_TEXT"), {std::to_string(percent) + "%"}));
      SetShown(tr_buff_match_bonus, true);
      ++number;
    }
  }
}

// Tries the mail claim first, then the store purchase, and closes the popup if neither applies.
// Both paths need max_count above 0. The purchase path asks active_buy() again at the press,
// because the time left may have changed since the popup opened.
void UIMonthlyAmount::OnBtnBuy() {
  if (_mail_slot != 0 && _reward_info.max_count > 0) {
    if (!buttons_enabled()) return;  // one claim at a time
    BtnEnable(false);
    // The reply can arrive after the popup is destroyed, so the callback holds a Ref and tests it
    // instead of using this directly.
    engine::Ref<UIMonthlyAmount> self(this);
    HttpClient::instance().Mail_Claim(_mail_slot, [self](std::shared_ptr<MsgPackMessage> reply) {
      if (self) self->UsePieceItem(reply);
    });
    return;
  }
  UICashShop_Vip_Banner* banner = _vip_banner_item.get();
  if (banner != nullptr && _reward_info.max_count > 0 && banner->active_buy()) {
    const ShopHooks& hooks = ShopHooks::Get();
    // Returns before the buttons are disabled, since no reply would follow to enable them again.
    if (hooks.purchase_in_progress && hooks.purchase_in_progress()) return;
    BtnEnable(false);
    engine::Ref<UIMonthlyAmount> self(this);
    HttpClient::instance().CheckSession([self](std::shared_ptr<MsgPackMessage> reply) {
      if (!self) return;
      // A failed session check ends the attempt: the screen lock is released and the buttons are
      // enabled again before hiding, so the popup is not left blocked.
      if (reply == nullptr || !reply->succeeded()) {
        Lock(false);
        self->BtnEnable(true);
        self->gameObject()->SetActive(false);
        return;
      }
      self->StartPurchase();
    });
    return;
  }
  OnBtnClose();
}

// Second step of a purchase, after the session check. It asks the server whether this purchase key
// may be bought, and OnPreCheck handles the answer. Without a purchase row it shows a message and
// closes, with the effect off until the player confirms.
void UIMonthlyAmount::StartPurchase() {
  if (_ref_purchase_info == nullptr) {
    engine::Ref<UIMonthlyAmount> self(this);
    Ok(Ui("SHOP_CASHSHOP_UNKNOWN_GOODS"), [self](UIPopup&) {
      if (self) self->EnableEffect(true);
    });
    EnableEffect(false);
    BtnEnable(true);
    gameObject()->SetActive(false);
    return;
  }
  engine::Ref<UIMonthlyAmount> self(this);
  HttpClient::instance().Shop_CheckPrePurchase(_ref_purchase_info->purchase_key,
                                               [self](std::shared_ptr<MsgPackMessage> reply) {
                                                 if (self) self->OnPreCheck(reply);
                                               });
}

// Third step: hands the purchase to the store when the check result is 0. A result of 1 means the
// buy limit is reached. Any other value, or none at all, starts nothing and shows no message. All
// branches end by enabling the buttons again.
void UIMonthlyAmount::OnPreCheck(const std::shared_ptr<MsgPackMessage>& reply) {
  const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
  engine::Ref<UIMonthlyAmount> self(this);
  auto effect_back = [self](UIPopup&) {
    if (self) self->EnableEffect(true);
  };
  if (!read.succeeded) {
    Ok(StringManager::Format(Ui("SHOP_ERROR_CANNOT_PURCHASE"), {read.error_message}));
  } else if (const std::optional<int64_t> check = ReadCheckResult(*reply); check == 0 && _ref_purchase_info != nullptr) {
    const RefPurchaseInfo& info = *_ref_purchase_info;
    if (shop_item != nullptr && shop_item->ShopData() == nullptr) {
      const RefShop* row = RefRows::Probe<RefShop>(info.product_ref_id);
      if (row == nullptr) {
        // Without the package's own row the carrier gets a plain one, so
        // the completion still finds what was bought.
        _carrier_row = std::make_shared<RefShop>();
        _carrier_row->id = info.product_ref_id;
        _carrier_row->ref_id = info.product_ref_id;
        _carrier_row->type = 30;
        row = _carrier_row.get();
      }
      shop_item->Setup(row, GameConst::Purchase::ProductType::VIP_Package);
    }
    const ShopHooks& hooks = ShopHooks::Get();
    // The carrier is registered before the store call because the call needs its slot. Any answer
    // but 0 means no purchase was started, so the slot is given back at once.
    const int slot = UICashShop::RegisterCarrier(shop_item);
    // A missing hook counts as answer 2, the same as a store that is not ready.
    const int answer = hooks.start_store_purchase ? hooks.start_store_purchase(info.purchase_key, slot) : 2;
    if (answer != 0) UICashShop::ForgetCarrier(slot);
    if (answer == 1) Ok(Ui("SHOP_CASHSHOP_PAY_ING"), effect_back);
    if (answer == 2) Ok(Ui("SHOP_PURCHASE_NOT_STARTED"), effect_back);  // the store is not ready
    // Stored just when the store accepted the purchase, so the preference does not name a product
    // whose purchase never began.
    if (answer == 0) LocalPref::setInt(Const::PrefID_PurchaseItem, info.id);
  } else if (check == 1) {
    Ok(Ui("SHOP_BUY_LIMIT"), effect_back);
    EnableEffect(false);
  }
  BtnEnable(true);
}

// Handles the reply to a mail claim. A null reply is reported with code 0. On success the user
// data is synced first, then the reward is presented if there is one to show.
void UIMonthlyAmount::UsePieceItem(const std::shared_ptr<MsgPackMessage>& reply) {
  const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
  if (!read.succeeded) {
    const int64_t code = reply != nullptr ? reply->getLong("result") : 0;
    engine::LogError("failed code : {0}, msg : {1}", code, read.error_message);
    Inform(UIInform::Type_Info, StringManager::Format(Ui("ERROR_SERVER_RESPONSE_FAIL"), {std::to_string(code)}));
    BtnEnable(true);  // the popup stays open: the claim may be tried again
    return;
  }
  const ShopHooks& hooks = ShopHooks::Get();
  // Has to come before SyncData, which applies the new user data from the reply.
  if (Currency(_direct.type) && hooks.account_lock_save) hooks.account_lock_save();
  UserDataManager::instance().SyncData(read.sync.get());
  // With no direct reward, or none in the reply, there is nothing to fly, so a notice and a normal
  // close end the claim.
  if (_direct.type == -1 || read.reward == nullptr) {
    Inform(UIInform::Type_Info, StringManager::Format(Ui("SHOP_MONTH_USE_MESSAGE"),
                                                      {StringManager::GetVIPPieceItemTitle(_vip_piece_id)}));
    OnBtnClose();
    return;
  }
  GetReward(read.reward->reward_data_set);
}

// Locks the screen for the reward presentation. The matching unlock is in CompleteBuyCallback, so
// each way out of here must lead to it. Its first action completes the purchase and the second
// brings back the effect. If the direct reward's icon is missing, the flight starts from its root,
// and failing that from the popup itself.
void UIMonthlyAmount::GetReward(std::shared_ptr<RewardDataSetForClient> result) {
  Lock(true);
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root == nullptr) {  // no presentation in this scene: end at once
    CompleteBuyCallback();
    return;
  }
  const engine::Ref<UIMonthlyAmount> self(this);
  root->SetupRewardInfo(std::move(result));
  root->SetupAction([self] { if (self) self->CompleteBuyCallback(); }, [self] { if (self) self->EnableEffect(true); });
  const MoveReward fly = FlyingReward(_direct);
  const ShopHooks& hooks = ShopHooks::Get();
  if (fly.frozen && hooks.account_lock_save) hooks.account_lock_save();
  // The reward flies from its own icon.
  const engine::Transform* from = icon_direct_reward != nullptr ? &icon_direct_reward->transform()
                                  : tr_direct_root != nullptr   ? &tr_direct_root->transform()
                                                                : &transform();
  root->Show(std::make_shared<UIRewardRoot::MoveInfo>(fly.reward.type, fly.reward.ref_id, fly.reward.amount, from, false), 0.0f, 1.0f);
}

// Returns the reward to show flying, and whether it was exchanged. A skin not yet owned and all
// other types pass through unchanged with false. An owned skin with a discount price of 500
// becomes {30, 0, 500} with true, and without skin data the amount is 0. On true, GetReward calls
// account_lock_save.
UIMonthlyAmount::MoveReward UIMonthlyAmount::FlyingReward(const VIPRewardInfo::Reward& direct) {
  constexpr int32_t kSkin = 130;
  constexpr int32_t kRuby = 30;
  if (direct.type != kSkin || !SkinManager_Client::CheckPossession(direct.ref_id)) return {direct, false};
  // A skin the player owns comes as its price in rubies.
  const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(direct.ref_id);
  const int32_t rubies = skin != nullptr ? static_cast<int32_t>(skin->discount_payment_amount()) : 0;
  return {{kRuby, 0, rubies}, true};
}

// Common end of the reward presentation. OnBtnClose leaves the banner and the piece id untouched,
// so they can still be read after it. RefreshState must precede BuyProductMonthly, which starts
// the delayed activation. Clearing the banner or the piece id afterwards keeps a second call from
// repeating the activation or the notice.
void UIMonthlyAmount::CompleteBuyCallback() {
  OnBtnClose();
  if (UICashShop_Vip_Banner* banner = _vip_banner_item.get()) {
    banner->RefreshState();
    banner->BuyProductMonthly();
    _vip_banner_item = {};
  } else if (_vip_piece_id != -1) {
    Inform(UIInform::Type_Info, StringManager::Format(Ui("SHOP_MONTH_USE_MESSAGE"),
                                                      {StringManager::GetVIPPieceItemTitle(_vip_piece_id)}));
    _vip_piece_id = -1;
  }
  // Comes last on both paths and undoes the lock taken in GetReward.
  Lock(false);
}

// Also used by OnBtnBuy when there is nothing to buy and at the end of a claim or purchase. It
// brings the UI behind the popup back and runs two named hooks before hiding. It does not enable
// the buttons, which the next successful Show does.
void UIMonthlyAmount::OnBtnClose() {
  TurnOnManager::Show_UI();
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Touch03, 1);
  ShopHooks::Run("UILuckySpin.ShowEffects");
  ShopHooks::Run("UIMainBattle.DelayActiveSkin");
  gameObject()->SetActive(false);
}
