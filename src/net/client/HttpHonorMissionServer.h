#pragma once
// The mission requests of the match information collector (player-icon
// mission update and completion, hero story mission update), sent through
// the game-server client. Installed with the client, removed with it.

#include "userdata/managers/progress/ProgressHooks.h"

class HttpHonorMissionServer final : public HonorMissionServer {
 public:
  static void Install();
  static void Uninstall();

  void Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> dynm_params, Reply done) override;
  void Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Reply done) override;
  void Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count, Reply done) override;
};
