// The guild chat's rows drawing their cells: each kind of message in its
// cell, the rows that hide, the arrival animation once, the row height
// following the line, and answering a join request.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Conversation.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Emoticon.h"
#include "ui/screens/social/chat/UISocial_ChatItem_JoinRequest.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Notice.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"

namespace socialscreen {
namespace {

// Chat lines and a join request are synced as guild tables, turned into messages, and drawn one at
// a time through a single list row, so a test can inspect the cell each index ends up with. The
// order of calls matters: Member puts the player in the guild, Chat and JoinRequestBanner add the
// data, and Open builds the messages before it opens the page. Draw then binds the shared row to
// an index of the page's key list. Times count up from this base, so the chat rows have a fixed
// order. A last test compares the ids of the sample strings with the shipped ones.
constexpr int64_t kBaseMs = 1'690'000'000'000;

// Grade 4 is the default, for an ordinary member; the tests pass 1 for the master or 2 where the
// grade changes what is shown.
json User(int32_t id, const std::string& name, int32_t grade = 4) {
  return {{"user_id", id}, {"user_name", name}, {"user_grade", grade}, {"user_icon", 1}, {"user_league", 5}};
}
json Line(const json& user, const std::string& msg) {
  return {{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", user}, {"msg", msg}}}};
}
json Emoticon(const json& user, int32_t id) {
  return {{"type", "chat"}, {"data_lv1", {{"type", "emoticon"}, {"common_user_info", user}, {"emoticon_id", id}}}};
}
json Joined(const json& user) {
  return {{"type", "notify"}, {"data_lv1", {{"type", "join_guild"}, {"common_user_info", user}}}};
}
// Two levels deep: the acting user sits in data_lv1 and the member acted upon in data_lv2, next to
// the event's own type. A member acting on itself is the same user passed twice.
json Event(const std::string& type, const json& user, const json& other) {
  return {{"type", "notify"},
          {"data_lv1", {{"type", "member"}, {"common_user_info", user},
                        {"data_lv2", {{"type", type}, {"common_user_info", other}}}}}};
}

class ChatCellsTest : public SocialScreenTest {
 protected:
  UISocial_GuildPage& Page() { return *screens.guild_page; }
  engine::LoopScrollRect& List() { return *screens.guild_page->loop_scroll_rect; }

  // The player in guild 301 with that grade.
  // The player in guild 301 with that grade, beside its sampled members.
  void Member(int grade) {
    json guild;
    const json all = json::parse(ReadData("/sample_server/guilds.json"));
    // Picks the sample guild by the first value of its own row, which holds the guild id, so the
    // player joins a guild that already has members.
    for (const json& g : all["guilds"]) {
      if (g[""]["r"][0][0] == 301) guild = g;
    }
    // The values are positional and must follow the column order of the sample member table; only
    // the grade varies. 7001 is the id the tests treat as the player's own.
    guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, grade, 3, 320, ""});
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
    // Runs after the sync so that the guild info and then the screen's user data are refreshed
    // from the tables just delivered.
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    screens.social->InitUserData();
  }
  // Chat rows, one a second from the base time, in this order.
  void Chat(const std::vector<json>& lines) {
    json rows = json::array();
    for (size_t i = 0; i < lines.size(); ++i) {
      // Slots count from 1 while the list index counts from 0, so Draw(0) shows slot 1 when the
      // chat rows come first. The payload goes in as a dumped string, because the data column
      // holds JSON text rather than a nested object.
      rows.push_back({static_cast<int>(i) + 1, kBaseMs + static_cast<int64_t>(i) * 1000, 20191216, lines[i].dump()});
    }
    const json table = {{"c", {"slot_id", "event_time", "protocol_date", "data"}}, {"r", rows}};
    Sync(json{{"/guild", {{"/chat", {{"", table}}}}}});
  }
  // A join request of "Dan" (9300) with slot 4.
  void JoinRequestBanner() {
    // The slot in this payload, 4, is the one the answer must send back; it differs from the
    // banner row's own slot 1, so mixing the two up would show in the tests.
    json data = {{"data_lv1", {{"common_user_info", User(9300, "Dan")}, {"msg", ""},
                               {"data_lv2", {{"slot_id", 4}, {"request_type", 1}, {"accept", true}, {"ack_user_name", "Dan"}}}}}};
    // Fifty seconds after the base time puts the request behind the chat rows, which are a second
    // apart: with seven of them, the last is at 6 s and the request is drawn at index 7.
    json row = {1, kBaseMs + 50'000, 20191216, 7, 3, 1, 9300, data.dump()};
    const json table = {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                               "owner_user_id", "data"}},
                        {"r", json::array({row})}};
    Sync(json{{"/guild", {{"/banner", {{"", table}}}}}});
  }
  void Open() {
    // The messages are built from the synced tables first, so the page finds its keys when it
    // opens.
    GuildMessageManager_Client::instance().SetGuildMessage();
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(3);
  }
  // A row of the list's own kind, drawn at `idx` outside the list's pool.
  UISocial_ChatItem_Owner& Row() {
    // Created on first use and kept, so successive draws go through one row and its cells can be
    // checked for reuse. It is a copy of the list's own template placed under the list's content.
    if (row_ == nullptr) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*List().cell_template, List().content->gameObject());
      copy->SetActive(true);
      row_ = copy->GetComponent<UISocial_ChatItem_Owner>();
    }
    return *row_;
  }
  UISocial_ChatItem_Base* Draw(int idx) {
    // An earlier draw may have hidden the row, so it is switched on before binding; otherwise an
    // inactive row could be left over from the previous index. A null result therefore means that
    // this very draw hid the row.
    Row().gameObject()->SetActive(true);
    Row().ScrollCellIndex(idx);
    return Row().gameObject()->activeSelf() ? Row().shown_cell() : nullptr;
  }
  static bool Triggered(UISocial_ChatItem_Base& cell, std::string_view trigger) {
    // The animator's call log stores hashed ids, so the trigger's name is hashed before it is
    // compared. The search covers the whole log, which is why tests clear it before the draw they
    // mean to check.
    const int32_t id = engine::NameHash(trigger);
    for (const auto& call : cell.new_chat_ani->calls()) {
      if (call.kind == engine::Animator::CallKind::SetTrigger && call.id == id) return true;
    }
    return false;
  }

 private:
  UISocial_ChatItem_Owner* row_ = nullptr;
};

TEST_F(ChatCellsTest, EachMessageDrawsItsCellAndTheRowsWithoutOneHide) {
  Member(2);
  // Only emoticon 12 has a sprite here; an empty name for 99 stands for an emoticon without data.
  SocialHooks::Get().emoticon_sprite = [](int32_t id) { return id == 12 ? std::string("emoticon_12") : std::string(); };
  Chat({Line(User(9101, "Ann", 1), "<b>hi</b> {0}"), Line(User(7001, "Sample Player"), "mine"),
        Emoticon(User(9102, "Bo"), 12), Emoticon(User(9102, "Bo"), 99), Joined(User(9101, "Ann", 1)),
        Event("demote", User(9103, "Cy", 2), User(9103, "Cy", 2)), Joined(User(9104, "Di"))});
  JoinRequestBanner();
  Open();
  // Seven chat rows and one request. The master's own join is counted too, since it is the drawing
  // that hides it, not the key list.
  ASSERT_EQ(Page().ListMessage_Key().size(), 8u);

  auto* other = dynamic_cast<UISocial_ChatItem_Conversation*>(Draw(0));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->txt_chat->text(), "<b>hi</b> {0}") << "another player's words as typed";
  EXPECT_EQ(other->txt_name->text(), "Ann");
  EXPECT_EQ(other->txt_authority->text(), StringManager::GetGuildUserGrade(1));

  auto* mine = dynamic_cast<UISocial_ChatItem_Conversation*>(Draw(1));
  ASSERT_NE(mine, nullptr);
  EXPECT_NE(mine, other) << "the player's lines have a cell of their own";
  EXPECT_EQ(mine->txt_authority, nullptr);
  EXPECT_FALSE(other->gameObject()->activeSelf()) << "one cell of a row shows at a time";

  auto* emoticon = dynamic_cast<UISocial_ChatItem_Emoticon*>(Draw(2));
  ASSERT_NE(emoticon, nullptr);
  EXPECT_EQ(emoticon->emoticon_item->sprite(), "emoticon_12");
  EXPECT_TRUE(emoticon->emoticon_item->enabled());
  // Drawing 99 right after 12 shows that a reused cell does not keep the previous sprite enabled.
  ASSERT_EQ(Draw(3), emoticon) << "the same cell is reused";
  EXPECT_FALSE(emoticon->emoticon_item->enabled()) << "an emoticon without data shows the empty look";

  EXPECT_EQ(Draw(4), nullptr) << "the master's own join shows nothing";
  auto* notice = dynamic_cast<UISocial_ChatItem_Notice*>(Draw(5));
  ASSERT_NE(notice, nullptr);
  // Cy appears on both sides with grade 2, which is the case where a demotion reads as taking over
  // the master's seat.
  EXPECT_EQ(notice->txt_notice->text(), UiFormat("GUILD_MESSAGE_DELEGATE_2", {"Cy"}));
  ASSERT_EQ(Draw(6), notice);
  EXPECT_EQ(notice->txt_notice->text(), UiFormat("GUILD_MESSAGE_JOIN", {"Di"}));

  auto* request = dynamic_cast<UISocial_ChatItem_JoinRequest*>(Draw(7));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->txt_request_user_name->text(), UiFormat("GUILD_ALARM_REQUEST", {"Dan"}));
  EXPECT_EQ(request->slot_id(), 4);

  // A row bound past the end of a shrunk key list hides itself.
  EXPECT_EQ(Draw(8), nullptr);
  // Eight keys give indexes 0 to 7, so 8 is the first one out of range.
  EXPECT_FALSE(Row().gameObject()->activeSelf());
}

TEST_F(ChatCellsTest, AMemberWhoMayNotAcceptSeesNoJoinRequest) {
  Member(4);
  Chat({Line(User(9101, "Ann"), "hello")});
  JoinRequestBanner();
  Open();
  // The request still takes a key for grade 4; the right to accept is applied when the row is
  // drawn, and index 1 then comes back hidden.
  ASSERT_EQ(Page().ListMessage_Key().size(), 2u);
  EXPECT_NE(Draw(0), nullptr);
  EXPECT_EQ(Draw(1), nullptr);
}

TEST_F(ChatCellsTest, TheRowIsAsTallAsItsLineAndTheArrivalPlaysOnce) {
  Member(4);
  Chat({Line(User(9101, "Ann"), "short"), Line(User(9101, "Ann"), std::string(600, 'w') + " end")});
  Open();
  const auto& messages = GuildMessageManager_Client::instance().dic_guild_message();
  std::shared_ptr<GuildMessage> second = *messages.Find(Page().ListMessage_Key()[1]);
  // Marks the stored message itself, through the shared pointer, as just arrived; the draw reads
  // this flag and clears it.
  second->new_message = true;
  auto* cell = Draw(0);
  ASSERT_NE(cell, nullptr);
  // Read before the next draw, because both lines go through the same row and its layout element
  // is overwritten.
  const float short_height = Row().layout_element->preferredHeight();
  // Drops the calls of the first draw so that the triggers found below belong to the second line.
  cell->new_chat_ani->ClearCalls();
  ASSERT_EQ(Draw(1), cell);
  EXPECT_GT(Row().layout_element->preferredHeight(), short_height + 20) << "a long line wraps onto more lines";
  EXPECT_FLOAT_EQ(Row().layout_element->preferredHeight(), cell->Height());
  EXPECT_TRUE(Triggered(*cell, "new"));
  EXPECT_FALSE(second->new_message);
  cell->new_chat_ani->ClearCalls();
  Draw(1);
  EXPECT_FALSE(Triggered(*cell, "new")) << "the arrival plays once";
  EXPECT_TRUE(Triggered(*cell, "old"));
}

TEST_F(ChatCellsTest, AnsweringAJoinRequestSendsItAndAnAnswerGivenAlreadyIsToasted) {
  Member(1);
  JoinRequestBanner();
  Open();
  float poll_in = -1;
  // Starts at -1, so the later check for 1.0 also proves that the hook was called.
  SocialHooks::Get().chat_poll_in = [&](float s) { poll_in = s; };
  // The request succeeds but the reply says is_not_match, which is how an already answered request
  // comes back and leads to the toast.
  answers->SetOverride(MessageID::Guild_Join_Ack, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"sync_data", json::object()}, {"is_not_match", true}});
  });
  auto* request = dynamic_cast<UISocial_ChatItem_JoinRequest*>(Draw(0));
  ASSERT_NE(request, nullptr);
  // Button 1 declines and button 0 accepts, as the accept flags of the two sent messages show.
  ui.Tap(*request->arr_btn[1]->gameObject());
  const auto sent = Sent(MessageID::Guild_Join_Ack);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("target_user_id"), 9300);
  EXPECT_EQ(sent[0]->getLong("slot_id"), 4);
  EXPECT_FALSE(Flag(*sent[0], "accept"));
  EXPECT_TRUE(Toast(Ui("GUILD_MESSAGE_ALREADY")));
  EXPECT_EQ(poll_in, 1.0f);
  EXPECT_EQ(Page().update_chat_state(), UISocial_GuildPage::update_send_chat);
  EXPECT_FALSE(request->arr_btn[0]->interactable()) << "the buttons wait for the row's next drawing";

  Refuse(MessageID::Guild_Join_Ack);
  // Drawing the row again re-enables the buttons that the first answer switched off; without it
  // the next tap would find them inert.
  Draw(0);
  ui.Tap(*request->arr_btn[0]->gameObject());
  // The first answer is still in the sent list, so the newest one is taken from the back.
  EXPECT_TRUE(Flag(*Sent(MessageID::Guild_Join_Ack).back(), "accept"));
  EXPECT_TRUE(request->arr_btn[0]->interactable()) << "a refused answer may be given again";
}

TEST_F(ChatCellsTest, AMissingTemplateHidesItsRowsAndOfTwoEntriesOfANameTheFirstWins) {
  Member(4);
  Chat({Line(User(9101, "Ann"), "hello")});
  Open();
  engine::LogCapture log;
  Row().link_datas.erase(Row().link_datas.begin());  // "item_chatting_other"
  EXPECT_EQ(Draw(0), nullptr);
  // Stands alone, outside any game object, since only the lookup by name is exercised.
  UISocial_ChatItem_Owner fresh;
  fresh.link_datas = {{"same", nullptr}, {"same", List().cell_template}};
  // The first entry holds null and the second a real template, so a null result can only come from
  // the first.
  EXPECT_EQ(fresh.FindLinkData(UISocial_ChatItem_Owner::NameId("same"))->data, nullptr) << "the first entry wins";
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "same link data exists"));
}

TEST_F(ChatCellsTest, PictureOfTheChatWithBothSidesAnEventAndAJoinRequest) {
  Member(2);
  Chat({Line(User(9101, "Ann", 1), "Who is up for a guild match tonight?"),
        Line(User(7001, "Sample Player"), "Count me in, after dinner."), Joined(User(9104, "Di")),
        Line(User(9103, "Cy", 2), "Welcome Di! Ask for cards any time, we donate every day.")});
  JoinRequestBanner();
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guild_chat_cells")));
}

}  // namespace
}  // namespace socialscreen

namespace socialscreen {
namespace {

// The sample server's strings only add to the shipped ones: a code whose id
// the shipped table holds would clash when both load.
TEST(SampleStringsTest, AddOnlyIdsTheShippedStringsLack) {
  const json shipped = json::parse(ReadData("/refdata/RefUIString.json"));
  std::set<int64_t> ids;
  // The first value of a shipped row is its id.
  for (const auto& row : shipped["r"]) ids.insert(row[0].get<int64_t>());
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    // Sample rows are keyed by code, so each code is hashed into an id before it is looked up
    // among the shipped ones.
    EXPECT_FALSE(ids.contains(Util::MakeHashCode(code))) << code;
  }
}

}  // namespace
}  // namespace socialscreen
