/*
 * Runs one keyboard session at a time on a lazily created scene object. Show stores the callback,
 * the panel and the limit and opens the keyboard; Update then polls it each frame, moving the
 * panel and cutting the text while it is active. Once it is no longer active, a Done status leads
 * through InputComplete to the callback, and another status restores the panel and hides. The
 * panel's offset follows from _prev_height_ratio, where 1 stands for the resting position.
 */
#include "ui/framework/widgets/input/ScreenKeyboardManager.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Utf16.h"

ScreenKeyboardManager& ScreenKeyboardManager::instance() {
  if (_instance == nullptr) {
    _instance = engine::Engine::Instance().CreateGameObject("ScreenKeyboardManager")->AddComponent<ScreenKeyboardManager>();
  }
  return *_instance;
}

ScreenKeyboardManager::~ScreenKeyboardManager() {
  // Clearing the pointer lets the next instance() call build a new manager instead of returning a
  // destroyed one.
  if (_instance == this) _instance = nullptr;
}

void ScreenKeyboardManager::Show(OnInputEnd call_back, const std::string& text, engine::RectTransform* rt_target,
                                 int character_limit, engine::TouchScreenKeyboardType type, bool autocorrection,
                                 bool multiline, bool secure, bool alert, const std::string& textPlaceholder) {
  // While a keyboard is held the call is ignored, including its callback, so the running session
  // keeps its own target and limit.
  if (_keyboard != nullptr) return;
  gameObject()->SetActive(true);
  _rt_target = rt_target;
  complete_call_back = std::move(call_back);
  _character_limit = character_limit;
  // The resting height is taken before the panel is lifted; SetTargetOffset computes from it, so
  // repeated lifts do not add up.
  _ori_position_y = rt_target != nullptr ? rt_target->anchoredPosition().y : 0.0f;
  _keyboard = engine::TouchScreenKeyboard::Open(text, {type, autocorrection, multiline, secure, alert, textPlaceholder});
}

void ScreenKeyboardManager::Show(const std::string& text, engine::TouchScreenKeyboardType type, bool autocorrection,
                                 bool multiline, bool secure, bool alert, const std::string& textPlaceholder) {
  gameObject()->SetActive(true);
  _str_complete_message.clear();
  _keyboard = engine::TouchScreenKeyboard::Open(text, {type, autocorrection, multiline, secure, alert, textPlaceholder});
}

void ScreenKeyboardManager::Hide() {
  _rt_target = nullptr;
  _keyboard = nullptr;
  complete_call_back = nullptr;
  gameObject()->SetActive(false);
}

void ScreenKeyboardManager::Update() {
  if (_keyboard == nullptr) {
    Hide();
    return;
  }
  if (_keyboard->active()) {
    if (_rt_target != nullptr) {
      const float ratio = GetKeyboardHeightRatio();
      // The panel is moved only when the ratio changes, for example as the keyboard slides in.
      if (ratio != _prev_height_ratio) {
        _prev_height_ratio = ratio;
        SetTargetOffset();
      }
    }
    Check_Limit();
    return;
  }
  if (_keyboard->status() == engine::TouchScreenKeyboard::Status::Done) {
    _str_complete_message = _keyboard->text();
    InputComplete();
    return;
  }
  _prev_height_ratio = 1.0f;
  SetTargetOffset();
  Hide();
}

void ScreenKeyboardManager::InputComplete() {
  // The ratio must return to 1 before SetTargetOffset, which then puts the panel back at its
  // resting height.
  _prev_height_ratio = 1.0f;
  SetTargetOffset();
  if (complete_call_back) {
    // Taken first: the callback may open the next keyboard.
    OnInputEnd call_back = std::move(complete_call_back);
    _keyboard = nullptr;
    gameObject()->SetActive(false);
    call_back(_str_complete_message);
  }
  Hide();
}

namespace {
// UTF-16 units of a UTF-8 text, counted without copying it: the check runs
// every frame while the keyboard is open.
int Utf16Units(const std::string& utf8) {
  int units = 0;
  for (unsigned char c : utf8) {
    // Continuation bytes add nothing; a four-byte lead counts 2 because it becomes a surrogate
    // pair. "a" followed by an emoji is 1 + 2 = 3 units.
    if ((c & 0xC0) == 0x80) continue;
    units += (c >> 3) == 0x1E ? 2 : 1;
  }
  return units;
}
}  // namespace

void ScreenKeyboardManager::Check_Limit() {
  // A limit of 0 means no limit.
  if (_keyboard == nullptr || _character_limit == 0) return;
  if (Utf16Units(_keyboard->text()) <= _character_limit) return;
  std::u16string units = Utf16::ToUtf16(_keyboard->text());
  if (static_cast<int>(units.size()) <= _character_limit) return;
  // With a limit of 3, "ab" plus an emoji is 4 units; the cut leaves half a pair, which is dropped
  // below, so "ab" remains.
  units.resize(static_cast<size_t>(_character_limit));
  // A pair cut in half would leave a lone surrogate.
  if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
  _keyboard->set_text(Utf16::ToUtf8(units));
}

void ScreenKeyboardManager::CheckEmoji() {
  if (_keyboard == nullptr) return;
  std::u16string units = Utf16::ToUtf16(_keyboard->text());
  std::u16string kept;
  kept.reserve(units.size());
  for (char16_t u : units) {
    // Both halves of a pair fall in this range, so the whole character disappears.
    if (u < 0xD800 || u > 0xDFFF) kept.push_back(u);
  }
  _keyboard->set_text(Utf16::ToUtf8(kept));
}

float ScreenKeyboardManager::GetKeyboardHeightRatio() const {
  const auto& device = device_height_ratio();
  return device ? device() : kHeightRatioOffDevice;
}

void ScreenKeyboardManager::SetTargetOffset() {
  if (_rt_target == nullptr) return;
  const Vector2f at = _rt_target->anchoredPosition();
  if (_prev_height_ratio != 1.0f) {
    // A resting y of 100, a height of 500 and a ratio of 0.4 give 100 + 200 = 300.
    _rt_target->SetAnchoredPosition({at.x, _ori_position_y + _rt_target->size().y * _prev_height_ratio});
  } else {
    _rt_target->SetAnchoredPosition({at.x, _ori_position_y});
  }
}
