// Feeds arbitrary bytes to the reader of the tour's two lists: the first
// byte chooses which list gets the rest (even: the screens, odd: the known
// findings), the other is a well-formed one. The reader either refuses
// with one line naming its file or line, or reads fields that hold no tab
// and no line end, a screen's name and a finding's path never a comment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "tools/client/TourLists.h"

namespace {

bool Plain(const std::string& field) { return field.find_first_of("\t\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto folder = fuzz_files::Folder();
  std::filesystem::create_directories(folder / "tour");
  const bool screens_fuzzed = data[0] % 2 == 0;
  const std::string well_formed = screens_fuzzed ? "A/B\tsmall\twhy\n" : "# a comment\nUIShop\nUIAIDebug\twhy\n";
  const auto fuzzed = folder / "tour" / (screens_fuzzed ? "screens.txt" : "known_findings.txt");
  const auto other = folder / "tour" / (screens_fuzzed ? "known_findings.txt" : "screens.txt");
  fuzz_files::Write(fuzzed, data + 1, size - 1);
  fuzz_files::Write(other, reinterpret_cast<const uint8_t*>(well_formed.data()), well_formed.size());
  tour_lists::Screens screens;
  tour_lists::Known known;
  std::string error;
  if (!tour_lists::Read(folder, screens, known, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  for (const auto& [name, why] : screens) {
    if (!Plain(name) || !Plain(why) || (!name.empty() && name[0] == '#')) std::abort();
  }
  for (const auto& [key, why] : known) {
    if (!Plain(key.first) || !Plain(key.second) || !Plain(why)) std::abort();
    if (!key.first.empty() && key.first[0] == '#') std::abort();
  }
  return 0;
}
