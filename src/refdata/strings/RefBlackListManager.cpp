/*
 * Turns the word table into a tree with one level per code unit and matches typed text against it.
 * Setup fills two shared structures: the tree, which takes exempt words too, and a list of hashes
 * of the exempt words as spelled. The text functions walk the tree from successive starting
 * positions: containsBlacklist stops at the first word, containsBlacklist_change collects spans
 * and then masks them, and replaceBlacklist writes its result in one pass. Only
 * containsBlacklist_change consults the hashes.
 */
#include "refdata/strings/RefBlackListManager.h"

#include <algorithm>

#include "foundation/pools/ListCache.h"
#include "foundation/util/Utf16.h"
#include "foundation/util/Util.h"
#include "refdata/strings/RefBlacklist.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"

namespace {

using Utf16::ToUtf16;
using Utf16::ToUtf8;

void ReplaceAll(std::u16string& text, const std::u16string& what, const std::u16string& with) {
  // An empty search text is found at every position, so the loop would never end.
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

// One fixed mapping for words and text alike: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic capitals to their small letters.
char16_t RefBlackListManager::ToLower(char16_t unit) {
  uint32_t u = unit;
  if (u >= 'A' && u <= 'Z') return static_cast<char16_t>(u + 32);
  if (u < 0xC0) return unit;
  // 0xD7 is the multiplication sign, which has no small letter.
  if (u <= 0xDE && u != 0xD7) return static_cast<char16_t>(u + 32);
  if (u >= 0x100 && u <= 0x137 && u % 2 == 0) return static_cast<char16_t>(u + 1);
  // Here the capitals are the odd units, so 0x139 becomes 0x13A, while in the ranges before and
  // after they are the even ones.
  if (u >= 0x139 && u <= 0x148 && u % 2 == 1) return static_cast<char16_t>(u + 1);
  if (u >= 0x14A && u <= 0x177 && u % 2 == 0) return static_cast<char16_t>(u + 1);
  if (u == 0x178) return 0xFF;
  if ((u == 0x179 || u == 0x17B || u == 0x17D)) return static_cast<char16_t>(u + 1);
  if (u >= 0x391 && u <= 0x3A9 && u != 0x3A2) return static_cast<char16_t>(u + 32);
  if (u >= 0x400 && u <= 0x40F) return static_cast<char16_t>(u + 80);
  if (u >= 0x410 && u <= 0x42F) return static_cast<char16_t>(u + 32);
  return unit;
}

RefBlackListManager::Node::~Node() {
  std::vector<std::unique_ptr<Node>> pending;
  auto take_children = [&pending](Node& node) {
    for (auto& [letter, child] : node.children) pending.push_back(std::move(child));
    node.children.clear();
  };
  take_children(*this);
  while (!pending.empty()) {
    // Moved out before the pop because take_children pushes into the same vector, which may
    // reallocate.
    std::unique_ptr<Node> node = std::move(pending.back());
    pending.pop_back();
    take_children(*node);
    // `node` dies here with no children left, so its destructor goes no deeper.
  }
}

void RefBlackListManager::Clear() {
  _tree.clear();
  _list_name_hash_code.clear();
}

void RefBlackListManager::Setup() {
  if (!RefDataManager::ContainsRefData<RefBlacklist>()) return;
  Clear();
  RefRows::ForEach<RefBlacklist>([](const RefBlacklist& row) {
    std::u16string word = ToUtf16(row.text);
    if (row.id > slang_filter) {
      // Hashes the word as written, not lower-cased, so the exemption holds for that spelling
      // only. An id of exactly slang_filter is not exempt.
      int32_t hash = Util::MakeHashCode(std::u16string_view(word));
      if (std::find(_list_name_hash_code.begin(), _list_name_hash_code.end(), hash) == _list_name_hash_code.end()) {
        _list_name_hash_code.push_back(hash);
      }
    }
    buildTree(word);
  });
  // Comes last because the loop reads these rows; the tree and the hashes keep nothing that points
  // into them.
  RefDataManager::DiscardRefDataDic<RefBlacklist>();
}

void RefBlackListManager::buildTree(std::u16string_view text) {
  auto* level = &_tree;
  Node* node = nullptr;
  for (char16_t unit : text) {
    char16_t lower = ToLower(unit);
    // Words with a common beginning share nodes: "ab" and "ac" share the one for 'a'.
    auto& slot = (*level)[lower];
    if (!slot) {
      slot = std::make_unique<Node>();
      slot->letter = lower;
    }
    node = slot.get();
    level = &node->children;
  }
  // An empty word leaves `node` null and marks nothing.
  if (node != nullptr) node->is_end = true;
}

const RefBlackListManager::Node* RefBlackListManager::Root(char16_t unit) {
  auto it = _tree.find(ToLower(unit));
  return it == _tree.end() ? nullptr : it->second.get();
}

bool RefBlackListManager::containsBlacklist(std::string_view text) {
  std::u16string units = ToUtf16(text);
  for (size_t start = 0; start < units.size(); ++start) {
    const Node* node = Root(units[start]);
    if (node == nullptr) continue;
    if (node->is_end) return true;
    for (size_t i = start + 1; i < units.size(); ++i) {
      auto it = node->children.find(ToLower(units[i]));
      if (it == node->children.end()) break;
      node = it->second.get();
      if (node->is_end) return true;
    }
  }
  return false;
}

std::string RefBlackListManager::containsBlacklist_change(std::string_view text) {
  std::u16string units = ToUtf16(text);
  PooledList<std::u16string> found;
  auto add = [&found](std::u16string word) {
    if (std::find(found->begin(), found->end(), word) == found->end()) found->push_back(std::move(word));
  };
  for (size_t start = 0; start < units.size(); ++start) {
    const Node* node = Root(units[start]);
    if (node == nullptr) continue;
    // The text's own unit, not the tree's lower-cased letter, so that a
    // one-letter word is masked whatever its case, as longer words are.
    if (node->is_end) add(units.substr(start, 1));
    // `last` follows the tree as far as it matches, even past the end of a word: with the words
    // "ab" and "abcd", the text "abcx" yields the span "abc".
    size_t last = start;
    bool end_seen = false;
    for (size_t i = start + 1; i < units.size(); ++i) {
      auto it = node->children.find(ToLower(units[i]));
      if (it == node->children.end()) break;
      node = it->second.get();
      last = i;
      end_seen = end_seen || node->is_end;
    }
    if (end_seen) add(units.substr(start, last - start + 1));
  }
  if (!found->empty()) {
    // Longest first: masking "bc" before "abc" would turn the text into "a**", where "abc" is no
    // longer found.
    std::stable_sort(found->begin(), found->end(),
                     [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
    for (const std::u16string& word : *found) {
      int32_t hash = Util::MakeHashCode(std::u16string_view(word));
      if (std::find(_list_name_hash_code.begin(), _list_name_hash_code.end(), hash) != _list_name_hash_code.end()) {
        continue;
      }
      // The mask is made for the span at hand: a list of masks for every
      // length up to the longest word would cost memory in the square of
      // that length.
      ReplaceAll(units, word, std::u16string(word.size(), u'*'));
    }
  }
  return ToUtf8(units);
}

std::string RefBlackListManager::replaceBlacklist(std::string_view text, char16_t replace_char) {
  std::u16string units = ToUtf16(text);
  // The buffer is shared between calls and still holds the previous result.
  _sb.clear();
  for (size_t p = 0; p < units.size();) {
    const Node* node = Root(units[p]);
    // A one-unit word ends the match at once: with "a" and "ab" in the tree, the 'b' of "ab" is
    // then judged on its own.
    if (node != nullptr && node->is_end) {
      _sb.push_back(replace_char);
      ++p;
      continue;
    }
    size_t match_end = 0;
    bool matched = false;
    if (node != nullptr) {
      for (size_t q = p + 1; q < units.size(); ++q) {
        auto it = node->children.find(ToLower(units[q]));
        if (it == node->children.end()) break;
        node = it->second.get();
        if (node->is_end) {
          match_end = q;
          matched = true;
          break;
        }
      }
    }
    if (matched) {
      // Both ends count: a match from 2 to 4 writes three units, and the scan goes on at 5.
      _sb.append(match_end - p + 1, replace_char);
      p = match_end + 1;
    } else {
      // Copies one unit, not the whole partial match, so a word starting inside it is still found:
      // "ab" in "aab" matches from the second 'a'.
      _sb.push_back(units[p]);
      ++p;
    }
  }
  return ToUtf8(_sb);
}
