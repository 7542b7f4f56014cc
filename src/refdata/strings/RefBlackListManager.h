#pragma once
// Checks and masks forbidden words in text that players type (names, match
// request messages, guild chat). The words of the RefBlacklist table go into
// a tree of lower-cased UTF-16 code units when a load is linked, and the
// table is dropped. Matching lower-cases each unit of the text the same way,
// so it ignores case. Main thread only (the checks share one buffer).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RefBlackListManager {
 public:
  // Words of an id above this are exempt from masking.
  static constexpr int32_t slang_filter = 10000;

  struct Node {
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Takes the subtree apart with an explicit stack: a word from the server
    // may be a million letters long, one level per letter, far deeper than
    // the call stack a recursive destruction would need.
    ~Node();

    char16_t letter = 0;
    bool is_end = false;
    std::map<char16_t, std::unique_ptr<Node>> children;
  };

  // Rebuilds the tree from the loaded word table and drops the table. A
  // load whose bundle has no word table keeps the words of the last one.
  static void Setup();
  // Adds one word.
  static void buildTree(std::u16string_view text);

  // Texts are UTF-8.
  static bool containsBlacklist(std::string_view text);
  // The text with the words found in it masked with asterisks, one per
  // UTF-16 unit, except exempt words typed as the table writes them.
  static std::string containsBlacklist_change(std::string_view text);
  // The text with each word (the shortest one starting at a place) replaced
  // unit by unit with `replace_char`.
  static std::string replaceBlacklist(std::string_view text, char16_t replace_char);

  // The lower-casing applied to both the words and the text.
  static char16_t ToLower(char16_t unit);

 private:
  static void Clear();
  static const Node* Root(char16_t unit);

  static inline std::map<char16_t, std::unique_ptr<Node>> _tree;
  static inline std::vector<int32_t> _list_name_hash_code;
  static inline std::u16string _sb;
};
