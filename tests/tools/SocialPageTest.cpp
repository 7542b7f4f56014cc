// The social page as game_client reaches it: from the lobby's guild button
// to the guild search, a guild's info and joining it, against the sample
// server run in process.

#include <gtest/gtest.h>

#include "net/http/MessageID.h"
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

}  // namespace
}  // namespace clienttest
