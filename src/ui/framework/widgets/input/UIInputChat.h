#pragma once
// A general text-input popup: a title, a field with a character limit and a
// placeholder (or an editable initial text), a minimum trimmed length, and
// a callback with the accepted text. After an accepted confirm the popup
// takes no more input until its caller closes it (`OnCancel`).

#include <functional>
#include <string>
#include <utility>

#include "ui/framework/UISingleton.h"

namespace engine {
class CanvasGroup;
class InputField;
class Text;
}  // namespace engine

class UIInputChat : public UISingleton<UIInputChat> {
 public:
  engine::InputField* input_field = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_place_holder = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(const std::string& title, std::function<void(const std::string&)> call_back, int max_count,
            const std::string& str_place_holder, bool use_place_holder, int min_count);
  void OnOK();
  void OnCancel();
  // Called once when the popup next closes by its cancel; each Show clears
  // it, so only the caller that set it after its Show hears it.
  void SetCancelCallback(std::function<void()> on_cancel) { _on_cancel = std::move(on_cancel); }

  const std::string& str_message() const { return _str_message; }

 private:
  std::function<void(const std::string&)> _call_back;
  std::function<void()> _on_cancel;
  int _min_count = 1;
  std::string _str_message;
};
