#pragma once
// The two records whose local changes the client pushes to the server
// itself: the chosen hero and quest progress. Each keeps a dirty mark that
// the request clears once the server has taken the change.

#include "userdata/account/UserGameData.h"
#include "userdata/quests/UserQuest.h"

// The mark both records carry.
using DirtyMark = UserDataBase;
