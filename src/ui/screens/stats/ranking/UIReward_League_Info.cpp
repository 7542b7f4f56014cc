/*
 * Fills a tooltip with the rewards a league gives, one row for each kind of reward. InitUserData
 * indexes the growth views from the reference data and has to run before Show, which finds a row's
 * view by the row's kind and the league id. Fill then sends the row to the writer for its kind,
 * and the row is moved to its place in the list. The attendance icon does not depend on the
 * league, so it is looked up once and kept until the next InitUserData.
 */
#include "ui/screens/stats/ranking/UIReward_League_Info.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/league/RefLeagueGrowthView.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr int32_t kAttendanceRewardId = 1;

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

// Hides the parts that only some kinds use; show_gold and Set_CardCount turn on what they need.
void Reward_League_desc::Init() {
  SetShown(icon_gold, false);
  for (engine::Image* icon : icon_card) SetShown(icon, false);
  for (engine::Text* count : txt_card_count) SetShown(count, false);
}

void UIReward_League_Info::InitSingleton() {
  UISingleton<UIReward_League_Info>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIReward_League_Info::InitUserData() {
  // The map holds bare pointers to rows owned by the table, so it is emptied before the refill and
  // must be rebuilt whenever the table is replaced.
  Dic_RefGrowthView.clear();
  if (const auto* table = RefDataManager::FindRefDataDic<RefLeagueGrowthView>()) {
    for (const auto& [key, row] : *table) {
      if (const auto* view = dynamic_cast<const RefLeagueGrowthView*>(row.get())) Dic_RefGrowthView[key] = view;
    }
  }
  // Without growth views the tooltip has nothing to show and stays shut.
  desc_count = static_cast<int>(Dic_RefGrowthView.size());
  for (Reward_League_desc* row : reward_descs) {
    if (row != nullptr) row->Init();
  }
  // Makes the next Show look up the attendance icon again, as the reference data may have changed.
  _set_icon = false;
  gameObject()->SetActive(false);
}

void UIReward_League_Info::Hide() {
  // A tap that opens the tooltip may also count as a tap elsewhere: the
  // opening is not undone while it runs.
  if (popup_animation != nullptr && popup_animation->IsOpen()) return;
  UIBase::Hide();
}

void UIReward_League_Info::Show(int32_t league_id) {
  if (desc_count < 1) return;
  UIBase::Show();
  for (Reward_League_desc* row : reward_descs) {
    if (row == nullptr) continue;
    const auto view = Dic_RefGrowthView.find(RefLeagueGrowthView::makeKey(row->viewtype, league_id));
    // A kind the league has no view for is not shown at all: leaving the
    // row with what another league wrote would tell a wrong reward.
    const bool known = view != Dic_RefGrowthView.end();
    // Set both ways, so a row hidden for one league comes back for the next league that has a
    // view.
    SetShown(row->gameObject(), known);
    if (!known) continue;
    Fill(*row, *view->second);
    // view_sequence counts from 1 and sibling places from 0: 3 becomes place 2, while 0 and 1 both
    // become the first place.
    row->transform().SetSiblingIndex(std::max(view->second->view_sequence - 1, 0));
  }
  SetAttendanceRewardIcon();
}

// The row's own viewtype decides which params of the view are read and which texts are written. An
// unknown kind is only logged, and the row keeps its earlier content.
void UIReward_League_Info::Fill(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  switch (row.viewtype) {
    case match_reward_cardpack:
    case quest_complete_reward:
    case ad_gacha_reward:
      show_growth_rate(row, view);
      break;
    case match_reward_gold:
      show_gold(row, view);
      break;
    case attendance_sequence:
      show_attendance_sequence(row, view);
      break;
    case guild_cardsupport_request:
      Set_CardCount(row, view);
      break;
    case guild_cardsupport_response:
      show_cardsupport_response(row, view);
      break;
    default:
      engine::LogError("viewtype error");
      break;
  }
}

void UIReward_League_Info::show_growth_rate(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  // param1 is a fraction and the cast drops decimals: 0.25 gives 25, while 0.005 gives 0 and so
  // the basic text instead of a rate.
  const int rate = static_cast<int>(view.param1 * 100.0f);
  SetText(row.txt_growth_rate,
          rate < 1 ? StringManager::FindUIString("LEAGUE_PROMOTE_BASIC")
                   : StringManager::Format(StringManager::FindUIString("LEAGUE_PROMOTE_DATA"), {std::to_string(rate)}));
}

void UIReward_League_Info::show_gold(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  SetText(row.txt_growth_rate, NumberFormat::Format(view.param2, "#"));
  SetShown(row.icon_gold, true);
}

// Shows a range from two params: 5 and 10 become "5~10".
void UIReward_League_Info::show_attendance_sequence(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  SetText(row.txt_ruby_count,
          StringManager::Format("{0}~{1}", {NumberFormat::General(view.param2), NumberFormat::General(view.param3)}));
}

void UIReward_League_Info::Set_CardCount(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  const float counts[Reward_League_desc::kCardSlots] = {view.param2, view.param3, view.param4, view.param5};
  // The number of count texts, at most kCardSlots, sets how many slots are filled. icon_card and
  // tr_base are read with the same index, so they must reach as far.
  const size_t slots = std::min<size_t>(row.txt_card_count.size(), Reward_League_desc::kCardSlots);
  for (size_t i = 0; i < slots; ++i) {
    // A count of 0 or less hides the slot's base. With counts 10, 2, 0 and 0, the first two slots
    // read x10 and x2 and the last two bases are hidden.
    if (counts[i] <= 0.0f) {
      SetShown(row.tr_base[i], false);
      continue;
    }
    SetShown(row.txt_card_count[i], true);
    SetShown(row.icon_card[i], true);
    SetShown(row.tr_base[i], true);
    SetText(row.txt_card_count[i], "x" + NumberFormat::Format(counts[i], "#"));
  }
}

// Card counts are written as for a request; param7 adds the maximum, if the row has a text for it.
void UIReward_League_Info::show_cardsupport_response(Reward_League_desc& row, const RefLeagueGrowthView& view) {
  Set_CardCount(row, view);
  if (row.txt_desc_max != nullptr) {
    SetText(row.txt_desc_max, StringManager::Format(StringManager::FindUIString("LEGAUE_PROMOTE_DESC_MAX"),
                                                    {NumberFormat::General(view.param7)}));
  }
}

void UIReward_League_Info::SetAttendanceRewardIcon() {
  if (_set_icon) return;
  const auto* table = RefDataManager::FindRefDataDic<RefAttendanceRewards>();
  // Returns without setting _set_icon, so the next Show tries again; the same happens when no row
  // has the wanted id.
  if (table == nullptr) return;
  for (const auto& [key, row] : *table) {
    const auto* reward = dynamic_cast<const RefAttendanceRewards*>(row.get());
    if (reward == nullptr || reward->id != kAttendanceRewardId) continue;
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon(reward->reward_type, false) : nullptr;
    if (img_attendance_reward != nullptr) img_attendance_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
    // Set once the reward row is found, even if it had no sprite; the image then has an empty name
    // and is not looked up again.
    _set_icon = true;
    return;
  }
}

// Copies the target's position to tr_base alone; without a target or a base the tooltip stays
// where it was.
void UIReward_League_Info::SnapTooltip(const engine::RectTransform* target) {
  if (target == nullptr || tr_base == nullptr) return;
  tr_base->SetPosition(target->transform().position());
}
