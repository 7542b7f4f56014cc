#pragma once
// What the root reads of the lobby screen, which sits above it. The lobby
// sets the flag when it has finished its start-up; until then no reminder is
// scheduled, since the player data is not complete before the first entry
// to the lobby.

struct LobbyState {
  static inline bool is_finish_startup = false;
};
