// The word filter: the tree built from the word table when a load is
// linked, and the check, masking and replacement over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/RefBlacklist.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

void LoadWords(const std::string& rows) {
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle({{"RefBlacklist", R"({"c":["id","text"],"r":[)" + rows + "]}"}}));
}

TEST(BlacklistTablesTest, TheCheckIgnoresCaseAndTheTableIsDropped) {
  LoadWords(R"([1,"ab"],[2,"abcd"],[3,"GrUmP"])");
  EXPECT_FALSE(RefDataManager::ContainsRefData<RefBlacklist>());
  struct Case {
    const char* text;
    bool forbidden;
  };
  for (Case c : {Case{"xxABzz", true}, Case{"a b", false}, Case{"grump", true}, Case{"GRUMPY", true},
                 Case{"", false}, Case{"xa", false}}) {
    EXPECT_EQ(RefBlackListManager::containsBlacklist(c.text), c.forbidden) << c.text;
  }
}

TEST(BlacklistTablesTest, MaskingCoversTheWalkedSpanAndLongerWordsFirst) {
  LoadWords(R"([1,"ab"],[2,"abcd"],[3,"bc"])");
  struct Case {
    const char* text;
    const char* masked;
  };
  for (Case c : {Case{"abcx", "***x"},      // the walk reached c
                 Case{"xabcdx", "x****x"},  // abcd first; bc is then gone
                 Case{"ABx", "**x"}, Case{"", ""}, Case{"zzz", "zzz"}}) {
    EXPECT_EQ(RefBlackListManager::containsBlacklist_change(c.text), c.masked) << c.text;
  }
}

TEST(BlacklistTablesTest, ReplacementTakesTheShortestWordAtEachPlace) {
  LoadWords(R"([1,"ab"],[2,"abcd"])");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("abcx", u'#'), "##cx");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("xABab", u'#'), "x####");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("", u'#'), "");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("a", u'#'), "a");  // the text ends before a word does
}

TEST(BlacklistTablesTest, ExemptWordsStayVisibleOnlyAsWritten) {
  LoadWords(R"([10001,"Bot"],[5,"dumb"])");
  EXPECT_TRUE(RefBlackListManager::containsBlacklist("a Bot"));
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("a Bot, dumb"), "a Bot, ****");
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("a bot"), "a ***");
}

TEST(BlacklistTablesTest, AOneLetterWordIsMaskedInEitherCase) {
  LoadWords(R"([1,"q"])");
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("qQaq"), "**a*");
}

TEST(BlacklistTablesTest, TextsAreMatchedByUtf16Units) {
  LoadWords(R"([1,"ÄRGER"],[2,"злой"])");
  EXPECT_TRUE(RefBlackListManager::containsBlacklist("so ärger"));
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("ЗЛОЙ кот"), "**** кот");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("Ärger!", u'-'), "-----!");
}

TEST(BlacklistTablesTest, ALaterLoadRebuildsTheWordsAndKeepsThemWhenItHasNone) {
  LoadWords(R"([1,"ab"])");
  LoadWords(R"([1,"abcdefgh"])");
  EXPECT_FALSE(RefBlackListManager::containsBlacklist("ab"));
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("xabcdefgh"), "x********");
  // A bundle without the word table leaves the filter as it was.
  RefDataManager::UnpackRefData(PackRefDataBundle({{"RefCastleLevel", R"({"c":["level"],"r":[[1]]})"}}));
  EXPECT_TRUE(RefBlackListManager::containsBlacklist("ABCDEFGH"));
}

// One word of a million letters from the server: the masks are made per
// span (none pre-built per length, which cost memory in the square of the
// length) and the million-level tree is taken apart without recursion when
// the next load replaces it.
TEST(BlacklistTablesTest, AMillionLetterWordLoadsFiltersAndIsReplaced) {
  // A first letter that occurs nowhere else, so that only one start position
  // walks the long path.
  std::string word = "X";
  for (size_t i = 1; i < 1000000; ++i) word.push_back(static_cast<char>('a' + i % 26));
  LoadWords("[1,\"" + word + "\"],[2,\"zz\"]");
  std::string text = "<" + word + ">";
  EXPECT_TRUE(RefBlackListManager::containsBlacklist(text));
  EXPECT_FALSE(RefBlackListManager::containsBlacklist(text.substr(0, text.size() - 2)));
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change(text), "<" + std::string(word.size(), '*') + ">");
  EXPECT_EQ(RefBlackListManager::replaceBlacklist("a" + word, u'#'), "a" + std::string(word.size(), '#'));

  LoadWords(R"([1,"zz"])");
  EXPECT_FALSE(RefBlackListManager::containsBlacklist(text));
  EXPECT_EQ(RefBlackListManager::containsBlacklist_change("xzz"), "x**");
}

}  // namespace
