#pragma once
// A text input field held headless: its text, a character limit (UTF-16
// units; 0 for none), a placeholder graphic shown while the text is empty,
// a validation hook asked for each typed UTF-16 unit (it returns the unit
// to insert, or 0 to refuse it), and focus. While focused, the text typed
// since the last frame (`Input::inputString`) is appended each frame, unit
// by unit through the hook and up to the limit; Backspace (typed, or its
// key) removes the last character. A tap on the field focuses it; one field
// has the focus at a time, and a press elsewhere takes it away (EventSystem).
// The text component, when set, shows the field's text.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Component, public IPointerClickHandler {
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

  Text* textComponent() const { return text_component_; }
  void set_textComponent(Text* text);

  bool isFocused() const { return focused_; }
  // Focusing a field takes the focus from the one that had it.
  void ActivateInputField();
  void DeactivateInputField();
  // The field that has the focus, of any engine; nullptr for none.
  static InputField* focused() { return focused_field_; }

  // What a typed text would do, unit by unit (the frame step calls it).
  void Append(const std::string& typed);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  ~InputField() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowPlaceholder();
  static inline InputField* focused_field_ = nullptr;
  Text* text_component_ = nullptr;

  std::string text_;
  int character_limit_ = 0;
  Graphic* placeholder_ = nullptr;
  OnValidateInput validate_;
  bool focused_ = false;
};

}  // namespace engine
