/*
 * Fills a small text board, places it at a target and closes it on a touch. Setup takes its texts
 * from a card and SetupSkill from skill strings; both then store the target, align the board and
 * show it. AlignBoard moves the pivot to the target and slides the base sideways if it sticks out
 * of the bound. OnTouchEvent uses the pick check flag to decide whether a touch closes the board.
 */
#include "ui/battle/overlays/UIActorTooltip.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/cards/CardItem.h"

namespace {
constexpr int32_t kSkillNameType = 7;
constexpr int32_t kSkillDescType = 9;
}  // namespace

UIActorTooltip* UIActorTooltip::Build(engine::GameObject& canvas) {
  engine::GameObject* root = WidgetSamples::Rect("ActorTooltip", &canvas, {0, 0}, {1, 1});
  auto* tip = root->AddComponent<UIActorTooltip>();
  // A canvas without a RectTransform gets a bound of 1080 by 1920 instead.
  auto* canvas_rect = canvas.GetComponent<engine::RectTransform>();
  tip->tr_bound = WidgetSamples::Rect("Bound", root, {0, 0}, canvas_rect != nullptr ? canvas_rect->size() : Vector2f{1080, 1920})
                      ->GetComponent<engine::RectTransform>();
  engine::GameObject* pivot = WidgetSamples::Rect("Pivot", root, {0, 0}, {1, 1});
  tip->tr_pivot = &pivot->transform();
  engine::GameObject* base = WidgetSamples::Panel("Base", pivot, {0, 90}, {420, 150}, {0.08f, 0.1f, 0.16f, 0.95f})
                                 ->gameObject();
  tip->tr_base = base->GetComponent<engine::RectTransform>();
  tip->txt_levelname = WidgetSamples::Label("Name", base, {0, 45}, {400, 40}, 26, "");
  tip->txt_desc = WidgetSamples::Label("Desc", base, {0, -20}, {400, 90}, 18, "");
  return tip;
}

void UIActorTooltip::InitSingleton() {
  UISingleton<UIActorTooltip>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIActorTooltip::Setup(const CardItem& card, engine::Transform* target, bool set_pick_check) {
  pick_check_ = set_pick_check;
  if (txt_levelname != nullptr) txt_levelname->set_text(StringManager::GetName(card.ref_id));
  if (txt_desc != nullptr) {
    txt_desc->set_text(StringManager::GetActorDesc(card.ref_id));
    const bool has_desc = !txt_desc->text().empty();
    if (!has_desc) engine::Log("string.Empty == txt_desc.text");
    // An empty description hides its label, so the board shows the name alone.
    txt_desc->gameObject()->SetActive(has_desc);
  }
  tr_target_ = target;
  AlignBoard();
  Show();
}

void UIActorTooltip::SetupSkill(int32_t actor_id, engine::Transform* target, bool set_pick_check) {
  pick_check_ = set_pick_check;
  if (txt_levelname != nullptr) {
    txt_levelname->set_text(StringManager::FindString(kSkillNameType, actor_id));
    txt_levelname->gameObject()->SetActive(true);
  }
  if (txt_desc != nullptr) {
    txt_desc->set_text(StringManager::FindString(kSkillDescType, actor_id));
    // An earlier card without a description may have left this label inactive, so it is switched
    // on again.
    txt_desc->gameObject()->SetActive(true);
  }
  tr_target_ = target;
  AlignBoard();
  Show();
}

void UIActorTooltip::AlignBoard() {
  if (tr_pivot == nullptr || tr_base == nullptr || tr_bound == nullptr) return;
  // Without a target the pivot stays where it is, and the bounds are still checked.
  if (tr_target_ != nullptr) tr_pivot->SetPosition(tr_target_->position());
  const auto board = tr_base->GetWorldCorners();
  const auto bound = tr_bound->GetWorldCorners();
  // Corners: 0 lower left, 2 upper right.
  float shift = 0.0f;
  // The left edge is tested first, so a board wider than the bound lines up on the left. A board
  // from -50 to 370 in a bound starting at 0 shifts by +50; one ending at 1100 in a bound ending
  // at 1080 shifts by -20.
  if (board[0].x < bound[0].x) shift = bound[0].x - board[0].x;
  else if (board[2].x > bound[2].x) shift = bound[2].x - board[2].x;
  // The base moves and not the pivot, so the pivot stays on the target.
  if (shift != 0.0f) tr_base->transform().SetPosition(tr_base->transform().position() + Vector3f{shift, 0.0f, 0.0f});
}

void UIActorTooltip::OnClose() {
  tr_target_ = nullptr;
  Hide();
}

// Opened with the check off, the first touch just turns it on and the second one hides the board.
// Opened with it on, the first touch hides it.
void UIActorTooltip::OnTouchEvent(uint32_t type) {
  if (type != kTouchBegan) {
    engine::LogWarning("UIActorTooltip touch event type error");
    return;
  }
  if (pick_check_) {
    tr_target_ = nullptr;
    Hide();
  }
  pick_check_ = true;
}
