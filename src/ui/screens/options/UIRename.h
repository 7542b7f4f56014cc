#pragma once
// The rename popup: the tutorial's naming step, a free rename while the
// player has one left, and a paid rename for rubies. A name is trimmed and
// checked (2 to 16 UTF-16 units, no forbidden word) before it is sent; the
// controls stay locked while the server answers.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class UIBlurredBackground;
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIRename : public UISingleton<UIRename> {
 public:
  static constexpr int phase_tutorial = 0;
  static constexpr int phase_free = 1;
  static constexpr int phase_common = 2;
  static constexpr int phase_count = 3;
  static constexpr int kMinLength = 2;
  static constexpr int kMaxLength = 16;

  UIBlurredBackground* background = nullptr;
  engine::InputField* input_field = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;
  engine::Button* btn_change = nullptr;
  engine::Button* btn_change_with_cash = nullptr;
  engine::Text* txt_change_cost = nullptr;
  std::function<void()> hide_callback;
  std::array<engine::GameObject*, phase_count> phase_contents{};

  void InitSingleton() override;
  void Hide() override;
  using UIBase::Show;
  void Show(const std::string& init_name, bool bTutorial, std::function<void()> on_hide);
  void OnChangeNormal();
  void OnCancel();
  // The first problem of a name as a warning toast; true when there is none.
  static bool Check_n_Inform(const std::string& new_name);
  // The ruby price of a paid rename.
  static int64_t RenameCost();

  int CurShowPhase() const { return _showPhase; }
  void set_CurShowPhase(int phase);

 private:
  void OnRenameReply(const std::shared_ptr<MsgPackMessage>& reply, int64_t cost);
  void SetControls(bool live);

  int _showPhase = phase_free;
};
