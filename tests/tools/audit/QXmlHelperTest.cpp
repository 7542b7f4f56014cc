// The checked-ranker list's file: rows round-trip field for field; rows are
// found at any depth and extra elements are ignored; values that do not
// parse keep their defaults; a declaration, an entity or a cut file gives
// no list rather than an error thrown or a half list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/audit/CheckUserInfo.h"
#include "tools/audit/QXmlHelper.h"

namespace {

namespace fs = std::filesystem;

// Writes and reads the checked-ranker list as XML and tries the row type's own helpers. Each test
// of the fixture works in its own folder, where File puts raw text for the loader and Row builds
// rows for the saver. Loading returns an optional: no value means that the file could not be used
// as a whole, while a single bad value only leaves its field at the default.
class QXmlHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests apart, whether they run in one process or in
    // several at once.
    dir_ = fs::temp_directory_path() / ("qxml_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The name is fixed, so each call overwrites the text of the one before. The stream is a
  // temporary that closes at the end of its statement, so the file is complete when the path is
  // returned.
  fs::path File(const std::string& text) {
    const fs::path p = dir_ / "list.xml";
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  fs::path dir_;
};

// Sets the fields directly because Setup clears both marks, and the tests need rows with any mix
// of them.
CheckUserInfo Row(std::string name, int32_t rank, int32_t user, int64_t match, bool check, bool hack, std::string time) {
  CheckUserInfo r;
  r.user_name = std::move(name);
  r.rank = rank;
  r.user_id = user;
  r.match_id = match;
  r.check = check;
  r.hack_data = hack;
  r.battle_time = std::move(time);
  return r;
}

// Compares field by field so that a failure names the field. A field added to CheckUserInfo goes
// unchecked by the round trip until it is added here.
void ExpectSame(const CheckUserInfo& a, const CheckUserInfo& b) {
  EXPECT_EQ(a.user_name, b.user_name);
  EXPECT_EQ(a.rank, b.rank);
  EXPECT_EQ(a.user_id, b.user_id);
  EXPECT_EQ(a.match_id, b.match_id);
  EXPECT_EQ(a.check, b.check);
  EXPECT_EQ(a.hack_data, b.hack_data);
  EXPECT_EQ(a.battle_time, b.battle_time);
}

TEST_F(QXmlHelperTest, ThreeRowsRoundTripInTheFileFormat) {
  // The rows cover characters that need escaping, negative numbers with empty texts, a name
  // outside ASCII, and the largest 32-bit and 64-bit values. Match 5000000000 does not fit in 32
  // bits.
  const std::vector<CheckUserInfo> rows = {
      Row("a<b & c>", 1, 1001, 5000000000LL, true, false, "01:15"),
      Row("", -3, -7, -1, false, true, ""),
      Row("\xED\x95\x9C", 100, 2147483647, 9223372036854775807LL, true, true, "75:00"),
  };
  const fs::path p = dir_ / "list.xml";
  ASSERT_TRUE(QXmlHelper::SaveValue_List(rows, p));
  std::ifstream in(p, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. The file must begin with the UTF-8 byte order mark.
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><CheckUserInfo><Values><user_name>", 0), 0u)
      << text;
  // Pins the order of the fields and the spelling True and False, capital first.
  EXPECT_NE(text.find("<user_name>a&lt;b &amp; c&gt;</user_name><rank>1</rank><user_id>1001</user_id>"
                      "<match_id>5000000000</match_id><check>True</check><hack_data>False</hack_data>"
                      "<battle_time>01:15</battle_time></Values>"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find('\n'), std::string::npos);

  const auto loaded = QXmlHelper::LoadValue_List<CheckUserInfo>(p);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) ExpectSame((*loaded)[i], rows[i]);

  // Saving again replaces the file whole.
  ASSERT_TRUE(QXmlHelper::SaveValue(rows[1], p));
  const auto again = QXmlHelper::LoadValue_List<CheckUserInfo>(p);
  ASSERT_TRUE(again.has_value());
  ASSERT_EQ(again->size(), 1u);
  ExpectSame(again->front(), rows[1]);
}

TEST_F(QXmlHelperTest, RowsAtAnyDepthLoadAndExtraElementsAreIgnored) {
  // Rows come out in document order: the outer Values, the one nested in its group, then the one
  // further down. The root's name does not matter.
  const auto loaded = QXmlHelper::LoadValue_List<CheckUserInfo>(
      File("<?xml version=\"1.0\"?><Other><Values><user_id>5</user_id><extra>x</extra><user_id>6</user_id>"
           "<group><Values><rank>2</rank></Values></group></Values>"
           "<deep><deeper><Values><user_name>z</user_name></Values></deeper></deep></Other>"));
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->size(), 3u);
  EXPECT_EQ((*loaded)[0].user_id, 5) << "the first element of the field's name";
  // The nested row's rank of 2 does not leak into the row around it.
  EXPECT_EQ((*loaded)[0].rank, 0);
  EXPECT_EQ((*loaded)[1].rank, 2);
  EXPECT_EQ((*loaded)[2].user_name, "z");
}

TEST_F(QXmlHelperTest, ValuesThatDoNotParseKeepTheirDefaults) {
  struct Case {
    const char* inside;
    int32_t rank;
    int64_t match;
    bool check;
  };
  // Case and surrounding spaces are forgiven, but a number must parse whole: 12x gives 0, not 12.
  // 2147483648 is one past the 32-bit limit, so it is refused as a rank and accepted as a match
  // id. A leading plus is allowed.
  const Case cases[] = {
      {"<check>TRUE</check>", 0, 0, true},
      {"<check>yes</check>", 0, 0, false},
      {"<check> false </check><rank> 12 </rank>", 12, 0, false},
      {"<rank>12x</rank><match_id>2147483648</match_id>", 0, 2147483648LL, false},
      {"<rank>2147483648</rank><match_id>1.5</match_id>", 0, 0, false},
      {"<rank>+4</rank><match_id>-9223372036854775808</match_id>", 4, INT64_MIN, false},
      {"<rank></rank><user_name></user_name>", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside);
    const auto loaded =
        QXmlHelper::LoadValue_List<CheckUserInfo>(File(std::string("<CheckUserInfo><Values>") + c.inside + "</Values></CheckUserInfo>"));
    ASSERT_TRUE(loaded.has_value());
    // The row is still there when its values were refused, so a caller cannot tell a refused 0
    // from a written one.
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ(loaded->front().rank, c.rank);
    EXPECT_EQ(loaded->front().match_id, c.match);
    EXPECT_EQ(loaded->front().check, c.check);
  }
}

TEST_F(QXmlHelperTest, AMissingBrokenOrDeclaringFileGivesNoList) {
  EXPECT_FALSE(QXmlHelper::LoadValue_List<CheckUserInfo>(dir_ / "none.xml").has_value());
  const std::string bad[] = {
      "<CheckUserInfo><Values><rank>1</rank></Val",  // cut
      "",
      "not xml at all",
      "<!DOCTYPE a [<!ENTITY e \"xxxxxxxx\">]><CheckUserInfo><Values><user_name>&e;</user_name></Values></CheckUserInfo>",
      "<!DOCTYPE CheckUserInfo SYSTEM \"file:///etc/passwd\"><CheckUserInfo/>",
      "<CheckUserInfo><Values><user_name>&undefined;</user_name></Values></CheckUserInfo>",
      std::string(100, '<'),
      [] {
        std::string deep;
        // Opens a hundred elements and closes none, so the text is both deeply nested and cut.
        for (int i = 0; i < 100; ++i) deep += "<Values>";
        return deep;
      }(),
  };
  for (const std::string& text : bad) {
    // Shortens the long inputs in failure messages; taking from position 0 is valid for the empty
    // text too.
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_FALSE(QXmlHelper::LoadValue_List<CheckUserInfo>(File(text)).has_value());
  }
  // A folder at the list's name is not a list, and saving over it fails
  // without touching it.
  fs::create_directories(dir_ / "folder.xml");
  EXPECT_FALSE(QXmlHelper::LoadValue_List<CheckUserInfo>(dir_ / "folder.xml").has_value());
  EXPECT_FALSE(QXmlHelper::SaveValue_List(std::vector<CheckUserInfo>{Row("a", 1, 1, 1, true, false, "")}, dir_ / "folder.xml"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.xml"));
}

TEST(CheckUserInfoTest, SetupClearsTheMarksAndTimesReadMinutesAndSeconds) {
  // Both marks start out set, so the checks below would notice if Setup left either alone.
  CheckUserInfo r = Row("old", 9, 9, 9, true, true, "");
  r.Setup(3, "name", 42, 7000000000LL);
  EXPECT_EQ(r.rank, 3);
  EXPECT_EQ(r.user_name, "name");
  EXPECT_FALSE(r.check);
  EXPECT_FALSE(r.hack_data);
  EXPECT_TRUE(r.SameReplay(42, 7000000000LL));
  // The user is the same and the match differs by one, so both ids must agree.
  EXPECT_FALSE(r.SameReplay(42, 7000000001LL));
  r.SetTime(75);
  EXPECT_EQ(r.battle_time, "01:15");
  // 6000 seconds are 100 minutes: minutes are padded to two digits but never carried into hours.
  r.SetTime(6000);
  EXPECT_EQ(r.battle_time, "100:00");
}

}  // namespace
