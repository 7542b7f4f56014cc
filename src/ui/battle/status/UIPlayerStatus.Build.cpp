// The player's panel, built by code at the screen's left edge above the
// hand: the tier frame and text, the mana with its counter, the population.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/count/NumberCount.h"

UIPlayerStatus* UIPlayerStatus::Build(engine::GameObject& canvas) {
  engine::GameObject* root = WidgetSamples::Rect("PlayerStatus", &canvas, {-400, -700}, {240, 160});
  auto* status = root->AddComponent<UIPlayerStatus>();
  status->frame_tier = {"frame_tier1", "frame_tier2", "frame_tier3"};
  engine::GameObject* before = WidgetSamples::Rect("TierBefore", root, {-70, 30}, {90, 90});
  status->base_tier_before = before->AddComponent<engine::Image>();
  engine::GameObject* tier = WidgetSamples::Rect("Tier", root, {-70, 30}, {90, 90});
  status->base_tier = tier->AddComponent<engine::Image>();
  status->animator_tier = tier->AddComponent<engine::Animator>();
  status->txt_tier = WidgetSamples::Label("TierText", root, {-70, -40}, {200, 36}, 22, "");
  status->normal_root = WidgetSamples::Rect("Normal", root, {0, 0}, {240, 160});
  status->txt_mana = WidgetSamples::Label("Mana", status->normal_root, {53.2f, 30}, {120, 60}, 44, "0");
  status->nc_mana = status->txt_mana->gameObject()->AddComponent<NumberCount>();
  status->population_base = WidgetSamples::Rect("Population", status->normal_root, {53, -30}, {140, 40});
  status->txt_population = WidgetSamples::Label("Count", status->population_base, {-30, 0}, {80, 40}, 26, "");
  status->txt_population_max_count = WidgetSamples::Label("Max", status->population_base, {40, 0}, {60, 40}, 26, "");
  // The compact 3v3 block: the mana over the population and its limit.
  status->root_3v3 = WidgetSamples::Rect("Block3v3", root, {53, -5}, {130, 100});
  status->txt_mana_3v3 = WidgetSamples::Label("Mana", status->root_3v3, {0, 20}, {120, 50}, 34, "0");
  status->nc_mana_3v3 = status->txt_mana_3v3->gameObject()->AddComponent<NumberCount>();
  status->txt_popula_3v3 = WidgetSamples::Label("Count", status->root_3v3, {-15, -25}, {70, 30}, 18, "");
  status->txt_popula_3v3_max = WidgetSamples::Label("Max", status->root_3v3, {35, -28}, {40, 24}, 10, "");
  status->root_3v3->SetActive(false);
  status->btn_emotion = WidgetSamples::Panel("BtnEmotion", root, {160, 30}, {80, 80}, {1.0f, 0.85f, 0.3f, 1.0f})
                            ->gameObject();
  WidgetSamples::Label("Text", status->btn_emotion, {0, 0}, {76, 76}, 30, ":)")->set_color({0.2f, 0.1f, 0, 1});
  status->btn_emotion->AddComponent<engine::RaycastTarget>();
  status->btn_emotion->AddComponent<engine::Button>()->AddListener([] {
    if (UIEmotionBoard* board = UIEmotionBoard::instance()) board->Show();
  });
  return status;
}
