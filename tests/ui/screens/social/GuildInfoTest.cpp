// The guild info screen: what it shows, its main button's roles, joining,
// leaving and dissolving, against the sample server.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "support/SampleWallet.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/guild/UIGuild_Info_UserItem.h"

namespace socialscreen {
namespace {

// The sample server's guild trees by id.
json SampleGuild(int64_t id) {
  // The guild's own row sits under the empty key, with its id in the first column. An id that is
  // not in the data gives a null json, so callers need an id the sample has.
  const json all = json::parse(ReadData("/sample_server/guilds.json"))["guilds"];
  for (const json& g : all) {
    if (g[""]["r"][0][0] == id) return g;
  }
  return {};
}

class GuildInfoTest : public SocialScreenTest {
 protected:
  UIGuild_Info& Info() { return *screens.info; }
  void Open(int32_t guild_id) {
    Info().Show(guild_id, nullptr);
    ui.Step(3);
  }
  // Guild 301 as the profile answers it, after `change`.
  void AnswerProfile(const std::function<void(json&)>& change) {
    // The change runs at once on a copy of the sampled guild, and the answer keeps that copy by
    // value. `change` may therefore refer to locals of the caller, while the override still works
    // after this method has returned.
    json guild = SampleGuild(301);
    change(guild);
    answers->SetOverride(MessageID::Guild_Info_Profile, [guild](const MsgPackMessage&) {
      return ReplyJson::Pack(json{{"sync_data", {{"/guild", guild}}}});
    });
  }
  // The player in guild 301 with that grade, its other members as sampled
  // (or none).
  void MemberOf301(int grade, bool alone) {
    // The player's row is added to the members and column 6 of the guild's row, the member count,
    // is brought in line: three sampled members and the player make 4, the player alone makes 1.
    // In the tests grade 1 acts as the master and grade 4 as a plain member.
    json guild = SampleGuild(301);
    json& members = guild["/member"][""]["r"];
    if (alone) members = json::array();
    members.push_back({9, 7001, "Sample Player", 1, grade, 3, 320, ""});
    guild[""]["r"][0][6] = members.size();
    // The player's guild id and the guild's data come in the same sync, and UpdateMyGuildInfo
    // follows it, so that it finds both.
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
  }
  std::vector<UIPopup*> Popups() const { return OpenPopups(); }
  // Taps the confirm (last) button of the newest popup once it is open.
  void ConfirmPopup() {
    // A popup that is still opening is given time first, so the tap meets a button that is ready
    // for it.
    Settle();
    ASSERT_FALSE(Popups().empty());
    ASSERT_FALSE(Popups().back()->button_list.empty());
    ui.Tap(*Popups().back()->button_list.back()->gameObject());
  }
  std::vector<std::string> ListedMembers() const {
    std::vector<std::string> names;
    // Names and points are joined in list order, so a single comparison checks the filter, the
    // ranking and the points.
    for (const auto& m : screens.info->list_view_member()) names.push_back(m->name + ":" + std::to_string(m->point));
    return names;
  }
};

TEST_F(GuildInfoTest, ShowsTheGuildItsRankedMembersAndTheJoinButton) {
  Open(301);
  ASSERT_TRUE(ui.IsActive("GuildInfo"));
  EXPECT_EQ(Info().txt_guild_name->text(), "Iron Owls");
  EXPECT_EQ(Info().txt_guild_tag->text(), "#OWL");
  EXPECT_EQ(Info().txt_guild_point->text(), "1850");
  EXPECT_EQ(Info().txt_cc->text(), "Korea");
  EXPECT_EQ(Info().txt_guild_type->text(), Ui("GUILD_INFO_TYPE_1"));
  EXPECT_EQ(Info().txt_crown_condition->text(), "100");
  EXPECT_EQ(Info().txt_support_count->text(), "1,520");
  // The member count of 3 and the room for 30 are the values that the join test below plays
  // against each other.
  EXPECT_EQ(Info().txt_user_count->text(), UiFormat("GUILD_INFO_MEMBERS", {"3", "30"}));
  EXPECT_EQ(Info().icon_flag_back->sprite(), "guild_back_03");
  EXPECT_EQ(Info().icon_flag_front->sprite(), "guild_symbol_02");
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::Join);
  EXPECT_EQ(Info().txt_btn_title->text(), Ui("GUILD_INFO_JOIN"));
  EXPECT_FALSE(Info().tr_btn_option->activeSelf());
  // Leagues 5, 7, 7 with 700, 1180, 1250: the higher league first, then points.
  EXPECT_EQ(ListedMembers(), (std::vector<std::string>{"Cy:1250", "Bo:1180", "Ann:700"}));
  ui.Step(3);
  const auto& cells = Info().loop_scroll_rect->cells();
  // The ranked members begin at cell 2, so cell 2 carries rank 1 and cell 3 rank 2.
  auto* first = cells[2]->GetComponentInChildren<UIGuild_Info_UserItem>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->txt_rank->text(), "1");
  EXPECT_EQ(first->txt_player_name->text(), "Cy");
  EXPECT_EQ(first->txt_support_count->text(), UiFormat("GUILD_INFO_HELP", {"12"}));
  EXPECT_EQ(first->txt_authority->text(), Ui("GUILD_ROLE_2"));
  auto* second = cells[3]->GetComponentInChildren<UIGuild_Info_UserItem>();
  EXPECT_EQ(second->txt_support_count->text(), UiFormat("GUILD_INFO_HELP", {"0"})) << "no statistics row";
  // The expected 76 is the plain height; with two listed members or fewer the first row is 206
  // high, as the next test checks.
  EXPECT_EQ(first->rt_out_base->size().y, 76.0f) << "three members: every row is a plain row";
}

TEST_F(GuildInfoTest, MembersAreFilteredRankedAndTheFirstRowIsTallWithTwoOrFewer) {
  struct Case {
    const char* what;
    json members;
    std::vector<std::string> listed;
    float first_height;
  };
  // The order is by league downwards, then points downwards, then user id upwards. In the first
  // case A has the most points, 100, but comes last because league 7 goes before league 5. In the
  // second case user id 0 and league 0 drop out, and D1 with id 13 precedes D2 with id 14. The
  // height follows the two members listed, not the four sent.
  const std::vector<Case> cases = {
      {"leagues 5, 7, 7 with 100, 50, 80",
       json::parse(R"([[1, 11, "A", 1, 4, 5, 100, ""], [2, 12, "B", 1, 4, 7, 50, ""], [3, 13, "C", 1, 4, 7, 80, ""]])"),
       {"C:80", "B:50", "A:100"}, 76.0f},
      {"no user id or no league is not listed; equal ones by user id",
       json::parse(R"([[1, 0, "Zero", 1, 4, 5, 100, ""], [2, 15, "E", 1, 4, 0, 50, ""],
                      [3, 14, "D2", 1, 4, 6, 60, ""], [4, 13, "D1", 1, 4, 6, 60, ""]])"),
       {"D1:60", "D2:60"}, 206.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const json members = c.members;
    AnswerProfile([members](json& g) { g["/member"][""]["r"] = members; });
    // The guild may still be cached from the case before. Dropping it makes Open ask for the
    // profile again and so get this case's members.
    GuildDataManager_Client::instance().RemoveGuildData(301);
    Open(301);
    EXPECT_EQ(ListedMembers(), c.listed);
    ui.Step(3);
    auto* row = Info().loop_scroll_rect->cells()[2]->GetComponentInChildren<UIGuild_Info_UserItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rt_out_base->size().y, c.first_height);
  }
}

TEST_F(GuildInfoTest, TheMainButtonHasItsRoleForWhoLooksAtWhichGuild) {
  // A player without a guild looks at a closed one: there is nothing to do, so the button is
  // hidden and not just grey.
  Open(303);
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::None) << "a closed guild";
  EXPECT_FALSE(Info().icon_btn_base->gameObject()->activeSelf());
  Open(302);
  EXPECT_EQ(Info().txt_support_count->text(), "-") << "no statistics of the period";
  EXPECT_EQ(Info().txt_cc->text(), "-") << "an area without a row";
  // From here the player belongs to 301. The same guild 302 now gives no role, while the own guild
  // offers leaving.
  MemberOf301(4, false);
  Open(302);
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::None) << "a player with a guild never joins";
  Open(301);
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::Withdraw);
  EXPECT_FALSE(GuildScreenKit::IsGrey(Info().icon_btn_base));
  EXPECT_FALSE(Info().tr_btn_option->activeSelf()) << "a member has no settings right";
}

TEST_F(GuildInfoTest, JoinChecksPointsThenRoomThenTheBlacklist) {
  struct Case {
    const char* what;
    int min_cp;
    bool full;
    bool blacklisted;
    const char* warning;
  };
  // Each case clears the reason checked before it, so the warning shows the order of the checks:
  // with all three failing the points win, with 0 points needed the full guild wins, and with room
  // left the blacklist remains.
  const std::vector<Case> cases = {
      {"everything fails: points first", 1000, true, true, "GUILD_ALARM_FAIL_CP"},
      {"full and blacklisted: full first", 0, true, true, "GUILD_ALARM_FAIL_FULL"},
      {"blacklisted", 0, false, true, "GUILD_ALARM_FAIL_BLOCK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerProfile([&c](json& g) {
      g["/setting"][""]["r"][0][1] = c.min_cp;
      // 30 members reach the guild's limit of 30.
      if (c.full) g[""]["r"][0][6] = 30;
      if (c.blacklisted) g["/blacklist"][""]["r"].push_back({2, 7001, 1, 1622400000000, 0});
    });
    GuildDataManager_Client::instance().RemoveGuildData(301);
    Open(301);
    ui.Tap("Details/Main");
    EXPECT_TRUE(Toast(Ui(c.warning)));
    // The refusal is made on the client: the server never sees a join request.
    EXPECT_TRUE(Sent(MessageID::Guild_Join_Req).empty());
    // A warning left on screen could satisfy the Toast check of the next case.
    UIInform::instance()->RemoveAllActivateItem();
  }
}

TEST_F(GuildInfoTest, JoiningAnOpenGuildMovesToTheGuildPageWithoutAToast) {
  float poll_in = -1;
  SocialHooks::Get().chat_poll_in = [&](float s) { poll_in = s; };
  // The social page is opened first, as the join has to switch it to the guild tab.
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Step(2);
  Open(301);
  ui.Tap("Details/Main");
  const auto sent = Sent(MessageID::Guild_Join_Req);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("guild_id"), 301);
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 301);
  EXPECT_FALSE(Toast(UiFormat("GUILD_ALARM_JOIN", {"Iron Owls"})));
  EXPECT_EQ(screens.social->current_tab(), 0);
  EXPECT_TRUE(ui.IsActive("Social/Pages/GuildChat"));
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab0/Title"), Ui("SOCIAL_TAB_CLAN"));
  // Joining asks for the first poll after one second, unlike opening the page as a member, which
  // asks for it at once.
  EXPECT_EQ(poll_in, 1.0f);
  // The info screen takes some steps to close, so its absence is checked after them.
  ui.Step(30);
  EXPECT_FALSE(ui.IsActive("GuildInfo"));
}

TEST_F(GuildInfoTest, AGuildThatExaminesTakesARequestOrAdmitsWithAToast) {
  Open(302);
  // The join request is the same message for both kinds of guild; whether the player was admitted
  // shows in the sync data of the reply. Here no guild id comes back, so the toast speaks of a
  // request.
  ui.Tap("Details/Main");
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_REQUEST_2", {"Tide Keepers"})));
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 0);
  EXPECT_TRUE(GuildDataManager_Client::instance().IsCached(302)) << "a request to a guild that examines keeps it";
  // The same guild admitting at once.
  answers->SetOverride(MessageID::Guild_Join_Req, [](const MsgPackMessage&) {
    // The answer now names 302 as the player's guild and brings its data, which the client reads
    // as being admitted.
    json sync = {{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{302}}}}}}}}}, {"/guild", SampleGuild(302)}};
    return ReplyJson::Pack(json{{"sync_data", sync}});
  });
  // Until that time is over the button would not take the second tap.
  ui.Step(110);  // the button's two seconds
  Open(302);
  ui.Tap("Details/Main");
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_JOIN", {"Tide Keepers"})));
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 302);
}

TEST_F(GuildInfoTest, ARefusedJoinOfANowClosedGuildDropsItFromTheSearch) {
  SocialHooks::Get().lobby_page = [] { return UISocial::kLobbyPage; };
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Step(2);
  // Both guilds are still listed here; this is the count that later drops to 1.
  ASSERT_EQ(screens.find_guild->list_guild_ranker().size(), 2u);
  ui.Tap(*screens.find_guild->loop_scroll_rect->cells()[0]);
  ui.Step(3);
  ASSERT_EQ(Sent(MessageID::Guild_Info_Profile).size(), 1u);
  ASSERT_TRUE(ui.IsActive("GuildInfo"));
  EXPECT_FALSE(ui.IsActive("Social")) << "the social page waits hidden under the info";
  Refuse(MessageID::Guild_Join_Req);
  // The first column of the setting row is the recruitment type, and 3 is the closed one. The
  // answer is changed after the info has opened: a guild closed from the start would offer no join
  // button to tap.
  AnswerProfile([](json& g) { g["/setting"][""]["r"][0][0] = 3; });
  ui.Tap("Details/Main");
  ui.Step(30);
  // The refusal makes the screen load the guild anew. It finds the guild closed, drops it from the
  // search result and closes, leaving 302 as the sole entry.
  EXPECT_EQ(Sent(MessageID::Guild_Info_Profile).size(), 2u) << "the guild is loaded again";
  EXPECT_FALSE(ui.IsActive("GuildInfo"));
  EXPECT_TRUE(ui.IsActive("Social")) << "back from under the info";
  ASSERT_EQ(screens.find_guild->list_guild_ranker().size(), 1u);
  EXPECT_EQ(screens.find_guild->list_guild_ranker()[0]->guild_id, 302);
  // The lock shown during the requests must be gone after a refusal too, or the screen would take
  // no more touches.
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(GuildInfoTest, AMasterAloneDissolvesAMasterWithMembersCannotLeave) {
  // Founded on the sample server: the player is its master and only member.
  SampleWallet::SetGold(*answers, SamplePlayer::kSeedUserId, 5000);
  // Establish has no parameter for a name: the guild gets the one accepted by the check before it,
  // so the two calls have to come in this order.
  GuildScreenKit::Client()->Guild_Create_CheckName("Solo Guild", [](auto reply) { GuildScreenKit::ApplySync(reply); });
  GuildScreenKit::Client()->Guild_Create_Establish(1, 1, "", "", 1, 0, "KR",
                                                   [](auto reply) { GuildScreenKit::ApplySync(reply); });
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  const int32_t own = GuildScreenKit::MyGuildId();
  ASSERT_NE(own, 0);
  Open(own);
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::Dissolve);
  EXPECT_EQ(Info().txt_btn_title->text(), Ui("GUILD_INFO_DISSOLUTION"));
  EXPECT_TRUE(Info().tr_btn_option->activeSelf()) << "a master has the settings right";
  ui.Tap("Details/Main");
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0]->text_desc->text(), Ui("GUILD_DISSOLUION_DESC"));
  ConfirmPopup();
  ui.Step(30);
  // Dissolving has no message of its own; a master who is alone sends the same quit as a leaving
  // member.
  EXPECT_EQ(Sent(MessageID::Guild_Leave_Quit).size(), 1u);
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_DISSOLUTION_SUCCESS", {"Solo Guild"})));
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 0);
  // Without a guild the social page goes to tab 3, not to the guild tab 0.
  EXPECT_EQ(screens.social->current_tab(), 3);
  EXPECT_FALSE(ui.IsActive("GuildInfo"));

  // A master of a guild with members, as the server knows it.
  AnswerProfile([](json& g) {
    g["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 1, 3, 320, ""});
    g[""]["r"][0][6] = 4;
  });
  MemberOf301(1, false);
  Open(301);
  EXPECT_EQ(Info().button_role(), UIGuild_Info::ButtonRole::Withdraw);
  // The button is grey but still takes the tap, because it has to explain why a master with
  // members cannot leave.
  EXPECT_TRUE(GuildScreenKit::IsGrey(Info().icon_btn_base));
  ui.Tap("Details/Main");
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_WITHDRAW_FAIL")));
  EXPECT_TRUE(Popups().empty());
  // The one quit is that of the dissolved guild above; this second half has sent none.
  EXPECT_EQ(Sent(MessageID::Guild_Leave_Quit).size(), 1u);
}

TEST_F(GuildInfoTest, AGuildThatCannotLoadWarnsAndARefusedLeaveOnlyLogs) {
  Refuse(MessageID::Guild_Info_Profile);
  Open(301);
  // A refused profile must leave neither the info screen nor the screen lock behind.
  EXPECT_TRUE(Toast(Ui("PROFILE_LOAD_FAIL")));
  EXPECT_FALSE(ui.IsActive("GuildInfo"));
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The refusal is lifted so that the profile loads again for the second half.
  answers->ClearOverrides();
  MemberOf301(4, false);
  Open(301);
  Refuse(MessageID::Guild_Leave_Quit);
  ui.Tap("Details/Main");
  ASSERT_EQ(Popups().size(), 1u);
  ConfirmPopup();
  ui.Step(30);
  // A refused leave changes nothing on the client: the player stays in 301 and the screen stays
  // open.
  EXPECT_EQ(GuildScreenKit::MyGuildId(), 301);
  EXPECT_TRUE(ui.IsActive("GuildInfo"));
}

}  // namespace
}  // namespace socialscreen
