#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"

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
}  // namespace

void UIReplay_PlayerDeck_Status::Setup(const MatchBrain* brain) {
  brain_revision_ = -1;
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

void UIReplay_PlayerDeck_Status::RefreshBrain() {
  const int32_t mana = static_cast<int32_t>(player_->mana());
  if (nc_mana_ != nullptr) {
    nc_mana_->StartCount(mana_, static_cast<int64_t>(mana), "{0}", "N0", nullptr);
  } else if (txt_mana != nullptr) {
    txt_mana->set_text(std::to_string(mana));
  }
  mana_ = mana;
  if (txt_boost != nullptr) txt_boost->gameObject()->SetActive(false);
  if (txt_tier != nullptr) txt_tier->set_text("Tier " + std::to_string(player_->tier()));
  brain_revision_ = player_->revision();
}

void UIReplay_PlayerDeck_Status::RefreshDeck() {
  if (txt_population_max != nullptr) txt_population_max->gameObject()->SetActive(false);
  const MatchManager* match = MatchManager::instance();
  const bool challenge = match != nullptr && match->match_type() == kChallengeMatch;
  const std::string population = card_deck_->population().ToString(kPopulationFormat);
  const std::string max = card_deck_->population_max().ToString(kPopulationFormat);
  if (txt_population != nullptr) txt_population->set_text(ReplayTexts::Population(population, max, challenge));
  if (!challenge && txt_population_max != nullptr && card_deck_->population() >= card_deck_->population_max()) {
    txt_population_max->gameObject()->SetActive(true);
  }
  population_revision_ = card_deck_->revision();
}
