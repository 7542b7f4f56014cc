#pragma once
// The choice between two game accounts when a platform account just signed
// in already belongs to another one: the old account and the current one
// side by side, each with its platform icon, player icon, level and name.
// The routine of `Show` ends, after the popup has finished closing, with 1
// (keep the old account) or 2 (keep the current one).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class QButton;
class UIBlurredBackground;
struct UserGameData;

class UIChooseAccount : public UISingleton<UIChooseAccount> {
 public:
  static constexpr int kOld = 1;
  static constexpr int kCurrent = 2;

  UIBlurredBackground* background = nullptr;
  QButton* btn_old = nullptr;
  QButton* btn_current = nullptr;
  engine::Image* old_pid_icon = nullptr;
  engine::Image* old_player_icon = nullptr;
  engine::Text* old_player_name = nullptr;
  engine::Image* current_pid_icon = nullptr;
  engine::Image* current_player_icon = nullptr;
  engine::Text* current_player_name = nullptr;
  // Platform icon sprites by platform id type (2 Google Play Games, 3 Facebook).
  std::map<int, std::string> pid_icons;
  bool wait_choose = false;
  int choose_result = 0;

  void InitSingleton() override;
  using UIBase::Show;
  engine::Routine Show(int old_pid_type, std::shared_ptr<UserGameData> old_data, int current_pid_type,
                       std::shared_ptr<UserGameData> current_data, std::function<void(int)> callback);
  void onBtnOld();
  void onBtnCurrent();
  // "<color=#F6DB78FF><I>Lv.{0}</I></color> {1}".
  static std::string NameText(const UserGameData* data);

 private:
  void Confirm(QButton* button, const char* text, int result);
  // The icon of a platform type into the image; false when the type has none.
  bool SetPidIcon(engine::Image* image, int pid_type) const;
  static void SetPlayerIcon(engine::Image* image, const UserGameData* data);
};
