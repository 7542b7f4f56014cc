#pragma once
// The match-server messages the lockstep loop sends and handles; their wire
// form belongs to the match-server records.

#include "match/PlayEvent.h"
#include "match/SyncFrame.h"
#include "net/LockstepMessages.h"
#include "net/SummeryData.h"
