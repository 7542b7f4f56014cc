#pragma once
// A map and backdrop source that finds templates by name in the engine's
// catalogue and counts the loads, installed for its lifetime.

#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "field/FieldAssetSource.h"

namespace field_test {

class CatalogueAssets : public FieldAssetSource {
 public:
  explicit CatalogueAssets(engine::Engine& engine) : engine_(engine) { Install(this); }
  ~CatalogueAssets() override { Install(nullptr); }
  engine::GameObject* LoadMap(std::string_view name) override {
    ++loads[std::string(name)];
    return engine_.templates().Find(name);
  }
  engine::GameObject* LoadCastle(std::string_view name) override {
    ++loads[std::string(name)];
    return engine_.templates().Find(name);
  }
  std::map<std::string, int> loads;

 private:
  engine::Engine& engine_;
};

}  // namespace field_test
