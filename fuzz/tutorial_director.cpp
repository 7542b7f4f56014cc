// Feeds arbitrary bytes to the tutorial director file reader of the
// headless host: every input is read or refused with a line-numbered
// script error, never anything else, and what is read holds its promises
// (lines in frame order, values within their ranges).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/scripted/MatchScript.h"
#include "app/scripted/TutorialDirectorScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TutorialDirectorLine> lines;
  try {
    lines = ParseTutorialDirector(text);
  } catch (const MatchScriptError&) {
    return 0;
  }
  int32_t last = 0;
  for (const TutorialDirectorLine& d : lines) {
    if (d.frame < last || d.frame < 1 || d.frame > kMatchScriptMaxFrame || d.line < 1) std::abort();
    if (d.kind == TutorialDirectorLine::Kind::Release && (d.value < 0 || d.value > kTutorialDirectorMaxDelay)) {
      std::abort();
    }
    last = d.frame;
  }
  return 0;
}
