#include "engine/assets/ResData.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

void ResData::SetResMap(Map value) {
  res_map = std::move(value);
  _map_keys.emplace();
  _map_values.emplace();
  for (const auto& [key, object] : res_map) {
    _map_keys->push_back(key);
    _map_values->push_back(object);
  }
  engine::Log("set ResMap");
}

void ResData::OnBeforeSerialize() const {
  if (!_map_keys || !_map_values) return;
  engine::Log("OnBeforeSerialize : {} : {}", _map_keys->size(), _map_values->size());
}

void ResData::OnAfterDeserialize() {
  res_map.clear();
  if (!_map_keys || !_map_values) return;
  // A stored file with arrays of different lengths pairs only what it can;
  // a repeated key keeps its last object.
  const size_t pairs = std::min(_map_keys->size(), _map_values->size());
  for (size_t i = 0; i < pairs; ++i) res_map.insert_or_assign((*_map_keys)[i], (*_map_values)[i]);
  engine::Log("OnAfterDeserialize : {} : {}", _map_keys->size(), _map_values->size());
}
