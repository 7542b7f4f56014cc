// Feeds arbitrary bytes to the scripted-input reader of the headless match:
// every input is read or refused with a line-numbered script error, never
// anything else, and what is read holds its promises (both decks, events in
// frame order within their ranges). Then the rules check against the
// sample reference data, which may refuse it the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/headless/GameData.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "refdata/constants/Const.h"

namespace {
bool LoadOnce() {
  static const bool loaded = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    std::string error;
    return LoadReferenceData(std::filesystem::path(PROJECT_DATA_DIR), error);
  }();
  return loaded;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool have_tables = LoadOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MatchScript script;
  try {
    script = ParseMatchScript(text);
  } catch (const MatchScriptError&) {
    return 0;
  }
  if (script.player.line == 0 || script.computer.line == 0) std::abort();
  int32_t last = 0;
  for (const MatchScriptEvent& e : script.events) {
    if (e.frame < last || e.frame < 1 || e.frame > kMatchScriptMaxFrame || e.line < 1) std::abort();
    last = e.frame;
  }
  if (!have_tables) return 0;
  try {
    ValidateMatchScript(script, Const::GridCountX, Const::GridCountY);
    for (const MatchScriptEvent& e : script.events) {
      if (e.kind != MatchScriptEvent::Kind::Upgrade && e.kind != MatchScriptEvent::Kind::Slot &&
          (e.x < 0 || e.x >= Const::GridCountX || e.y < 0 || e.y >= Const::GridCountY)) {
        std::abort();
      }
    }
  } catch (const MatchScriptError&) {
  }
  return 0;
}
