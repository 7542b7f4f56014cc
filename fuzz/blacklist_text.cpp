// Feeds arbitrary bytes, as text a player typed, to the word filter's check,
// masking and replacement. Broken UTF-8, lone surrogates and words at the
// very end of the text must never crash or read past the end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "refdata/strings/RefBlackListManager.h"

namespace {

bool BuildWords() {
  for (std::u16string_view word : {u"ab", u"abcd", u"bc", u"q", u"\u0437\u043b\u043e\u0439", u"\U0001F600x", u"\xD800"}) {
    RefBlackListManager::buildTree(word);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool built = BuildWords();
  (void)built;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RefBlackListManager::containsBlacklist(text);
  RefBlackListManager::containsBlacklist_change(text);
  RefBlackListManager::replaceBlacklist(text, u'*');
  return 0;
}
