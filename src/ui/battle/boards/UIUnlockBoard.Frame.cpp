// The selection frame of the unlock board: the selected card's name, price
// and unlock time, and whether the player's mana covers the price.

#include <algorithm>
#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/ui/graphics/Image.h"
#include "match/brain/MatchBrain.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

std::string CardName(const UnlockEntry& entry) {
  if (entry.is_random()) return StringManager::FindString(3, entry.row->tier);
  return StringManager::GetName(entry.item.ref_id);
}

// The card's growth level; the random card's is unknown until drawn.
std::string CardLevel(const UnlockEntry& entry) {
  if (entry.is_random()) return "<i>Lv.?</i>";
  return StringManager::GetActorGrowthLevel(entry.row->rarity, entry.item.level);
}

// Ranked and training matches name the card and its level; elsewhere the
// level line carries the name alone.
void ShowName(UIUnlockBoard::SelectFrame& f, const UnlockEntry& entry) {
  const int32_t type = hand_match::Type();
  const bool named = type == hand_match::kRanked || type == hand_match::kTraining;
  if (f.txt_unit_name != nullptr) {
    f.txt_unit_name->gameObject()->SetActive(named);
    if (named) f.txt_unit_name->set_text(CardName(entry));
  }
  if (f.txt_level != nullptr) {
    f.txt_level->set_text(named ? CardLevel(entry) : StringManager::Format("{0}", {CardName(entry)}));
  }
}

void ShowUnitType(engine::Image* icon, const RefActor& row) {
  if (icon == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const Others_IconsData_Manager::Sprite sprite = icons != nullptr ? icons->GetUnitType(&row) : nullptr;
  if (sprite != nullptr) icon->set_sprite(sprite->name);
  icon->gameObject()->SetActive(true);
}

// The tutorial's first match offers its card without a price to read.
bool ConditionsShown() {
  if (hand_match::Type() != hand_match::kTutorial) return true;
  const MatchManager_Tutorial* tutorial = MatchManager_Tutorial::tutorial_instance();
  return tutorial != nullptr && tutorial->tutorial_step() != 0;
}

}  // namespace

void UIUnlockBoard::SelectFrame::Open(const UnlockEntry& entry, const MatchBrain* player) {
  if (root == nullptr) return;
  ShowName(*this, entry);
  ShowUnitType(img_unit_type, *entry.row);
  if (tr_unlock_conditions != nullptr) tr_unlock_conditions->SetActive(ConditionsShown());
  txt_unlock_cost->set_text(std::to_string(entry.row->unlock_cost));
  txt_unlock_time->set_text(std::to_string(static_cast<int32_t>(entry.row->unlock_time)) + "<size=16>s</size>");
  // Just after the row that holds the item.
  root->SetActive(true);
  revision = player != nullptr ? player->revision() : -1;
  RefreshAvailable(entry, player);
}

void UIUnlockBoard::SelectFrame::RefreshAvailable(const UnlockEntry& entry, const MatchBrain* player) {
  if (root == nullptr || player == nullptr) return;
  const bool affordable = gauge.Refresh(player->mana(), entry.row->unlock_cost);
  txt_unlock_cost->set_color(affordable ? kWhite : kRed);
  text_btn_unlock->set_color(affordable ? kWhite : kRed);
  if (animator_unlock_effect != nullptr) animator_unlock_effect->SetBool(engine::NameHash("enable"), affordable);
  // Pressable short of mana too: the player's rules state then tells why not.
  btn_unlock->set_interactable(true);
}

void UIUnlockBoard::SelectFrame::Step(const UnlockEntry& entry, const MatchBrain* player, float dt) {
  if (root == nullptr || player == nullptr) return;
  if (player->revision() != revision) {
    revision = player->revision();
    RefreshAvailable(entry, player);
  }
  rt_gauge->SetSize({UnlockGauge::kWidth, gauge.Step(dt)});
}

void UIUnlockBoard::OpenFrame(CardItem& item) {
  select_frame.Open(*item.entry, player_);
  // Inside the list, after the row that holds the item, growing open.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (&items_[i] == &item) frame_row_ = static_cast<int32_t>(i) / kPerRow;
  }
  if (frame_fold != nullptr) frame_fold->Expand(true);
  scroll_phase_ = ScrollPhase::Expanding;
  PlaceContent();
}

bool UIUnlockBoard::FrameBelowView() const {
  if (scroll_rect == nullptr || select_frame.root == nullptr) return false;
  const auto* view = scroll_rect->gameObject()->GetComponent<engine::RectTransform>();
  const auto* frame = select_frame.root->GetComponent<engine::RectTransform>();
  if (view == nullptr || frame == nullptr) return false;
  return frame->GetWorldCorners()[0].y < view->GetWorldCorners()[0].y - 0.5f;
}

// While the frame grows: the last row's frame takes the list to its bottom;
// a frame reaching below the view grows at once. Then the list moves up by
// 0.07 a frame until the frame is in view, or the list is at its bottom.
void UIUnlockBoard::StepFrameScroll() {
  if (scroll_phase_ == ScrollPhase::Idle || scroll_rect == nullptr) return;
  if (scroll_phase_ == ScrollPhase::Expanding) {
    if (frame_fold == nullptr || frame_fold->IsCompleteExpand()) {
      scroll_phase_ = ScrollPhase::Lowering;
    } else if (frame_row_ == shown_rows_ - 1) {
      scroll_rect->set_verticalNormalizedPosition(0.0f);
      return;
    } else if (FrameBelowView()) {
      frame_fold->ExpandForce();
      PlaceContent();
      scroll_phase_ = ScrollPhase::Lowering;
      return;
    } else {
      return;
    }
  }
  const float at = scroll_rect->verticalNormalizedPosition();
  // At the bottom the list can move no further: the routine ends there.
  if (!FrameBelowView() || at <= 0.0f) {
    scroll_phase_ = ScrollPhase::Idle;
    return;
  }
  scroll_rect->set_verticalNormalizedPosition(std::max(0.0f, at - 0.07f));
}

void UIUnlockBoard::RefreshAvailable() {
  if (cur_selected_ != nullptr) select_frame.RefreshAvailable(*cur_selected_->entry, player_);
}
