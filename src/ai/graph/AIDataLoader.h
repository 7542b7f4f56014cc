#pragma once
// The development source of behaviour graphs and AI configurations: graph
// and configuration files in the application's own data folder
// ("AI_Tool/Data" and its "ConfigValue" folder) instead of downloaded data
// files. Present only where a development set-up installs one (the host's
// `--ai graphs`); while it is installed the AI manager loads from it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class AIDataLoader {
 public:
  // The installed loader, or none.
  static AIDataLoader* instance() { return _instance; }
  // Installs a loader (none removes it); the caller keeps it alive while
  // it is installed.
  static void Install(AIDataLoader* loader) { _instance = loader; }

  // The graph names, each with ".json"; "" for an empty entry.
  std::vector<std::string> GetAIDataNames() const;
  // The name of configuration `index` with ".json"; "" outside the list.
  std::string GetAIConfigName(int32_t index) const;

  // The application data folder the files are under.
  std::filesystem::path data_path;
  // Graph files and configuration files, by name without extension.
  std::vector<std::string> ai_data;
  std::vector<std::string> ai_config;
  // The goal graphs read when the match names none.
  int32_t ai_goal = 3;
  bool show_ai_sight = true;

 private:
  static inline AIDataLoader* _instance = nullptr;
};
