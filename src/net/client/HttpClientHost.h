#pragma once
// What the game-server client needs from the layers above it: the popups
// and notices its reply triage opens, the server-status reload, and the
// player's and device's data the login carries. The application installs
// the real one; the default opens nothing, reloads nothing and knows no
// account, so that the client runs headless.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class MsgPackMessage;

// The platform account the player signed in with.
struct SocialLogin {
  int32_t pid_type = 0;
  std::string pid;
  std::optional<std::string> fb_id;
};

class HttpClientHost {
 public:
  virtual ~HttpClientHost() = default;

  // The session-lost and maintenance popups lead back to the start-up
  // sequence; the client opens each at most once until it is confirmed
  // (HttpClient::ConfirmPopup).
  virtual void ShowSessionLost() {}
  virtual void ShowMaintenance() {}
  // Reloads the server status from the CDN and calls `done(loaded)` on the
  // main thread. False: no reload is possible here, the reply goes to the
  // caller as it is.
  virtual bool ReloadServerStatus(std::function<void(bool loaded)> done) {
    (void)done;
    return false;
  }
  // The server refuses the client's protocol date (1000-1099).
  virtual void ShowUpdatePopup(int32_t code) { (void)code; }
  // A server error text to show (result 200).
  virtual void ShowErrorNotice(const MsgPackMessage& reply) { (void)reply; }

  virtual int32_t lcid() const { return 0; }
  virtual std::string country_code() const { return ""; }
  virtual std::string client_version() const { return ""; }
  virtual std::optional<std::string> push_token() const { return std::nullopt; }
  virtual SocialLogin social_login() const { return {}; }
  // The player's own name, for invitations.
  virtual std::string player_name() const { return ""; }
  // Crash-report metadata and the analytics user id.
  virtual void SetCrashMetadata(const std::string& key, const std::string& value) { (void)key, (void)value; }
};
