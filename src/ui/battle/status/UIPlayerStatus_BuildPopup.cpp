/*
 * Mirrors the local player's mana and population as plain text, with no counting or animation.
 * PrepareBattle binds the player, and Update compares two change counters, one for the mana and
 * one for the population, so a change in one doesn't redraw the other. Until PrepareBattle finds a
 * player, Update does nothing.
 */
#include "ui/battle/status/UIPlayerStatus_BuildPopup.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "ui/framework/widgets/WidgetSamples.h"

void UIPlayerStatus_BuildPopup::PrepareBattle() {
  const MatchManager* match = MatchManager::instance();
  player_ = match != nullptr ? match->player() : nullptr;
  // Makes the next Update draw both values, even if the new match's player is the same object.
  brain_revision_ = population_revision_ = -1;
}

void UIPlayerStatus_BuildPopup::Update() {
  if (player_ == nullptr) return;
  if (player_->revision() != brain_revision_) {
    brain_revision_ = player_->revision();
    if (txt_mana != nullptr) txt_mana->set_text(std::to_string(static_cast<int32_t>(player_->mana())));
    if (txt_boost != nullptr) txt_boost->SetActive(false);
  }
  // Checked after the mana, which therefore stays current even while the player has no deck.
  const MatchCardDeck* deck = player_->card_deck();
  if (deck == nullptr || deck->revision() == population_revision_) return;
  population_revision_ = deck->revision();
  const std::string count = NumberFormat::Format(static_cast<float>(deck->population()), "0.#");
  const std::string limit = NumberFormat::Format(static_cast<float>(deck->population_max()), "0.#");
  if (txt_population != nullptr) {
    // Only the count is tinted and set to size 20; the slash and the limit keep the label's own
    // font of 26. A population of 12 under a limit of 50 reads 12/50.
    txt_population->set_text("<color=#D8DC5FFF><size=20>" + count + "</size></color>/" + limit);
  }
  // Also holds when the population stands above the limit, and goes off again once it drops below.
  if (txt_population_max != nullptr) txt_population_max->SetActive(deck->population() >= deck->population_max());
}

UIPlayerStatus_BuildPopup* UIPlayerStatus_BuildPopup::Build(engine::GameObject& board) {
  engine::GameObject* root = WidgetSamples::Panel("BuildPopupStatus", &board, {-320, -595}, {240, 80},
                                                  {0.1f, 0.1f, 0.15f, 0.85f})
                                 ->gameObject();
  auto* popup = root->AddComponent<UIPlayerStatus_BuildPopup>();
  popup->txt_mana = WidgetSamples::Label("Mana", root, {-60, 0}, {100, 60}, 36, "0");
  popup->txt_mana->set_color({0.55f, 0.8f, 1.0f, 1.0f});
  popup->txt_boost = WidgetSamples::Label("Boost", root, {-60, 34}, {100, 24}, 16, "")->gameObject();
  popup->txt_boost->SetActive(false);
  popup->txt_population = WidgetSamples::Label("Population", root, {50, 0}, {120, 60}, 26, "");
  popup->txt_population_max = WidgetSamples::Label("MaxMarker", root, {50, 30}, {70, 20}, 14, "MAX")->gameObject();
  popup->txt_population_max->GetComponent<engine::Text>()->set_color({1.0f, 0.4f, 0.3f, 1.0f});
  // Stays hidden until Update has compared a real population with its limit.
  popup->txt_population_max->SetActive(false);
  return popup;
}
