#pragma once
// The match-server messages the lockstep loop sends and handles; their wire
// form belongs to the match-server records.

#include "match/brain/PlayEvent.h"
#include "net/wire/SyncFrame.h"
#include "net/wire/LockstepMessages.h"
#include "net/wire/SummeryData.h"
