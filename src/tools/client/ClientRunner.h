#pragma once
// Runs game_client: the session headless as fast as the network answers or
// in a window at real speed, the named screens printed (and drawn as asked)
// as they first show, the player's taps, and the stand-in battle when the
// lobby's battle button asks for one; or the tour. Returns the exit code.

#include <filesystem>

#include "tools/client/ClientOptions.h"
#include "tools/client/TourOption.h"

// With a tour folder, the tour (tools/client/ClientTour.h) into that folder.
int RunClient(const ClientOptions& options, const TourSettings& tour = {});
