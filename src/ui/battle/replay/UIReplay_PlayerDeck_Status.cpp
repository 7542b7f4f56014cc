#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"

#include <string>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "ui/framework/widgets/count/NumberCount.h"

namespace {
constexpr int32_t kChallengeMatch = 8;
constexpr const char* kPopulationFormat = "0.#";

// A population as "0.#" writes it. The general formatter is slow and a
// match's populations take few values (its cards' sizes summed, up to the
// limits), so each value's text is kept once written (shared by the
// panels; the same value gives the same text wherever it is shown). The
// store is emptied should it ever grow past its bound.
const std::string& PopulationText(IntFloat value) {
  static std::unordered_map<int64_t, std::string> kept;
  constexpr size_t kBound = 512;
  auto found = kept.find(value.value);
  if (found != kept.end()) return found->second;
  if (kept.size() >= kBound) kept.clear();
  return kept.emplace(value.value, value.ToString(kPopulationFormat)).first->second;
}
}  // namespace

void UIReplay_PlayerDeck_Status::Setup(const MatchBrain* brain) {
  brain_revision_ = -1;
  population_shown_ = false;
  population_revision_ = -1;
  player_ = brain;
  card_deck_ = brain != nullptr ? brain->card_deck() : nullptr;
  nc_mana_ = txt_mana != nullptr ? txt_mana->gameObject()->GetComponent<NumberCount>() : nullptr;
}

void UIReplay_PlayerDeck_Status::Update() {
  if (!driven_by_panel_) Follow();
}

void UIReplay_PlayerDeck_Status::DriveFromPanel() {
  driven_by_panel_ = true;
  SetUpdateIdle(true);
}

void UIReplay_PlayerDeck_Status::Follow() {
  if (player_ == nullptr) return;
  if (player_->revision() != brain_revision_) RefreshBrain();
  if (card_deck_ != nullptr && card_deck_->revision() != population_revision_) RefreshDeck();
}

// The member moves every frame (its mana grows in fractions); the count
// restarts only when the whole mana shown changes, and the tier is written
// only when it changes, so a running count plays to its end.
void UIReplay_PlayerDeck_Status::RefreshBrain() {
  const bool first = brain_revision_ == -1;
  const int32_t mana = static_cast<int32_t>(player_->mana());
  if (first || mana != mana_) {
    if (nc_mana_ != nullptr) {
      nc_mana_->StartCount(mana_, static_cast<int64_t>(mana), "{0}", "N0", nullptr);
    } else if (txt_mana != nullptr) {
      txt_mana->set_text(std::to_string(mana));
    }
    mana_ = mana;
  }
  if (first && txt_boost != nullptr) txt_boost->gameObject()->SetActive(false);
  const int32_t tier = player_->tier();
  if ((first || tier != tier_) && txt_tier != nullptr) txt_tier->set_text("Tier " + std::to_string(tier));
  tier_ = tier;
  brain_revision_ = player_->revision();
}

void UIReplay_PlayerDeck_Status::RefreshDeck() {
  population_revision_ = card_deck_->revision();
  // The deck moves more often than its population: written only on a change.
  const bool first = !population_shown_;
  if (!first && card_deck_->population() == shown_population_ && card_deck_->population_max() == shown_population_max_) {
    return;
  }
  population_shown_ = true;
  shown_population_ = card_deck_->population();
  shown_population_max_ = card_deck_->population_max();
  const MatchManager* match = MatchManager::instance();
  const bool challenge = match != nullptr && match->match_type() == kChallengeMatch;
  if (txt_population != nullptr) {
    // Each text is looked up before the other can empty the store.
    const std::string population = PopulationText(card_deck_->population());
    ReplayTexts::ComposePopulation(population_text_, population, PopulationText(card_deck_->population_max()),
                                   challenge);
    txt_population->assign_text(population_text_);
  }
  // Hidden, then shown when full: set once to where it ends.
  if (txt_population_max != nullptr) {
    txt_population_max->gameObject()->SetActive(!challenge && card_deck_->population() >= card_deck_->population_max());
  }
}
