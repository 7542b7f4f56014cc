#pragma once
// Hooks the social data into the player data: the player's guild data store
// takes the "/guild" and "/user/guild" branches of every reply and the
// mailbox the "/user/mail" ones; every login resets the store, the message
// list, the profile cache and the friends, refreshes the own guild, empties
// the mailbox and starts the real-time notice poller; the data singletons
// exist from the start, and the social sign-in sits on the root's object.

#include <memory>

class GuildDataManager;
namespace engine {
class GameObject;
}

class SocialData {
 public:
  // Once at start-up, after the player data exists; again after the player
  // data was made anew (tests). Creates the singletons it lacks; with the
  // root's object, the social sign-in on it.
  static void Install(engine::GameObject* root = nullptr);
  // Drops the singletons and the player's store (tests and shutdown).
  static void Uninstall();

  // The player's own guild data, kept for the whole run.
  static GuildDataManager& guild_data_manager() { return *guild_data_manager_ptr(); }
  static const std::shared_ptr<GuildDataManager>& guild_data_manager_ptr();

 private:
  static void OnLoginReset();
  static inline std::shared_ptr<GuildDataManager> mine_;
};
