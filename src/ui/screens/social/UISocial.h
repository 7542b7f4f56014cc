#pragma once
// The lobby's social page: a row of tabs over page roots. A guild member
// opens on the guild chat page (tab 0); a player without a guild opens on the
// guild search (tab 3), and the guild tab then opens guild founding instead
// of a page. In the regional edition the friends tab opens the private match.
// The screen hides the lobby's account bar on wide screens and greys its
// tabs while the player sits in a match waiting room.

#include <array>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UISocial : public UISingleton<UISocial> {
 public:
  // The lobby's page switcher shows this screen as its page 2.
  static constexpr int kLobbyPage = 2;
  // Screen width over height above this is wide; exactly this is tall.
  static constexpr float kWideAspect = 0.56f;

  std::vector<engine::GameObject*> page;
  std::vector<engine::Button*> btn_tabs;
  std::array<engine::Color, 2> color_tab{engine::Color{0.6f, 0.6f, 0.65f, 1.0f}, engine::Color{1.0f, 0.85f, 0.3f, 1.0f}};
  std::vector<engine::Text*> btn_title;
  engine::RectTransform* rt_guild_btn_root = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;
  void PushTurnOn() override;

  void Setup();
  void OnTab(int index);
  void RefreshTapText();
  void SetupBtnPosition();
  void CheckAccountShow(bool show);
  void check_n_Show_FriendshipMatchConfirm();
  void ShowAniLock(bool lock_ani);
  void SetGrayScale(bool grayscale);
  void SetBtnState(bool state);
  void OnClose();
  void OnBtnBackToCastle();
  void OnBtnNotYet();

  bool not_aspect_ratio() const { return _not_aspect_ratio; }
  int start_page() const { return _start_page; }
  // The tab shown last (-1 before the first).
  int current_tab() const { return current_tab_; }

 private:
  bool _not_aspect_ratio = false;
  bool _is_guild_member = false;
  // Whether the tabs were laid out since the login: a membership that
  // changed before the first layout (an invitation taken from the mailbox
  // before the social page was ever opened) is laid out all the same.
  bool _laid_out = false;
  int _start_page = 3;
  int current_tab_ = -1;
};
