// Guild-ship matches from the guild chat: the invitation's cell (who calls
// it, when its button greys), the confirm screen's hero choice and the join
// through the match starter with its failures.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "match/online/MatchStarter.h"
#include "match/session/MatchManager.h"
#include "net/http/ProtocolDate.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"
#include "ui/screens/social/match/UISocial_ChatItem_GuildshipMatch.h"
#include "ui/screens/social/match/UISocial_ChatItem_WaitingRoom.h"
#include "match/online/TeamMatchStarter.h"
#include "match/online/TeamRoomScreens.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "net/ClientCodeVersion.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace socialscreen {
namespace {

// Base of the invitations' event times, in milliseconds. Invitations adds a second per slot, so
// slot 1 falls at 1'690'000'001'000 and slot 2 at 1'690'000'002'000. The tests rely on the lower
// slot being the lower index in the chat.
constexpr int64_t kBaseMs = 1'690'000'000'000;

// Fixture for a guild chat filled from synced banners. A test calls Member, then Invitations, then
// Open, and only then Message, Draw or Confirm: the messages are built from the banners in Open,
// and Draw copies its row from the opened page.
class GuildshipMatchTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
    ProtocolDate::Init();  // banners of a newer protocol than the client's are dropped
  }
  // Both singletons would outlive the test and reach the next one. The starter is there only when
  // a test stored it in starter_, and the MatchManager only when a join got far enough to create
  // it, hence the two checks. They go before the base fixture takes its own set-up down.
  void TearDown() override {
    if (starter_ != nullptr) engine.Destroy(starter_->gameObject());
    if (MatchManager::is_created()) MatchManager::instance()->DestroySingleton();
    SocialScreenTest::TearDown();
  }
  // Puts player 7001 into guild 301: the sample guild gets one more member row, the user's guild
  // id and the guild's data are synced together, and then the guild info and the social screen's
  // user data are derived again from them. Those last two calls must follow the Sync, or they
  // would work on the state before it.
  void Member(int grade = 4) {
    json guild;
    const json all = json::parse(ReadData("/sample_server/guilds.json"));
    for (const json& g : all["guilds"]) {
      // The guild's own table sits under an empty key; the first column of its first row is
      // compared with the id that the Sync below gives the user.
      if (g[""]["r"][0][0] == 301) guild = g;
    }
    guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, grade, 3, 320, ""});
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    screens.social->InitUserData();
  }
  // One invitation to be synced. The host's id is written both as the banner's owner and into the
  // user info, and the status both as a column and into the nested data, so the two copies agree.
  struct Banner {
    int slot;
    int32_t host;
    std::string name;
    int status;
    std::string msg;
  };
  // Guild-ship banners of those hosts, statuses and messages, in one reply.
  static void Invitations(const std::vector<Banner>& banners) {
    json rows = json::array();
    for (const Banner& b : banners) {
      const json user = {{"user_id", b.host}, {"user_name", b.name}, {"user_grade", 4}, {"user_icon", 1}, {"user_league", 5}};
      // Hero 1000 is the one whose picture the cell shows, and match type 10 is what the
      // MatchManager must report after a join. The empty name and the -1 values describe an
      // invitation nobody has joined.
      const json lv2 = {{"user_hero", 1000}, {"user_hero_edge", 2}, {"user_hero_skin", 0}, {"status", b.status},
                        {"match_type", 10}, {"map_id", 1}, {"join_user_name", ""}, {"join_user_icon", -1},
                        {"join_user_hero", -1}, {"join_user_hero_skin", -1}};
      // The details are nested JSON, but the column holds them as text, hence the dump() when the
      // row is added.
      const json data = {{"data_lv1", {{"common_user_info", user}, {"msg", b.msg}, {"data_lv2", lv2}}}};
      // The values are positional and must keep the order of the column list below. Slot 2 gives
      // banner id 52 of type 4, which is the kind that becomes a guild-ship message.
      rows.push_back({b.slot, kBaseMs + b.slot * 1000, 20191216, 50 + b.slot, 4, b.status, b.host, data.dump()});
    }
    const json table = {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                               "owner_user_id", "data"}},
                        {"r", rows}};
    Sync(json{{"/guild", {{"/banner", {{"", table}}}}}});
  }
  // The messages are made from the synced banners before the page opens, so the page finds them. A
  // failed assertion here leaves only this helper, not the test that called it.
  void Open() {
    GuildMessageManager_Client::instance().SetGuildMessage();
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(3);
  }
  // The message behind the i-th entry of the page's list. It is null for an index past the end and
  // for a message of another kind, such as a room. The object is shared with the manager, so a
  // change made through the pointer shows at the next Draw.
  std::shared_ptr<GuildMessageGuildshipMatch> Message(size_t i) {
    const auto& keys = screens.guild_page->ListMessage_Key();
    EXPECT_LT(i, keys.size());
    if (i >= keys.size()) return nullptr;
    return std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(
        *GuildMessageManager_Client::instance().dic_guild_message().Find(keys[i]));
  }
  // Draws message idx into a single row, copied from the list's template on the first call and
  // used again afterwards. A cell got earlier may therefore show something else after the next
  // Draw. The result is null when the row shows another kind of cell.
  UISocial_ChatItem_GuildshipMatch* Draw(int idx) {
    if (row_ == nullptr) {
      engine::LoopScrollRect& list = *screens.guild_page->loop_scroll_rect;
      engine::GameObject* copy = engine::GameObject::Instantiate(*list.cell_template, list.content->gameObject());
      copy->SetActive(true);
      row_ = copy->GetComponent<UISocial_ChatItem_Owner>();
    }
    row_->gameObject()->SetActive(true);
    row_->ScrollCellIndex(idx);
    return dynamic_cast<UISocial_ChatItem_GuildshipMatch*>(row_->shown_cell());
  }
  UIGuildshipMatch_Confirm& Confirm() { return *screens.guildship_confirm; }
  // Syncs one card row per id for player 7001. Tests that pick one of these heroes call this
  // before ChangeHero, so that the card is there when the hero is chosen.
  void OwnHeroes(std::vector<int32_t> ids) {
    json rows = json::array();
    for (int32_t id : ids) rows.push_back({7001, id, 1, 1, 0, false});
    Sync(json{{"/user", {{"/card", {{"", {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}},
                                         {"r", rows}}}}}}}});
  }

  MatchStarter* starter_ = nullptr;
  UISocial_ChatItem_Owner* row() { return row_; }

 private:
  UISocial_ChatItem_Owner* row_ = nullptr;
};

// Index 0 is Ann's open invitation with status 1, index 1 is Bo's with status 3, a match under
// way.
TEST_F(GuildshipMatchTest, TheInvitationsButtonGreysForTheOwnOneAMatchUnderWayAndARoomOfTheOwn) {
  Member();
  Invitations({{1, 9101, "Ann", 1, "Best of one?"}, {2, 9102, "Bo", 3, ""}});
  Open();
  ASSERT_EQ(screens.guild_page->ListMessage_Key().size(), 2u);
  struct Case {
    int idx;
    bool room_of_own, own;
    bool grey;
    std::string title, message, button;
  };
  // The first case is the pressable one. The next two each change one condition on the same
  // message: a room of the player's greys the button but leaves the texts, while an own invitation
  // also changes the title. Bo's case greys by status, changes the button's text and, having no
  // message, falls back to the default request text.
  const std::vector<Case> cases = {
      {0, false, false, false, UiFormat("GUILD_MATCH_POPUP", {"Ann"}), "Best of one?", Ui("GUILD_MATCH_JOIN")},
      {0, true, false, true, UiFormat("GUILD_MATCH_POPUP", {"Ann"}), "Best of one?", Ui("GUILD_MATCH_JOIN")},
      {0, false, true, true, Ui("GUILD_MATCH_POPUP_MY"), "Best of one?", Ui("GUILD_MATCH_JOIN")},
      {1, false, false, true, UiFormat("GUILD_MATCH_POPUP", {"Bo"}), Ui("FRIENDSHIP_MATCH_REQUEST_DEFAULT"),
       Ui("GUILD_MATCH_DOING")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    // The hook holds a reference to the loop's case, so it is valid only within this pass; it is
    // cleared after the loop, before the cell is drawn again.
    SocialHooks::Get().friendship_room_created = [&c] { return c.room_of_own; };
    // Changing the stored message makes the invitation the player's own without another sync. Each
    // pass writes the id, so the 7001 of the third case does not last into the fourth, and Ann's
    // invitation can be tapped after the loop.
    Message(0)->ack_user.user_id = c.own ? 7001 : 9101;
    UISocial_ChatItem_GuildshipMatch* cell = Draw(c.idx);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txt_title->text(), c.title);
    EXPECT_EQ(cell->txt_message->text(), c.message);
    EXPECT_EQ(cell->txt_btn_title->text(), c.button);
    EXPECT_EQ(cell->btn_confirm->interactable(), !c.grey);
    EXPECT_EQ(GuildScreenKit::IsGrey(cell->icon_match), c.grey);
    EXPECT_EQ(cell->icon_hero->sprite(), "icon_hero_dereze");
  }
  SocialHooks::Get().friendship_room_created = nullptr;
  ui.Tap(*Draw(0)->btn_confirm->gameObject());
  EXPECT_TRUE(ui.IsActive("GuildshipConfirm"));
  EXPECT_EQ(Confirm().guildship_message(), Message(0));
}

TEST_F(GuildshipMatchTest, TheRandomHeroComesLastIsChosenWithoutAHeroAndTheChoiceWrapsBothWays) {
  Member();
  Invitations({{1, 9101, "Ann", 1, ""}});
  Open();
  // The heroes already among the player's cards are counted rather than assumed, since the
  // expected list length is that count plus the random hero.
  std::vector<int32_t> heroes;
  for (const auto& card : UserDataManager::instance().card_list()) {
    if (card->is_hero()) heroes.push_back(card->ref_id);
  }
  // Hero 0 stands for random, so Show must select the last entry. With two heroes the list has
  // three entries and the selection is index 2, which equals the hero count.
  UserDataManager::instance().ChangeHero(0);
  Confirm().Show(Message(0));
  ASSERT_EQ(Confirm().list_card_item().size(), heroes.size() + 1);
  EXPECT_EQ(Confirm().list_card_item().back()->ref_id, 0) << "the random hero last";
  EXPECT_EQ(Confirm().cur_selected_hero(), static_cast<int>(heroes.size())) << "no hero of the player's: random";
  EXPECT_EQ(Confirm().txt_hero_name->text(), Ui("BATTLE_HERONAME_RANDOM"));
  EXPECT_EQ(Confirm().txt_message->text(), "") << "no message: an empty text";

  // With two known heroes and the random one the list has at least three entries, so last is at
  // least 2 and the steps to the right have somewhere to go.
  OwnHeroes({1000, 1002});
  UserDataManager::instance().ChangeHero(1002);
  Confirm().Show(Message(0));
  const auto& list = Confirm().list_card_item();
  const int last = static_cast<int>(list.size()) - 1;
  ASSERT_GE(last, 2);
  EXPECT_EQ(list[static_cast<size_t>(Confirm().cur_selected_hero())]->ref_id, 1002) << "the player's hero chosen";
  while (Confirm().cur_selected_hero() != last) ui.Tap("GuildshipConfirm/Panel/Right");
  // Moving the selection writes the player's hero at once, without a confirmation; arriving at the
  // random entry stores 0.
  EXPECT_EQ(UserDataManager::instance().game_data()->hero, 0) << "the random hero becomes the player's";
  // With three entries, Right from index 2 gives 0, and Left from 0 gives 2 again.
  ui.Tap("GuildshipConfirm/Panel/Right");
  EXPECT_EQ(Confirm().cur_selected_hero(), 0) << "past the random hero: the first";
  ui.Tap("GuildshipConfirm/Panel/Left");
  EXPECT_EQ(Confirm().cur_selected_hero(), last) << "before the first: the random hero";
}

TEST_F(GuildshipMatchTest, TheJoinSendsTheHostsIdAsTheCodeAndEachFailureSaysWhy) {
  Member();
  // Eve's id 987 is expected back as the text "987" in the join request. Bo's status 3 is needed
  // further down, where the failure text depends on the message as well as on the result.
  Invitations({{1, 987, "Eve", 1, ""}, {2, 9102, "Bo", 3, ""}});
  Open();
  starter_ = MatchStarter::InitSingleton();
  // The refusal is set up before the tap, so the join request meets it; 32 is the result that
  // reads as a match already started.
  Refuse(MessageID::Guild_Guildship_JoinRoom, 32);
  // Starts at -1 so that a hook never called cannot pass for a poll asked for in 0 seconds.
  float poll_in = -1;
  SocialHooks::Get().chat_poll_in = [&](float s) { poll_in = s; };
  Confirm().Show(Message(0));
  ui.Tap("GuildshipConfirm/Panel/Join");
  ui.Step(3);
  const auto sent = Sent(MessageID::Guild_Guildship_JoinRoom);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "match_code"), "987");
  EXPECT_TRUE(Toast(Ui("PRIVATE_MATCH_JOIN_ERROR_ALREADY_STARTED")));
  EXPECT_EQ(poll_in, 0.0f) << "the chat is polled again at once";
  EXPECT_FALSE(ui.IsActive("GuildshipConfirm"));

  struct Case {
    int message;
    int32_t result;
    std::string toast;
  };
  // Result 5 appears twice on purpose: for Bo's match under way it reads as already taken, for Ms.
  // Eve's open invitation it gives the general error with the number in it. Results 30 and 18 have
  // texts of their own.
  const std::vector<Case> cases = {
      {0, 30, Ui("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM")},
      {0, 18, Ui("FRIENDSHIP_MATCH_ERROR_ALREADY")},
      {1, 5, Ui("FRIENDSHIP_MATCH_ERROR_ALREADY")},
      {0, 5, UiFormat("PRIVATE_MATCH_JOIN_ERROR", {"5"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Two neighbouring cases expect the same text, so the old toasts are cleared; otherwise the
    // earlier one could satisfy the later check.
    UIInform::instance()->RemoveAllActivateItem();
    // The callback gets only the result and takes the invitation from the screen, so the message
    // must be shown again before each call.
    Confirm().Show(Message(static_cast<size_t>(c.message)));
    Confirm().MatchStarterCallback(c.result);
    EXPECT_TRUE(Toast(c.toast));
  }
}

TEST_F(GuildshipMatchTest, AJoinedMatchHandsOverToTheWaitingScreenWithTheChosenHero) {
  Member();
  Invitations({{1, 9101, "Ann", 1, ""}});
  Open();
  OwnHeroes({1000});
  UserDataManager::instance().ChangeHero(1000);
  int32_t handed_hero = -1;
  std::shared_ptr<GuildMessageGuildshipMatch> handed;
  // Keeps what the waiting screen would receive. The message is compared as a pointer, so it must
  // be the very object the chat holds, not an equal copy.
  SocialHooks::Get().show_guildship_join_waiting = [&](std::shared_ptr<CardItem> hero,
                                                       std::shared_ptr<GuildMessageGuildshipMatch> message) {
    handed_hero = hero->ref_id;
    handed = std::move(message);
  };
  Confirm().Show(Message(0));
  // Result 1 is the joined case. Calling the callback directly leaves out the request, so no
  // starter is needed here.
  Confirm().MatchStarterCallback(1);
  EXPECT_EQ(handed_hero, 1000);
  EXPECT_EQ(handed, Message(0));
  EXPECT_TRUE(MatchManager::is_created());
  // The type comes from the invitation's own data, where Invitations wrote 10.
  EXPECT_EQ(MatchManager::instance()->match_type(), 10);
  EXPECT_FALSE(ui.IsActive("GuildshipConfirm"));
}

TEST_F(GuildshipMatchTest, PicturesOfTheInvitationAndTheConfirm) {
  Member();
  Invitations({{1, 9101, "Ann", 1, "Best of one, winner buys?"}});
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guildship_invitation")));
  OwnHeroes({1000});
  UserDataManager::instance().ChangeHero(1000);
  // Draw adds its copy of the row to the list only now, after the first picture was taken, so that
  // picture holds just the page's own rows.
  ui.Tap(*Draw(0)->btn_confirm->gameObject());
  ASSERT_TRUE(ui.IsActive("GuildshipConfirm"));
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guildship_confirm")));
}

}  // namespace
}  // namespace socialscreen

// The guild team rooms in the chat: the stored members, the join greyed
// for a full room or while the room screen shows, the live members of the
// room the player sits in, and the match server the banner names.
namespace socialscreen {
namespace {

// Adds room banners to the guild chat fixture and draws them through the same row. The room the
// player sits in is played by the SocialHooks, which a test sets before the draw that should see
// them.
class WaitingRoomCellTest : public GuildshipMatchTest {
 protected:
  // A room banner of host Ann with `members` stored members.
  static void Room(int slot, int members, const std::string& server) {
    const json user = {{"user_id", 9101}, {"user_name", "Ann"}, {"user_grade", 4}, {"user_icon", 1}, {"user_league", 5}};
    json list = json::array();
    // Three names, so members may be at most 3, which is also a full room.
    const char* names[3] = {"Ann", "Bo", "Cy"};
    for (int i = 0; i < members; ++i) {
      // The first member is the host, with role 1 and the id of the banner's owner. Room(2, 3,
      // ...) gives ids 9101 to 9103 in slots 1 to 3.
      list.push_back({{"id", 9101 + i}, {"slot_id", i + 1}, {"name", names[i]}, {"grade", 4}, {"role", i == 0 ? 1 : 0},
                      {"hero_ref_id", 1000}, {"hero_edge_id", 0}, {"hero_skin_id", 0}, {"player_icon_ref_id", 1}});
    }
    // The id is text made from the slot: slot 1 gives "77001", the number the live room test
    // reports as the player's room. Version and revision are the client's current ones, so the
    // room fits this client whatever those values are.
    const json lv2 = {{"id", "7700" + std::to_string(slot)}, {"match_type", 12}, {"server_addr", server},
                      {"server_port", 9300}, {"client_code_version", ClientCodeVersion::kCurrent},
                      {"refdata_revision", RefDataManager::current_revision()}, {"status", 1},
                      {"members", list}};
    const json data = {{"data_lv1", {{"common_user_info", user}, {"msg", ""}, {"data_lv2", lv2}}}};
    // Unlike the invitations, rooms are timed against the clock: slot 1 lies 9 s back and slot 2 8
    // s, so the higher slot is the newer one.
    const int64_t now_ms = Util::UnixTimestampFromDateTime(Util::UtcNow());
    const json row = {slot, now_ms - 1000 * (10 - slot), 20191216, 80 + slot, 6, 1, 9101, data.dump()};
    const json table = {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                               "owner_user_id", "data"}},
                        {"r", json::array({row})}};
    // A later call adds its banner to those already synced, as long as the slot differs.
    Sync(json{{"/guild", {{"/banner", {{"", table}}}}}});
  }
  // Draw's own result is null for a room, since it casts to the invitation's cell; the cell is
  // therefore taken from the row afterwards.
  UISocial_ChatItem_WaitingRoom* DrawRoom(int idx) {
    Draw(idx);
    return row() != nullptr ? dynamic_cast<UISocial_ChatItem_WaitingRoom*>(row()->shown_cell()) : nullptr;
  }
};

TEST_F(WaitingRoomCellTest, AStoredRoomShowsItsMembersAndAFullRoomGreysTheJoin) {
  Member();
  Room(1, 2, "match.sample.test");
  Open();
  UISocial_ChatItem_WaitingRoom* cell = DrawRoom(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->txt_title->text(), UiFormat("TEAM_MOD_PARTY_TITLE", {"Ann"}));
  EXPECT_EQ(cell->arr_ui_match_members[0]->txt_user_name->text(), "Ann");
  EXPECT_TRUE(cell->arr_ui_match_members[0]->tr_host->activeSelf()) << "the host's mark";
  EXPECT_FALSE(cell->arr_ui_match_members[2]->tr_root->activeSelf()) << "an empty place";
  EXPECT_TRUE(cell->btn_join->interactable());
  // The hook is read while drawing, so the cell must be drawn again to grey. It is cleared below,
  // leaving the number of members as the only reason for the second room's grey button.
  SocialHooks::Get().waiting_room_screen_active = [] { return true; };
  EXPECT_FALSE(DrawRoom(0)->btn_join->interactable()) << "the room screen shows";
  SocialHooks::Get().waiting_room_screen_active = nullptr;

  Room(2, 3, "match.sample.test");
  // The messages are rebuilt first and the page told of the poll after, so that its list of keys
  // takes in the second room.
  GuildMessageManager_Client::instance().SetGuildMessage();
  screens.guild_page->OnChatPolled();
  ASSERT_EQ(screens.guild_page->ListMessage_Key().size(), 2u);
  EXPECT_FALSE(DrawRoom(1)->btn_join->interactable()) << "three members: full";
}

TEST_F(WaitingRoomCellTest, TheRoomThePlayerSitsInShowsItsLiveMembers) {
  Member();
  Room(1, 1, "match.sample.test");
  Open();
  SocialHooks::Get().waiting_room_live = [] { return true; };
  // Equals the stored banner's id for slot 1. This match, together with the live flag, is what
  // connects the cell to the room.
  SocialHooks::Get().waiting_room_id = [] { return int64_t{77001}; };
  // The banner stores only Ann, so a second name in the cell can come only from this live list.
  // Default members are the empty places.
  SocialHooks::Get().waiting_room_members = [] {
    TeamRoomMember ann{77001, 9101, "Ann", 0, 4, 1, 1, 1000, 0, 0, 1};
    TeamRoomMember me{77001, 7001, "Sample Player", 0, 4, 0, 2, 1002, 0, 0, 1};
    return std::vector<TeamRoomMember>{ann, me, TeamRoomMember{}};
  };
  UISocial_ChatItem_WaitingRoom* cell = DrawRoom(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->connected());
  EXPECT_EQ(cell->arr_ui_match_members[1]->txt_user_name->text(), "Sample Player");
  EXPECT_TRUE(cell->arr_ui_match_members[1]->is_my);
  EXPECT_FALSE(cell->btn_join->interactable());
  // Differs from the player's entry above only in the hero, 1002 becoming 1003, and is applied to
  // the drawn cell without another draw.
  TeamRoomMember changed{77001, 7001, "Sample Player", 0, 4, 0, 2, 1003, 0, 0, 1};
  cell->ChangeHero(changed);
  EXPECT_EQ(cell->arr_ui_match_members[1]->icon_hero->sprite(), "icon_hero_zuzi");

  // The room reaches the cell through its banner role: a departure refills
  // the places from the live room.
  ASSERT_EQ(UISocial_ChatItem_WaitingRoom::connect_banner(), cell);
  // The list is replaced before the departure is reported: LeaveWaitingRoom takes no member and
  // reads the room anew, so the old list would put the player back.
  SocialHooks::Get().waiting_room_members = [] {
    TeamRoomMember ann{77001, 9101, "Ann", 0, 4, 1, 1, 1000, 0, 0, 1};
    return std::vector<TeamRoomMember>{ann, TeamRoomMember{}, TeamRoomMember{}};
  };
  UISocial_ChatItem_WaitingRoom::connect_banner()->LeaveWaitingRoom();
  EXPECT_FALSE(cell->arr_ui_match_members[1]->tr_root->activeSelf()) << "the player's place emptied";
  EXPECT_EQ(cell->GetMemberSlot(7001), nullptr);

  // The player leaves the room: the cell drawn again gives up the role.
  SocialHooks::Get().waiting_room_live = [] { return false; };
  // The role is held in one static place, not per row, so it has to be given up explicitly once
  // the room is no longer live.
  DrawRoom(0);
  EXPECT_EQ(UISocial_ChatItem_WaitingRoom::connect_banner(), nullptr);
}

TEST_F(WaitingRoomCellTest, ARoomOnAMatchServerTheGameServerDoesNotListIsNotEntered) {
  Member();
  Room(1, 1, "evil.example.net");
  Open();
  UISocial_ChatItem_WaitingRoom* cell = DrawRoom(0);
  ASSERT_NE(cell, nullptr);
  // Has to exist before the button's handler runs, since it is to catch the line logged there.
  engine::LogCapture log;
  cell->OnBtnEnterRoom();
  EXPECT_TRUE(Toast(Ui("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "waiting room on an unknown match server refused"))
      << "logged, and no room entered";
}

TEST_F(WaitingRoomCellTest, PictureOfTheChatWithARoomAndAnInvitation) {
  Member();
  // The invitation and the room share one banner table, so they take different slots, 1 and 2, to
  // appear side by side.
  Invitations({{1, 9102, "Bo", 1, "Quick one before dinner?"}});
  Room(2, 2, "match.sample.test");
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guild_chat_rooms")));
}

}  // namespace
}  // namespace socialscreen
