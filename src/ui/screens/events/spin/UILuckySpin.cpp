// The lucky spin's board and states, and the spin request with its reply.
// The wheel's motion and the prize presentation are in UILuckySpin.Wheel.cpp.

#include "ui/screens/events/spin/UILuckySpin.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/events/RefRoulette.h"
#include "refdata/events/RefRouletteBoardByWeight.h"
#include "refdata/events/RefRouletteBonus.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/spin/UILuckySpin_item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// Positions in tr_eff, switched through SetEffect. Both must stay below kEffects, because
// SetEffect silently ignores an index outside the array.
constexpr int kFreeEffect = 4;
constexpr int kFreeEffect2 = 5;
constexpr int32_t kSkillBonusRate = 6;

// Compares with the object's own flag, not with its visibility in the hierarchy, so a child of a
// hidden parent still gets the right state. A null object is skipped, which lets callers pass
// scene fields that were not set.
void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}

void SetFill(engine::Image* image, float fill) {
  if (image != nullptr) image->set_fillAmount(fill);
}

// Does nothing while no lock instance exists, so the spin code can call it without testing first.
void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

void AnchorAtZero(engine::Button* button) {
  if (button == nullptr) return;
  if (auto* rect = button->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

std::string Grayscale() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : "RTS/Grayscale";
}

EventHooks& Hooks() { return EventHooks::Get(); }
void Run(const EventHooks::Action& a) {
  if (a) a();
}

}  // namespace

// ---- set-up ----

void UILuckySpin::InitSingleton() {
  UISingleton<UILuckySpin>::InitSingleton();
  gameObject()->SetActive(false);
  // Texts drawn from the string tables are looked up afresh.
  ++QText::RefString_Revision;
  SetShown(tr_effect_high, false);
  SetShown(tr_effect_high2, false);
}

void UILuckySpin::InitUserData() {
  gameObject()->SetActive(false);
  SetShown(tr_stop_group, false);
  // Effect i shows at rarity i + 2, so rarity 0 matches none and hides them all.
  RefreshRarity(0);
  RefreshUserRoullet();
  view_product_ = false;
  target_index_ = -1;
  // Rarity 1 is the plain starting point: the first board of rarity 2 or more then counts as a
  // change in RefreshRibbonRarity and gets its ribbon clip.
  prev_board_rarity_ = 1;
  skip_ad_ = RefCommonConfig::GetValue(GameConst::ConfigKey::ad_roulette_without_ads) == 1.0f;
  SetShown(tr_video_mark, !skip_ad_);
  // The spin button's frame: with the video mark, or plain.
  if (btn_turn[0] != nullptr && Others_IconsData_Manager::instance() != nullptr) {
    if (auto* frame = btn_turn[0]->gameObject()->GetComponent<engine::Image>()) {
      const auto sprite = Others_IconsData_Manager::instance()->GetBtnFrame(skip_ad_ ? 15 : 14);
      if (sprite != nullptr) frame->set_sprite(sprite->name);
    }
  }
  // Without the video mark the title moves to x = 0; its y and z are kept.
  if (skip_ad_ && text_turn_title != nullptr) {
    engine::Transform& tr = text_turn_title->transform();
    tr.SetLocalPosition({0.0f, tr.localPosition().y, tr.localPosition().z});
  }
}

// Finds the record of kRouletteId, then its reference row, then its slots. The old pointers and
// list are cleared first, so an early return leaves the screen in the state without a wheel that
// Setup handles, not with the data of an earlier user.
void UILuckySpin::RefreshUserRoullet() {
  user_roulette_ = nullptr;
  ref_roulette_ = nullptr;
  list_user_slot_.clear();
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& [id, record] : UserDataManager::instance().roulette_manager().dic_roulette()) {
    if (record->roulette_id == kRouletteId) {
      user_roulette_ = record;
      break;
    }
  }
  if (user_roulette_ == nullptr) return;
  ref_roulette_ = RefRows::Probe<RefRoulette>(user_roulette_->roulette_id);
  RefreshSlot();
}

void UILuckySpin::RefreshSlot() {
  list_user_slot_.clear();
  if (user_roulette_ == nullptr || !UserDataManager::is_instance_created()) return;
  for (const auto& [id, slot] : UserDataManager::instance().roulette_manager().dic_roulette_slot()) {
    if (slot->roulette_id == user_roulette_->roulette_id) list_user_slot_.push_back(slot);
  }
  // The position in this list becomes the position on the wheel, so the order must not depend on
  // how the dictionary iterates. Equal view_sequence values fall back to slot_id: (sequence 2, id
  // 7), (1, 9), (2, 3) becomes 9, 3, 7.
  std::stable_sort(list_user_slot_.begin(), list_user_slot_.end(), [](const auto& a, const auto& b) {
    return a->view_sequence != b->view_sequence ? a->view_sequence < b->view_sequence : a->slot_id < b->slot_id;
  });
  // A wrong count is only logged; the list is used as it is, and ResetRewardList copes with both
  // too few and too many slots.
  if (ref_roulette_ != nullptr && static_cast<int32_t>(list_user_slot_.size()) != ref_roulette_->slot_size) {
    engine::LogError("roulette slot count error : {0}", list_user_slot_.size());
  }
}

// Every cell is cleared before any is filled, so cells beyond the number of slots stay empty. With
// 6 slots and 8 cells, the last two are left cleared; with 10 slots, filling stops after the
// eighth.
void UILuckySpin::ResetRewardList() {
  RefreshSlot();
  for (UILuckySpin_item* item : spin_item) {
    if (item != nullptr) item->Clear();
  }
  for (size_t i = 0; i < list_user_slot_.size(); ++i) {
    if (i >= spin_item.size()) {
      engine::LogError("slot setup list count over");
      break;
    }
    if (spin_item[i] != nullptr) spin_item[i]->Setup(list_user_slot_[i]);
  }
}

bool UILuckySpin::free_roulette() const { return LuckySpinRules::FreeRoulette(user_roulette_.get(), ref_roulette_); }
bool UILuckySpin::use_max() const { return LuckySpinRules::UseMax(user_roulette_.get(), ref_roulette_); }
bool UILuckySpin::use_delay() const { return LuckySpinRules::UseDelay(user_roulette_.get(), ref_roulette_); }

void UILuckySpin::Show() {
  gameObject()->SetActive(true);
  if (background != nullptr) background->SnapScreen();
  for (engine::Button* b : btn_turn) AnchorAtZero(b);
  if (tr_turn_arrow != nullptr) tr_turn_arrow->SetLocalRotationZ(0.0f);
  ActiveObject();
  ResetRewardList();
  SetShown(ext_guage_yellow != nullptr ? ext_guage_yellow->gameObject() : nullptr, false);
  for (engine::GameObject* g : tr_turn_group) SetShown(g, false);
  // A spent allowance counts as full here too: both cases show group 1 and the full yellow gauge
  // value, otherwise group 0 and an empty one. Setup runs later and may show both groups for a
  // transition clip.
  const bool full = free_roulette() || use_max();
  SetShown(tr_turn_group[full ? 1 : 0], true);
  SetEffect(kFreeEffect2, full);
  SetFill(ext_guage_yellow, full ? 1.0f : 0.0f);
  Setup();
  SetupPreReward();
  RefreshRibbonRarity();
  UIBase::Show();
  Sound("luckyspin_appear");
  Trigger("open");
}

// Returns the screen to rest: first the flags of the last spin are dropped, then one of four
// states is chosen. The order of the tests matters, since a free spin wins over the daily maximum
// and the cooldown. SetupGauge also sets the buttons, so a state that shows the gauge but forbids
// spinning must grey them afterwards.
void UILuckySpin::Setup() {
  free_gacha_ = false;
  reward_card_product_ = false;
  is_pre_reward_ = false;
  wheel_.get_confirm = false;
  new_card_ = false;
  close_product_ = false;
  spinning_ = false;
  presenting_ = false;
  wheel_.spin_count = static_cast<float>(spin_count);
  SetShown(btn_close, true);
  if (tr_stop_group != nullptr && tr_stop_group->activeInHierarchy() && btn_stop != nullptr) {
    if (auto* ani = tr_stop_group->GetComponent<engine::Animator>()) ani->SetTrigger(engine::NameHash("stopdisappear"));
  }
  SetShown(tr_gauge_group, true);
  SetDesc(StringManager::FindUIString("SHOP_WHEEL_DESC_2"));
  SetEffect(kFreeEffect, false);
  cur_count_ = user_roulette_ != nullptr ? static_cast<float>(user_roulette_->bonus_roulette_count) : 0.0f;
  if (user_roulette_ == nullptr || ref_roulette_ == nullptr) {
    // No wheel for this player: nothing to spin, the close button works.
    SetupGauge(false);
    SetShown(tr_gauge_group, false);
    SetDesc(StringManager::FindUIString("SHOP_WHEEL_DESC_2"));
    BtnState(true);
  } else if (free_roulette()) {
    // Called with true for its side effect of enabling the spin buttons; the gauge group itself is
    // hidden again just below.
    SetupGauge(true);
    free_gacha_ = true;
    SetShown(tr_gauge_group, false);
    SetDesc(StringManager::FindUIString("SHOP_WHEEL_FREE"));
  } else if (use_max() || use_delay()) {
    // True only for a cooldown below the maximum. The gauge then stays visible while the player
    // waits; at the maximum it is hidden.
    const bool a = !use_max() && use_delay();
    SetupGauge(a);
    RefreshTime();
    SetShown(tr_gauge_group, a);
    // Needed after SetupGauge(true), which has just enabled the buttons; without it the player
    // could spin during the cooldown.
    BtnState(true);
  } else {
    SetupGauge(true);
    SetText(text_gauge_value, LuckySpinRules::GaugeText(cur_count_, ref_roulette_->bonus_roulette_interval));
  }
  // Reads the gauge group's final state, so it has to follow the branches above. The text sits at
  // y = 12 to leave room for the gauge and at 0 without it.
  if (text_desc != nullptr) {
    engine::Transform& tr = text_desc->transform();
    const bool gauge = tr_gauge_group != nullptr && tr_gauge_group->activeSelf();
    tr.SetLocalPosition({tr.localPosition().x, gauge ? 12.0f : 0.0f, tr.localPosition().z});
  }
  wheel_.turn_speed = turn_speed;
  // Only a change plays a clip: pre_payment_free_ false with a free spin now available runs
  // "full", and true with none left runs "fullused". When both flags agree, the groups stay as
  // Show left them.
  if (!pre_payment_free_ && free_gacha_) {
    SetEffect(kFreeEffect, true);
    SetEffect(kFreeEffect2, true);
    for (engine::GameObject* g : tr_turn_group) SetShown(g, true);
    Trigger("full");
    PlayClip("full");
  } else if (pre_payment_free_ && !free_gacha_) {
    for (engine::GameObject* g : tr_turn_group) SetShown(g, true);
    Trigger("fullused");
    PlayClip("fullused");
  }
}

// Also switches the spin buttons, to the opposite of grey: an active gauge enables them and an
// inactive one disables them. Callers that need another mix call BtnState afterwards. A missing
// reference row gives an interval of 0.
void UILuckySpin::SetupGauge(bool active) {
  SetShown(text_gauge_value != nullptr ? text_gauge_value->gameObject() : nullptr, active);
  SetShown(exp_gauge_bg != nullptr ? exp_gauge_bg->gameObject() : nullptr, active);
  SetShown(exp_gauge != nullptr ? exp_gauge->gameObject() : nullptr, active);
  const int32_t interval = ref_roulette_ != nullptr ? ref_roulette_->bonus_roulette_interval : 0;
  const float fill = active ? LuckySpinRules::GaugeFill(cur_count_, interval) : 0.0f;
  SetFill(exp_gauge_bg, fill);
  SetFill(exp_gauge, fill);
  BtnState(!active);
}

// Look and behaviour change together: a grey button is also not clickable. Passing false clears
// the material name, which takes the grey shader off again.
void UILuckySpin::BtnState(bool grayscale) {
  const std::string material = grayscale ? Grayscale() : std::string();
  for (engine::Button* b : btn_turn) {
    if (b == nullptr) continue;
    b->set_interactable(!grayscale);
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->set_materialName(material);
  }
}

void UILuckySpin::RefreshTime() {
  if (!use_max() && !use_delay()) return;
  const auto remain = std::chrono::duration_cast<std::chrono::seconds>(user_roulette_->available_remain_time()).count();
  // Redrawn when the whole second or the language changes, not every frame.
  const int64_t key = remain * 16 + StringManager::cur_language_type();
  if (key == drawn_remain_key_ && !drawn_desc_.empty()) return;
  drawn_remain_key_ = key;
  // The remaining time can drop below zero before the record is refreshed; the player then sees
  // zero, not a negative span.
  const std::string time = StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(std::max<int64_t>(remain, 0)));
  const std::string label = StringManager::FindUIString("SHOP_WHEEL_TIME");
  // Korean puts the time before the label, the other languages after it.
  const bool korean = StringManager::cur_language_type() == StringManager::KO;
  SetDesc("<size=13>" + (korean ? time + " " + label : label + " " + time) + "</size>");
}

// The size tag at the start marks a cooldown line, so RefreshTime must keep writing it. Setup
// first writes the ordinary description; if the old key survived that, a RefreshTime within the
// same second would find it unchanged and leave the ordinary text standing.
void UILuckySpin::SetDesc(const std::string& text) {
  if (drawn_desc_ == text) return;
  if (text.rfind("<size=13>", 0) != 0) drawn_remain_key_ = INT64_MIN;  // another line: the next cooldown redraws
  drawn_desc_ = text;
  SetText(text_desc, text);
}

void UILuckySpin::SetupPreReward() {
  ref_page_bonus_ = nullptr;
  pre_reward_amount_ = 0;
  // The record holds the last bonus sequence, so the next one is shown. After sequence 3 row 4 is
  // looked up; if there is none, the bonuses start over at row 1. Without a record row 1 is shown
  // as well.
  const int32_t next = user_roulette_ != nullptr ? user_roulette_->bonus_roulette_sequence + 1 : 1;
  ref_page_bonus_ = RefRows::Probe<RefRouletteBonus>(next);
  if (ref_page_bonus_ == nullptr) ref_page_bonus_ = RefRows::Probe<RefRouletteBonus>(1);
  SetShown(img_pre_reward != nullptr ? img_pre_reward->gameObject() : nullptr, ref_page_bonus_ != nullptr);
  SetShown(txt_pre_reward != nullptr ? txt_pre_reward->gameObject() : nullptr, ref_page_bonus_ != nullptr);
  if (ref_page_bonus_ == nullptr) return;
  if (img_pre_reward != nullptr && Others_IconsData_Manager::instance() != nullptr) {
    const auto sprite = Others_IconsData_Manager::instance()->GetPaymentIcon_RefID(ref_page_bonus_->reward_type,
                                                                                   ref_page_bonus_->reward_ref_id);
    img_pre_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  const float rate = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(kSkillBonusRate, true);
  // The fraction is cut off, not rounded: an amount of 5 at a rate of 1.5 gives 7. The same figure
  // is used later in BonusBefore and CheckBefore, so the label and the check agree.
  pre_reward_amount_ = static_cast<int32_t>(static_cast<float>(ref_page_bonus_->reward_amount) * rate);
  SetText(txt_pre_reward, LuckySpinRules::N0(pre_reward_amount_));
}

void UILuckySpin::RefreshRibbonRarity() {
  ribbon_change_ani_.clear();
  const RefRouletteBoardByWeight* board =
      user_roulette_ != nullptr ? RefRouletteBoardByWeight::getBoard(user_roulette_->roulette_id, user_roulette_->board_id)
                                : nullptr;
  // The clip name is set only when the rarity differs from the last one seen and the new one is
  // not 1. Going from 1 to 3 gives "ribbon_appear"; a second call at 3, or a drop back to 1,
  // leaves it cleared. Without a board the last rarity stays in use.
  if (board != nullptr && board->board_rarity != prev_board_rarity_) {
    prev_board_rarity_ = board->board_rarity;
    if (prev_board_rarity_ != 1) ribbon_change_ani_ = "ribbon_appear";
  }
  const int rarity = std::max(prev_board_rarity_, 1);
  const auto tint = [rarity](engine::Image* image, const std::vector<engine::Color>& colors) {
    if (image == nullptr) return;
    image->gameObject()->SetActive(true);
    if (colors.empty()) return;
    // Rarity starts at 1 and the colour list at 0. A rarity above the list takes the last colour:
    // rarity 3 with two colours gives min(3, 2) - 1 = 1. The floor of 1 above keeps the index from
    // going negative.
    const size_t k = static_cast<size_t>(std::min<int>(rarity, static_cast<int>(colors.size())) - 1);
    image->set_color(colors[k]);
  };
  tint(img_ribbon, clr_ribbon_rarity);
  tint(img_board, clr_board_rarity);
  RefreshRarity(prev_board_rarity_);
}

void UILuckySpin::RefreshRarity(int32_t rarity) {
  for (size_t i = 0; i < board_effects.size(); ++i) SetShown(board_effects[i], rarity == static_cast<int32_t>(i) + 2);
}

void UILuckySpin::EnableEffect(bool active) { RefreshRarity(active ? prev_board_rarity_ : 0); }

void UILuckySpin::RenewLuckySpin() {
  engine::Ref<UILuckySpin> self(this);
  // The reference goes in as a parameter, not a capture, because parameters are copied into the
  // coroutine frame while captures die with the temporary lambda. It is tested again after each
  // wait, since the routine can run on another host and outlast the screen. Setup waits until
  // view_product_ drops, so it cannot reset a spin that is still being shown.
  Host()->StartCoroutine([](engine::Ref<UILuckySpin> s) -> engine::Routine {
    while (s.get() != nullptr && s.get()->view_product_) co_await engine::WaitForSeconds(0.1f);
    if (UILuckySpin* spin = s.get()) {
      spin->ActiveObject();
      spin->Setup();
    }
  }(self));
}

void UILuckySpin::Update() {
  // Runs each frame, but RefreshTime returns early while its key is unchanged. While view_product_
  // is set the cooldown text is left alone.
  if (user_roulette_ != nullptr && ref_roulette_ != nullptr && !view_product_ && (use_max() || use_delay())) RefreshTime();
}

// ---- closing ----

void UILuckySpin::OnbtnClose() {
  // The close button is hidden during a spin, so this test also refuses closing then.
  // close_product_ stops a second press from closing twice; Setup clears it.
  if (btn_close == nullptr || !btn_close->activeSelf() || close_product_) return;
  close_product_ = true;
  Hide();
}

// Does not deactivate the object itself; it starts the close trigger and clip. It neither tests
// nor sets close_product_, so OnbtnClose does that for it, while HideNLockAni carries its own
// guard.
void UILuckySpin::Hide() {
  if (is_pre_reward_) Run(Hooks().account_product_stop);
  view_product_ = false;
  pre_payment_free_ = false;
  Run(Hooks().shop_entry_refresh);
  for (engine::Button* b : btn_turn) AnchorAtZero(b);
  if (gameObject()->activeSelf()) {
    Trigger("close");
    Sound("effect_default_touch_03");
    PlayClip("close");
  }
}

void UILuckySpin::HideNLockAni() {
  if (close_product_) return;
  close_product_ = true;
  if (is_pre_reward_) Run(Hooks().account_product_stop);
  view_product_ = false;
  pre_payment_free_ = false;
  Run(Hooks().shop_entry_refresh);
  for (engine::Button* b : btn_turn) AnchorAtZero(b);
  if (gameObject()->activeSelf()) {
    Trigger("close");
    Sound("effect_deck");
    PlayClip("close");
  }
}

// ---- the spin ----

void UILuckySpin::OnbtnTurn() {
  // A skipped video leaves `view_product_` set; the player may try again.
  if (user_roulette_ == nullptr || ref_roulette_ == nullptr || spinning_) return;
  Lock(true);
  SetShown(btn_close, false);
  BtnState(true);
  Sound("effect_default_touch_01");
  // From here until it is cleared, Update leaves the cooldown text alone and RenewLuckySpin waits.
  view_product_ = true;
  // No video is needed for a free spin, with the ad-free setting, or when no video hook is
  // installed; the request then goes out at once.
  if (skip_ad_ || free_roulette() || !Hooks().show_video) {
    SucceededAdView();
    return;
  }
  engine::Ref<UILuckySpin> self(this);
  Hooks().show_video([self] { if (UILuckySpin* s = self.get()) s->SucceededAdView(); },
                     [self] {
                       // The video service refused to play: the buttons come
                       // back, and so does the close button (a refused video
                       // would otherwise leave the screen without a way out).
                       Lock(false);
                       // The lock is released before this test because it belongs to no single
                       // screen: it must go even if this one no longer exists.
                       UILuckySpin* s = self.get();
                       if (s == nullptr) return;
                       s->BtnState(false);
                       s->view_product_ = false;
                       SetShown(s->btn_close, true);
                     });
}

// spinning_ was never set on this path, so OnbtnTurn accepts the next press.
void UILuckySpin::OnVideoSkipped() {
  Lock(false);
  BtnState(false);
  // A skipped video ends the spin attempt: the way out comes back too.
  SetShown(btn_close, true);
}

void UILuckySpin::SucceededAdView() {
  // Checked again because this may arrive from a video callback long after the press. With
  // spinning_ set before the request, a repeated callback does not send a second one.
  if (user_roulette_ == nullptr || ref_roulette_ == nullptr || spinning_) return;
  Lock(true);
  spinning_ = true;
  const bool free = free_roulette();
  engine::Ref<UILuckySpin> self(this);
  HttpClient::instance().RouletteConsume(kRouletteId, free, [self](std::shared_ptr<MsgPackMessage> reply) {
    UILuckySpin* s = self.get();
    if (s == nullptr) {
      Lock(false);
      return;
    }
    s->OnSpinReply(reply);
  });
}

// Keeps one entry per wheel cell, with a default prize for empty cells, so an index into the
// result is also an index into spin_item. Skipping the empty cells would make the arrow stop at
// the wrong place.
std::vector<LuckySpinRules::Prize> UILuckySpin::Prizes() const {
  std::vector<LuckySpinRules::Prize> out;
  for (const UILuckySpin_item* item : spin_item) {
    LuckySpinRules::Prize p;
    if (item != nullptr && item->slot() != nullptr) {
      const auto& s = *item->slot();
      p = {true, s.slot_id, s.reward_type, s.reward_ref_id, s.reward_amount};
    }
    out.push_back(p);
  }
  return out;
}

LuckySpinRules::Before UILuckySpin::BonusBefore() const {
  // Type 30 and amount 5 hold only when the page has no bonus row; otherwise both are replaced
  // below.
  LuckySpinRules::Before b{prev_gold_, prev_cash_, is_pre_reward_, 30, 5};
  if (ref_page_bonus_ != nullptr) {
    b.bonus_type = ref_page_bonus_->reward_type;
    b.bonus_amount = pre_reward_amount_;
  }
  return b;
}

LuckySpinRules::Before UILuckySpin::CheckBefore() const {
  // The result check takes off only a bonus the page really holds; the
  // 5-ruby stand-in of `BonusBefore` is for the fly-in alone.
  LuckySpinRules::Before b{prev_gold_, prev_cash_, is_pre_reward_, 0, pre_reward_amount_};
  if (ref_page_bonus_ != nullptr) b.bonus_type = ref_page_bonus_->reward_type;
  return b;
}

// A granted card ends the reading early, so gold and cash are filled in only when the reply
// carries no card. has_sync tells a reply without sync data from one whose data gave nothing
// usable; an exception while reading is logged and keeps what was read so far.
LuckySpinRules::Granted UILuckySpin::ReadGranted(const MsgPackMessage& reply) const {
  LuckySpinRules::Granted g;
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  const SyncData* sync = value != nullptr ? AsSyncNode(*value) : nullptr;
  if (sync == nullptr) return g;
  g.has_sync = true;
  try {
    if (auto cards = sync->GetDataArray<CardItem>(); cards && !cards->empty()) {
      const auto& row = cards->front();
      g.card_ref_id = row->ref_id;
      g.card_count = row->count;
      if (auto owned = UserDataManager::instance().FindCard(row->ref_id)) g.owned_count = owned->count;
      return g;
    }
    if (auto data = sync->GetDataSingle<UserGameData>()) {
      g.gold = data->gold;
      g.cash = data->Cash();
    }
  } catch (const std::exception& e) {
    engine::LogWarning("CheckReward sync_data unreadable : {0}", e.what());
  }
  return g;
}

// The order is the point here: the winning cell is found, the old balances are stored and the
// grant is checked against them, and only then is the reply handed to UserDataManager. Moving that
// update up could make the comparisons see the state after the spin.
void UILuckySpin::OnSpinReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    OnSpinFailed();
    return;
  }
  Lock(false);
  SetEffect(kFreeEffect, false);
  SetEffect(kFreeEffect2, false);
  if (Hooks().menu_buttons_enable) Hooks().menu_buttons_enable(false);
  const std::vector<LuckySpinRules::Prize> prizes = Prizes();
  const MsgPackValue* slot_value = reply->get("reward_slot_id");
  const int32_t slot_id = slot_value != nullptr ? static_cast<int32_t>(reply->getLong("reward_slot_id")) : -1;
  target_index_ = LuckySpinRules::SlotIndex(prizes, slot_id);
  // An unknown slot falls back to the first cell, so the wheel still has somewhere to stop.
  if (target_index_ < 0) {
    engine::LogWarning("not match slot id");
    target_index_ = 0;
  }
  // The bonus flag needs a sequence above zero; a missing field or a 0 means that no bonus came
  // with this spin.
  is_pre_reward_ = reply->get("reward_bonus_seq") != nullptr && reply->getLong("reward_bonus_seq") > 0;
  if (target_index_ < 0 || target_index_ >= static_cast<int>(spin_item.size())) {
    engine::Log("_target_index < 0 || _target_index >= spin_item.Length");
    target_index_ = 0;
  }
  const auto game = UserDataManager::instance().game_data();
  prev_cash_ = game != nullptr ? game->Cash() : 0;
  prev_gold_ = game != nullptr ? game->gold : 0;
  const LuckySpinRules::Granted granted = ReadGranted(*reply);
  if (!granted.has_sync) {
    engine::LogWarning("CheckReward sync_data is null!!");
  } else {
    const LuckySpinRules::Checked checked = LuckySpinRules::CheckReward(target_index_, prizes, granted, CheckBefore());
    if (checked.card_ref_id) reward_ref_id_ = *checked.card_ref_id;
    if (checked.target != target_index_) {
      engine::LogWarning("ori_target : {0}, check_target : {1}", target_index_, checked.target);
      target_index_ = checked.target;
    }
  }
  // The conditional yields a copy whose life the const reference extends, so the name stays valid
  // to the end of the function. An empty wheel gives a default prize instead of reading past the
  // vector.
  const LuckySpinRules::Prize& prize = prizes.empty() ? LuckySpinRules::Prize{} : prizes[static_cast<size_t>(target_index_)];
  reward_type_ = prize.type;
  reward_amount_ = prize.amount;
  reward_ref_id_ = prize.ref_id;
  // Must be asked before the reply is applied below, while the collection still lacks a card won
  // for the first time.
  new_card_ = reward_type_ == 90 && UserDataManager::instance().FindCard(reward_ref_id_) == nullptr;
  const int32_t t = reward_type_;
  if (t == 10 || t == 11 || t == 30 || t == 31 || is_pre_reward_) Run(Hooks().account_lock_save);
  if (t == 90 || t == 91 || t == 94) {
    Run(Hooks().prepare_card_state);
    Run(Hooks().prepare_upgrade_info);
  }
  UserDataManager::instance().UpdateUserAdGacha(*reply);
  Run(Hooks().shop_remain_time_refresh);
  Run(Hooks().spin_reports);
  cur_count_ = user_roulette_ != nullptr ? static_cast<float>(user_roulette_->bonus_roulette_count) : 0.0f;
  Run(Hooks().daily_quest_banner);
  // spinning_ stays set while the presentation runs, so further presses are refused until Setup
  // clears it.
  Host()->StartCoroutine(RewardProduction(target_index_));
}

// Undoes what the press and the request set, so that OnbtnTurn accepts a new try and a waiting
// RenewLuckySpin can go on. The buttons are enabled here only if a free spin is still available.
void UILuckySpin::OnSpinFailed() {
  Lock(false);
  spinning_ = false;
  view_product_ = false;
  target_index_ = -1;
  if (free_roulette()) BtnState(false);
  engine::Log("ack.failed!! free_roulette : {0}, count : {1}", free_roulette(),
              user_roulette_ != nullptr ? std::to_string(user_roulette_->daily_free_roulette_count) : std::string("null"));
  // The close button comes back: a failed spin must not leave the screen
  // without a way out until the next set-up.
  SetShown(btn_close, true);
}

// ---- small parts ----

void UILuckySpin::Trigger(const char* name) {
  if (animator != nullptr) animator->SetTrigger(engine::NameHash(name));
}

void UILuckySpin::Sound(std::string_view name) const {
  if (Hooks().play_sound) Hooks().play_sound(name, 1);
}

void UILuckySpin::SetEffect(int index, bool shown) {
  if (index >= 0 && index < kEffects) SetShown(tr_eff[static_cast<size_t>(index)], shown);
}

// Routines started here outlive the screen only when the hook supplies a host; without one they
// run on the screen itself.
engine::Component* UILuckySpin::Host() {
  engine::Component* host = Hooks().routine_host ? Hooks().routine_host() : nullptr;
  return host != nullptr ? host : this;
}
