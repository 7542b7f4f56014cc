// The private rooms on the sample server and the loopback match relay: the
// hero and map choice, the room made and its code, its cancellation, the
// code typed, the toasts of each failure, the share of the code and the
// hand-over to the match once the relay starts it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/assembly/battle/MatchRoomsLink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "match/online/MatchStarter.h"
#include "match/online/PacketFields.h"
#include "match/session/MatchManager.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "support/LoopbackMatchRelay.h"
#include "tools/LobbyFixture.h"
#include "tools/RoomRelay.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "refdata/match/RefMatchMap.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomMapChoice.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/SocialInstall.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/match/MatchStartMember.h"

namespace clienttest {
namespace {

// Drives the private match screens against the sample server and, for a room joined by code, a
// loopback relay in the match server's place. Open enters the lobby, fills the screen pointers the
// tests share and opens the choice through the social hook, so a test that uses those pointers
// calls it first. CreateRoom then carries the choice on to a created room. Replies arrive over
// later frames, so the tests run frames until a condition or a frame limit and then assert which
// outcome came. A reply is replaced by message id, and the override has to be set before the
// request goes out.
class PrivateRoomsTest : public LobbyClientTest {
 protected:
  // A failed ASSERT in here returns from this helper only; the calling test carries on with its
  // next statement.
  void Open() {
    EnterLobby(10);
    choice = UIPrivateMatch::instance();
    create = UIPrivateMatch_Create::instance();
    join = UIPrivateMatch_Join::instance();
    waiting = UIPrivateMatch_Waiting::instance();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(SocialHooks::Get().open_private_match);
    SocialHooks::Get().open_private_match();
    ASSERT_TRUE(Shown(choice));
  }
  static bool Shown(const engine::Component* screen) { return screen->gameObject()->activeSelf(); }
  static bool Toasted(const std::string& text) { return UIInform::instance()->Find(text) != nullptr; }
  static std::string Ui(const char* key) { return StringManager::FindUIString(key); }
  // Puts one argument into the string table's template, so an expected toast follows the table's
  // wording. A result of 77, for example, is passed as the text "77".
  static std::string Ui(const char* key, const std::string& arg) {
    return StringManager::Format(StringManager::FindUIString(key), {arg});
  }
  // Until the room's code has come.
  void CreateRoom() {
    choice->OnBtnCreateRoom();
    ASSERT_TRUE(Shown(create));
    // Either outcome ends the wait: the room exists, or the screen has closed after a refusal. The
    // caller has to assert which one it got, since the frame limit also returns quietly.
    FramesUntil([&] { return create->_match_room_created || !Shown(create); }, 300);
  }
  // The body is captured by value because the handler outlives this call; it is packed anew for
  // each request with that id.
  void AnswerWith(int32_t id, nlohmann::ordered_json body) {
    server->answers().SetOverride(id, [body](const MsgPackMessage&) { return ReplyJson::Pack(body); });
  }

  UIPrivateMatch* choice = nullptr;
  UIPrivateMatch_Create* create = nullptr;
  UIPrivateMatch_Join* join = nullptr;
  UIPrivateMatch_Waiting* waiting = nullptr;
};

TEST_F(PrivateRoomsTest, TheChoiceListsTheHeroCardsThenRandomAndTheLeaguesTwoMapsWithAnyMapLast) {
  Open();
  const int selected = UserDataManager::instance().game_data()->hero;
  const auto& list = choice->hero._hero_list;
  ASSERT_GE(list.size(), 2u);
  // The entry with ref_id 0 stands for the random hero and has no card behind it, which is why the
  // loop below stops one short of the end when it asks for hero cards.
  EXPECT_EQ(list.back()->ref_id, 0) << "the random hero last";
  EXPECT_EQ(choice->hero.Current()->ref_id, selected);
  for (size_t i = 0; i + 1 < list.size(); ++i) EXPECT_TRUE(list[i]->is_hero()) << list[i]->ref_id;
  // The league's maps, 1 and 3, then map 1 again as any map.
  std::vector<int32_t> maps;
  for (const RefMatchMap* map : *choice->map._ref_match_map) maps.push_back(map->id);
  EXPECT_EQ(maps, (std::vector<int32_t>{1, 3, 1}));
  EXPECT_TRUE(choice->map.btn_select_map[0]->activeSelf());
  EXPECT_TRUE(choice->map.btn_select_map[1]->activeSelf());
  EXPECT_FALSE(choice->map.btn_map_info->activeSelf()) << "map 1 has no info";
  // One flag plays the tooltip: the first hook reports it, the second sets it and the third clears
  // it. The press handler has to ask whether the tooltip is shown to choose between opening and
  // closing, so two presses go false, true, false.
  bool tooltip = false;
  RoomHooks::Get().map_info_shown = [&tooltip] { return tooltip; };
  RoomHooks::Get().map_info_show = [&tooltip](int32_t) { tooltip = true; };
  RoomHooks::Get().map_info_close = [&tooltip] { tooltip = false; };
  choice->OnBtnPointerDown();
  EXPECT_TRUE(tooltip);
  choice->OnBtnPointerDown();
  EXPECT_FALSE(tooltip) << "a second press closes it";
  EXPECT_FALSE(choice->btn_select_rule[0]->activeSelf()) << "one rule";
  EXPECT_EQ(choice->txt_rule->text(), Ui("PRIVATE_MATCH_RULE_NORMAL"));
  // The creation request carries this same value as its match_type.
  EXPECT_EQ(choice->RoomType(), 6);
  // Right from the last entry wraps to the first; left from the first to the last.
  while (choice->hero.Current()->ref_id != 0) choice->OnBtnHeroRight();
  EXPECT_EQ(UserDataManager::instance().game_data()->hero, 0) << "drawing the random hero chooses it";
  EXPECT_EQ(choice->img_hero->sprite(), RoomHeroChoice::kRandomSprite);
  choice->OnBtnHeroRight();
  // With n entries the random hero sits at n - 1. A step right from there lands on 0, and a step
  // left from 0 returns to n - 1.
  EXPECT_EQ(choice->hero._cur_selected, 0);
  choice->OnBtnHeroLeft();
  EXPECT_EQ(choice->hero._cur_selected, static_cast<int>(list.size()) - 1);
}

TEST_F(PrivateRoomsTest, TheSocialPagesFriendsTabOpensTheChoiceAndAPageSwitchClosesIt) {
  // Goes in by the social page and taps instead of Open, so the tab and its button are tested
  // along with the screen they lead to.
  EnterLobby(10);
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  Frames(3);
  auto driver = Driver();
  driver.Tap("Social/Tabs/Tab1");
  driver.Tap("Social/Pages/Friends/PrivateMatch");
  Frames(2);
  UIPrivateMatch* shown = UIPrivateMatch::instance();
  ASSERT_TRUE(shown->gameObject()->activeSelf());
  Driver().Screenshot("private_match_choice");
  UIMenu::instance()->OnBtnMenu(0);
  Frames(3);
  EXPECT_FALSE(shown->gameObject()->activeSelf()) << "the castle page";
}

TEST_F(PrivateRoomsTest, WithoutAHeroCardOnlyTheRandomHeroIsListedAndTheArrowsKeepIt) {
  Open();
  choice->Hide();
  // An id that matches no entry makes Build fall back to the random hero instead of leaving the
  // selection without an entry.
  UserDataManager::instance().game_data()->hero = 4242;  // no longer listed
  RoomHeroChoice bare(RoomHeroChoice::Screen::kPrivate);
  bare.Build();
  EXPECT_EQ(bare.Current()->ref_id, 0) << "a hero not in the list: random";
  // Keeps just the random entry. The index has to go back to 0 with it: in a list of five it would
  // still be 4, past the end of the one entry left. In a list of one, both wraps lead from 0 to 0.
  bare._hero_list = {bare._hero_list.back()};
  bare._cur_selected = 0;
  bare.Left();
  EXPECT_EQ(bare._cur_selected, 0);
  bare.Right();
  EXPECT_EQ(bare._cur_selected, 0);
}

TEST_F(PrivateRoomsTest, TheRoomsButtonsWakeWithItsCodeAndCancelSendsTheCancellationOnce) {
  Open();
  // Pressed directly instead of through CreateRoom, which would wait past the state checked here,
  // while the code is still a placeholder.
  choice->OnBtnCreateRoom();
  EXPECT_EQ(create->match_code->text(), "...");
  EXPECT_FALSE(create->btn_cancel->interactable());
  // Calling the handler goes around the disabled button, so this shows that the handler itself
  // refuses while no room exists yet.
  create->OnBtnCancel();
  EXPECT_TRUE(Shown(create)) << "Cancel does nothing while the room is being made";
  FramesUntil([&] { return create->_match_room_created; }, 300);
  ASSERT_TRUE(create->_match_room_created);
  const auto sent = LastRequest(MessageID::PrivateMatch_CreateRoom);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getLong("match_type"), 6);
  EXPECT_EQ(sent->getLong("map_id"), 1);
  EXPECT_EQ(sent->getLong("client_code_version"), MatchStarter::kClientCodeVersion);
  EXPECT_EQ(create->match_code->text(), "QX7K2P");
  for (engine::Button* b : {create->btn_cancel, create->btn_share, create->btn_enter_room}) EXPECT_TRUE(b->interactable());
  Driver().Screenshot("private_room_created_with_code");
  create->OnBtnCancel();
  // No frame runs between the two presses, so the second comes before any reply to the first; the
  // request count below must still be 1.
  create->OnBtnCancel();
  Frames(5);
  EXPECT_FALSE(Shown(create));
  EXPECT_EQ(Requests(MessageID::PrivateMatch_CancelRoom), 1);
  const auto cancel = LastRequest(MessageID::PrivateMatch_CancelRoom);
  EXPECT_EQ(cancel->getLong("server_id"), 1);
  EXPECT_EQ(cancel->getLong("match_id"), 5001);
  EXPECT_TRUE(Shown(choice)) << "the choice stays underneath";
}

TEST_F(PrivateRoomsTest, APageSwitchCancelsTheRoomWhileThePlainHideAndEnterKeepIt) {
  Open();
  CreateRoom();
  // Makes the social page the current one, so that the press below counts as pressing the open tab
  // again and not as a page switch.
  UIMenu::instance()->_current_menu = 2;
  UIMenu::instance()->OnBtnMenu(2);  // the social tab pressed again hides plainly
  Frames(3);
  EXPECT_FALSE(Shown(create));
  EXPECT_FALSE(Shown(choice));
  EXPECT_EQ(Requests(MessageID::PrivateMatch_CancelRoom), 0) << "the plain hide";
  UIMenu::instance()->_current_menu = 3;
  // Opens a second room straight from the choice's current hero and map. The first room was left
  // by the plain hide, which sent nothing, so the cancellation counted below belongs to this one.
  create->Show(choice->hero.Current(), *choice->map.Current(), 6);
  FramesUntil([&] { return create->_match_room_created; }, 300);
  LobbyHooks::Close("UIPrivateMatch_Create");  // as the lobby's page switch closes it
  Frames(5);
  EXPECT_EQ(Requests(MessageID::PrivateMatch_CancelRoom), 1);
  CreateRoom();
  create->OnBtnEnterRoom();
  Frames(5);
  // The count runs over the whole test: 0 after the plain hide, 1 after the page switch, and still
  // 1 here, so Enter added none.
  EXPECT_EQ(Requests(MessageID::PrivateMatch_CancelRoom), 1) << "Enter keeps the room";
  // The sample's room names no match server: the waiting screen fails at
  // once instead of connecting to nothing, and gives the bars back.
  EXPECT_FALSE(Shown(waiting));
  EXPECT_TRUE(Toasted(Ui("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", "-1")));
  EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
}

TEST_F(PrivateRoomsTest, AFailedCreationClosesTheScreenAndToastsItsCode) {
  Open();
  server->answers().SetOverride(MessageID::PrivateMatch_CreateRoom, [](const MsgPackMessage&) {
    return ReplyJson::Refusal(77, "no room");
  });
  // The created flag is not set on a refusal, so this wait ends by the screen closing. The
  // refusal's 77 then appears in the toast.
  CreateRoom();
  EXPECT_FALSE(Shown(create));
  EXPECT_TRUE(Toasted(Ui("PRIVATE_MATCH_CREATE_ROOM_ERROR", "77")));
}

TEST_F(PrivateRoomsTest, TheCodeIsUpperCasedAsTypedAndEachJoinFailureHasItsToast) {
  Open();
  struct Unit {
    char16_t typed;
    char16_t kept;
  };
  // Validation sees one UTF-16 unit at a time, and a kept value of 0 means the unit is dropped.
  // 0xD83D and 0xDE00 are the two halves of a surrogate pair, and each is rejected by itself. The
  // dash passes, so the filter is not limited to letters and digits.
  for (const Unit& u : {Unit{u'a', u'A'}, Unit{u'z', u'Z'}, Unit{u'Q', u'Q'}, Unit{u'7', u'7'}, Unit{0xD83D, 0},
                        Unit{0xDE00, 0}, Unit{u'-', u'-'}}) {
    EXPECT_EQ(UIPrivateMatch_Join::codeValidate("", 0, u.typed), u.kept) << static_cast<int>(u.typed);
  }
  struct Failure {
    int32_t result;
    const char* key;
  };
  // Results 30 and 31 share one text, while 5 shows the general line for a result without a text
  // of its own.
  for (const Failure& f : {Failure{30, "PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM"},
                           Failure{31, "PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM"},
                           Failure{32, "PRIVATE_MATCH_JOIN_ERROR_ALREADY_STARTED"},
                           Failure{26, "FRIENDSHIP_MATCH_ERROR_VERSION"}, Failure{5, "PRIVATE_MATCH_JOIN_ERROR"}}) {
    EXPECT_STREQ(UIPrivateMatch_Join::JoinErrorKey(f.result), f.key) << f.result;
  }
  EXPECT_STREQ(UIPrivateMatch_Waiting::WaitErrorKey(26), "PRIVATE_MATCH_JOIN_ERROR") << "the waiting screen has no version line";
  for (const char* key : {"PRIVATE_MATCH_JOIN_ERROR_CODE_EMPTY", "PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM",
                          "PRIVATE_MATCH_CREATE_ROOM_ERROR", "FRIENDSHIP_MATCH_ERROR_SERVER_ERROR"}) {
    EXPECT_FALSE(Ui(key).empty()) << key << ": a toast of an empty text would say nothing";
  }

  choice->OnBtnJoinRoom();
  ASSERT_TRUE(Shown(join));
  // Typed through the driver so that the field's validation runs on the input, turning ab7x into
  // AB7X.
  Driver().Type("UIPrivateMatch_Join/Panel/Code", "ab7x");
  EXPECT_EQ(join->input_field->text(), "AB7X");
  Driver().Screenshot("private_room_code_input");
  // An empty code is settled in the client: the toast is there without running a frame and no join
  // request is sent. The refusal further down needs the server's reply, so that toast is waited
  // for.
  join->input_field->set_text({});
  join->OnBtnJoin();
  EXPECT_FALSE(Shown(join));
  EXPECT_TRUE(Toasted(Ui("PRIVATE_MATCH_JOIN_ERROR_CODE_EMPTY")));
  EXPECT_TRUE(Shown(choice));
  EXPECT_EQ(Requests(MessageID::PrivateMatch_JoinRoom), 0);
  server->answers().SetOverride(MessageID::PrivateMatch_JoinRoom,
                                [](const MsgPackMessage&) { return ReplyJson::Refusal(30, "no such room"); });
  choice->OnBtnJoinRoom();
  join->input_field->set_text("NOPE");
  join->OnBtnJoin();
  FramesUntil([&] { return Toasted(Ui("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM")); }, 300);
  EXPECT_TRUE(Toasted(Ui("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM")));
  EXPECT_FALSE(Shown(waiting));
}

TEST_F(PrivateRoomsTest, ShareWaitsForTheScreenshotThenSharesTheCodeWithIt) {
  Open();
  CreateRoom();
  const std::string path = create->ScreenshotPath();
  // A stale file is planted at the screenshot's path. Share has to delete it before returning, as
  // the check comes with no frame between; otherwise the later existence check could be met by the
  // old picture.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  { std::ofstream(path) << "old"; }
  create->OnBtnShare();
  EXPECT_FALSE(std::filesystem::exists(path)) << "the old picture goes first";
  EXPECT_FALSE(create->btn_share->interactable());
  // The button wakes again once the share is finished, which makes it the signal that the picture
  // is on disk and the shared record is filled.
  FramesUntil([&] { return create->btn_share->interactable(); }, 120);
  EXPECT_TRUE(std::filesystem::exists(path));
  const MatchRoomsLink::Shared& shared = MatchRoomsLink::last_shared();
  EXPECT_EQ(shared.count, 1);
  EXPECT_EQ(shared.file, path);
  EXPECT_EQ(shared.mime, "image/png");
  EXPECT_EQ(shared.subject, Ui("PRIVATE_MATCH_WAITING_SHARE_CODE_SUBJECT"));
  // The template takes the player's name first and the room code second.
  EXPECT_EQ(shared.body, StringManager::Format(Ui("PRIVATE_MATCH_WAITING_SHARE_CODE_TEXT"),
                                               {UserDataManager::instance().game_data()->name, "QX7K2P"}));
}

TEST_F(PrivateRoomsTest, ARoomJoinedByCodeIsEnteredOnTheMatchServerAndHandsOverToTheMatch) {
  Open();
  testing_support::LoopbackMatchRelay relay;
  // The reply points the client at the relay's own port on this machine. Its match_type of 7 is
  // followed through the test: it selects the casual rule text on the waiting screen and ends up
  // as the match manager's type.
  AnswerWith(MessageID::PrivateMatch_JoinRoom, {{"match_id", 5002}, {"server_id", 2}, {"server_addr", "127.0.0.1"},
                                                {"server_port", relay.port()}, {"match_type", 7}, {"map_id", 1}});
  // Counted instead of flagged, so that a hand-over started twice would show as 2.
  int openings = 0;
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation_Friendship", [&openings] { ++openings; });
  choice->OnBtnJoinRoom();
  join->input_field->set_text("AB7X");
  join->OnBtnJoin();
  FramesUntil([&] { return Shown(waiting); }, 300);
  ASSERT_TRUE(Shown(waiting));
  EXPECT_EQ(PacketFields(*LastRequest(MessageID::PrivateMatch_JoinRoom)).Text("match_code"), "AB7X");
  EXPECT_EQ(waiting->match_code->text(), "AB7X") << "the code as typed";
  EXPECT_EQ(waiting->rule_name->text(), Ui("PRIVATE_MATCH_RULE_CASUAL"));
  EXPECT_FALSE(UIMenu::instance()->gameObject()->activeSelf()) << "the menu hides while waiting";
  FramesUntil([&] { return relay.count(0, TcpMessageID::EnterRoomReq) >= 1; }, 300, true);
  // The wait accepts one or more enter requests; this then requires exactly one.
  ASSERT_EQ(relay.count(0, TcpMessageID::EnterRoomReq), 1);
  // The relay's answers have to keep this order: the entered reply wakes the waiting screen's
  // Cancel, and only then does the match start message hand over to the match.
  SendRoomEntered(relay);
  FramesUntil([&] { return waiting->btn_cancel->interactable(); }, 300, true);
  EXPECT_TRUE(waiting->btn_cancel->interactable());
  Driver().Screenshot("private_room_waiting_entered");
  SendMatchStart(relay, 1);
  FramesUntil([&] { return openings > 0; }, 300, true);
  EXPECT_EQ(openings, 1);
  ASSERT_TRUE(MatchManager::is_created());
  EXPECT_EQ(MatchManager::instance()->match_type(), 7);
  EXPECT_FALSE(Shown(waiting));
  EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf()) << "the bars come back";
}

// Two owned heroes of one unlock league: the later id sorts first by its
// lower sort index, except on the answer screen, which has no sort index
// tier; an id the private room once listed as early access leads.
// With two maps the arrows show; a map other than map 1 has its info
// button, which opens the map tooltip over itself and closes it on the
// second press.
// By taps on the league's second map: its button opens the tooltip with its
// minimap over itself, and a second tap closes it.
TEST_F(PrivateRoomsTest, TheMapButtonOpensTheTooltipOverItselfAndASecondPressClosesIt) {
  Open();
  EXPECT_FALSE(choice->map.btn_map_info->activeSelf()) << "map 1 has no info";
  Driver().Tap(*choice->map.btn_select_map[1]);
  Frames(2);
  ASSERT_EQ(choice->map.Current()->id, 3);
  EXPECT_EQ(choice->map.txt_map_name->text(), "Challenge Meadow");
  ASSERT_TRUE(choice->map.btn_map_info->activeSelf());
  UIMatchMapInfo* info = UIMatchMapInfo::instance();
  Driver().Tap(*choice->map.btn_map_info);
  Frames(2);
  ASSERT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->tr_base->transform().position(), choice->map.btn_map_info->transform().position());
  EXPECT_EQ(info->icon_mini_map->sprite(), "minimap_meadow");
  Driver().Screenshot("private_match_map_tooltip");
  Driver().Tap(*choice->map.btn_map_info);
  Frames(2);
  EXPECT_FALSE(info->gameObject()->activeSelf()) << "a second press closes it";
  // The list holds maps 1, 3 and 1 again. The first tap moved from entry 0 to entry 1, which is
  // map 3; this one moves to entry 2, the any-map entry that reuses map 1's row and so has no info
  // button.
  Driver().Tap(*choice->map.btn_select_map[1]);
  Frames(2);
  EXPECT_FALSE(choice->map.btn_map_info->activeSelf()) << "any map has no info";
}

TEST_F(PrivateRoomsTest, EachScreenOrdersItsHeroesByItsOwnTiers) {
  EnterLobby(10);
  // Gives the player a second hero, as an order needs two. The table form names its columns once
  // under c and lists values under r, so the row reads user 7001, card 1001, level 1, count 1,
  // state 0, no bookmark.
  const nlohmann::ordered_json cards = {
      {"", {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}}, {"r", {{7001, 1001, 1, 1, 0, false}}}}}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/card", cards}}}}}}), "test");
  std::vector<int32_t> owned;
  for (const auto& card : UserDataManager::instance().card_list()) {
    if (card != nullptr && card->is_hero()) owned.push_back(card->ref_id);
  }
  ASSERT_GE(owned.size(), 2u);
  std::sort(owned.begin(), owned.end());
  const int32_t low = owned.front();
  const int32_t high = owned.back();
  auto* row_low = const_cast<RefActor*>(RefDataManager::GetRefData<RefActor>(low));
  auto* row_high = const_cast<RefActor*>(RefDataManager::GetRefData<RefActor>(high));
  // With equal unlock leagues that tier ties and the next one decides. The check stands before the
  // rows are changed, so a failure returns with the shared table untouched.
  ASSERT_EQ(row_low->unlock_league_ref_id, row_high->unlock_league_ref_id);
  const int32_t saved_low = row_low->sort_index();
  const int32_t saved_high = row_high->sort_index();
  // The indexes run against the ids, so the two orders differ: by sort index the higher id comes
  // first with 10 before 50, by id the lower one does.
  row_low->set_sort_index(50);
  row_high->set_sort_index(10);
  const auto index_of = [](const RoomHeroChoice& choice, int32_t id) {
    for (size_t i = 0; i < choice._hero_list.size(); ++i) {
      if (choice._hero_list[i]->ref_id == id) return static_cast<int>(i);
    }
    return -1;
  };
  RoomHeroChoice room(RoomHeroChoice::Screen::kPrivate);
  room.Build();
  EXPECT_LT(index_of(room, high), index_of(room, low)) << "the sort index first";
  RoomHeroChoice answer(RoomHeroChoice::Screen::kFriendConfirm);
  answer.Build();
  EXPECT_LT(index_of(answer, low), index_of(answer, high)) << "no sort index tier: the id decides";
  // The lower id still has the worse sort index of 50, so coming first after the rebuild shows
  // that the early access tier outranks the sort index.
  room._list_earlyaccess_hero = {low};
  room.Build();
  EXPECT_EQ(room._hero_list.front()->ref_id, low) << "an id once listed as early access leads";
  // The rows belong to the reference data shared by the whole process, so the old indexes go back.
  // The checks since the change are EXPECTs, which do not return early and so cannot skip this.
  row_low->set_sort_index(saved_low);
  row_high->set_sort_index(saved_high);
}

}  // namespace
}  // namespace clienttest
