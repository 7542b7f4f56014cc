#pragma once
// A read-only 64-bit digest of the match state that the rules decide: the
// frame, each member's mana, refill, tier, queued and reserved events, and
// every card's counters. Two clients of one match have equal digests at
// every frame; tests and tools compare them.

#include <cstdint>

class MatchManager;

uint64_t MatchStateDigest(const MatchManager& match);
