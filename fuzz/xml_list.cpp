// Feeds arbitrary bytes to the checked-list reader as a list file's text:
// broken, cut, deeply nested or declaring documents must give no list or a
// list of rows, never a crash, a read past the end or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/audit/CheckUserInfo.h"
#include "tools/audit/QXmlHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto root = QXmlHelper::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (root != nullptr) {
    const auto rows = QXmlHelper::Read(CheckUserInfo::Type(), *root);
    std::vector<const void*> records;
    for (const auto& r : rows) records.push_back(r.get());
    const std::string text = QXmlHelper::Write(CheckUserInfo::Type(), records);
    // What was written reads back as the same number of rows.
    const auto again = QXmlHelper::Parse(text, &error);
    if (again == nullptr || QXmlHelper::Read(CheckUserInfo::Type(), *again).size() != rows.size()) __builtin_trap();
  }
  return 0;
}
