// Feeds arbitrary bytes to the reader of the tour's lists: the first byte
// chooses which list gets the rest (the screens, the known findings, the
// routes, the content or the placeholders), the others are well-formed ones. The reader
// either refuses with one line naming its file or line, or reads fields
// that hold no tab and no line end, a name or path never a comment, a
// route with at least one tap and none empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "tools/client/TourLists.h"

namespace {

bool Plain(const std::string& field) { return field.find_first_of("\t\n") == std::string::npos; }
bool Name(const std::string& field) { return Plain(field) && !field.empty() && field[0] != '#'; }

struct List {
  const char* file;
  const char* well_formed;
};
constexpr List kLists[] = {{"screens.txt", "# a comment\nUIShop\nUIAIDebug\twhy\n"},
                           {"known_findings.txt", "A/B\tsmall\twhy\n"},
                           {"routes.txt", "UIShop\tBottomBar/TabShop\tRows/Row=Buy\n"},
                           {"content.txt", "UIShop\tUIRoot/Shop/List\tproducts\nUIMail\tUIRoot/Mail/Rows\tmails\tnone sent\n"},
                           {"placeholders.txt", "icon_gold\tno picture yet\n"}};
constexpr size_t kListCount = sizeof(kLists) / sizeof(kLists[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto folder = fuzz_files::Folder();
  std::filesystem::create_directories(folder / "tour");
  const size_t fuzzed = data[0] % kListCount;
  for (size_t i = 0; i < kListCount; ++i) {
    const auto file = folder / "tour" / kLists[i].file;
    if (i == fuzzed) {
      fuzz_files::Write(file, data + 1, size - 1);
    } else {
      const std::string text = kLists[i].well_formed;
      fuzz_files::Write(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
  }
  tour_lists::Screens screens;
  tour_lists::Known known;
  std::vector<tour_lists::Route> routes;
  std::vector<tour_lists::Content> content;
  tour_lists::Placeholders placeholders;
  std::string error;
  const bool read = tour_lists::Read(folder, screens, known, error) &&
                    tour_lists::ReadRoutesAndContent(folder, routes, content, error) &&
                    tour_lists::ReadPlaceholders(folder, placeholders, error);
  if (!read) {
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
  for (const tour_lists::Route& route : routes) {
    if (!Name(route.screen) || route.taps.empty()) std::abort();
    for (const std::string& tap : route.taps) {
      if (tap.empty() || !Plain(tap)) std::abort();
    }
  }
  for (const tour_lists::Content& line : content) {
    if (!Name(line.screen) || !Plain(line.path) || line.path.empty() || !Plain(line.what) || !Plain(line.why_empty)) {
      std::abort();
    }
  }
  for (const auto& [sprite, why] : placeholders) {
    if (!Name(sprite) || why.empty() || !Plain(why)) std::abort();
  }
  return 0;
}
