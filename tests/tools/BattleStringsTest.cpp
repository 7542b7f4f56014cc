// Every string key the battle's screens and the match entry's screens name
// in their code, and the match's own notices (a teammate running away, a
// tier reached, a refused skill), reads as text in the client, once its
// server's tables are loaded: a key missing from both string sources shows
// as an empty label or an empty notice box.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/ClientFixture.h"

namespace clienttest {
namespace {

// Upper-case literals of those folders that are no string keys.
const std::set<std::string> kNotKeys = {};

std::set<std::string> LiteralKeys(const std::filesystem::path& folder) {
  static const std::regex kKey("\"([A-Z][A-Z0-9]+(?:_[A-Z0-9]+)+)\"");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string code = text.str();
    for (std::sregex_iterator it(code.begin(), code.end(), kKey), end; it != end; ++it) keys.insert((*it)[1]);
  }
  return keys;
}

TEST_F(ClientTest, TheBattleAndMatchScreensKeysAllReadAsText) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  const std::filesystem::path src = std::filesystem::path(PROJECT_DATA_DIR) / ".." / "src";
  for (const char* folder : {"ui/battle", "ui/screens/match", "match"}) {
    const std::set<std::string> keys = LiteralKeys(src / folder);
    EXPECT_GT(keys.size(), 20u) << folder;
    std::string missing;
    for (const std::string& key : keys) {
      if (!kNotKeys.contains(key) && StringManager::FindUIString(key).empty()) missing += " " + key;
    }
    EXPECT_EQ(missing, "") << "keys of " << folder << " no string source holds";
  }
}

}  // namespace
}  // namespace clienttest
