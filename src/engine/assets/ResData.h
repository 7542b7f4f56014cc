#pragma once
// A stored map from integer keys to loaded engine objects (sprites,
// textures, templates; the reader knows which). A stored file keeps it as two
// parallel arrays, which the loader fills before `OnAfterDeserialize`; the
// map is rebuilt from them and the arrays follow every assignment of the map.

#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

class ResData {
 public:
  using Object = std::shared_ptr<void>;
  using Map = tsl::ordered_map<int, Object>;

  // As stored; absent until the loader or an assignment of the map sets them.
  std::optional<std::vector<int>> _map_keys;
  std::optional<std::vector<Object>> _map_values;

  const Map& ResMap() const { return res_map; }
  // Stores the map and rebuilds both arrays in its order.
  void SetResMap(Map value);

  // Before the arrays are written out.
  void OnBeforeSerialize() const;
  // After the arrays were read in: the map is rebuilt from them.
  void OnAfterDeserialize();

 private:
  Map res_map;
};
