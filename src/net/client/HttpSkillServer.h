#pragma once
// The research tree's requests, sent through the game-server client.
// Installed with the client, removed with it.

#include "userdata/managers/skills/SkillManager_Client.h"

class HttpSkillServer final : public SkillServer {
 public:
  static void Install();
  static void Uninstall();

  void Upgrade_Skill(int32_t id, Reply done) override;
  void Reset_Skill(Reply done) override;
};
