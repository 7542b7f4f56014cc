#pragma once
// A saved match watched from the lobby: its log played again on an engine
// of its own under the battle screen with the replay screen on it. While
// it lives the client's engine-wide roots (the pools, the timed actions),
// its match session and its result screen are set aside, as for the
// stand-in battle (ClientMatch.h); they come back when it ends.

#include <filesystem>
#include <memory>
#include <string>

class GameObjectCache;
class UIInform;
class UIPopupRoot;
class HeadlessReplay;
class MatchLog;
class MatchResultScreens;
namespace engine {
class EventSystem;
class MainControl;
}

class ClientReplay {
 public:
  // HeadlessMatchError when the file cannot be read or the log is refused.
  ClientReplay(const std::filesystem::path& data_folder, const std::filesystem::path& log_file);
  // A log already read (a stored replay fetched from the game server).
  ClientReplay(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log);
  ~ClientReplay();
  ClientReplay(const ClientReplay&) = delete;
  ClientReplay& operator=(const ClientReplay&) = delete;

  HeadlessReplay& replay() { return *replay_; }
  // Tells the player on screen why a replay was refused (`reason` as the
  // refusal reads): a log of other reference tables is too old to play.
  static void ShowRefusal(const std::string& reason);
  // The same for a stored replay the player chose: it could not be loaded
  // (too old when its tables are other).
  static void ShowStoredRefusal(const std::string& reason);
  // After a replay watched from the lobby: the lobby, with the castle that
  // stepped aside for the replay.
  static void BackToLobby();

 private:
  void Start(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log);
  void Restore();

  engine::MainControl* client_root_ = nullptr;
  UIInform* client_inform_ = nullptr;
  UIPopupRoot* client_popups_ = nullptr;
  engine::EventSystem* client_events_ = nullptr;
  GameObjectCache* client_cache_ = nullptr;
  MatchResultScreens* client_results_ = nullptr;
  std::unique_ptr<HeadlessReplay> replay_;
};
