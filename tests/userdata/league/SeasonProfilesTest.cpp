// Season profiles by player and slot, their snapshots parsed once, and the
// season identity's text.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Node;

// Runs the two static snapshot parsers on JSON text and then a SeasonProfileManager on top of a
// SeasonInfoManager. The parser tests separate the input that rejects a whole snapshot from the
// input that only cuts it short or leaves a default. The manager test pushes a table of rows
// through SeasonInfoManager::Update and reads it back through the profile manager, which parses a
// row's snapshot text when it is asked for and then holds on to the result.
nlohmann::json Json(const char* text) { return nlohmann::json::parse(text); }

TEST(SeasonSnapshots, League) {
  auto plain = SeasonProfileManager::GetSnapShotData_League(Json(R"({"league.point":1520,"league.id":7})"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->league_point, 1520);
  EXPECT_EQ(plain->league_id, 7);
  EXPECT_EQ(plain->league_rank, -1);
  EXPECT_TRUE(plain->league_hero.empty());

  // Each text rejects the whole snapshot: a point given as a string, no point, a rank that is
  // present but no number, a fractional point, and an array in place of an object. Only an absent
  // rank falls back to -1.
  for (const char* text : {R"({"league.point":"1520","league.id":7})", R"({"league.id":7})",
                           R"({"league.point":1,"league.id":7,"common.rank":"first"})",
                           R"({"league.point":1.5,"league.id":7})", "[1,2]"}) {
    EXPECT_FALSE(SeasonProfileManager::GetSnapShotData_League(Json(text))) << text;
  }

  auto full = SeasonProfileManager::GetSnapShotData_League(
      Json(R"({"league.point":1,"league.id":2,"common.rank":3,"league.hero":[{"actor":1101,"win":4}],)"
           R"("league.cardList":[{"actor":2001,"use_count":9},{"actor":"x"},{"actor":2003}]})"));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->league_rank, 3);
  ASSERT_EQ(full->league_hero.size(), 1u);
  // A missing edge reads as -1 and does not reject the hero.
  EXPECT_EQ(full->league_hero[0]->edge, -1);
  EXPECT_EQ(full->league_hero[0]->win, 4);
  ASSERT_EQ(full->league_cardList.size(), 1u);  // the unreadable card ends the list

  auto hero_fails = SeasonProfileManager::GetSnapShotData_League(
      Json(R"({"league.point":1,"league.id":2,"league.hero":[5],"league.cardList":[{"actor":1}]})"));
  ASSERT_TRUE(hero_fails);
  EXPECT_TRUE(hero_fails->league_cardList.empty());  // not read after a failed hero
}

TEST(SeasonSnapshots, Challenge) {
  struct Case {
    const char* text;
    bool read;
    // An unreadable time gives 0 and ends the reading, so the rank stays -1 although that row
    // carries 4. An unreadable rank gives 0 after the time was read.
    int32_t time, rank;
    // The first deck entry is left out of the cards: [501,12,13,14] reads as 12, 13, 14. An absent
    // list or one with a bad entry gives nullopt, which differs from the empty vector of an empty
    // list.
    std::optional<std::vector<int32_t>> cards;
  } cases[] = {
      {R"({"challenge.hero":{"actor":1101,"edge":2},"challenge.time":90,"common.rank":4,)"
       R"("challenge.deckList":[501,12,13,14]})",
       true, 90, 4, std::vector<int32_t>{12, 13, 14}},
      {R"({"challenge.hero":{"actor":1101},"challenge.time":90,"common.rank":4,"challenge.deckList":[501,12,"x"]})",
       true, 90, 4, std::nullopt},
      {R"({"challenge.hero":{"actor":1101},"challenge.time":90,"common.rank":4,"challenge.deckList":[]})", true, 90,
       4, std::vector<int32_t>{}},
      {R"({"challenge.hero":{"actor":1101},"challenge.time":"slow","common.rank":4})", true, 0, -1, std::nullopt},
      {R"({"challenge.hero":{"actor":1101},"challenge.time":9,"common.rank":"?"})", true, 9, 0, std::nullopt},
      {R"({"challenge.hero":{"edge":2},"challenge.time":9})", false, 0, 0, std::nullopt},
      {R"({"challenge.hero":7})", false, 0, 0, std::nullopt},
      {R"({"challenge.time":9})", false, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    auto snapshot = SeasonProfileManager::GetSnapShotData_Challenge(Json(c.text));
    ASSERT_EQ(snapshot != nullptr, c.read) << c.text;
    // Rejected rows stop here, since the checks below dereference the snapshot and its hero.
    if (!snapshot) continue;
    EXPECT_EQ(snapshot->challenge_hero->actor, 1101) << c.text;
    EXPECT_EQ(snapshot->challenge_time, c.time) << c.text;
    EXPECT_EQ(snapshot->challenge_rank, c.rank) << c.text;
    EXPECT_EQ(snapshot->challenge_cardlist, c.cards) << c.text;
  }
}

TEST(SeasonProfiles, FoundBySlotAndTypeAndKeptOnceParsed) {
  SeasonInfoManager seasons;
  SeasonProfileManager profiles(seasons);
  // A slot_id is the type times 100 plus the slot, so 201 is slot 1 of type 2 and 102 is slot 2 of
  // type 1. The snapshot is JSON text inside a JSON cell, which is why it has a parse of its own
  // that can fail.
  auto table = [](const std::string& snapshot) {
    nlohmann::json t = {{"c", {"user_id", "slot_id", "type", "snapshot"}},
                        {"r", {{9, 201, 2, snapshot}, {9, 1, 2, snapshot}, {9, 102, 1, "not json"}}}};
    return Node(t.dump());
  };
  seasons.Update("/user/season/profile", *table(R"({"challenge.hero":{"actor":1101}})"));
  auto first = profiles.GetSnapShotData(9, 1, 2);
  ASSERT_TRUE(first);
  EXPECT_FALSE(profiles.GetSnapShotData(9, 0, 2));  // slot_id 1 is slot 1 of no type
  EXPECT_FALSE(profiles.GetSnapShotData(8, 1, 2));

  seasons.Update("/user/season/profile", *table(R"({"challenge.hero":{"actor":1102}})"));
  // Compares the pointers: the second table names actor 1102, yet the snapshot parsed from the
  // first one is returned.
  EXPECT_EQ(profiles.GetSnapShotData(9, 1, 2), first);
  engine::LogCapture log;
  EXPECT_FALSE(profiles.GetSnapShotData(9, 2, 1));
  EXPECT_FALSE(profiles.GetDicSeasonData(9, 2, 1));  // a failed parse is tried again next time
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "season snapshot of user 9 slot 102 is no JSON"));
}

TEST(SeasonSequenceText, NamesTheThreeFields) {
  SeasonSequence season{1, 2019, 3};
  EXPECT_EQ(season.ToString(), "SeasonSequence : season_type[1] year[2019], seq[3]");
}

}  // namespace
