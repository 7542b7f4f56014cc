#pragma once
// A text input field held headless: its text, a character limit (UTF-16
// units; 0 for none), a placeholder graphic shown while the text is empty,
// a validation hook asked for each typed UTF-16 unit (it returns the unit
// to insert, or 0 to refuse it), and focus. While focused, the text typed
// since the last frame (`Input::inputString`) is appended each frame, unit
// by unit through the hook and up to the limit; Backspace removes the last
// character.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Graphic;

class InputField : public Component {
 public:
  // (text so far, index of the insertion, the unit typed) -> unit or 0.
  using OnValidateInput = std::function<char16_t(const std::string& text, int char_index, char16_t ch)>;

  const std::string& text() const { return text_; }
  // Set as given (a caller's text is not validated), cut to the limit.
  void set_text(std::string text);
  int characterLimit() const { return character_limit_; }
  void set_characterLimit(int limit);
  Graphic* placeholder() const { return placeholder_; }
  void set_placeholder(Graphic* placeholder);
  const OnValidateInput& onValidateInput() const { return validate_; }
  void set_onValidateInput(OnValidateInput hook) { validate_ = std::move(hook); }

  bool isFocused() const { return focused_; }
  void ActivateInputField() { focused_ = true; }
  void DeactivateInputField() { focused_ = false; }

  // What a typed text would do, unit by unit (the frame step calls it).
  void Append(const std::string& typed);

  void Update() override;

 private:
  void ShowPlaceholder();

  std::string text_;
  int character_limit_ = 0;
  Graphic* placeholder_ = nullptr;
  OnValidateInput validate_;
  bool focused_ = false;
};

}  // namespace engine
