// The selection frame of the unlock board: the selected card's name, price
// and unlock time, and whether the player's mana covers the price.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/brain/MatchBrain.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/boards/UIUnlockBoard.h"

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

std::string CardName(const UnlockEntry& entry) {
  if (entry.is_random()) return StringManager::FindString(3, entry.row->tier);
  return StringManager::GetName(entry.item.ref_id);
}

}  // namespace

void UIUnlockBoard::SelectFrame::Open(const UnlockEntry& entry, const MatchBrain* player) {
  if (root == nullptr) return;
  txt_unit_name->set_text(CardName(entry));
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

void UIUnlockBoard::OpenFrame(CardItem& item) { select_frame.Open(*item.entry, player_); }

void UIUnlockBoard::RefreshAvailable() {
  if (cur_selected_ != nullptr) select_frame.RefreshAvailable(*cur_selected_->entry, player_);
}
