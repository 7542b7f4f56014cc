/*
 * Fills the winner card pack screen from the user data and answers its touches. RefreshInfo
 * redraws slots, key icons and points, while RefreshNextChargeTime redraws the timer, the price
 * and the fill of the charging icon. The second looks up icons that the first has built, so Show
 * calls them in that order. Update drives the buff countdown and closes the tooltips, with
 * touch_check shared between it and the tooltip buttons. The screen keeps no balance of its own
 * for drawing, so new data shows only once a refresh is called.
 */
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/OwnPart.h"
#include "fmt/format.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/shop/RefTime2Cash.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {

// The research that lengthens the refill interval the price is read against.
constexpr int32_t kRefillSkill = 3;

// Null is skipped here and in SetText, so callers can pass scene parts that were never set.
void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void SetText(engine::Text* text, const std::string& s) {
  if (text != nullptr) text->set_text(s);
}
float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}
// A touch lifted this frame: buttons have answered it by the time screens update.
bool TouchEnded() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return false;
  for (const engine::Touch& touch : engine->input().touches()) {
    if (touch.phase == engine::TouchPhase::Ended) return true;
  }
  // A released left mouse button counts as a lifted touch.
  return engine->input().GetMouseButtonUp(0);
}
// Looks at the whole parent chain, so an active object under a hidden parent counts as not shown.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
void PlayUISound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}
// Cuts towards zero: 59.9 seconds give 59, and -0.4 gives 0. Tests for a run-out time that need
// the sign must use the ticks.
int64_t Seconds(Util::Ticks t) { return std::chrono::duration_cast<std::chrono::seconds>(t).count(); }
int Config(int32_t key) { return static_cast<int>(RefCommonConfig::GetValue(key)); }

// Asks whether the manager exists before using it, so Keys and KeyMax read 0 without one. The
// pointer is borrowed from the manager and should not be kept.
const UserGameData* Game() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
}
int64_t Keys() { return Game() != nullptr ? Game()->unpack_key : 0; }
int64_t KeyMax() { return Game() != nullptr ? Game()->unpack_key_max : 0; }

}  // namespace

void UIWinnerCardpack::InitSingleton() {
  UISingleton<UIWinnerCardpack>::InitSingleton();
  gameObject()->SetActive(false);
  // The template is only a source for copies. It is never put in the list itself, so it has to be
  // hidden here.
  if (item_key_source != nullptr) item_key_source->gameObject()->SetActive(false);
  SetShown(tr_event, false);
  SetText(txt_next_charge_time, "");
  SetText(txt_charge_ruby_count, "-");
  if (image_btn_inactive != nullptr) {
    image_btn_inactive->set_materialName(Const::Material_Grayscale_Bright != nullptr
                                             ? Const::Material_Grayscale_Bright->shader_name()
                                             : std::string("RTS/GrayscaleBright"));
  }
}

void UIWinnerCardpack::InitUserData() {
  // The interval is in minutes. A missing, zero or negative setting falls back to 180, which keeps
  // the base of the price division positive.
  const int minutes = Config(GameConst::ConfigKey::key_refill_min);
  key_refill_max = minutes > 0 ? minutes : 180;
  SetupCardPackPiece();
}

void UIWinnerCardpack::Show() {
  // Has to come before UIBase::Show, while this screen is not yet up.
  if (background != nullptr) background->SnapScreen();
  CheckUnpackKeyBuff();
  RefreshInfo();
  RefreshNextChargeTime();
  // What the lobby's key check shows each second, already on the first frame.
  ShowBuyKeyInfo(Keys() < KeyMax());
  UIBase::Show();
}

void UIWinnerCardpack::Hide() { UIBase::Hide(); }

// ---- slots, keys and points ----

void UIWinnerCardpack::RefreshInfo() {
  // The map's keys start at 1 and the array at 0, so reward_slot[0] shows entry 1. A slot with no
  // entry is still set up, with null, so it does not keep a pack it has lost.
  const auto& slots = UserDataManager::instance().match_reward_manager().reward_slot();
  for (int i = 0; i < kSlots; ++i) {
    if (reward_slot[static_cast<size_t>(i)] == nullptr) continue;
    const auto it = slots.find(i + 1);
    reward_slot[static_cast<size_t>(i)]->Setup(it != slots.end() ? it->second : nullptr);
  }
  RefreshKeyItem();
  const int64_t keys = Keys();
  const int64_t max = KeyMax();
  // The label's parent is switched, so the badge's frame goes with the text. With 7 keys and a
  // maximum of 5 it reads "+2"; at 5 or below it is hidden.
  if (txt_key_over_count != nullptr) {
    engine::GameObject* badge = txt_key_over_count->gameObject()->parent();
    if (badge == nullptr) badge = txt_key_over_count->gameObject();
    badge->SetActive(keys > max);
    if (keys > max) {
      txt_key_over_count->set_text(fmt::format("+{0}", keys - max));
      // Newly copied icons are appended to the row, so the badge is moved behind them again.
      badge->transform().SetAsLastSibling();
    }
  }
  SetupCardPackPiece();
}

// Grows the row up to the index asked for: with two icons built, asking for index 4 makes icons 2,
// 3 and 4. Without a template nothing is made and a missing index gives null. KeyItem, by
// contrast, only looks up.
UIWinnerCardPack_KeyItem* UIWinnerCardpack::KeyItemAt(size_t index) {
  while (list_key_item_.size() <= index && item_key_source != nullptr) {
    engine::Transform* parent = tr_key_root != nullptr ? tr_key_root : item_key_source->transform().parent();
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*item_key_source->gameObject(), parent != nullptr ? parent->gameObject() : nullptr);
    auto* item = copy->GetComponent<UIWinnerCardPack_KeyItem>();
    // The copy's own parts, not the template's.
    item->icon_key = engine::OwnPart(item->icon_key, *copy);
    item->txt_reduce_time = engine::OwnPart(item->txt_reduce_time, *copy);
    // An animator on the copy's root is preferred; otherwise the copy's counterpart of the
    // template's animator is searched for.
    if (auto* own = copy->GetComponent<engine::Animator>()) {
      item->ani_key = own;
    } else {
      item->ani_key = engine::OwnPart(item->ani_key, *copy);
    }
    // Matched by object name within the copy, so the effect's name must be unique in the
    // template's tree.
    item->tr_get_effect = item->tr_get_effect != nullptr ? engine::FindInTree(*copy, item->tr_get_effect->name()) : nullptr;
    item->clr_progress_key = clr_progress_key;
    list_key_item_.push_back(item);
  }
  return index < list_key_item_.size() ? list_key_item_[index] : nullptr;
}

UIWinnerCardPack_KeyItem* UIWinnerCardpack::KeyItem(int index) const {
  return index >= 0 && static_cast<size_t>(index) < list_key_item_.size() ? list_key_item_[static_cast<size_t>(index)]
                                                                          : nullptr;
}

// Keeps one icon per key of the maximum, not per key held. Surplus icons are hidden rather than
// destroyed, so a maximum that rises again reuses them.
void UIWinnerCardpack::RefreshKeyItem() {
  const int32_t max = Game() != nullptr ? Game()->iUnpackKeyMax() : 0;
  for (int32_t i = 0; i < max; ++i) {
    UIWinnerCardPack_KeyItem* item = KeyItemAt(static_cast<size_t>(i));
    // Null means there is no template, so later indices would fail as well.
    if (item == nullptr) break;
    // This class does not turn an icon back on anywhere; showing it is left to the icon's own
    // code.
    item->gameObject()->SetActive(false);
    item->Setup(i);
  }
  // A negative maximum must become 0 before the cast. As a size_t it would be huge, the loop would
  // not run and old icons would stay visible.
  for (size_t i = static_cast<size_t>(std::max(max, 0)); i < list_key_item_.size(); ++i) {
    list_key_item_[i]->gameObject()->SetActive(false);
  }
  if (hlg_key_root != nullptr) {
    // The spacing gets tighter as the row grows: -40 / 8 is -5, so 5 keys give -25 and 8 give -40.
    // The division is on integers, so a min_spacing that is not a multiple of 8 loses its
    // remainder.
    hlg_key_root->spacing = static_cast<float>((min_spacing / 8) * max);
    if (auto* rect = hlg_key_root->gameObject()->GetComponent<engine::RectTransform>()) {
      // Places the icons at once instead of at the next layout pass.
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
}

void UIWinnerCardpack::SetupCardPackPiece() {
  using namespace GameConst::ConfigKey;
  const auto& coin = UserDataManager::instance().coin();
  const int points = coin != nullptr ? static_cast<int>(coin->card_pack_point) : 0;
  const int max = Config(reward_card_pack_point_max);
  SetText(txt_piece_count, fmt::format("{0}/{1}", points, max));
  // 30 points of 120 fill a quarter. A maximum of 0 would divide by zero, so it shows an empty
  // gauge.
  if (guage_front != nullptr) guage_front->set_fillAmount(max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0.0f);
  SetText(txt_rank_piece_reward, StringManager::FormatUIString("WIN_REWARD_DESC_1", {std::to_string(Config(reward_card_pack_point_win_ranked))}));
  SetText(txt_casual_piece_reward, StringManager::FormatUIString("WIN_REWARD_DESC_2", {std::to_string(Config(reward_card_pack_point_win_casual))}));
  SetText(txt_lose_piece_reward, StringManager::FindUIString("WIN_REWARD_DESC_3"));
  SetText(txt_info_desc, StringManager::FindUIString("WIN_REWARD_DESC_4"));
}

// ---- the refill timer and its price ----

void UIWinnerCardpack::RefreshNextChargeTime() {
  // SetUpdateLock(true) freezes the timer, the price and the charging icon together; RefreshInfo
  // is not held back by it.
  if (update_lock) return;
  const auto& reward = UserDataManager::instance().match_reward();
  const int64_t remain = reward != nullptr ? Seconds(reward->RemainChargeTime()) : 0;
  if (txt_next_charge_time != nullptr) {
    txt_next_charge_time->gameObject()->SetActive(remain > 0);
    if (remain > 0) txt_next_charge_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(remain)));
  }
  SetText(txt_charge_ruby_count, std::to_string(GetKeyRefillCost()));
  const int64_t keys = Keys();
  if (keys < KeyMax()) {
    if (UIWinnerCardPack_KeyItem* charging = KeyItem(static_cast<int>(keys))) {
      // The ratio is the part still to wait, so 0.25 remaining fills the icon to 0.75. Without
      // reward data the ratio counts as 1 and the icon is empty.
      charging->SetKeyFillAmount(1.0f - (reward != nullptr ? reward->RemainChargeTimeRatio() : 1.0f));
    }
  }
}

// Prices the share of the interval still to wait. With 45 minutes left of 180 the ratio is 0.25;
// if the skill adds 20 minutes, the same wait is 45 / 200 = 0.225. No reward data gives 0, and an
// interval of 0 or less counts as a full wait.
int32_t UIWinnerCardpack::GetKeyRefillCost() const {
  const auto& reward = UserDataManager::instance().match_reward();
  const double minutes = reward != nullptr ? static_cast<double>(Seconds(reward->RemainChargeTime())) / 60.0 : 0.0;
  const int interval =
      key_refill_max + static_cast<int>(SkillManager_Client::instance().getCurrentSkillLevel_OriValue(kRefillSkill, true));
  const double ratio = interval > 0 ? minutes / interval : 1.0;
  return RefTime2Cash::CalcCost(ratio);
}

// The refill group and the "full" notice take turns. The timer label is also switched by
// RefreshNextChargeTime, so whichever runs last decides, and in Show that is this method.
void UIWinnerCardpack::ShowBuyKeyInfo(bool below_max) {
  SetShown(tr_charge_key_info, below_max);
  SetShown(txt_next_charge_time != nullptr ? txt_next_charge_time->gameObject() : nullptr, below_max);
  SetShown(tr_charge_max, !below_max);
}

void UIWinnerCardpack::RefreshTimeUnpackKey(int prev_key_index, int after_key_index) {
  (void)prev_key_index;
  // The second argument works as a key count: 3 plays icon 2. With a maximum of 5, a count of 6
  // gives index 5 and nothing plays.
  if (after_key_index - 1 < KeyMax()) {
    if (UIWinnerCardPack_KeyItem* item = KeyItem(after_key_index - 1)) item->ProductAddKey("get_key");
  }
}

// ---- the key buff ----

void UIWinnerCardpack::CheckUnpackKeyBuff() {
  key_infinity_buff = UserBuffManager_Client::instance().GetActiveInfo(kKeyBuff);
  if (key_infinity_buff == nullptr || !key_infinity_buff->is_active) {
    SetShown(tr_event, false);
    // 0 means no countdown is running, and Update tests for it before comparing times.
    next_update_event_buff = 0;
    return;
  }
  SetShown(tr_event, true);
  RefreshBuffTime();
}

// A window run out hides the banner, moves the buff to its next window and
// redraws the slots, which then ask for keys again.
void UIWinnerCardpack::RefreshBuffTime() {
  if (key_infinity_buff == nullptr) return;
  const Util::Ticks left = key_infinity_buff->current_remain_end_time();
  // Compares ticks and not whole seconds, so the window ends as soon as the time goes negative.
  // Exactly zero still counts as running.
  if (left < Util::Ticks::zero()) {
    SetShown(tr_event, false);
    next_update_event_buff = 0;
    key_infinity_buff->RefreshCurrentIndex();
    RefreshInfo();
    return;
  }
  SetText(txt_remain_event_time, StringManager::MakeTimeSpanString2(StringManager::Duration::FromSeconds(Seconds(left))));
  // Redraws about once a second instead of on each frame; Update waits for this time.
  next_update_event_buff = Now() + 1.0f;
}

// ---- tooltips and buttons ----

void UIWinnerCardpack::OnBtnTouchCardpack(UIMatchReward_Item& item) {
  // An earlier lift may have left this true, and Update would then close the tooltip in the same
  // frame that opened it.
  touch_check = false;
  UICardPackInfo* info = UICardPackInfo::instance();
  // The icon also serves as the tooltip's identity. Tapping the slot it points at closes it, while
  // tapping another filled slot moves it there.
  engine::Transform* icon = item.icon_reward != nullptr ? &item.icon_reward->transform() : &item.transform();
  if (info != nullptr && info->gameObject()->activeSelf() && info->target() == icon) {
    info->OnClose();
  } else if (info != nullptr && item.user_match_reward() != nullptr && item.user_match_reward()->reward_ref_id != 0) {
    info->SetUp(item.user_match_reward()->reward_ref_id, item.user_match_reward()->league_ref_id, icon, false, -1);
  }
  SetShown(tr_piece_tooltip, false);
}

void UIWinnerCardpack::OnBtnPieceTooltip() {
  touch_check = false;
  if (tr_piece_tooltip != nullptr) tr_piece_tooltip->SetActive(!tr_piece_tooltip->activeSelf());
  if (UICardPackInfo* info = UICardPackInfo::instance(); info != nullptr && info->gameObject()->activeSelf()) info->OnClose();
}

void UIWinnerCardpack::Update() {
  if (next_update_event_buff != 0 && Now() >= next_update_event_buff) RefreshBuffTime();
  // While the pack reveal is up, a lift neither closes a tooltip nor arms the check.
  if (Shown(UIOpenCardPack::instance()) || !TouchEnded()) return;
  // The touch that opened a tooltip only arms the check; the next one closes.
  // Buttons here answer a touch when it lifts, so the check runs then too.
  if (touch_check) {
    // The pack tooltip stays while the levels view reports itself shown; the point tooltip below
    // is closed regardless.
    if (!CardPackHooks::Ask(CardPackHooks::Get().card_pack_levels_shown)) {
      if (UICardPackInfo* info = UICardPackInfo::instance(); info != nullptr && info->gameObject()->activeSelf()) info->OnClose();
    }
    if (tr_tooltip_btn != nullptr && tr_tooltip_btn->activeSelf()) SetShown(tr_piece_tooltip, false);
  }
  touch_check = true;
}

void UIWinnerCardpack::OnBtnCardpack() { CardPackHooks::Run(CardPackHooks::Get().card_pack_levels_show); }

void UIWinnerCardpack::OnBtnClose() {
  if (UIScreenLock::IsShown()) return;
  TurnOnManager::Show_UI();
  PlayUISound(Const::UISound_Default_Touch03);
  // A lock left on would make the next Show skip the timer and the price.
  update_lock = false;
  Hide();
}

void UIWinnerCardpack::OnBtnBackButton() {
  // Going back is also refused while the tutorial hook answers yes, a test the close button does
  // not make.
  if (UIScreenLock::IsShown() || CardPackHooks::Ask(CardPackHooks::Get().tutorial_remains)) return;
  TurnOnManager::Show_UI();
  Hide();
}
