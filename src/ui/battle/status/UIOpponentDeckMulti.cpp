/*
 * Lays out three opponent deck views in a row and ties each to one brain of the other team. Build
 * creates the views once; InitBattle gathers the opponents again on each call, then prepares and
 * binds view by view.
 */
#include "ui/battle/status/UIOpponentDeckMulti.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
constexpr int32_t kTeam3v3MatchType = 12;
constexpr float kViewStep = 200.0f;
}  // namespace

UIOpponentDeckMulti* UIOpponentDeckMulti::Build(engine::GameObject& parent, Vector2f at) {
  engine::GameObject* root = WidgetSamples::Rect("OpponentDeckMulti", &parent, at, {600, 130});
  auto* multi = root->AddComponent<UIOpponentDeckMulti>();
  for (int32_t i = 0; i < kViews; ++i) {
    // Centres the row on the root: i = 0, 1, 2 gives x = -200, 0, 200.
    const float x = (static_cast<float>(i) - 1.0f) * kViewStep;
    UIOpponentDeck* view = UIOpponentDeck::Build(*root, {x, 0});
    view->gameObject()->set_name("OpponentDeck" + std::to_string(i));
    // A team deck draws four slots: half size fits three side by side.
    view->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    multi->arr_opponent_deck[static_cast<size_t>(i)] = view;
  }
  return multi;
}

void UIOpponentDeckMulti::InitBattle() {
  // Emptied first, so without a match or a local player no brain of an earlier call remains and
  // each view gets none.
  list_opponents_.clear();
  MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  if (player != nullptr) match->getOpponentBrains(player->team_type(), list_opponents_);
  for (size_t i = 0; i < arr_opponent_deck.size(); ++i) {
    UIOpponentDeck* view = arr_opponent_deck[i];
    if (view == nullptr) continue;
    // Must come before the binding: it hides the grade, which the binding may show again.
    view->PrepareBattle();
    // Those present are bound; a spare view hides (InitBattle of none).
    view->InitBattle(i < list_opponents_.size() ? list_opponents_[i] : nullptr, kTeam3v3MatchType);
  }
}
