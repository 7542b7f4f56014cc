#pragma once
// The 3v3 schedule badge of the lobby's battle tabs: a countdown to the team
// mode's opening or closing, or the league the player still needs. It also
// switches the lobby's schedule polling on and off. The badge is set by
// RefreshMatchSchedule; between two calls only the countdown moves, once a
// second, while the badge is not disabled (also while it is hidden in the
// open phase, when the component sits above the badge).

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SelectBattleType : public engine::Component {
 public:
  engine::GameObject* tr_icon_clock = nullptr;
  engine::GameObject* tr_schedule_base = nullptr;
  engine::Text* txt_teamMatch_time = nullptr;

  bool _disable_match_schedule = false;
  bool _open_team_match = false;
  float _next_update_time = 0.0f;

  void RefreshMatchSchedule();
  void CheckMatchSchedule();
  void DisableTeamMatch(bool league, int need_league_id);
  void Update() override;
};
