#pragma once
// A development build's command line: a hidden button pressed five times
// opens it; a typed line ends with Return. One command: "/zoom" holds the
// battle camera's zoom, or lets it go, and says which. The last 21 entries
// (commands and their answers) are shown, oldest first.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIInputConsole : public engine::Component {
 public:
  static constexpr size_t kMaxEntries = 20;
  static constexpr int kPressesToOpen = 5;

  engine::Text* txt_command_line = nullptr;
  engine::InputField* input_command = nullptr;
  engine::Button* btn_show = nullptr;
  engine::GameObject* tr_pivot = nullptr;

  std::vector<std::string> _list_command_line;
  int32_t _command_line_count = 0;
  int32_t _touch_count = 0;

  void Start() override;
  void Update() override;

  void OnInputEnd();
  void AddCommandLine(const std::string& text);
  void ProcessCommandLine(const std::string& text);
  void RefreshCommandLine();
  void OnBtnShow();
  void Show();
  void Hide();

 private:
  std::string _string_builder;
};
