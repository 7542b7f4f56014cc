// The selection frame of the unlock board: the selected card's name, price
// and unlock time, and whether the player's mana covers the price.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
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

void UIUnlockBoard::OpenFrame(CardItem& item) {
  SelectFrame& f = select_frame;
  if (f.root == nullptr) return;
  const UnlockEntry& entry = *item.entry;
  f.txt_unit_name->set_text(CardName(entry));
  f.txt_unlock_cost->set_text(std::to_string(entry.row->unlock_cost));
  f.txt_unlock_time->set_text(std::to_string(static_cast<int32_t>(entry.row->unlock_time)) + "<size=16>s</size>");
  // Just after the row that holds the item.
  f.root->SetActive(true);
  f.revision = player_ != nullptr ? player_->revision() : -1;
  RefreshAvailable();
}

void UIUnlockBoard::RefreshAvailable() {
  SelectFrame& f = select_frame;
  if (cur_selected_ == nullptr || player_ == nullptr) return;
  const bool affordable = f.gauge.Refresh(player_->mana(), cur_selected_->entry->row->unlock_cost);
  f.txt_unlock_cost->set_color(affordable ? kWhite : kRed);
  f.text_btn_unlock->set_color(affordable ? kWhite : kRed);
  f.btn_unlock->set_interactable(true);
}
