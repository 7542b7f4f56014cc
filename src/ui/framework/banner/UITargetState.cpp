#include "ui/framework/banner/UITargetState.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

void UITargetState::Show(const std::string& title, const std::string& text, uint8_t state, Vector2f position,
                         bool immediate) {
  (void)immediate;
  title_ = title;
  text_ = text;
  state_ = state;
  gameObject()->SetActive(true);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    transform().SetLocalPosition({position.x, position.y, 0.0f});
  }
  StartCoroutine(HideAfter(show_time, ++show_count_));
}

engine::Routine UITargetState::HideAfter(float seconds, int show) {
  co_await engine::WaitForSeconds(seconds);
  // A later show restarted the label's time.
  if (show == show_count_) gameObject()->SetActive(false);
}
