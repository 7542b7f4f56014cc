#pragma once
// The int -> int map form of the match log and the live summary: a plain
// count, then key and value ints per entry, in the map's first-added order.
// A map so read keeps that order, so it writes back the same bytes.

#include <cstdint>

#include "foundation/msgpack/MsgPackTraits.h"

using IntMap = MsgPackDictionary<int32_t, int32_t>;

class MsgPackWriter;
class MsgPackReader;

void PackIntMap(MsgPackWriter& w, const IntMap& map);
// Replaces `map`. A value that is no 32-bit integer, a negative count or a
// repeated key fails the read.
void UnpackIntMap(MsgPackReader& r, IntMap& map);
