// Feeds arbitrary bytes to the reader of the client's layout file, the one
// the window-driving test clicks by. Two forms, by the first byte:
//   even: the bytes are the file; reading never fails, and every name read
//         is the start of one of its lines;
//   odd:  the bytes give controls (a name up to its newline, then two
//         numbers of 4 bytes), written one "NAME X Y" line each as the
//         client writes them; each name reads back with its first point,
//         spaces and digits in names included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzFiles.h"
#include "person/PersonProcess.h"

namespace {

int32_t Number(const uint8_t*& at, const uint8_t* end) {
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n = n << 8 | (at < end ? *at++ : 0);
  return static_cast<int32_t>(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto file = fuzz_files::Folder() / "layout.txt";
  const uint8_t* at = data + 1;
  const uint8_t* end = data + size;
  if (data[0] % 2 == 0) {
    fuzz_files::Write(file, at, static_cast<size_t>(end - at));
    const std::string text(reinterpret_cast<const char*>(at), static_cast<size_t>(end - at));
    for (const auto& [name, p] : person_test::ReadLayout(file)) {
      if (name.find('\n') != std::string::npos || text.find(name + " ") == std::string::npos) std::abort();
    }
    return 0;
  }
  std::map<std::string, person_test::Point> written;
  std::string text;
  while (at < end) {
    std::string name;
    while (at < end && *at != '\n') name.push_back(static_cast<char>(*at++));
    if (at < end) ++at;
    const person_test::Point p{Number(at, end), Number(at, end)};
    written.emplace(name, p);  // the first of a name is the one read
    text += name + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }
  fuzz_files::Write(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const std::map<std::string, person_test::Point> read = person_test::ReadLayout(file);
  if (read.size() != written.size()) std::abort();
  for (const auto& [name, p] : written) {
    auto it = read.find(name);
    if (it == read.end() || it->second.x != p.x || it->second.y != p.y) std::abort();
  }
  return 0;
}
