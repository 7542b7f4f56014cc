// A stored match as a battle-log row: the result, type and score by case,
// the two panels with their unlocked cards, the lazy reveal in a scroll
// view, the replay's revision check and a record the row cannot show.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/log/MatchLog.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/mail/BattleLogSamples.h"
#include "ui/screens/social/mail/UIMail_BattleLog_Item.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace socialscreen {
namespace {

using namespace std::chrono_literals;

constexpr int32_t kMe = 7001;

// One side of a stored match. The deck's first card is hero 1000 at level 4, which the panel shows
// as "Lv.4", and castle is the level shown before the name. Each unlocked id becomes a card in the
// summary; an empty list leaves none.
MatchLog_Player Side(int32_t client_id, const std::string& name, int team, int castle, std::vector<int32_t> unlocked) {
  MatchLog_Player p;
  p.client_id = client_id;
  BattleUserData data;
  data.team_type = team;
  data.castle_level = castle;
  data.name = name;
  data.league_id = 5;
  p.user_data = data;
  p.deck_list = std::vector<BattleCardItem>{{1000, 4, 0}, {1101, 2, 0}};
  for (int32_t id : unlocked) {
    MatchLog_UnlockCard card;
    card.card = BattleCardItem{id, 3, 0};
    p.summery.unit_unlock.push_back(card);
  }
  return p;
}

// What a test may vary in a record. The defaults give a ranked victory that the row can show, so
// each test changes only the fields it is about.
struct Match {
  int32_t result = 1;
  int32_t match_type = 1;
  int32_t delta = 0;
  int32_t own_point = 1200;
  int32_t other_point = 900;
  std::vector<int32_t> unlocked = {1101, 1102};
  int32_t revision = -1;  // the configured replay revision
  // The row needs an entry for each of the two sides; 1 makes a record it must refuse.
  size_t result_entries = 2;
};

// Builds a whole record from the match: the log with both sides, the result packet inside it, and
// the stored entry around them. The player is the first member and the computer, with client id 0,
// the second.
std::shared_ptr<UserMatchLog4> Record(const Match& m) {
  auto log = std::make_shared<MatchLog>();
  log->match_type = m.match_type;
  log->elapsed_frame = 1234;  // 123.4 s
  // Any value from 0 up is taken as given; the default -1 asks for the configured revision, with
  // which the replay may start.
  log->ref_data_revision =
      m.revision >= 0 ? m.revision : static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision));
  log->members = {Side(kMe, "Sample Player", 0, 7, m.unlocked), Side(0, "Bot", 1, 5, {})};
  std::vector<MatchEndSecondAckMember> entries(m.result_entries);
  // The entries follow the order of the members, and the second gets the opposite change: a delta
  // of 20 gives the player 20 and the opponent -20.
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].match_result.emplace("point_delta", MsgPackValue(i == 0 ? m.delta : -m.delta));
    entries[i].match_result.emplace("point", MsgPackValue(i == 0 ? m.own_point : m.other_point));
  }
  TcpMapPacket second(0);
  second.put("array_member", entries);
  log->second_result = second;
  auto record = std::make_shared<UserMatchLog4>();
  record->user_id = kMe;
  record->match_id = 31;
  record->result = m.result;
  record->match_type = m.match_type;
  record->event_time = Util::UtcNow() - 2h;
  record->replay_data = UserMatchLogReplay::Create(kMe, 31, log);
  return record;
}

// Puts one row inside a content inside a viewport, because a row set up without immediate display
// decides from these rectangles whether it can be seen.
class MailBattleLogTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
    // A viewport of 600 with its content at the top.
    viewport_ = GuildSampleParts::Rect("Viewport", ui_root, {0, 0}, {1000, 600});
    content_ = GuildSampleParts::Rect("Content", viewport_, {0, 0}, {1000, 600});
    auto* rect = content_->GetComponent<engine::RectTransform>();
    // Anchors and pivot at the top centre make y = 0 the viewport's top edge; a negative y moves
    // the content down, a positive one scrolls it up.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    row_ = SocialSamples::BuildBattleLogRow(*content_, 980);
  }
  UIMail_BattleLog_Item& Row() { return *row_; }

  engine::GameObject* viewport_ = nullptr;
  engine::GameObject* content_ = nullptr;
  UIMail_BattleLog_Item* row_ = nullptr;
};

TEST_F(MailBattleLogTest, TheResultTypeAndScoreFollowTheRecord) {
  struct Case {
    int32_t result, match_type, delta;
    std::string result_key, type_key;
    bool with_score;
    std::string score;
  };
  // A casual match without a change shows a dash. In the last case the type label without a score
  // is used although the change of 5 is still written as "+5": the label follows the match type,
  // the text follows the delta.
  const std::vector<Case> cases = {
      {2, 1, -12, "BATTLE_RESULT_DEFEAT", "MATCH_TYPE_RANKED", true, "-12"},
      {1, 1, 20, "BATTLE_RESULT_VICTORY", "MATCH_TYPE_RANKED", true, "+20"},
      {1, 2, 0, "BATTLE_RESULT_VICTORY", "MATCH_TYPE_CASUAL", false, " - "},
      {1, 12, 5, "BATTLE_RESULT_VICTORY", "MATCH_TYPE_TRAINING", false, "+5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type_key + c.score);
    Match m;
    m.result = c.result;
    m.match_type = c.match_type;
    m.delta = c.delta;
    // The same row takes all four records in turn, so each Setup must also undo what the one
    // before it showed.
    ASSERT_TRUE(Row().Setup(Record(m), true, true));
    EXPECT_EQ(Row().txt_battle_result->text(), Ui(c.result_key));
    EXPECT_EQ(Row().txt_battle_Type_with_score->gameObject()->activeSelf(), c.with_score);
    EXPECT_EQ(Row().txt_battle_Type_non_score->gameObject()->activeSelf(), !c.with_score);
    EXPECT_EQ((c.with_score ? Row().txt_battle_Type_with_score : Row().txt_battle_Type_non_score)->text(),
              Ui(c.type_key));
    EXPECT_EQ(Row().txt_result_score->text(), c.score);
    if (c.delta < 0) {
      EXPECT_GT(Row().txt_result_score->color().r, Row().txt_result_score->color().g) << "red";
    }
    if (c.delta > 0) {
      EXPECT_GT(Row().txt_result_score->color().g, Row().txt_result_score->color().r) << "green";
    }
  }
  // 1234 frames at ten a second are 123.4 s; the fraction is dropped. The records of all cases
  // share this length and the age of two hours, so checking the last one is enough.
  EXPECT_EQ(Row().txt_battle_time->text(), StringManager::MakeTimeString_MinuteSecond(123));
  EXPECT_EQ(Row().txt_time->text(), UiFormat("TIME_STRING_AGO", {StringManager::MakeTimeSpanString(
                                                                     StringManager::Duration::FromSeconds(7200))}));
}

TEST_F(MailBattleLogTest, ThePanelsShowTheUnlockedCardsPaddedToSixAndNoNegativePoints) {
  Match m;
  // Four cards fill places 0 to 3, and places 4 and 5 stay without a card. The second argument of
  // Setup is false here, and the profile button is expected to be off.
  m.unlocked = {1101, 1102, 1103, 1104};
  m.other_point = -5;
  ASSERT_TRUE(Row().Setup(Record(m), false, true));
  const UIMail_BattleLog_Player& own = *Row().players[0];
  ASSERT_EQ(own.card_list().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(own.card_list()[i]->card() != nullptr, i < 4) << i;
  EXPECT_EQ(own.card_list()[0]->card()->ref_id, 1101);
  EXPECT_EQ(own.txt_point->text(), "1,200");
  EXPECT_EQ(own.txt_battle_townhall_level->text(), "Lv.7");
  EXPECT_EQ(own.txt_name->text(), "<color=#F9CC7BFF>Lv.7</color> Sample Player");
  EXPECT_EQ(own.txt_heroLevel->text(), "Lv.4");
  EXPECT_FALSE(own.btn_profile->interactable());
  EXPECT_EQ(Row().players[1]->txt_point->text(), "0") << "a negative point shows 0";
  EXPECT_EQ(Row().players[1]->card_list().size(), 6u) << "nothing unlocked: six empty places";

  m.unlocked = {1101};
  // Setting the row up again with fewer cards must still give six places, not add six to the
  // earlier ones.
  ASSERT_TRUE(Row().Setup(Record(m), true, true));
  EXPECT_EQ(Row().players[0]->card_list().size(), 6u) << "the earlier faces went back to the cache";
  Row().OnBtnOpponentProfile();
  EXPECT_TRUE(Toast(Ui("PROFILE_BLOCKED_INFO"))) << "the computer has no profile";
}

TEST_F(MailBattleLogTest, ARowOffScreenWaitsUntilItScrollsIntoView) {
  // With false as the last argument Setup leaves the row hidden and schedules a look at its
  // position.
  ASSERT_TRUE(Row().Setup(Record(Match{}), true, false));
  EXPECT_FALSE(Row().root->activeSelf());
  ui.Step(20);  // 0.4 s
  EXPECT_FALSE(Row().root->activeSelf()) << "the first look comes after 0.5 s";
  // A step is 0.02 s, so 26 steps make 0.52 s, just past the first look.
  ui.Step(6);
  EXPECT_TRUE(Row().root->activeSelf()) << "inside the viewport";
  EXPECT_FALSE(Row().visibility_check_pending());

  auto* rect = Row().gameObject()->GetComponent<engine::RectTransform>();
  // The row is moved before Setup, so that the first look already finds it out of view.
  rect->SetAnchoredPosition({0, -2000});
  ASSERT_TRUE(Row().Setup(Record(Match{}), true, false));
  ui.Step(30);
  EXPECT_FALSE(Row().root->activeSelf()) << "far below the viewport";
  EXPECT_TRUE(Row().visibility_check_pending());
  // The row at -2000 inside a content moved up by 1800 ends at -200, within the viewport's 600.
  // The 11 steps after it make 0.22 s, enough for one more look.
  content_->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 1800});
  ui.Step(11);
  EXPECT_TRUE(Row().root->activeSelf()) << "scrolled up: seen at the next look, 0.2 s on";
}

TEST_F(MailBattleLogTest, AReplayOfAnotherRevisionIsRefusedAndOneOfThisRevisionStarts) {
  int started = 0;
  SocialHooks::Get().start_replay = [&](const std::shared_ptr<UserMatchLog4>&) { ++started; };
  Match old;
  // Any number other than the configured revision will do; the record itself can still be shown,
  // and only its replay is refused.
  old.revision = 987654;
  ASSERT_TRUE(Row().Setup(Record(old), true, true));
  Row().OnBtnReplay();
  EXPECT_TRUE(Toast(Ui("MAIL_TAB_RECORD_REPLAY_TOO_OLD")));
  EXPECT_EQ(started, 0);
  ASSERT_TRUE(Row().Setup(Record(Match{}), true, true));
  Row().OnBtnReplay();
  EXPECT_EQ(started, 1);
}

TEST_F(MailBattleLogTest, ARecordTheRowCannotShowKeepsItHidden) {
  engine::LogCapture log;
  // Each of the three records lacks one thing: the replay data, the second side's result, or the
  // opponent's deck.
  auto no_log = Record(Match{});
  no_log->replay_data = nullptr;
  Match one_entry;
  one_entry.result_entries = 1;
  auto no_deck = Record(Match{});
  // The deck is taken out through the finished record, which gives access to the log it was built
  // with.
  no_deck->replay_data->match_log()->members[1].deck_list.reset();
  for (const auto& record : {no_log, Record(one_entry), no_deck}) {
    EXPECT_FALSE(Row().Setup(record, true, true));
    EXPECT_FALSE(Row().root->activeSelf());
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "battle log row not shown"));
}

TEST_F(MailBattleLogTest, PictureOfARankedDefeat) {
  Match m;
  m.result = 2;
  m.delta = -12;
  // Four unlocked cards, so the picture has both filled and empty places next to the red score.
  m.unlocked = {1101, 1102, 1103, 1104};
  ASSERT_TRUE(Row().Setup(Record(m), true, true));
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_battle_log_row")));
}

}  // namespace
}  // namespace socialscreen
