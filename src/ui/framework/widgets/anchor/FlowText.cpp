#include "ui/framework/widgets/anchor/FlowText.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

engine::RectTransform* FlowText::OwnRect() const { return GetComponent<engine::RectTransform>(); }

engine::RectTransform* FlowText::SecondRect() const {
  return second_text != nullptr ? second_text->GetComponent<engine::RectTransform>() : nullptr;
}

float FlowText::TextWidth() const {
  const engine::RectTransform* own = OwnRect();
  return own != nullptr ? own->size().x : 0.0f;
}

float FlowText::Now() const { return engine().time().time(); }

float FlowText::PauseEnd() const {
  return std::max(Now() + delayTime, std::numeric_limits<float>::min());
}

void FlowText::CheckText() {
  engine::RectTransform* own = OwnRect();
  if (own == nullptr) return;
  // A marquee shows one line however long: wrapped at its rectangle's
  // width, a text would break into lines its window cuts off.
  for (engine::Text* t : {target_text, second_text}) {
    if (t != nullptr) t->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
  }
  // Taken once. A flag rather than (0, 0) as "not yet": a text that starts
  // at (0, 0) would otherwise take its scrolled position as its home.
  if (!init_pos_taken_) {
    _initPos = own->anchoredPosition();
    init_pos_taken_ = true;
  }
  own->SetAnchoredPosition(_initPos);
  const float width = TextWidth();
  _target_text_size_x = width;

  engine::RectTransform* second = SecondRect();
  if (tr_mask == nullptr || tr_mask->size().x >= width) {
    _move_distance = 0;
    _nextResetTime = 0;
    // A copy left from an earlier, longer text would show the old string.
    if (second_text != nullptr) second_text->set_text({});
    return;
  }
  _current_text = own;
  _move_distance = width + text_interval;
  _nextResetTime = PauseEnd();

  const Vector2f at = own->anchoredPosition();
  _nextPos = {at.x + (width - tr_mask->size().x) * _current_text->pivot().x, at.y};
  own->SetAnchoredPosition(_nextPos);
  if (second != nullptr) {
    second->SetSize(own->size());
    second_text->set_text(target_text != nullptr ? target_text->text() : std::string{});
    _nextPos_second = {_nextPos.x + _move_distance, _nextPos.y};
    second->SetAnchoredPosition(_nextPos_second);
  }
}

void FlowText::Update() {
  if (TextWidth() != _target_text_size_x) CheckText();
  engine::RectTransform* own = OwnRect();
  if (own == nullptr) return;
  if (_nextResetTime == 0.0f) {
    const Vector2f at = own->anchoredPosition();
    if (at.x != _initPos.x || at.y != _initPos.y) own->SetAnchoredPosition(_initPos);
    return;
  }
  if (_nextResetTime >= Now()) return;
  Scroll(engine().time().deltaTime() * speed);
  if (_move_distance <= 0.0f) StartNextCycle();
}

void FlowText::Scroll(float distance) {
  _nextPos.x -= distance;
  _nextPos_second.x -= distance;
  _move_distance -= distance;
  OwnRect()->SetAnchoredPosition(_nextPos);
  if (engine::RectTransform* second = SecondRect()) second->SetAnchoredPosition(_nextPos_second);
}

void FlowText::StartNextCycle() {
  engine::RectTransform* own = OwnRect();
  engine::RectTransform* second = SecondRect();
  _move_distance = TextWidth() + text_interval;
  _nextResetTime = PauseEnd();
  if (_current_text != own) {
    // The copy led this cycle: the text goes back to leading and the copy
    // queues behind it.
    _nextPos_second = {_nextPos.x + _move_distance, _nextPos.y};
    if (second != nullptr) second->SetAnchoredPosition(_nextPos_second);
    _current_text = own;
  } else if (second != nullptr) {
    _nextPos = {_nextPos_second.x + _move_distance, _nextPos_second.y};
    own->SetAnchoredPosition(_nextPos);
    _current_text = second;
  }
}
