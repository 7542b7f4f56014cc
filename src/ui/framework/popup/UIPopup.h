#pragma once
// The message popup: a title, a text, an optional close button and a row of
// buttons the popup factory fills for each kind. Copies of a template come
// from the scene-object pool and go back when their close animation ends.
// A popup takes input only once its open animation has ended.
//
// A copy binds its own events when it is created: the animation's open end
// to `OnOpenCompleted`, its hide to `OnCloseCompleted`, the close button to
// `OnClickClose` (a copy must not run its template's).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/UIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class BackButtonHandler;
class UIBlurredBackground;
class UIPopup_Button;

class UIPopup : public UIBase {
 public:
  static constexpr float kButtonSpacing = 320.0f;

  UIBlurredBackground* background = nullptr;
  engine::Text* text_title = nullptr;
  engine::Text* text_desc = nullptr;
  engine::Button* btn_close = nullptr;
  engine::GameObject* button_root = nullptr;
  // By look: 0 normal, 1 single, 2 ruby, 3 payment. Shared by every copy.
  std::array<UIPopup_Button*, 4> button_source{};
  std::vector<UIPopup_Button*> button_list;
  bool deleted = false;

  void Awake() override;

  void RemoveAllButtons();
  void AddButton(const std::string& label, int face, std::function<void()> action);
  void AddButtonOne(const std::string& label, int face, std::function<void()> action);
  void AddButtonCashButton(const std::string& label, int face, int32_t ruby_count, std::function<void()> action);
  void AddButtonPaymentButton(const std::string& label, int face, const std::string& payment_icon, int32_t amount,
                              std::function<void()> action);
  void SetBackButtonHandler(std::function<void()> action);
  using UIBase::Show;
  void Show(const std::string& title, const std::string& text);
  void OnOpenCompleted();
  void OnClickClose();
  void Hide() override;
  void OnCloseCompleted();
  void ShowCloseButton(bool visible);

  engine::CanvasGroup* canvasGroup();
  BackButtonHandler* backButtonHandler();
  // Counts the shows of this copy, so a waiter can tell a reuse.
  int showCount() const { return show_count_; }

 private:
  UIPopup_Button* TakeButton(int look);
  std::string Face(int face) const;
  void LayoutButtons();

  engine::CanvasGroup* canvas_group = nullptr;
  BackButtonHandler* backbutton_handler = nullptr;
  int show_count_ = 0;
};
