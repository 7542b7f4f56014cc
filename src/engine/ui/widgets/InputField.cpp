/*
 * Edits a text from the keyboard while the field has the focus, which one static pointer shared by
 * all fields records. Each frame Update hands the typed text to Append, which works on UTF-16
 * units, stores the result as UTF-8 and refreshes what is shown. Text set by the program skips the
 * validation hook but is cut to the same limit.
 */
#include "engine/ui/widgets/InputField.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/graphics/Graphic.h"
#include "foundation/util/Utf16.h"
#include "engine/ui/text/Text.h"

namespace engine {

namespace {
std::string Cut(const std::string& text, int limit) {
  if (limit <= 0) return text;
  std::u16string units = Utf16::ToUtf16(text);
  if (static_cast<int>(units.size()) <= limit) return text;
  units.resize(static_cast<size_t>(limit));
  return Utf16::ToUtf8(units);
}
}  // namespace

void InputField::set_text(std::string text) {
  text_ = Cut(text, character_limit_);
  ShowPlaceholder();
}

void InputField::set_characterLimit(int limit) {
  // Cut and Append both read 0 as no limit, so a negative one is stored as that.
  character_limit_ = limit < 0 ? 0 : limit;
  text_ = Cut(text_, character_limit_);
}

void InputField::set_placeholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  ShowPlaceholder();
}

void InputField::set_textComponent(Text* text) {
  text_component_ = text;
  ShowPlaceholder();
}

void InputField::ShowPlaceholder() {
  if (placeholder_ != nullptr && placeholder_->gameObject() != nullptr) {
    placeholder_->gameObject()->SetActive(text_.empty());
  }
  // set_textComponent relies on this to fill a newly set component with the text already held.
  if (text_component_ != nullptr) text_component_->assign_text(text_);
}

void InputField::ActivateInputField() {
  // The old field is reached through the shared pointer, so it must let go before the pointer is
  // overwritten.
  if (focused_field_ != nullptr && focused_field_ != this) focused_field_->DeactivateInputField();
  focused_ = true;
  focused_field_ = this;
}

void InputField::DeactivateInputField() {
  focused_ = false;
  if (focused_field_ == this) focused_field_ = nullptr;
}

// A copy of a focused field is not focused: the focus is one field's.
void InputField::Awake() {
  if (focused_field_ != this) focused_ = false;
}

void InputField::OnDisable() { DeactivateInputField(); }

InputField::~InputField() {
  // The static pointer outlives the field and would dangle here.
  if (focused_field_ == this) focused_field_ = nullptr;
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
  if (isActiveAndEnabled()) ActivateInputField();
}

void InputField::Append(const std::string& typed) {
  std::u16string units = Utf16::ToUtf16(text_);
  // A surrogate pair has no UTF-8 form of its own: the typed text is read
  // unit by unit here, as a device keyboard hands it over.
  std::u16string typed_units;
  for (size_t i = 0; i < typed.size();) {
    const char32_t cp = NextCodePoint(typed, i);
    if (cp >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600: its upper bits give 0xD83D and its lower ten 0xDE00.
      typed_units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      typed_units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      typed_units.push_back(static_cast<char16_t>(cp));
    }
  }
  for (char16_t unit : typed_units) {
    // Handled before the limit, so a full field can still be erased.
    if (unit == u'\b') {
      if (!units.empty()) units.pop_back();
      continue;
    }
    if (character_limit_ > 0 && static_cast<int>(units.size()) >= character_limit_) break;
    // The hook sees the units accepted so far. With one that takes digits only, "1a2" gives "12",
    // and the '2' is asked about at index 1.
    if (validate_) unit = validate_(Utf16::ToUtf8(units), static_cast<int>(units.size()), unit);
    if (unit == 0) continue;
    units.push_back(unit);
  }
  text_ = Utf16::ToUtf8(units);
  ShowPlaceholder();
}

void InputField::Update() {
  if (!focused_) return;
  const Input& input = engine().input();
  const std::string& typed = input.inputString();
  if (!typed.empty()) Append(typed);
  // The key itself types nothing on a desktop keyboard.
  if (input.GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos) Append("\b");
}

}  // namespace engine
