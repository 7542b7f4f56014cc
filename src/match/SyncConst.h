#pragma once
// The kinds of input event, shared with the match-server records.

#include "net/SyncConst.h"
