// One card of an unlock board's list: its picture with its tier frame on
// the tab of every tier, its price and population (shown only once it is
// picked), greyed above the player's tier.

#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "refdata/constants/Const.h"
#include "ui/battle/boards/UIUnlockBoard.h"

namespace {

constexpr int32_t kPriceUnknownCard = 408;
constexpr int32_t kArtifact = 6;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

bool FirstTutorialStep() {
  const MatchManager_Tutorial* tutorial = MatchManager_Tutorial::tutorial_instance();
  return tutorial != nullptr && tutorial->tutorial_step() == 0;
}

// The tab the card board shows and its tier frames, which the tower
// board's items follow too.
int32_t CardBoardTab() {
  const UIUnlockBoard* board = UIUnlockBoard::instance();
  return board != nullptr ? board->cur_tab() : -1;
}

const std::string* TierBoard(int32_t tier) {
  const UIUnlockBoard* board = UIUnlockBoard::instance();
  if (board == nullptr || tier < 1 || static_cast<size_t>(tier) > board->tier_boards.size()) return nullptr;
  return &board->tier_boards[static_cast<size_t>(tier - 1)];
}

void ShowTierBoard(engine::Image* frame, int32_t tier) {
  if (frame == nullptr) return;
  const std::string* sprite = CardBoardTab() == 0 ? TierBoard(tier) : nullptr;
  frame->gameObject()->SetActive(sprite != nullptr);
  if (sprite != nullptr) frame->set_sprite(*sprite);
}

}  // namespace

void UIUnlockBoard::CardItem::Setup(const UnlockEntry* shown, int32_t player_tier) {
  entry = shown;
  root->SetActive(shown != nullptr);
  if (shown == nullptr) return;
  tutorial_mode = FirstTutorialStep();
  icon->set_sprite(shown->row->icon);
  ShowTierBoard(tier_board, shown->row->tier);
  txt_cost->set_text(shown->item.ref_id == kPriceUnknownCard ? "?"
                                                             : std::to_string(shown->row->single_training_cost()));
  if (txt_population != nullptr) {
    txt_population->set_text(NumberFormat::Format(static_cast<float>(shown->row->population), "N0"));
  }
  SetActive(population_base, false);
  SetActive(cost_group, false);
  SetActive(selected, false);
  const bool locked = player_tier < shown->row->tier;
  const auto& grey = Const::Material_Grayscale;
  icon->set_materialName(locked ? (grey != nullptr ? grey->shader_name() : "RTS/Grayscale") : std::string());
  button->set_interactable(!locked);
}

void UIUnlockBoard::CardItem::OnSelected() {
  SetActive(selected, true);
  // The random card, an upgrade card and the tutorial's first match show
  // no price or population on the card: the frame tells the price.
  const bool priced = !entry->is_random() && entry->row->type != kArtifact && !tutorial_mode;
  SetActive(population_base, priced && static_cast<float>(entry->row->population) > 0.0f);
  SetActive(cost_group, priced);
}

void UIUnlockBoard::CardItem::OnDeselected() {
  SetActive(selected, false);
  SetActive(population_base, false);
  SetActive(cost_group, false);
}
