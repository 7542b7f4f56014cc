// The tour's options on game_client's command line and its lists of routes
// and content: what they take and the one line they give for what they
// cannot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tools/client/TourLists.h"
#include "tools/client/TourOption.h"

namespace {

namespace fs = std::filesystem;

// Take edits the vector in place: of the nine entries the three tour options go with their values,
// and the three left keep their order.
TEST(TourOptionTest, TakesItsOptionsAndLeavesTheRest) {
  std::vector<std::string> args = {"--server", "https://a", "--tour", "out", "--tour-pass", "new-player",
                                   "--tour-passes", "earlier", "--play"};
  TourSettings tour;
  std::string error;
  ASSERT_TRUE(TourOption::Take(args, tour, error)) << error;
  EXPECT_EQ(tour.folder, "out");
  EXPECT_EQ(tour.pass, "new-player");
  EXPECT_EQ(tour.passes, "earlier");
  EXPECT_EQ(args, (std::vector<std::string>{"--server", "https://a", "--play"}));
}

TEST(TourOptionTest, WhatItCannotTakeIsOneLine) {
  // An empty value counts as a missing one. The third case also lacks --tour, yet its error is
  // about the value, so that complaint comes first. The last case has its value and fails only for
  // want of --tour.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--tour"}, "--tour needs a value"},
      {{"--tour", "out", "--tour-pass"}, "--tour-pass needs a value"},
      {{"--tour-passes", ""}, "--tour-passes needs a value"},
      {{"--tour-pass", "season-end"}, "--tour-pass and --tour-passes need --tour"},
  };
  for (const auto& [given, expected] : cases) {
    // Take needs a vector it can change, and the table is const, so each case works on a copy.
    std::vector<std::string> args = given;
    TourSettings tour;
    std::string error;
    EXPECT_FALSE(TourOption::Take(args, tour, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

class TourListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test and a process: CTest may run them side by side.
    folder_ = fs::temp_directory_path() / ("tour_lists_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "tour");
  }
  // gtest runs this after a failed ASSERT too, so a broken test leaves no folder behind.
  void TearDown() override { fs::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // next read. Opening it truncates, so a second Write to the same name replaces the first.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / "tour" / name) << text; }
  bool Read() {
    // The lists are emptied so that a test reading several times sees just the last read's
    // entries. error_ is not reset, so its text counts only after a false return.
    routes_.clear();
    content_.clear();
    return tour_lists::ReadRoutesAndContent(folder_, routes_, content_, error_);
  }
  fs::path folder_;
  std::vector<tour_lists::Route> routes_;
  std::vector<tour_lists::Content> content_;
  std::string error_;
};

TEST_F(TourListsTest, ReadsRoutesAndContentWithOrWithoutWhyEmpty) {
  Write("routes.txt", "# how to come to them\nUIMailDetail\tBottomBar/TabCastle\tMailRow/Action=View\n");
  Write("content.txt", "UIMail_Box\tUIRoot/Mail/Panel/Box/Rows\tmails\nUIInvite\tUIRoot/Invite/Rows\tfriends\tnone of its own\n");
  ASSERT_TRUE(Read()) << error_;
  ASSERT_EQ(routes_.size(), 1u);
  EXPECT_EQ(routes_[0].screen, "UIMailDetail");
  EXPECT_EQ(routes_[0].taps, (std::vector<std::string>{"BottomBar/TabCastle", "MailRow/Action=View"}));
  ASSERT_EQ(content_.size(), 2u);
  EXPECT_EQ(content_[0].path, "UIRoot/Mail/Panel/Box/Rows");
  // The reason is the optional fourth field: the first line stops after three and leaves it empty.
  EXPECT_EQ(content_[0].why_empty, "");
  EXPECT_EQ(content_[1].why_empty, "none of its own");
}

TEST_F(TourListsTest, AMalformedLineIsRefusedByItsFileAndName) {
  const std::string good_routes = "UIA\tTap\n";
  const std::string good_content = "UIA\tUIRoot/A\trows\n";
  // Each case breaks one file and keeps the other good, so the error can come only from the broken
  // one. In "UIA\tTap\t" the trailing tab opens a third, empty field, which is refused as an empty
  // tap. Content takes three or four fields, so two and five both fail.
  const struct {
    std::string routes;
    std::string content;
    std::string error;
  } cases[] = {
      {"UIA\n", good_content, "routes.txt: \"UIA\" needs NAME<TAB>TAP<TAB>TAP..., no tap empty"},
      {"UIA\tTap\t\n", good_content, "routes.txt: \"UIA\" needs NAME<TAB>TAP<TAB>TAP..., no tap empty"},
      {"\tTap\n", good_content, "routes.txt: \"\" needs NAME<TAB>TAP<TAB>TAP..., no tap empty"},
      {good_routes, "UIA\tUIRoot/A\n", "content.txt: \"UIA\" needs SCREEN<TAB>PATH<TAB>what[<TAB>why it may be empty]"},
      {good_routes, "UIA\t\trows\n", "content.txt: \"UIA\" needs SCREEN<TAB>PATH<TAB>what[<TAB>why it may be empty]"},
      {good_routes, "UIA\tUIRoot/A\trows\twhy\tmore\n",
       "content.txt: \"UIA\" needs SCREEN<TAB>PATH<TAB>what[<TAB>why it may be empty]"},
  };
  for (const auto& c : cases) {
    Write("routes.txt", c.routes);
    Write("content.txt", c.content);
    EXPECT_FALSE(Read()) << c.error;
    EXPECT_EQ(error_, c.error);
  }
  // The routes are made good again first, so the absent content file is what gets reported, here
  // with its full path.
  fs::remove(folder_ / "tour" / "content.txt");
  Write("routes.txt", good_routes);
  EXPECT_FALSE(Read());
  EXPECT_EQ(error_, "cannot read " + (folder_ / "tour" / "content.txt").string());
}

TEST_F(TourListsTest, PlaceholdersNeedASpriteAndWhy) {
  tour_lists::Placeholders placeholders;
  Write("placeholders.txt", "# boxes\nicon_gold\tno picture yet\n");
  ASSERT_TRUE(tour_lists::ReadPlaceholders(folder_, placeholders, error_)) << error_;
  EXPECT_EQ(placeholders, (tour_lists::Placeholders{{"icon_gold", "no picture yet"}}));
  // In turn: no second field, an empty reason, an empty sprite, one field too many. Unlike a
  // content line's, this reason is required.
  for (const std::string line : {"icon_gold\n", "icon_gold\t\n", "\twhy\n", "icon_gold\twhy\tmore\n"}) {
    Write("placeholders.txt", line);
    EXPECT_FALSE(tour_lists::ReadPlaceholders(folder_, placeholders, error_)) << line;
    EXPECT_NE(error_.find("placeholders.txt: \""), std::string::npos) << error_;
  }
}

}  // namespace
