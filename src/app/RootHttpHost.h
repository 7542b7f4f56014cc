#pragma once
// The root's side of the game-server client: its session-lost and
// maintenance popups, the server's error texts and update prompts (through
// the root's hooks), the server-status reload from the CDN, and the
// country code, version and sign-in ids the login carries, the player's
// name for invitations.

#include "net/client/HttpClientHost.h"

class RootHttpHost : public HttpClientHost {
 public:
  void ShowSessionLost() override;
  void ShowMaintenance() override;
  void ShowUpdatePopup(int32_t code) override;
  void ShowErrorNotice(const MsgPackMessage& reply) override;
  bool ReloadServerStatus(std::function<void(bool loaded)> done) override;
  std::string country_code() const override;
  std::string client_version() const override;
  // The push adapter's registration token, when it has one.
  std::optional<std::string> push_token() const override;
  // The game-services and Facebook ids of the social sign-in.
  SocialLogin social_login() const override;
  // The name of the player data's game row; empty before the login.
  std::string player_name() const override;
};
