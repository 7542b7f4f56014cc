#pragma once
// One member's events for one simulation frame, and a member's frames as
// they travel between the client and the match server.

#include "net/SyncFrame.h"
