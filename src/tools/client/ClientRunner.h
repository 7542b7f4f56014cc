#pragma once
// Runs game_client: the session headless as fast as the network answers or
// in a window at real speed, the named screens printed (and drawn as asked)
// as they first show, the player's taps, and the stand-in battle when the
// lobby's battle button asks for one. Returns the exit code.

#include "tools/client/ClientOptions.h"

int RunClient(const ClientOptions& options);
