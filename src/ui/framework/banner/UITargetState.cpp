/*
 * Shows a title and description, moves them towards a target each frame and hides them when their
 * time is up. Show sets the texts, colours, deadline and target, and Update works from these.
 * Showing again restarts the deadline and, unless move_to_now is set, glides on from the current
 * position.
 */
#include "ui/framework/banner/UITargetState.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A label with no title stays this much longer.
constexpr float kUntitledExtraSeconds = 1.0f;
// The glide closes a tenth of the way per 0.01 s, and never less than this a frame.
constexpr float kGlideRate = 10.0f;
constexpr float kGlideMinimum = 0.01f;

float Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

}  // namespace

bool UITargetState::StateColour(engine::Color& out) const {
  // With three colours, states 0 to 2 have one; state 3 leaves `out` unwritten, and Show then must
  // not use it.
  if (state_ >= color_state.size()) return false;
  out = color_state[state_];
  return true;
}

void UITargetState::Place(Vector2f position) {
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    transform().SetLocalPosition({position.x, position.y, 0.0f});
  }
}

void UITargetState::Show(const std::string& title, const std::string& text, uint8_t state, Vector2f position,
                         bool move_to_now) {
  title_ = title;
  text_ = text;
  state_ = state;
  ++show_count_;
  engine::Color colour;
  const bool coloured = StateColour(colour);
  if (txt_title != nullptr) {
    txt_title->gameObject()->SetActive(!title.empty());
    txt_title->set_text(title);
  }
  if (txt_desc != nullptr) txt_desc->set_text(text);
  if (title.empty()) {
    if (coloured && txt_desc != nullptr) txt_desc->set_color(colour);
    // With the default show_time of 1.5 and the clock at 10, an untitled label is due at 12.5 and
    // a titled one at 11.5.
    _destroy_time = Now() + show_time + kUntitledExtraSeconds;
  } else {
    if (coloured && txt_title != nullptr) txt_title->set_color(colour);
    // An earlier untitled show may have left the state's colour on the description.
    if (txt_desc != nullptr) txt_desc->set_color(kWhite);
    _destroy_time = Now() + show_time;
  }
  _target_pos = position;
  if (move_to_now) {
    _cur_pos = position;
    Place(position);
  }
  gameObject()->SetActive(true);
}

void UITargetState::Hide() { gameObject()->SetActive(false); }

void UITargetState::Update() {
  if (_destroy_time != 0.0f && _destroy_time < Now()) {
    _destroy_time = 0.0f;
    Hide();
    return;
  }
  if (_cur_pos == _target_pos) return;
  const Vector2f d = _target_pos - _cur_pos;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  const engine::Engine* e = engine::Engine::Current();
  const float dt = e != nullptr ? e->time().deltaTime() : 0.0f;
  // At distance 100 and a frame of 0.016 s the step is 16. Steps shrink with the distance, so the
  // minimum is what ends the glide.
  const float step = std::max(distance * dt * kGlideRate, kGlideMinimum);
  // Landing exactly on the target avoids overshoot, avoids dividing by a zero distance and lets
  // the equality test above end the work.
  _cur_pos = step >= distance ? _target_pos : _cur_pos + d * (step / distance);
  Place(_cur_pos);
}
