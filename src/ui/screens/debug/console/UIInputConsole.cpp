/*
 * Runs a small text console from the component's Update: Return in the focused field hands the
 * text to OnInputEnd, which passes it through AddCommandLine to ProcessCommandLine. Typed lines
 * and answers share one list. Drawing is separate from adding: Update compares the list's size
 * with the size last drawn and calls RefreshCommandLine when they differ. Opening and closing swap
 * the visibility of the pivot and the show button.
 */
#include "ui/screens/debug/console/UIInputConsole.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/battle/UIZoom.h"

void UIInputConsole::Start() {
  _list_command_line.clear();
  _command_line_count = 0;
  _touch_count = 0;
}

void UIInputConsole::Update() {
  // Editing ends with Return while the field has the focus.
  const engine::Engine* e = engine::Engine::Current();
  if (input_command != nullptr && input_command->isFocused() && e != nullptr &&
      e->input().GetKeyDown(engine::KeyCode::Return)) {
    // Handled before the size check below, so a line that lengthens the list is drawn in the same
    // frame.
    OnInputEnd();
  }
  if (static_cast<int32_t>(_list_command_line.size()) != _command_line_count) RefreshCommandLine();
}

void UIInputConsole::OnInputEnd() {
  if (input_command == nullptr) return;
  // The text is copied before the field is cleared.
  const std::string text = input_command->text();
  input_command->set_text({});
  AddCommandLine(text);
}

void UIInputConsole::AddCommandLine(const std::string& text) {
  if (_list_command_line.size() > kMaxEntries) _list_command_line.erase(_list_command_line.begin());
  _list_command_line.push_back(text);
  ProcessCommandLine(text);
}

void UIInputConsole::ProcessCommandLine(const std::string& text) {
  // Whole and case-sensitive: "/Zoom" and " /zoom" are not the command.
  if (text != "/zoom") return;
  UIZoom* zoom = UIZoom::instance();
  if (zoom == nullptr) return;
  // Switched first, so the answer reports the state after the command.
  zoom->ZoomHold();
  // The answer goes in without the trim of a typed line.
  _list_command_line.emplace_back(zoom->hold_zoom() ? "<color=#E59922>Hold Zoom On.</color>"
                                                    : "<color=#E59922>Hold Zoom Off.</color>");
}

void UIInputConsole::RefreshCommandLine() {
  _string_builder.clear();
  for (size_t i = 0; i < _list_command_line.size(); ++i) {
    if (i != 0) _string_builder += '\n';
    _string_builder += _list_command_line[i];
  }
  if (txt_command_line != nullptr) txt_command_line->set_text(_string_builder);
  // Stored even without a text widget, or Update would rebuild the string each frame.
  _command_line_count = static_cast<int32_t>(_list_command_line.size());
}

void UIInputConsole::OnBtnShow() {
  if (++_touch_count < kPressesToOpen) return;
  // Starts the count again, so the next opening takes five new presses.
  _touch_count = 0;
  Show();
}

void UIInputConsole::Show() {
  if (btn_show != nullptr) btn_show->gameObject()->SetActive(false);
  if (tr_pivot != nullptr) tr_pivot->SetActive(true);
}

void UIInputConsole::Hide() {
  if (tr_pivot != nullptr) tr_pivot->SetActive(false);
  if (btn_show != nullptr) btn_show->gameObject()->SetActive(true);
}
