/*
 * Fills one VIP banner from a purchase row, picks its offer or running view and plays the
 * activation after a purchase. Setup stores the row, then RefreshInfo reads rewards and attendance
 * before RefreshBanner derives package_state_ from them, and that state selects the view. Update
 * rewrites the remaining time about once a second while the running view is up. A button press
 * hands this banner to UIMonthlyAmount, which later calls RefreshState and BuyProductMonthly. From
 * then until OnAnimationProcess(0), is_product_ blocks further presses, and OnAnimationProcess(2)
 * in between reloads the data and switches the view.
 */
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "foundation/util/Util.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefBuff.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kRuby = 30;
// Exclusive limit on the days left: active_buy() allows another purchase at 30 days left, but not
// at 31.
constexpr int kDaysLeftToBuy = 31;

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

// A buff the user does not have gives seconds::min() instead of zero. It still fails every "time
// left" test here, while RefreshMonthPackageTime can tell it from a buff that has just reached
// zero and show an empty text.
std::chrono::seconds BuffLeft(int32_t buff_id) {
  const auto buff = UserDataManager::instance().buff_manager().getUserBuff(buff_id);
  if (buff == nullptr) return std::chrono::seconds::min();
  return std::chrono::duration_cast<std::chrono::seconds>(buff->expire_remain_time());
}

}  // namespace

void UICashShop_Vip_Banner::Awake() {
  // The static initializer runs once however many banners wake up, so the message is registered a
  // single time for the class and not once per banner.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICashShop_Vip_Banner, int>(
        "OnAnimationProcess", &UICashShop_Vip_Banner::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  // The part pointers of a copied banner may still lead to the template's parts. Each is replaced
  // by this object's own part before anything is drawn, or one banner would write into another. A
  // new part field has to be added to these lists too.
  engine::GameObject& self = *gameObject();
  for (engine::Text** text : {&txt_title, &txt_remain_period, &txt_remain_days, &txt_direct_give_amount,
                              &txt_daily_give_amount, &txt_total_give_amount, &txt_add_benefit,
                              &txt_add_benefit_in_buyRoot, &txt_buy_daily_give_amount, &txt_buy_price,
                              &txt_daily_reward_desc}) {
    *text = PartLink::Own(*text, self);
  }
  for (engine::GameObject** o : {&tr_buy_complete, &tr_effect_monthly_buy1, &tr_effect_monthly_buy2,
                                 &tr_direct_reward_root, &tr_add, &tr_effect_buy, &arr_tr_monthly_amount_root[0],
                                 &arr_tr_monthly_amount_root[1]}) {
    *o = PartLink::OwnObject(*o, self);
  }
  icon_direct_reward = PartLink::Own(icon_direct_reward, self);
  icon_daily_reward = PartLink::Own(icon_daily_reward, self);
  animator_monthly = PartLink::Own(animator_monthly, self);
  month_sale_item = PartLink::Own(month_sale_item, self);
  // A copy of the template holds the template's listener: its press opens
  // its own package.
  if (auto* button = self.GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnMonthlyAmount(); });
  }
}

// Searches by the entry's attend_id, not by the map key, and skips null entries. A null result
// means the user has no such attendance, which CheckActivePackage reads as a package that is not
// running.
std::shared_ptr<UserAttendance> UICashShop_Vip_Banner::getMonthlyAttendance(int32_t attendance_id) {
  for (const auto& [key, attendance] : UserDataManager::instance().attendance_manager().dic_attendance()) {
    if (attendance != nullptr && attendance->attend_id == attendance_id) return attendance;
  }
  return nullptr;
}

// One buff or none fills the placeholder with an empty string, and two give "x2".
std::string UICashShop_Vip_Banner::ExtraBuffLine(int active_buffs) {
  return StringManager::Format(StringManager::FindUIString("SHOP_MONTH_ADD_BUFF"),
                               {active_buffs > 1 ? "x" + std::to_string(active_buffs) : std::string()});
}

// Keeps a pointer to info, not a copy, so the row must outlive the banner's use of it. The title
// comes last because its string key depends on the package_state_ that RefreshBanner works out.
void UICashShop_Vip_Banner::Setup(const RefPurchaseInfo& info) {
  // Drops triggers still pending from earlier use, so a banner that is set up again does not start
  // with an old activation.
  if (animator_monthly != nullptr) {
    animator_monthly->ResetTrigger(engine::NameHash("active"));
    animator_monthly->ResetTrigger(engine::NameHash("idle"));
  }
  info_ = &info;
  RefreshInfo();
  RefreshBanner();
  // Without a title string the banner names its package, else the VIP
  // product as the store's other screens name it (never its store key).
  std::string title = StringManager::GetVIPPieceItemTitle(reward_info_.getPackageStringKey(package_state_ != 0));
  if (title.empty()) title = StringManager::GetPacakgeName(info.product_ref_id);
  Set(txt_title, title.empty() ? StringManager::FindUIString("SHOP_MONTH_VIP1") : title);
}

// Marks the state as unknown without redrawing. At -1 attendance_activated() is false and Update
// leaves the times alone, until RefreshBanner reaches CheckActivePackage and works out a new
// state.
void UICashShop_Vip_Banner::RefreshState() {
  ++state_refreshes;
  check_time_buff_id_ = -1;
  package_state_ = -1;
}

// Rebuilds everything derived from info_, starting from an empty VIPRewardInfo so that a missing
// shop row leaves no rewards of an earlier product. The attendance is looked up again on each call
// because a purchase can add or replace the entry. It needs reward_info_ to be filled first, as
// the attendance id comes from there.
void UICashShop_Vip_Banner::RefreshInfo() {
  reward_info_ = VIPRewardInfo{};
  active_buff_ids_.clear();
  if (info_ == nullptr) return;
  if (const RefShop* row = RefRows::Probe<RefShop>(info_->product_ref_id)) reward_info_.Setup(*row);
  user_monthly_amount_ = getMonthlyAttendance(reward_info_.attendance_id());
  active_buff_ids_.clear();
  for (const RefBuff* buff : reward_info_.getActiveBuffList()) active_buff_ids_.push_back(buff->id);
}

// Redraws from the data RefreshInfo left behind, so call that first when the user data has
// changed. The purchase effects are switched off before the league test, which keeps them off on
// both paths.
void UICashShop_Vip_Banner::RefreshBanner() {
  SetShown(tr_effect_monthly_buy1, false);
  SetShown(tr_effect_monthly_buy2, false);
  SetShown(tr_effect_buy, false);
  const auto& league = UserDataManager::instance().league();
  // Missing league data counts as league 0, which hides the banner for any required league above
  // 0.
  const int32_t max_league = league != nullptr ? league->total_season_max_league_ref_id : 0;
  // Below the pass league the banner stays hidden, after a purchase and at set-up alike.
  if (max_league < static_cast<int32_t>(RefShopConfig::GetValue(Util::MakeHashCode("premium_pass_league_id")))) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  CheckActivePackage();
  SetShown(tr_buy_complete, package_state_ != 0);
  // No real day count or running time equals -1, so resetting both values makes the next time
  // refresh write its texts even if the numbers have not moved.
  shown_seconds_ = -1;
  shown_days_ = -1;
  if (package_state_ != 0) {
    SetupActiveState();
  } else {
    SetupInActiveState();
  }
}

// The attendance entry is required: without it the package counts as disabled even if one of its
// buffs still runs. With it, status 0 and a running buff give 3, status 0 alone gives 2, a running
// buff alone gives 1, and neither gives 0. One buff with time left is enough.
void UICashShop_Vip_Banner::CheckActivePackage() {
  package_state_ = package_state_disabled;
  if (user_monthly_amount_ == nullptr) return;
  bool buff_running = false;
  for (const RefBuff* buff : reward_info_.getActiveBuffList()) {
    if (BuffLeft(buff->id) > std::chrono::seconds(0)) buff_running = true;
  }
  const bool attending = user_monthly_amount_->status == 0;
  if (attending) {
    package_state_ = buff_running ? package_state_both_activated : package_state_att_activated;
  } else if (buff_running) {
    package_state_ = package_state_buff_activated;
  }
}

// Finds the buff that ends last and remembers its id in the mutable check_time_buff_id_. With 5
// hours and 2 hours left, the result is 5 hours. Starting from zero keeps expired and absent buffs
// from being chosen. If none has time left, the id from an earlier call stays, and the result is
// that buff's present value, zero or less.
std::chrono::seconds UICashShop_Vip_Banner::getBuffRemainTime() const {
  std::chrono::seconds longest(0);
  for (int32_t id : active_buff_ids_) {
    const std::chrono::seconds left = BuffLeft(id);
    if (left > longest) {
      longest = left;
      check_time_buff_id_ = id;
    }
  }
  return BuffLeft(check_time_buff_id_);
}

// Decides whether the package can be bought again. When just the buff runs, the limit is 30 days
// (720 hours) of buff time. Otherwise the attendance steps count: with max_step 60, attend_step 29
// leaves 31 and refuses, while attend_step 30 leaves 30 and allows. No attendance at all also
// allows it.
bool UICashShop_Vip_Banner::active_buy() const {
  if (package_state_ == package_state_buff_activated) {
    return getBuffRemainTime() <= std::chrono::hours(24 * 30);
  }
  return user_monthly_amount_ == nullptr ||
         user_monthly_amount_->max_step - user_monthly_amount_->attend_step < kDaysLeftToBuy;
}

// Draws the offer view. A direct reward of type -1 means the package gives nothing at once, so its
// root and tr_add are both hidden and no icon is looked up.
void UICashShop_Vip_Banner::SetupInActiveState() {
  if (info_ == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  const VIPRewardInfo::Daily daily = reward_info_.getDailyReward();
  const VIPRewardInfo::Reward direct = reward_info_.getDirectReward();
  SetShown(tr_direct_reward_root, direct.type != -1);
  SetShown(tr_add, direct.type != -1);
  SetShown(arr_tr_monthly_amount_root[0], true);
  SetShown(arr_tr_monthly_amount_root[1], false);
  if (direct.type != -1) PackageLook::SetSprite(icon_direct_reward, PackageLook::PaymentIcon(direct.type, direct.ref_id));
  Set(txt_direct_give_amount, N0(direct.amount));
  PackageLook::SetSprite(icon_daily_reward, PackageLook::PaymentIcon(daily.type, daily.ref_id));
  Set(txt_daily_give_amount, N0(daily.amount));
  // The total takes its unit name from kRuby whatever type the daily reward has, unlike the
  // running view, which names the daily reward's own type.
  Set(txt_total_give_amount, StringManager::Format("{0} {1}", {N0(daily.total), StringManager::GetRewardString(kRuby, 0)}));
  Set(txt_add_benefit, reward_info_.max_count > 0 ? ExtraBuffLine(reward_info_.active_buff_count()) : std::string());
  const ShopHooks& hooks = ShopHooks::Get();
  // With no store_price hook set, an empty price goes through StorePriceText::Shown, so that
  // function decides what the player sees.
  Set(txt_buy_price, StorePriceText::Shown(hooks.store_price ? hooks.store_price(info_->purchase_key) : std::string()));
  if (const RefShop* row = RefRows::Probe<RefShop>(info_->product_ref_id); row != nullptr && month_sale_item != nullptr) {
    month_sale_item->Setup(row->str_param2);
  }
}

// Draws the running view. The remaining-time texts come last because RefreshMonthPackageTime reads
// which mode to use from the objects set up here.
void UICashShop_Vip_Banner::SetupActiveState() {
  SetShown(tr_effect_buy, true);
  SetShown(arr_tr_monthly_amount_root[0], false);
  SetShown(arr_tr_monthly_amount_root[1], true);
  const VIPRewardInfo::Daily daily = reward_info_.getDailyReward();
  if (txt_buy_daily_give_amount != nullptr && txt_total_give_amount != nullptr) {
    txt_buy_daily_give_amount->set_color(txt_total_give_amount->color());
  }
  Set(txt_buy_daily_give_amount,
      StringManager::Format(StringManager::FindUIString("SHIOP_MONTH_EVERY2"),
                            {N0(daily.amount), " ", StringManager::GetRewardString(daily.type, daily.ref_id)}));
  Set(txt_add_benefit_in_buyRoot, reward_info_.max_count > 0 ? ExtraBuffLine(reward_info_.active_buff_count()) : std::string());
  Set(txt_daily_reward_desc, StringManager::FindUIString("SHOP_MONTH_DESC_3"));
  // The active flag of this text also selects the mode: on means attendance time and days, off
  // means buff time. RefreshMonthPackageTime tests the flag instead of package_state_, so hiding
  // the text elsewhere would change what is counted.
  if (txt_remain_period != nullptr) txt_remain_period->gameObject()->SetActive(package_state_ != package_state_buff_activated);
  RefreshMonthPackageTime();
}

// Called on each redraw of the running view and then from Update. The comparison with
// shown_seconds_ and shown_days_ skips the string formatting when nothing visible has changed.
void UICashShop_Vip_Banner::RefreshMonthPackageTime() {
  const bool period = txt_remain_period != nullptr && txt_remain_period->gameObject()->activeSelf();
  if (period) {
    // Without an attendance both values become -2, which differs from the reset value -1, so the
    // two texts are still cleared once and then left alone.
    const int64_t seconds = user_monthly_amount_ != nullptr
                                ? std::chrono::duration_cast<std::chrono::seconds>(user_monthly_amount_->next_remain_time()).count()
                                : -2;
    const int32_t days = user_monthly_amount_ != nullptr ? user_monthly_amount_->max_step - user_monthly_amount_->attend_step : -2;
    // The texts are written when what they show changes: once a second.
    if (seconds == shown_seconds_ && days == shown_days_) return;
    shown_seconds_ = seconds;
    shown_days_ = days;
    ++time_writes;
    if (user_monthly_amount_ == nullptr) {
      Set(txt_remain_period, "");
      Set(txt_remain_days, "");
      return;
    }
    Set(txt_remain_period, StringManager::Format(StringManager::FindUIString("SHOP_MONTH_REMAIN_5"),
                                                 {StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds))}));
    Set(txt_remain_days,
        StringManager::Format(StringManager::FindUIString("TIME_STRING_DAY"), {std::to_string(days)}));
    return;
  }
  // Buff mode shows the time in txt_remain_days. seconds::min() stands for a buff that is gone and
  // gives an empty text instead of a huge negative time.
  const std::chrono::seconds left = getBuffRemainTime();
  if (left.count() == shown_seconds_) return;
  shown_seconds_ = left.count();
  ++time_writes;
  Set(txt_remain_days, left == std::chrono::seconds::min() ? std::string() : StringManager::MakeTimeSpanString2(StringManager::Duration::FromSeconds(left.count())));
}

void UICashShop_Vip_Banner::Update() {
  // The shown times move by seconds: frames between them read nothing.
  const float now = engine().time().time();
  if (now < next_time_check_) return;
  // Counts from the current frame, not from the previous deadline, so a long pause leads to one
  // refresh and not a burst of them.
  next_time_check_ = now + 1.0f;
  if (package_state_ > 0 && arr_tr_monthly_amount_root[1] != nullptr && arr_tr_monthly_amount_root[1]->activeSelf()) {
    RefreshMonthPackageTime();
  }
}

// The checks run in order and the first that fails shows its notice and stops: tutorial, server,
// country. A hook that is not set does not block. A press during a running activation is dropped
// without a notice.
void UICashShop_Vip_Banner::OnBtnMonthlyAmount() {
  const ShopHooks& hooks = ShopHooks::Get();
  UIInform* inform = UIInform::instance();
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) {
    if (inform != nullptr) inform->Single(UIInform::Type_Info, StringManager::FindUIString("NOTI_TUTORIAL_FIRST"));
    return;
  }
  if (hooks.server_can_buy_ruby && !hooks.server_can_buy_ruby()) {
    if (inform != nullptr) inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ALARM_BATTLE_SKILL_HERO_IS_DEAD"));
    return;
  }
  if (hooks.country_can_buy_ruby && !hooks.country_can_buy_ruby()) {
    if (inform != nullptr) inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ERROR_NOT_SERVICE_PAYING"));
    return;
  }
  if (is_product_) return;
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_RubyGet, 2);
  if (UIMonthlyAmount* popup = UIMonthlyAmount::instance()) popup->Show(this);
  if (UICashShop* shop = UICashShop::instance()) {
    shop->LockShowAni(true);
    shop->PushTurnOn();
  }
}

// Starts the activation after monthly_product_delay seconds. The flag is set before the wait, so
// the button is already blocked during the delay, and OnAnimationProcess(0) is what releases it.
void UICashShop_Vip_Banner::BuyProductMonthly() {
  is_product_ = true;
  engine::Ref<UICashShop_Vip_Banner> self(this);
  // The banner and the delay are passed as parameters because a coroutine keeps copies of its
  // parameters in its frame. Captures would live in the temporary lambda, which is gone by the
  // time the wait ends.
  UICashShop::RunOnHost([](engine::Ref<UICashShop_Vip_Banner> banner, float delay) -> engine::Routine {
    co_await engine::WaitForSeconds(delay);
    // The banner may have been destroyed during the wait, so the reference is tested before any
    // member is touched.
    if (!banner) co_return;
    SetShown(banner->tr_effect_monthly_buy1, true);
    SetShown(banner->tr_effect_monthly_buy2, true);
    if (banner->animator_monthly != nullptr && banner->animator_monthly->hasController()) {
      banner->animator_monthly->SetTrigger(engine::NameHash("active"));
      co_return;
    }
    // No animation to send its events: the switch to the running view and
    // the end of the activation happen at once, or the banner stays busy.
    banner->OnAnimationProcess(2);
    banner->OnAnimationProcess(0);
  }(self, monthly_product_delay));
}

// Receives the steps of the activation: 2 reloads the data and redraws the banner, 0 ends the
// effects and frees the button. Other values do nothing. An animation that never sends 0 would
// leave is_product_ set and the button dead.
void UICashShop_Vip_Banner::OnAnimationProcess(int index) {
  if (index == 2) {
    if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Premium_Activate, 1);
    RefreshInfo();
    RefreshBanner();
  } else if (index == 0) {
    SetShown(tr_effect_monthly_buy1, false);
    SetShown(tr_effect_monthly_buy2, false);
    if (animator_monthly != nullptr) animator_monthly->SetTrigger(engine::NameHash("idle"));
    is_product_ = false;
  }
}
