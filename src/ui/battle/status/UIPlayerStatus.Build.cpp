// The player's panel, built by code at the screen's left edge above the
// hand: the tier frame and text, the mana with its counter, the population.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/widgets/Button.h"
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
  // Over the frame, inside the screen's left edge, clear of the hand's
  // name plate below.
  status->txt_tier = WidgetSamples::Label("TierText", root, {-45, 92}, {190, 34}, 24, "");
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
  status->emotion_button = status->btn_emotion->AddComponent<engine::Button>();
  status->emotion_button->AddListener([status] { status->OnClickEmotion(); });
  // The limit's marker once it reaches the match's maximum.
  status->txt_population_max =
      WidgetSamples::Label("MaxMarker", status->population_base, {40, 26}, {70, 20}, 14, "MAX")->gameObject();
  status->txt_population_max->GetComponent<engine::Text>()->set_color({1.0f, 0.4f, 0.3f, 1.0f});
  status->txt_population_max->SetActive(false);
  // The grade badge's two places; the badge itself moves to the one in use.
  status->tr_user_grade_pivot = {WidgetSamples::Rect("GradePivot", root, {-70, 100}, {200, 40}),
                                 WidgetSamples::Rect("GradePivot3v3", root, {30, 80}, {200, 40})};
  engine::GameObject* grade_icon = WidgetSamples::Rect("GradeIcon", status->tr_user_grade_pivot[0], {-70, 0}, {36, 36});
  status->icon_user_grade = grade_icon->AddComponent<engine::Image>();
  status->txt_user_grade = WidgetSamples::Label("GradeName", status->tr_user_grade_pivot[0], {20, 0}, {140, 36}, 20, "");
  for (engine::GameObject* pivot : status->tr_user_grade_pivot) pivot->SetActive(false);
  // The recording options' button, under the emotion button.
  engine::GameObject* record = WidgetSamples::Panel("BtnRecord", root, {160, -50}, {60, 60}, {0.8f, 0.2f, 0.2f, 1.0f})
                                   ->gameObject();
  record->AddComponent<engine::RaycastTarget>();
  status->btn_record_mode = record->AddComponent<engine::Button>();
  status->btn_record_mode->AddListener([status] { status->OnBtnRecordOption(); });
  return status;
}
