/*
 * Shows one reward row and lets the player ask for it. Setup stores the row, fills in icon, amount
 * and time, then works out the state from the player's challenge data. That state drives
 * everything else: which marks show, which animation trigger is sent and whether a tap reaches the
 * callback. It is a stored copy, so RefreshState or Setup must run after the challenge data
 * changes.
 */
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

constexpr int32_t kCardPack = 91;

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

// Passes each part pointer through PartLink together with this object, so that the fields refer to
// the item's own parts.
void UIGauge_RewardItem::Awake() {
  engine::GameObject& self = *gameObject();
  tr_check = PartLink::OwnObject(tr_check, self);
  tr_complete_effect = PartLink::OwnObject(tr_complete_effect, self);
  for (engine::Image** i : {&img_grid_line, &img_base, &img_t, &icon_reward}) *i = PartLink::Own(*i, self);
  txt_line_value = PartLink::Own(txt_line_value, self);
  txt_reward_amount = PartLink::Own(txt_reward_amount, self);
  animator_reward = PartLink::Own(animator_reward, self);
}

void UIGauge_RewardItem::OnEnable() { SetAniTrigger(false); }

std::string UIGauge_RewardItem::LineValue(int32_t threshold) {
  // Thresholds count 600 to the hour and 10 to the minute. For 1290, hours are 1290 / 600 = 2 and
  // minutes 129 - 120 = 9, written "2:9" with no leading zero. A remainder below 10 is dropped.
  const int32_t hours = threshold / 600;
  const int32_t minutes = threshold / 10 - hours * 60;
  return minutes != 0 ? std::to_string(hours) + ":" + std::to_string(minutes) : std::to_string(hours);
}

int32_t UIGauge_RewardItem::RewardState(const RefChallengeModeAccTimeReward& row) {
  UserDataManager& data = UserDataManager::instance();
  ChallengeModeDataManager& challenge = data.challenge_mode_data_manager();
  const auto& mode = challenge.ChallengeModeData();
  // Without season data the play time counts as 0, so only a row with threshold 0 can be reached.
  const int32_t played = mode != nullptr ? mode->cur_season_acc_play_time : 0;
  // Tested before the claims, so a row above the current play time is locked whatever the claim
  // list holds.
  if (played < row.season_acc_play_time) return kLocked;
  for (const auto& [slot, claimed] : challenge.dic_acc_time_reward()) {
    // A claim is matched by its threshold, not by its slot, so the order of the claim list does
    // not matter.
    if (claimed != nullptr && claimed->season_acc_play_time == row.season_acc_play_time) return kClaimed;
  }
  return kReady;
}

void UIGauge_RewardItem::Setup(const RefChallengeModeAccTimeReward* row, RewardCallback callback) {
  // A null row leaves the item showing what it had.
  if (row == nullptr) return;
  _reward_callback = std::move(callback);
  _row = row;
  SetupReward(row->reward_type_0, row->reward_ref_id_0, row->reward_amount_0, row->reward_amount_view_option_0 == 0);
  if (txt_line_value != nullptr) txt_line_value->set_text(LineValue(row->season_acc_play_time));
  RefreshState();
  // Comes last because enabling the object runs OnEnable, which picks its trigger from the state
  // just set.
  gameObject()->SetActive(true);
}

void UIGauge_RewardItem::SetupReward(int32_t reward_type, int32_t reward_ref_id, int32_t amount, bool show_amount) {
  if (icon_reward != nullptr) {
    if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
      const auto sprite = icons->GetPaymentIcon_RefID(reward_type, reward_ref_id);
      icon_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
    }
    auto* rect = icon_reward->gameObject()->GetComponent<engine::RectTransform>();
    // Card packs get a larger icon set lower: 50 by 50 at height 1.9, against 33 by 33 at 7.3 for
    // other rewards. Both size and height are set each time, because a reused item may have shown
    // the other kind.
    const bool pack = reward_type == kCardPack;
    icon_reward->transform().SetLocalPosition({-0.08f, pack ? 1.9f : 7.3f, 0.0f});
    if (rect != nullptr) rect->SetSize(pack ? Vector2f{50, 50} : Vector2f{33, 33});
  }
  if (txt_reward_amount != nullptr) {
    txt_reward_amount->gameObject()->SetActive(show_amount);
    if (show_amount) txt_reward_amount->set_text(NumberFormat::Format(static_cast<double>(amount), "N0"));
  }
}

void UIGauge_RewardItem::RefreshState() {
  if (_row == nullptr) return;
  _reward_state = RewardState(*_row);
  SetupActive(_reward_state);
}

void UIGauge_RewardItem::SetupActive(int32_t state) {
  // The check relies on kReady being the lowest state and kClaimed the highest. A value outside
  // them, such as the initial -1, leaves both marks as they are; kLocked hides both.
  if (state < kReady || state > kClaimed) return;
  Show(tr_check, state == kClaimed);
  Show(tr_complete_effect, state == kReady);
}

void UIGauge_RewardItem::SetAniTrigger(bool claim_finished) {
  // State -1 means no row has been set up yet, so an item enabled before Setup sends no trigger.
  if (animator_reward == nullptr || _reward_state == -1) return;
  const char* trigger = nullptr;
  if (_reward_state == kClaimed) {
    trigger = claim_finished ? "get_reward" : "default";
  } else if (_reward_state == kLocked) {
    trigger = "default";
  } else if (_new_product) {
    trigger = "new_enable";
    _new_product = false;
  } else {
    trigger = "get_idle";
  }
  animator_reward->SetTrigger(engine::NameHash(trigger));
}

void UIGauge_RewardItem::OnBtnGetReward() {
  // Only a ready reward passes the tap on. The state is not changed here: it turns to claimed when
  // the item is refreshed after the claim is in the challenge data.
  if (_reward_state != kReady || !_reward_callback) return;
  _reward_callback(this);
}
