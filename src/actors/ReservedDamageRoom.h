#pragma once
// Room an actor keeps for the hits on their way to it: a crowd striking one
// actor at once stays within it, so the strikes never grow its list in a frame.

#include <cstddef>

inline constexpr std::size_t kReservedDamageRoom = 32;
