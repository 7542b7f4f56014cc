#pragma once
// Pooled maps from typeKey to typeValue in a pool of their own (not in the
// registry), emptied as they are returned. The default map keeps insertion
// order, so that code iterating a pooled map sees the same order on every
// client.

#include <tsl/ordered_map.h>

#include "foundation/pools/ObjectCache.h"

template <class typeKey, class typeValue, class Map = tsl::ordered_map<typeKey, typeValue>>
class DictionaryCache {
 public:
  static Map* Pop() { return dic_cache().Pop(); }
  static void Push(Map* l) { dic_cache().Push(l); }

 private:
  // Made on first use and never destroyed, like the registry's pools.
  static ObjectCache<Map>& dic_cache() {
    static auto* cache = new ObjectCache<Map>(nullptr, [](Map* m) { m->clear(); });
    return *cache;
  }
};
