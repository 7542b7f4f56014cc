/*
 * Turns the stored extensionless names into JSON file names.
 */
#include "ai/graph/AIDataLoader.h"

std::vector<std::string> AIDataLoader::GetAIDataNames() const {
  std::vector<std::string> names;
  names.reserve(ai_data.size());
  // An empty entry keeps its place as an empty string, so positions still match ai_data.
  for (const std::string& name : ai_data) names.push_back(name.empty() ? std::string() : name + ".json");
  return names;
}

std::string AIDataLoader::GetAIConfigName(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= ai_config.size()) return {};
  return ai_config[static_cast<size_t>(index)].empty() ? std::string() : ai_config[static_cast<size_t>(index)] + ".json";
}
