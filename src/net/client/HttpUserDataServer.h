#pragma once
// The player data's requests, sent through the game-server client. The
// client installs it when it starts and takes it away when it goes; each
// completion gets the reply's result after the client's triage, so a lost
// answer reaches the player data as 70 to 72.

#include "userdata/UserDataServer.h"

class HttpUserDataServer final : public UserDataServer {
 public:
  // Installs the one instance with the player data (and nullptr removes it).
  static void Install();
  static void Uninstall();

  void ChangeHero(int32_t hero, ResultCallback done) override;
  void Quest_UpdateMulti(const std::vector<int32_t>& slot_list, const std::vector<int32_t>& progress_list,
                         ResultCallback done) override;
  void QueryExcludedCardList(ReplyCallback done) override;
  int32_t user_grade() const override;
};
