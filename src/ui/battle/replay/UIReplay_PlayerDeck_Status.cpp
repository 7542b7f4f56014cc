#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"

#include <array>
#include <string>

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
// deck's population goes back and forth between a few values, so the last
// few written are kept (shared by the panels; the same value gives the same
// text wherever it is shown).
const std::string& PopulationText(IntFloat value) {
  struct Entry {
    IntFloat value;
    std::string text;
    bool used = false;
  };
  static std::array<Entry, 16> kept;
  static size_t next = 0;
  for (const Entry& e : kept) {
    if (e.used && e.value == value) return e.text;
  }
  Entry& e = kept[next];
  next = (next + 1) % kept.size();
  e.value = value;
  e.text = value.ToString(kPopulationFormat);
  e.used = true;
  return e.text;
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
  const std::string population = PopulationText(card_deck_->population());
  const std::string& max = PopulationText(card_deck_->population_max());
  if (txt_population != nullptr) txt_population->set_text(ReplayTexts::Population(population, max, challenge));
  // Hidden, then shown when full: set once to where it ends.
  if (txt_population_max != nullptr) {
    txt_population_max->gameObject()->SetActive(!challenge && card_deck_->population() >= card_deck_->population_max());
  }
}
