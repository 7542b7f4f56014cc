#pragma once
// Hooks the social data into the player data: the player's guild data store
// takes the "/guild" and "/user/guild" branches of every reply, every login
// resets the store, the message list and the profile cache and refreshes
// the own guild, and the data singletons exist from the start.

#include <memory>

class GuildDataManager;

class SocialData {
 public:
  // Once at start-up, after the player data exists; again after the player
  // data was made anew (tests). Creates the singletons it lacks.
  static void Install();
  // Drops the singletons and the player's store (tests and shutdown).
  static void Uninstall();

  // The player's own guild data, kept for the whole run.
  static GuildDataManager& guild_data_manager() { return *guild_data_manager_ptr(); }
  static const std::shared_ptr<GuildDataManager>& guild_data_manager_ptr();

 private:
  static void OnLoginReset();
  static inline std::shared_ptr<GuildDataManager> mine_;
};
