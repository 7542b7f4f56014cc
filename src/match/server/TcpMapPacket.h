#pragma once
// A key-value match-server message (the start record, the ready message
// and its answer, the end answers), with the member records it carries.

#include "userdata/match/MatchStartMember.h"
#include "net/tcp/TcpMapPacket.h"
