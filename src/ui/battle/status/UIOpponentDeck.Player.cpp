// The deck view's player parts: the mana (once a second), the operator
// grade from the server's grade row, and the hero's edge frame.

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/brain/MatchBrain.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {
constexpr float kManaRefreshSeconds = 1.0f;
}  // namespace

void UIOpponentDeck::PrepareBattle() {
  if (tr_grade_root != nullptr) tr_grade_root->SetActive(false);
}

void UIOpponentDeck::RefreshMana() {
  next_refresh_mana_ = Now() + kManaRefreshSeconds;
  if (txt_mana == nullptr || brain_ == nullptr) return;
  // Formatted only when the shown number changes: idle frames allocate nothing.
  const auto shown = static_cast<int64_t>(std::lround(brain_->mana()));
  if (shown == mana_shown_) return;
  mana_shown_ = shown;
  txt_mana->set_text(NumberFormat::Format(brain_->mana(), "N0"));
}

void UIOpponentDeck::SetupUserGrade() {
  if (tr_grade_root == nullptr) return;
  const int32_t grade = brain_ != nullptr ? brain_->user_data().user_grade : 0;
  const RefGMAccount* row = grade != 0 ? RefRows::Probe<RefGMAccount>(grade) : nullptr;
  tr_grade_root->SetActive(row != nullptr);
  if (row == nullptr) return;
  if (txt_user_grade != nullptr) txt_user_grade->set_text(StringManager::FindUIString(row->grade_name));
  if (icon_user_grade != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const Others_IconsData_Manager::Sprite sprite = icons != nullptr ? icons->GetSNSIcon(row->grade_icon) : nullptr;
    icon_user_grade->set_sprite(sprite != nullptr ? sprite->name : row->grade_icon);
  }
}

// The level the match start gave the opponent's edge: the random face's
// while the hero is hidden.
void UIOpponentDeck::SetupEdge() {
  if (ui_hero_edge == nullptr) return;
  const bool random_face = !hero_shown_;
  ui_hero_edge->Setup(opponent_edge ? opponent_edge(random_face) : 1);
}

void UIOpponentDeck::OnFrameAnimation() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}
