#pragma once
// The 3v3 choice: a quick start into matchmaking, or a waiting room for
// guild mates made on the game server. While 3v3 is closed for the player
// (no schedule, its closed phase, a league below the cut-line) the cause is
// shown and a press gives the closed notice.

#include <memory>

#include "ui/framework/UISingleton.h"

class UIBlurredBackground;
struct ClientMatchSchedule;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UISelectTeamMatch : public UISingleton<UISelectTeamMatch> {
 public:
  static constexpr int32_t kTeamMatch = 12;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_close_cause = nullptr;
  engine::Text* txt_disable_cause = nullptr;
  engine::GameObject* tr_base = nullptr;

  std::shared_ptr<ClientMatchSchedule> _match_schedule_3v3;
  bool _open_team_match = false;
  bool _btn_enabled = true;

  void InitSingleton() override;
  void Show() override;
  void Setup();
  void OnBtnBattleStart();
  void OnBtnCreateRoom();
  void OnBtnClose();

 private:
  // The cut-line league when the player's league is below it, else 0.
  static int32_t LockedBelow();
  void SpawnPopup() const;
  void OnCreateRoomReply(const std::shared_ptr<class MsgPackMessage>& reply);
};
