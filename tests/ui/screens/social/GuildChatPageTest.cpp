// The guild chat page against the sample server: opening it, writing lines,
// following new messages, older messages, the support button.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Conversation.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/RectTransform.h"

namespace socialscreen {
namespace {

// Chat rows `first` … `first + count - 1`, a second apart, by "Ann".
json ChatRows(int first, int count, int64_t base_ms = 1'690'000'000'000) {
  // Slot `i` is written `i` seconds after `base_ms`, so a higher slot is also a later line:
  // ChatRows(5, 5) gives slots 5 to 9, the last one at base_ms + 9000.
  json rows = json::array();
  for (int i = first; i < first + count; ++i) {
    json line = {{"type", "chat"},
                 {"data_lv1", {{"type", "normal"},
                               {"common_user_info", {{"user_id", 9101}, {"user_name", "Ann"}}},
                               {"msg", "line " + std::to_string(i)}}}};
    // The values follow the order of the column names returned below. The line goes in as JSON
    // text inside the JSON row, hence the dump().
    rows.push_back({i, base_ms + i * 1000, 20191216, line.dump()});
  }
  return {{"c", {"slot_id", "event_time", "protocol_date", "data"}}, {"r", rows}};
}

class GuildChatPageTest : public SocialScreenTest {
 protected:
  UISocial_GuildPage& Page() { return *screens.guild_page; }
  engine::LoopScrollRect& List() { return *screens.guild_page->loop_scroll_rect; }
  // A member of the sample server's first guild whose chat holds `lines`.
  void Member(int lines) {
    // The join goes to the sample server, so the server too knows the player as a member when chat
    // requests follow. It also leaves a joining line there that the client does not hold yet,
    // which is why the list still counts just `lines` rows after Member.
    GuildScreenKit::Client()->Guild_Join_Req(301, [](auto r) { GuildScreenKit::ApplySync(r); });
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    // As after a login of a member.
    screens.social->InitUserData();
    // With 0 the chat stays empty, so a test can choose its own first slot.
    if (lines > 0) AddLines(1, lines);
  }
  void AddLines(int first, int count) {
    // The sync brings the rows into the client's data, and SetGuildMessage then takes them into
    // the message list that the page reads. The page's poll has no part in this, so a test with
    // the page already open calls OnChatPolled itself.
    Sync(json{{"/guild", {{"/chat", {{"", ChatRows(first, count)}}}}}});
    GuildMessageManager_Client::instance().SetGuildMessage();
  }
  void Open() {
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(3);
  }
  // The texts of the rows shown, top to bottom.
  std::vector<std::string> Shown() {
    // Rows are keyed by their negated height because y falls towards the bottom: rows at y 0 and
    // -80 get the keys 0 and 80 and sort in that order. The result therefore does not depend on
    // the order of cells().
    std::vector<std::pair<float, std::string>> rows;
    for (engine::GameObject* cell : List().cells()) {
      if (!cell->activeSelf()) continue;
      const float y = cell->GetComponent<engine::RectTransform>()->anchoredPosition().y;
      // A row of another kind makes the cast null and is listed as "<other cell>", so it keeps its
      // place in the result and the indexes of its neighbours hold.
      auto* line = dynamic_cast<UISocial_ChatItem_Conversation*>(cell->GetComponent<UISocial_ChatItem_Owner>()->shown_cell());
      rows.emplace_back(-y, line != nullptr ? line->txt_name->text() + ": " + line->txt_chat->text() : "<other cell>");
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (auto& r : rows) texts.push_back(r.second);
    return texts;
  }
  // The drag runs 400 units along y from the middle of the list, the direction that pulls it
  // beyond its first row and makes the page ask for older lines.
  void PullPastTheTop() { ui.Drag(ui.Centre("GuildChat/Chat"), ui.Centre("GuildChat/Chat") + Vector2f{0, -400}, 10, 3); }
};

// The page is set up directly, without the social page around it, and the hook counts polls: with
// no guild there is no chat to ask for, so the count has to stay 0.
TEST_F(GuildChatPageTest, APlayerWithoutAGuildGetsNoChatButTheSupportButton) {
  int polls = 0;
  SocialHooks::Get().chat_poll_in = [&](float) { ++polls; };
  Page().gameObject()->SetActive(true);
  Page().Setup();
  EXPECT_EQ(List().totalCount, 0);
  EXPECT_EQ(polls, 0);
  EXPECT_EQ(Page().txt_btn_support->text(), Ui("GUILD_REQUEST_POPUP"));
  EXPECT_FALSE(Page().txt_request_remain_time->gameObject()->parent()->activeSelf());
  EXPECT_FALSE(Page().tr_noti->activeSelf());
}

TEST_F(GuildChatPageTest, OpeningShowsTheNewestLinesAtTheBottomAndAsksForAPoll) {
  // -1 tells "no poll was asked for" apart from the expected 0.0, which asks for one at once.
  float poll_in = -1;
  SocialHooks::Get().chat_poll_in = [&](float s) { poll_in = s; };
  Member(30);
  Open();
  EXPECT_EQ(screens.social->current_tab(), 0);
  EXPECT_EQ(List().totalCount, 30);
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back(), "Ann: line 30");
  EXPECT_EQ(poll_in, 0.0f);
  EXPECT_EQ(Page().my_guild->txt_name->text(), "Iron Owls");
  EXPECT_EQ(Page().update_chat_state(), UISocial_GuildPage::update_basic);
}

TEST_F(GuildChatPageTest, ABlankLineIsRefusedAndALineGoesTrimmedAndMasked) {
  // The hooks give the send its idea of the last line held. The 12 comes back below as the
  // request's slot_id, although the list itself ends at slot 3.
  SocialHooks::Get().chat_last_slot_id = [] { return 12; };
  SocialHooks::Get().chat_last_event_ms = [] { return int64_t{1'690'000'030'000}; };
  Member(3);
  Open();
  ui.Tap("GuildChat/Buttons/Write");
  Settle();
  ASSERT_TRUE(ui.IsActive("InputChat"));
  // Four spaces trim to nothing, so the line is refused before a request goes out, and the input
  // stays open for another try.
  ui.Type("InputChat/Panel/Line", "    ");
  ui.Tap("InputChat/Panel/OK");
  EXPECT_TRUE(Toast(Ui("MAIL_HELP_INPUT_ERROR_EMPTY_MESSAGE")));
  EXPECT_TRUE(Sent(MessageID::Guild_Chat_Send).empty());
  EXPECT_TRUE(ui.IsActive("InputChat"));
  // Trimming leaves "hi dumbo", and the banned word of five letters becomes five stars. The mask
  // is applied before sending, so the server gets the masked text too.
  screens.input_chat->input_field->set_text("  hi dumbo  ");
  ui.Tap("InputChat/Panel/OK");
  const auto sent = Sent(MessageID::Guild_Chat_Send);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "data"), "hi *****");
  EXPECT_EQ(sent[0]->getLong("slot_id"), 12);
  Settle();
  EXPECT_FALSE(ui.IsActive("InputChat"));
  EXPECT_EQ(List().totalCount, 5) << "the three lines, the server's line of the player joining and the one sent";
  EXPECT_EQ(Shown().back(), "Sample Player: hi *****");
}

TEST_F(GuildChatPageTest, AReaderScrolledUpIsNotMovedByAPollButASendBringsTheNewest) {
  Member(40);
  Open();
  List().RefillCells(0);
  // The scroll event is passed by hand: away from the newest lines the page switches to
  // update_not_required, the state in which a poll must leave the rows on screen alone.
  Page().ScrollValueChanged({0.0f, 0.3f});
  EXPECT_EQ(Page().update_chat_state(), UISocial_GuildPage::update_not_required);
  AddLines(41, 2);
  // AddLines goes round the poll, so the flag that new messages have come is set here before
  // OnChatPolled looks at the list.
  GuildMessageManager_Client::instance().set_update_message(true);
  Page().OnChatPolled();
  // The two new lines are held, 40 + 2, though the view does not move to them.
  EXPECT_EQ(Page().ListMessage_Key().size(), 42u);
  EXPECT_EQ(Shown().front(), "Ann: line 1") << "the rows on screen stay";
  // Sending returns the page to update_basic, so it follows new messages again.
  Page().SendChat("back to now");
  EXPECT_EQ(Shown().back(), "Sample Player: back to now");
  EXPECT_EQ(Page().update_chat_state(), UISocial_GuildPage::update_basic);
}

TEST_F(GuildChatPageTest, NothingOlderStopsFetchingUntilAnotherGuild) {
  Member(3);
  Open();
  // The server has nothing before slot 1, so the first pull sends one request and its empty result
  // sets the stop flag that keeps the second pull silent.
  PullPastTheTop();
  EXPECT_EQ(Sent(MessageID::Guild_Chat_PrevRecv).size(), 1u);
  EXPECT_TRUE(Page().not_call_prev_chat());
  PullPastTheTop();
  EXPECT_EQ(Sent(MessageID::Guild_Chat_PrevRecv).size(), 1u) << "nothing older: no second ask";
  // Another guild has its own older chat.
  Sync(json::parse(R"({"/user": {"/guild": {"": {"c": ["guild_id"], "r": [[302]]}}}})"));
  // Setup after the change of guild permits asking again, which takes the count from 1 to 2.
  Page().Setup();
  PullPastTheTop();
  EXPECT_EQ(Sent(MessageID::Guild_Chat_PrevRecv).size(), 2u);
}

TEST_F(GuildChatPageTest, OlderLinesComeAboveTheOldestHeld) {
  Member(0);
  AddLines(10, 3);
  Open();
  answers->SetOverride(MessageID::Guild_Chat_PrevRecv, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"sync_data", {{"/guild", {{"/chat", {{"", ChatRows(5, 5)}}}}}}}});
  });
  PullPastTheTop();
  EXPECT_EQ(Page().ListMessage_Key().size(), 8u);
  const std::vector<std::string> shown = Shown();
  ASSERT_GE(shown.size(), 8u);
  EXPECT_EQ(shown[4], "Ann: line 9");
  EXPECT_EQ(shown[5], "Ann: line 10");
  // An answer that brought lines leaves fetching open, as there may be still older ones.
  EXPECT_FALSE(Page().not_call_prev_chat());
}

TEST_F(GuildChatPageTest, TheWaitingRoomMovesThePanelsUpAndHidesTheButtons) {
  Member(1);
  Open();
  const float rest = Page().arr_root_height[0];
  bool live = true;
  // The hook reads `live` by reference, so changing the variable later is enough to close the
  // waiting room.
  SocialHooks::Get().waiting_room_live = [&] { return live; };
  Page().CheckWaitingRoom();
  EXPECT_FALSE(Page().tr_btn_root->activeSelf());
  EXPECT_EQ(Page().my_guild->transform().localPosition().y, rest + 290.0f);
  engine.screen() = engine::Screen{500, 1000};
  Page().CheckWaitingRoom();
  // The shift is taken from the rest height and not added to the current one: after rest + 290 the
  // second check gives rest + 232, which is 290 times 0.8.
  EXPECT_EQ(Page().my_guild->transform().localPosition().y, rest + 232.0f) << "a narrow screen";
  live = false;
  Page().CheckWaitingRoom();
  EXPECT_TRUE(Page().tr_btn_root->activeSelf());
  EXPECT_EQ(Page().my_guild->transform().localPosition().y, rest);
}

}  // namespace
}  // namespace socialscreen

namespace socialscreen {
namespace {

TEST_F(GuildChatPageTest, PictureOfTheChatPage) {
  Member(12);
  Open();
  Page().SendChat("Hello from me");
  Settle();
  // This checks that a picture was written, not what it shows.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guild_chat")));
}

}  // namespace
}  // namespace socialscreen

namespace socialscreen {
namespace {

TEST_F(GuildChatPageTest, WithoutTheConfiguredLimitLinesHaveNone) {
  reftest::LoadTables({{"RefGuildConfig", R"({"c":["id","value"],"r":[]})"}});
  // The limit is read in InitUserData, so it has to run again after the table was emptied. A
  // missing row gives 0, and an input with a characterLimit of 0 takes text of any length.
  Page().InitUserData();
  EXPECT_EQ(Page().chat_max_count(), 0);
  Member(1);
  Open();
  ui.Tap("GuildChat/Buttons/Write");
  ASSERT_TRUE(ui.IsActive("InputChat"));
  EXPECT_EQ(screens.input_chat->input_field->characterLimit(), 0);
}

TEST_F(GuildChatPageTest, TheSupportButtonShowsTheTimeToTheNextRequest) {
  Member(1);
  // A request is possible again in 40 minutes.
  Sync(json{{"/user", {{"/guild", {{"/cardsupport", {{"", {{"c", {"next_request_tick"}}, {"r", {{2'400'000}}}}}}}}}}}});
  Open();
  // The tick is in milliseconds: 2'400'000 are 2400 seconds. While that wait runs the time is
  // shown, and the button offers donating in place of requesting.
  EXPECT_TRUE(Page().txt_request_remain_time->gameObject()->parent()->activeSelf());
  // The clock runs on meanwhile: 40 minutes or a second less.
  const std::string shown = Page().txt_request_remain_time->text();
  EXPECT_TRUE(shown == StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(2400)) ||
              shown == StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(2399)))
      << shown;
  EXPECT_EQ(Page().txt_btn_support->text(), Ui("GUILD_DONATE_POPUP"));
}

TEST_F(GuildChatPageTest, ARowTheListCouldNotReadIsHidden) {
  Member(2);
  // A line without its writer: the message list holds a placeholder for it.
  json broken = {{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"msg", "lost"}}}};
  Sync(json{{"/guild",
             {{"/chat",
               {{"", {{"c", {"slot_id", "event_time", "protocol_date", "data"}},
                      {"r", json::array({{3, 1'690'000'003'000, 20191216, broken.dump()}})}}}}}}}});
  GuildMessageManager_Client::instance().SetGuildMessage();
  Open();
  // The placeholder counts towards the three rows of the list, but its cell is inactive, and Shown
  // leaves inactive cells out. That is how 3 and two texts agree.
  EXPECT_EQ(List().totalCount, 3);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann: line 1", "Ann: line 2"}));
}

}  // namespace
}  // namespace socialscreen
