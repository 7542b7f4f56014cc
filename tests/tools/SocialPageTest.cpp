// The social page as game_client reaches it: from the lobby's social tab
// to the guild search, a guild's info and joining it, against the sample
// server run in process.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

#include <nlohmann/json.hpp>

#include "net/http/MessageID.h"
#include "support/SampleWallet.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "tools/ClientFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/history/UIBattleLog_Info.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/chat/UISelectEmoticon.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/social/support/UISocial_ChatItem_Supprot.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/screens/social/guild/UIGuild_FlagChange.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"
#include "ui/screens/social/match/UISocial_ChatItem_GuildshipMatch.h"
#include "ui/screens/social/match/UISocial_ChatItem_Replay.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "social/messages/GuildMessage.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include <atomic>
#include <chrono>
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// The guild's chat table as the chat poll's sync brings it.
json ChatRows(json rows) { return {{"", {{"c", {"slot_id", "event_time", "data"}}, {"r", std::move(rows)}}}}; }

std::string MateLine(const std::string& text) {
  return json{{"type", "chat"},
              {"data_lv1",
               {{"type", "normal"}, {"common_user_info", {{"user_id", 7002}, {"user_name", "Mate"}}}, {"msg", text}}}}
      .dump();
}

engine::GameObject& SocialTab() { return *UIMenu::instance()->btns_menu_bottom[UIMenuPage::kSocial]->gameObject(); }

TEST_F(ClientTest, TheLobbyOpensTheSocialPageAndAPlayerJoinsAGuild) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();  // the test taps from here
  Driver().Tap(Driver().Centre(SocialTab()));
  FramesUntil([&] { return Showing("social"); }, 50);
  FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
  EXPECT_EQ(Requests(MessageID::Guild_Search), 1);
  Driver().Screenshot("client_social_search");
  Driver().Tap("FindGuild/List/Content/GuildRow");
  FramesUntil([&] { return Showing("guild_info"); }, 400, true);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Screenshot("client_guild_info");
  Driver().Tap("Details/Main");
  FramesUntil([&] { return GuildScreenKit::MyGuildId() == 301; }, 400, true);
  FramesUntil([&] { return UISocial::instance()->current_tab() == 0; }, 100, true);
  EXPECT_TRUE(Showing("social"));
}

TEST_F(ClientTest, ARefusedJoinShowsTheServersMessageAndTheGuildAgain) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();
  // The server refuses with a message for the player: the guild is full.
  server->answers().SetOverride(MessageID::Guild_Join_Req, [](const MsgPackMessage&) {
    return ReplyJson::Refusal(NetConst::ErrorCode::OUTPUT_UI_STRING, "GUILD_ALARM_FAIL_FULL");
  });
  Driver().Tap(Driver().Centre(SocialTab()));
  FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
  Driver().Tap("FindGuild/List/Content/GuildRow");
  FramesUntil([&] { return Showing("guild_info"); }, 400, true);
  for (int i = 0; i < 40; ++i) Frame();
  const int profiles = Requests(MessageID::Guild_Info_Profile);
  Driver().Tap("Details/Main");
  FramesUntil([&] { return Requests(MessageID::Guild_Info_Profile) == profiles + 1; }, 400, true);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NE(UIInform::instance()->Find(StringManager::FindUIString("GUILD_ALARM_FAIL_FULL")), nullptr);
  EXPECT_TRUE(Showing("guild_info")) << "loaded again and shown";
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 0);
}

class GuildChatTest : public ClientTest {
 protected:
  // Logged in, the player joins the sample's first guild and its chat page shows.
  void JoinAndOpenTheChat() {
    Start();
    FramesUntil([&] { return Showing("lobby"); }, 900);
    player.reset();
    Driver().Tap(Driver().Centre(SocialTab()));
    FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
    Driver().Tap("FindGuild/List/Content/GuildRow");
    FramesUntil([&] { return Showing("guild_info"); }, 400, true);
    for (int i = 0; i < 40; ++i) Frame();
    Driver().Tap("Details/Main");
    FramesUntil([&] { return UISocial::instance()->current_tab() == 0; }, 400, true);
  }
  // A guild mate's shared result, once the mates' talk has brought one into the chat.
  UISocial_ChatItem_Replay* SharedResult() {
    // The mates' clock starts at the machine's: banners older than a while
    // are not shown.
    auto now = std::make_shared<std::atomic<int64_t>>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    server->answers().SetChatter(1000, [now] { return now->load(); });
    JoinAndOpenTheChat();
    // A poll starts the mates' talk; the next brings a round of their events,
    // the shared result among them.
    for (int round = 0; round < 2; ++round) {
      const int polls = Requests(MessageID::Guild_Chat_Recv);
      UIMenu_Button_Social::instance()->RefreshChatUpdateTime(0.0f);
      FramesUntil([&] { return Requests(MessageID::Guild_Chat_Recv) > polls; }, 400, true);
      *now += 8'000;
    }
    UISocial_ChatItem_Replay* cell = nullptr;
    engine::GameObject* content = UISocial_GuildPage::instance()->loop_scroll_rect->content->gameObject();
    FramesUntil([&] {
      for (UISocial_ChatItem_Replay* c : content->GetComponentsInChildren<UISocial_ChatItem_Replay>()) {
        if (c->user_match_log() != nullptr) cell = c;
      }
      return cell != nullptr;
    }, 600, true);
    return cell;
  }
};

// The lobby's social tab polls the chat; the chat page on screen makes that
// poll the quick one, shows what it brought and sends from its cursor.
TEST_F(GuildChatTest, TheChatPageShowsTheTabsPolledLinesAndWritesFromItsCursor) {
  JoinAndOpenTheChat();
  server->answers().SetOverride(MessageID::Guild_Chat_Recv, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"sync_data",
                                 {{"/guild", {{"/chat", ChatRows(json::array({{5, 1767000000000, MateLine("hello")}}))}}}}}});
  });
  UIMenu_Button_Social* tab = UIMenu_Button_Social::instance();
  const int polls = Requests(MessageID::Guild_Chat_Recv);
  tab->RefreshChatUpdateTime(0.0f);
  FramesUntil([&] { return Requests(MessageID::Guild_Chat_Recv) > polls; }, 400, true);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(tab->_last_chat_slot_id, 5);
  EXPECT_NEAR(tab->_next_update_time_chat - session->engine().time().time(), UIMenu_Button_Social::kActiveChatSeconds, 0.5f)
      << "the chat on screen polls at the quick interval";
  UISocial_GuildPage::instance()->SendChat("hi all");
  FramesUntil([&] { return Requests(MessageID::Guild_Chat_Send) == 1; }, 400, true);
  for (const auto& request : server->answers().requests()) {
    if (request->getLong(NetConst::Message_ID) == MessageID::Guild_Chat_Send) {
      EXPECT_EQ(request->getLong("slot_id"), 5);
    }
  }
}

// The sample guild's members talk on the server's schedule: the chat page
// of the assembled client shows their lines, an emoticon, a member joining,
// a card-support request, a 3v3 room and a shared result.
TEST_F(GuildChatTest, PictureOfTheChatWithTheGuildsMembersTalking) {
  const int64_t start = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  std::atomic<int64_t> now{start};
  server->answers().SetChatter(10'000, [&now] { return now.load(); });
  JoinAndOpenTheChat();
  UIMenu_Button_Social* tab = UIMenu_Button_Social::instance();
  auto poll = [&] {
    const int polls = Requests(MessageID::Guild_Chat_Recv);
    tab->RefreshChatUpdateTime(0.0f);
    FramesUntil([&] { return Requests(MessageID::Guild_Chat_Recv) > polls; }, 400, true);
    for (int i = 0; i < 30; ++i) Frame();
  };
  poll();  // the schedule starts at the first poll
  now += 40'000;  // a line, an emoticon, a join and a card-support request
  poll();
  Driver().Screenshot("client_guild_chat_members_talk");
  now += 40'000;  // a 3v3 room, a line, a shared result and a member leaving
  poll();
  Driver().Screenshot("client_guild_chat_room_and_shared_result");
  EXPECT_GT(tab->_last_chat_slot_id, 100) << "the server's rows came";
  std::set<int32_t> kinds;
  GuildMessageManager_Client::instance().dic_guild_message().ForEach(
      [&kinds](int64_t, const auto& message) { kinds.insert(message->chat_type); });
  EXPECT_TRUE(kinds.count(5) == 1 && kinds.count(6) == 1) << "a shared result and a 3v3 room among the messages";
  // Cy's request of the fourth event, among the guild's open requests.
  UIGuild_SupportResponse::instance()->Show();
  for (int i = 0; i < 30; ++i) Frame();
  Driver().Screenshot("client_guild_card_support_requests");
}

// A donation to a mate's card-support request, with the server's reward:
// the account bar keeps the amounts it shows until the reward's icons land
// on it. The guild's page hides the bar, so the icons fly to it once the
// player leaves the page; the bar then counts them in and follows the data.
TEST_F(GuildChatTest, ADonationsRewardHoldsTheAccountBarUntilItsIconsLandOnIt) {
  const int64_t start = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  std::atomic<int64_t> now{start};
  server->answers().SetChatter(10'000, [&now] { return now.load(); });
  JoinAndOpenTheChat();
  UIMenu_Button_Social* tab = UIMenu_Button_Social::instance();
  for (int round = 0; round < 2; ++round) {
    const int polls = Requests(MessageID::Guild_Chat_Recv);
    tab->RefreshChatUpdateTime(0.0f);
    FramesUntil([&] { return Requests(MessageID::Guild_Chat_Recv) > polls; }, 400, true);
    for (int i = 0; i < 30; ++i) Frame();
    now += 40'000;  // the mates' card-support requests among their events
  }
  UIGuild_SupportResponse& requests = *UIGuild_SupportResponse::instance();
  requests.Show();
  for (int i = 0; i < 30; ++i) Frame();
  UISocial_ChatItem_Supprot* cell = nullptr;
  for (UISocial_ChatItem_Supprot* c : requests.gameObject()->GetComponentsInChildren<UISocial_ChatItem_Supprot>()) {
    if (c->support_msg() != nullptr && c->btn_support != nullptr && c->btn_support->gameObject()->activeInHierarchy()) cell = c;
  }
  ASSERT_NE(cell, nullptr) << "a mate's request the player can give to";
  const json reward = {{"c", {"reward_gold"}}, {"r", {{50}}}};
  server->answers().SetOverride(MessageID::Guild_CardSupport_Response, [reward](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"sync_data", json::object()}, {"common_output", {{"c", {"reward_data_set"}}, {"r", {{reward}}}}}});
  });
  UIAccount& bar = *UIAccount::instance();
  ASSERT_FALSE(bar.IsLockUpdate());
  const int given = Requests(MessageID::Guild_CardSupport_Response);
  Driver().Tap(*cell->btn_support->gameObject());
  FramesUntil([&] { return Requests(MessageID::Guild_CardSupport_Response) > given; }, 400, true);
  ASSERT_GT(Requests(MessageID::Guild_CardSupport_Response), given) << "the tap gives";
  FramesUntil([&] { return bar.IsLockUpdate(); }, 100, true);
  EXPECT_TRUE(bar.IsLockUpdate()) << "held before the sync";
  requests.OnBtnClose();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(bar.IsLockUpdate()) << "nothing lands on the hidden bar";
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kBattle);
  FramesUntil([&] { return !bar.IsLockUpdate(); }, 900, true);
  EXPECT_FALSE(bar.IsLockUpdate()) << "the icons landed and the bar counted them in";
}

// A guild mate's shared result in the chat: its Play fetches the match's
// replay from the server and hands it to the client's replay player.
TEST_F(GuildChatTest, ASharedResultsPlayPlaysItsReplay) {
  UISocial_ChatItem_Replay* cell = SharedResult();
  ASSERT_NE(cell, nullptr);
  std::shared_ptr<UserMatchLog4> played;
  ReplayBrowserHooks::Get().start_replay = [&played](const std::shared_ptr<UserMatchLog4>& e) { played = e; };
  // The chat shows its newest rows whole, the shared result's taller cell
  // among them.
  for (int i = 0; i < 60; ++i) Frame();
  Driver().Screenshot("client_guild_chat_shared_result");
  Driver().Tap(*cell->btn_play->gameObject());
  FramesUntil([&] { return played != nullptr; }, 400, true);
  ReplayBrowserHooks::Get().start_replay = nullptr;
  ASSERT_NE(played, nullptr);
  ASSERT_NE(played->replay_data, nullptr);
  EXPECT_NE(played->replay_data->match_log(), nullptr) << "the replay the server sent";
  EXPECT_EQ(Requests(MessageID::MatchLog_QueryReplay), 1);
}

// The details of a shared result open over the chat and close back to it,
// by their close button or the back key, with the lobby's account bar as
// the chat had it; the castle then has its bar.
TEST_F(GuildChatTest, ASharedResultsDetailsCloseBackToTheChatWithItsAccountBar) {
  UISocial_ChatItem_Replay* cell = SharedResult();
  ASSERT_NE(cell, nullptr);
  for (int i = 0; i < 60; ++i) Frame();
  auto bar_shown = [] {
    const UIAccount* bar = UIAccount::instance();
    return bar != nullptr && bar->gameObject()->activeInHierarchy() && bar->cg_all->alpha() == 1.0f;
  };
  const bool bar = bar_shown();
  UIBattleLog_Info& info = *UIBattleLog_Info::instance();
  for (const bool back_key : {false, true}) {
    SCOPED_TRACE(back_key ? "the back key" : "the close button");
    Driver().Tap(*cell->btn_details->gameObject());
    FramesUntil([&] { return info.gameObject()->activeInHierarchy(); }, 200);
    for (int i = 0; i < 30; ++i) Frame();
    if (!back_key) Driver().Screenshot("client_shared_result_details");
    if (back_key) {
      Driver().Key(engine::KeyCode::Escape);
    } else {
      Driver().Tap("UIBattleLog_Info/Panel/Close");
    }
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(info.gameObject()->activeInHierarchy());
    EXPECT_TRUE(UISocial::instance()->gameObject()->activeInHierarchy()) << "back on the chat";
    EXPECT_EQ(bar_shown(), bar);
  }
  Driver().Tap(*PartLink::FindByName(*UISocial::instance()->gameObject(), "BackToCastle"));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(UISocial::instance()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(bar_shown()) << "the castle's account bar";
}

// A guild mate's open guild room in the chat: its Join opens the confirm
// over the chat, whose Join asks the server into the room by its host and
// hands the room to the waiting screen.
TEST_F(GuildChatTest, AMatesGuildRoomIsJoinedFromItsBannerThroughTheConfirm) {
  auto now = std::make_shared<std::atomic<int64_t>>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  server->answers().SetChatter(1000, [now] { return now->load(); });
  JoinAndOpenTheChat();
  // The first poll starts the mates' talk; the second brings its first five
  // events, the newest a 3v3 room and Cy's guild room, shown at the bottom.
  for (int round = 0; round < 2; ++round) {
    const int polls = Requests(MessageID::Guild_Chat_Recv);
    UIMenu_Button_Social::instance()->RefreshChatUpdateTime(0.0f);
    FramesUntil([&] { return Requests(MessageID::Guild_Chat_Recv) > polls; }, 400, true);
    *now += 5'000;
  }
  UISocial_ChatItem_GuildshipMatch* cell = nullptr;
  engine::GameObject* content = UISocial_GuildPage::instance()->loop_scroll_rect->content->gameObject();
  FramesUntil([&] {
    for (UISocial_ChatItem_GuildshipMatch* c : content->GetComponentsInChildren<UISocial_ChatItem_GuildshipMatch>()) {
      if (c->message() != nullptr && c->btn_confirm->interactable()) cell = c;
    }
    return cell != nullptr;
  }, 600, true);
  ASSERT_NE(cell, nullptr) << "Cy's open room, joinable";
  const auto banner = std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(cell->message());
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->ack_user.user_id, 9103);
  for (int i = 0; i < 60; ++i) Frame();
  Driver().Tap(*cell->btn_confirm->gameObject());
  UIGuildshipMatch_Confirm* confirm = UIGuildshipMatch_Confirm::instance();
  FramesUntil([&] { return confirm->gameObject()->activeInHierarchy(); }, 100, true);
  EXPECT_EQ(confirm->txt_title->text(), GuildScreenKit::Format("GUILD_MATCH_POPUP", {"Cy"}));
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Screenshot("client_guildship_confirm");
  Driver().Tap(*confirm->btn_confirm->gameObject());
  FramesUntil([&] { return !confirm->gameObject()->activeInHierarchy(); }, 400, true);
  ASSERT_EQ(Requests(MessageID::Guild_Guildship_JoinRoom), 1);
  const auto join = LastRequest(MessageID::Guild_Guildship_JoinRoom);
  ASSERT_NE(join, nullptr);
  const MsgPackValue* code = join->get("match_code");
  ASSERT_TRUE(code != nullptr && code->Get<std::string>() != nullptr);
  EXPECT_EQ(*code->Get<std::string>(), "9103") << "the room asked for by its host";
  EXPECT_EQ(UIFriendshipMatch_Waiting::instance()->_guild_ship_message, banner) << "the joined room handed over";
  EXPECT_EQ(UIInform::instance()->Find(GuildScreenKit::Format("PRIVATE_MATCH_JOIN_ERROR", {"30"})), nullptr);
}

// The chat's emoticon choice opens the wardrobe on its emoticon tab; closing
// the wardrobe brings the choice back over the chat.
TEST_F(GuildChatTest, TheEmoticonChoicesWardrobeOpensOnItsEmoticonTabAndClosesBackToTheChoice) {
  JoinAndOpenTheChat();
  Driver().Tap("Buttons/Emoticon");
  UISelectEmoticon* choice = UISelectEmoticon::instance();
  FramesUntil([&] { return choice->gameObject()->activeInHierarchy(); }, 100, true);
  for (int i = 0; i < 30; ++i) Frame();
  Driver().Tap("SelectEmoticon/Panel/Wardrobe");
  UIWardrobe* wardrobe = UIWardrobe::instance();
  FramesUntil([&] { return wardrobe->gameObject()->activeInHierarchy(); }, 100, true);
  EXPECT_EQ(wardrobe->current_index(), UIWardrobe::kEmoticonTab);
  EXPECT_FALSE(choice->gameObject()->activeInHierarchy()) << "set aside under the wardrobe";
  for (int i = 0; i < 30; ++i) Frame();
  Driver().Tap("Wardrobe/Panel/Close");
  FramesUntil([&] { return !wardrobe->gameObject()->activeInHierarchy(); }, 100, true);
  FramesUntil([&] { return choice->gameObject()->activeInHierarchy(); }, 100, true);
  EXPECT_TRUE(UISocial_GuildPage::instance()->gameObject()->activeInHierarchy());
}

// While the social screen's buttons are greyed (a match room being set up),
// the chat page's buttons are greyed and take no tap; they come back after.
TEST_F(GuildChatTest, TheChatPagesButtonsGreyWithTheSocialScreensAndComeBack) {
  JoinAndOpenTheChat();
  for (int i = 0; i < 20; ++i) Frame();
  engine::Button* write = UISocial_GuildPage::instance()->arr_btn[0];
  ASSERT_TRUE(write->interactable());
  UISocial::instance()->SetBtnState(true);
  EXPECT_FALSE(write->interactable());
  for (int i = 0; i < 5; ++i) Frame();
  Driver().Screenshot("client_guild_chat_greyed");
  UISocial::instance()->SetBtnState(false);
  EXPECT_TRUE(write->interactable());
}

// A member who may not open guild matches is told so; the guild's founder,
// its master, may: the guild-ship button opens the request for a guild room.
TEST_F(GuildChatTest, AJoinedMemberMayNotOpenAGuildMatch) {
  JoinAndOpenTheChat();
  UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
  ASSERT_NE(request, nullptr);
  Driver().Tap("Buttons/GuildShip");
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NE(UIInform::instance()->Find(StringManager::FindUIString("GUILD_ALARM_PERMISSION")), nullptr)
      << "a joined member has the lowest grade";
  EXPECT_FALSE(request->gameObject()->activeInHierarchy());
}

// Founding is priced: short of gold, the rest is offered for rubies; with
// the gold, the guild is founded and its founder, the master, may open a
// guild match: the guild-ship button opens the request for a guild room.
TEST_F(ClientTest, AGuildsFounderOpensAGuildRoomsRequestFromItsChat) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();
  Driver().Tap(Driver().Centre(SocialTab()));
  FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
  // The own guild's tab of a player outside every guild founds one.
  Driver().Tap("Tabs/Tab0");
  UIGuild_Setting* setting = UIGuild_Setting::instance();
  FramesUntil([&] { return setting->gameObject()->activeInHierarchy(); }, 100);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Type("NameRow/Name", "Night Foxes");
  Driver().Tap("NameRow/Check");
  FramesUntil([&] { return Requests(MessageID::Guild_Create_CheckName) == 1; }, 400, true);
  for (int i = 0; i < 20; ++i) Frame();
  auto& gold = UserDataManager::instance().game_data()->gold;
  const int32_t price = GuildScreenKit::ConfigInt("common_foundation_payment_amount");
  ASSERT_LT(gold, price) << "the sample player's gold";
  Driver().Tap(*setting->btn_confirm->gameObject());
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(PopupText(), StringManager::FindUIString("SHOP_LACK_GOLD_BUY_RUBY"));
  EXPECT_NE(PopupText(), "");
  Driver().Screenshot("client_guild_found_gold_offer");
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_NO"));
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(Requests(MessageID::Guild_Create_Establish), 0);

  // The gold earned since, on the server and in the client's wallet.
  SampleWallet::SetGold(server->answers(), SamplePlayer::kSeedUserId, price);
  gold = price;
  Driver().Tap(*setting->btn_confirm->gameObject());
  TapPopupButton(StringManager::FindUIString("GUILD_CREATE_BUTTON"));
  FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0; }, 400, true);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, 0) << "the founding's price, paid and synced";
  FramesUntil([&] { return Driver().IsActive("Buttons/GuildShip"); }, 400, true);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Tap("Buttons/GuildShip");
  UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
  FramesUntil([&] { return request->gameObject()->activeInHierarchy(); }, 100);
  EXPECT_TRUE(request->_guild_ship_match);
  EXPECT_EQ(request->_friend_user_id, 0) << "no friend: the guild's room";
  EXPECT_EQ(request->MatchType(), UIFriendshipMatch_Request::kGuildshipCasual);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Screenshot("client_guildship_request");
}

// The founder changes the guild's emblem in its settings: once saved, the
// chat page's own-guild row above the talk shows the new emblem.
TEST_F(ClientTest, SavedGuildSettingsRedrawTheChatPagesOwnGuildRow) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();
  const int32_t price = GuildScreenKit::ConfigInt("common_foundation_payment_amount");
  SampleWallet::SetGold(server->answers(), SamplePlayer::kSeedUserId, price);
  UserDataManager::instance().game_data()->gold = price;
  Driver().Tap(Driver().Centre(SocialTab()));
  FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
  Driver().Tap("Tabs/Tab0");
  UIGuild_Setting* setting = UIGuild_Setting::instance();
  FramesUntil([&] { return setting->gameObject()->activeInHierarchy(); }, 100);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Type("NameRow/Name", "Night Foxes");
  Driver().Tap("NameRow/Check");
  FramesUntil([&] { return Requests(MessageID::Guild_Create_CheckName) == 1; }, 400, true);
  for (int i = 0; i < 20; ++i) Frame();
  Driver().Tap(*setting->btn_confirm->gameObject());
  TapPopupButton(StringManager::FindUIString("GUILD_CREATE_BUTTON"));
  FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0; }, 400, true);
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  UISocial_Guild_Item* row = page->my_guild;
  FramesUntil([&] { return row->gameObject()->activeInHierarchy(); }, 400, true);
  const std::string founded = row->icon_flag_symbol->sprite();

  // The row opens the guild's info, whose settings open the emblem chooser.
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Tap(*row->gameObject());
  UIGuild_Info* info = UIGuild_Info::instance();
  FramesUntil([&] { return info->gameObject()->activeInHierarchy(); }, 400, true);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Tap(*info->tr_btn_option);
  FramesUntil([&] { return setting->gameObject()->activeInHierarchy(); }, 100);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Tap("Emblem/Change");
  UIGuild_FlagChange* chooser = UIGuild_FlagChange::instance();
  FramesUntil([&] { return chooser->gameObject()->activeInHierarchy(); }, 100);
  for (int i = 0; i < 40; ++i) Frame();
  UIGuild_FlageItem* other = nullptr;
  for (UIGuild_FlageItem* item : chooser->list_flag_symbol()) {
    if (item->icon_item->sprite() != founded) other = item;
  }
  ASSERT_NE(other, nullptr) << "the guild images offer a second symbol";
  const std::string chosen = other->icon_item->sprite();
  Driver().Tap(*other->gameObject());
  for (engine::Button* b : chooser->gameObject()->GetComponentsInChildren<engine::Button>()) {
    if (b->gameObject()->name() == "Confirm") Driver().Tap(*b->gameObject());
  }
  FramesUntil([&] { return !chooser->gameObject()->activeInHierarchy(); }, 100);
  for (int i = 0; i < 20; ++i) Frame();
  const int saves = Requests(MessageID::Guild_Set_Desc_N_Setting);
  Driver().Tap(*setting->btn_confirm->gameObject());
  FramesUntil([&] { return Requests(MessageID::Guild_Set_Desc_N_Setting) == saves + 1; }, 400, true);
  FramesUntil([&] { return row->icon_flag_symbol->sprite() == chosen; }, 400, true);
  // The info screen shows the saved guild, the settings closed behind it;
  // closed in turn, it gives back the chat page with the redrawn row.
  FramesUntil([&] { return !setting->gameObject()->activeInHierarchy(); }, 200);
  EXPECT_FALSE(setting->gameObject()->activeInHierarchy());
  info->OnBtnClose();
  FramesUntil([&] { return row->gameObject()->activeInHierarchy(); }, 200);
  EXPECT_EQ(row->icon_flag_symbol->sprite(), chosen);
  for (int i = 0; i < 40; ++i) Frame();
  Driver().Screenshot("client_guild_row_after_settings");
}

}  // namespace
}  // namespace clienttest
