/*
 * Writes an int map as its size followed by alternating keys and values, and rebuilds it from
 * empty when reading.
 */
#include "net/wire/IntMapCodec.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRead.h"

void PackIntMap(MsgPackWriter& w, const IntMap& map) {
  w.WriteInt(static_cast<int64_t>(map.size()));
  for (const auto& [key, value] : map) {
    w.WriteInt(key);
    w.WriteInt(value);
  }
}

void UnpackIntMap(MsgPackReader& r, IntMap& map) {
  map.clear();
  uint32_t n = wire::ReadCount(r);
  for (uint32_t i = 0; i < n; ++i) {
    int32_t key = wire::ReadInt(r);
    int32_t value = wire::ReadInt(r);
    // A throw here leaves `map` holding the entries read before the repeat.
    if (!map.emplace(key, value).second) throw MsgPackFormatError("repeated key in map : " + std::to_string(key));
  }
}
