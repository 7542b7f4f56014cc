// The social page as game_client reaches it: from the lobby's guild button
// to the guild search, a guild's info and joining it, against the sample
// server run in process.

#include <gtest/gtest.h>

#include "net/http/MessageID.h"
#include "tools/sample_server/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "tools/ClientFixture.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"

namespace clienttest {
namespace {

TEST_F(ClientTest, TheLobbyOpensTheSocialPageAndAPlayerJoinsAGuild) {
  Start();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  player.reset();  // the test taps from here
  Driver().Tap("SampleLobby/SocialButton");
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
  Driver().Tap("SampleLobby/SocialButton");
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

}  // namespace
}  // namespace clienttest
