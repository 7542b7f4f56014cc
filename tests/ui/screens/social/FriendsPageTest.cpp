// The friends page: the player's row without a login, the developer row for
// operators, and the friends ranked with the player by league points and
// listed online first.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "social/friends/FriendRecords.h"
#include "social/signin/FacebookFriend.h"
#include "social/signin/SocialControl.h"
#include "social/profiles/ProfileManager.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/friends/FriendRanking.h"
#include "refdata/league/RefLeague.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// Friends are made by hand and handed to the friends page as if a load had delivered them, and the
// tests then read the ranking, the list order and the row texts. The fixture gives the player
// 1,200 points and a league table, so the friends' points decide who ranks above. Other tests open
// the page through its tab and cover the rows shown without a login, the developer row that asks
// for a profile before it opens a battle log, the invite screen and the login button.
std::shared_ptr<FriendGameData> Friend(int32_t id, const std::string& name, int32_t points, bool online) {
  auto f = std::make_shared<FriendGameData>();
  f->user_id = id;
  f->name = name;
  f->point = points;
  f->castle_level = 7;
  f->cc = "KR";
  // Milliseconds since the last activity: one minute counts as online, a whole day does not.
  f->passed_time_from_last_activity = online ? 60'000 : 86'400'000;
  return f;
}

class FriendsPageTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The champions league (10) begins at 2,000 points.
    reftest::LoadTables({{"RefCommonConfig", json{{"c", {"name", "id", "value"}},
                                                  {"r", {{"id_champion_league", Util::MakeHashCode("id_champion_league"), 10.0}}}}
                                                 .dump()}});
    // Lies between the 1,500 and 900 points the tests give to friends, so the player ranks in the
    // middle. Set after the base set-up, which has to prepare the user data first.
    UserDataManager::instance().league()->cur_point = 1200;
  }
  UISocial_Friend& Page() { return *screens.friends; }
  // Friends delivered as one page of a load, taken in at the next frame.
  void Deliver(const std::vector<std::shared_ptr<FriendGameData>>& friends) {
    // The callback gets a pointer to the caller's list, and Update is called right after it, while
    // that list is still alive, so no frame has to pass.
    Page().LoadFriendCallback(true, &friends);
    Page().Update();
  }
};

TEST_F(FriendsPageTest, FriendsRankWithThePlayerAndTheOnlineOnesComeFirst) {
  // Shown by hand, since no login takes place in this test.
  Page().root_logged_in->SetActive(true);
  Deliver({Friend(8001, "Ann", 1500, false), Friend(8002, "Bo", 900, true), Friend(7001, "Me again", 5000, true),
           Friend(8001, "Ann twice", 1500, false)});
  // Ann with 1,500 is first, the player with 1,200 second and Bo with 900 third. The entry with
  // the player's own id 7001 would otherwise take the top with 5,000.
  EXPECT_EQ(Page().my_rank(), 2);
  ASSERT_EQ(Page().friend_list().size(), 2u) << "the player's own account and a repeat are dropped";
  EXPECT_EQ(Page().friend_list()[0]->name, "Bo") << "online first";
  // Position and rank are separate: Bo stands first in the list for being online but keeps rank 3.
  EXPECT_EQ(Page().friend_list()[0]->rank_in_ui, 3);
  EXPECT_EQ(Page().friend_list()[1]->rank_in_ui, 1);
  EXPECT_EQ(Page().item_my->rank->text(), "2");
  ASSERT_EQ(Page().item_list().size(), 2u);
  EXPECT_EQ(Page().item_list()[0]->user_name->text(), "Lv.7 Bo");
  EXPECT_EQ(Page().item_list()[0]->point->text(), "900");
  EXPECT_TRUE(Page().item_list()[0]->online->activeSelf());
  EXPECT_FALSE(Page().item_list()[1]->online->activeSelf());
  EXPECT_EQ(Page().item_list()[1]->point->text(), "1,500");

  // A later page of the same load adds to the list and ranks again.
  Deliver({Friend(8003, "Cy", 2000, false)});
  // Cy with 2,000 and Ann with 1,500 are now ahead of the player. Bo stays on top of the list as
  // the only one online, which puts Cy at index 1.
  EXPECT_EQ(Page().my_rank(), 3);
  EXPECT_EQ(Page().item_list().size(), 3u);
  EXPECT_NE(Page().item_list()[1]->point->text(), "2,000") << "from the cutline on, the league's name";
  // 2,000 is exactly where the champions league begins, so the boundary value itself already shows
  // the league's name.
  EXPECT_EQ(Page().item_list()[1]->point->text(), RefLeague::GetLeagueID(10)->name());
}

TEST_F(FriendsPageTest, AFriendWithoutSocialDataHasNoPicture) {
  auto with = Friend(8001, "Ann", 1500, false);
  with->fb_data = std::make_shared<FacebookFriend>();
  with->fb_data->picture_url = "https://pictures.test/ann.png";
  Deliver({with, Friend(8002, "Bo", 900, false)});
  EXPECT_EQ(Page().item_list()[0]->picture->sprite(), "https://pictures.test/ann.png");
  // Both friends are offline, so the list follows the points and Bo is at index 1. His picture is
  // empty, not a copy of Ann's.
  EXPECT_EQ(Page().item_list()[1]->picture->sprite(), "");
}

TEST_F(FriendsPageTest, WithoutALoginTheOwnRowAndTheDeveloperRowOnlyForDevelopers) {
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Tap("Social/Tabs/Tab1");
  ui.Step(2);
  ASSERT_TRUE(ui.IsActive("Friends"));
  EXPECT_TRUE(Page().root_not_logged_in->activeSelf());
  EXPECT_FALSE(Page().root_logged_in->activeSelf());
  // With no friends loaded the player is ranked alone, hence first.
  EXPECT_EQ(Page().item_my_not_logged_in->rank->text(), "1");
  EXPECT_EQ(Page().item_my_not_logged_in->point->text(), "1,200");
  EXPECT_FALSE(Page().item_input_user->gameObject()->activeSelf());
  SocialHooks::Get().development_build = [] { return true; };
  // The build check is read during Setup, so the hook takes effect only when the page is set up
  // again.
  Page().Setup();
  EXPECT_TRUE(Page().item_input_user->gameObject()->activeSelf());
}

TEST_F(FriendsPageTest, TheDeveloperRowOpensTheBattleLogOfAUserWithAProfileOnly) {
  // The row looks the user up through the profile manager, which must exist before the row is
  // used.
  ProfileManager::InitSingleton();
  SocialHooks::Get().development_build = [] { return true; };
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Tap("Social/Tabs/Tab1");
  ui.Step(2);
  UISocial_InputUser_Item& row = *Page().item_input_user;
  ASSERT_TRUE(row.gameObject()->activeInHierarchy());
  EXPECT_TRUE(row.input_field->isFocused()) << "the user id field takes the focus";
  std::vector<std::pair<int32_t, int64_t>> opened;
  // Records the calls in place of a real battle log, so the test can tell that nothing opened for
  // an unknown user.
  SocialHooks::Get().open_battle_log = [&](int32_t user, int64_t match) { opened.emplace_back(user, match); };

  // Starts with digits but is not a number as a whole; it must not be read as 12.
  row.input_field->set_text("12x");
  row.OnBtnReplay();
  EXPECT_TRUE(Sent(MessageID::Profile_View).empty()) << "not a whole number: nothing asked";

  row.input_field->set_text("4242");
  row.OnBtnReplay();
  ui.Step(3);
  ASSERT_EQ(Sent(MessageID::Profile_View).size(), 1u);
  EXPECT_TRUE(Toast("No player with that user id")) << "the sample server holds no such profile";
  EXPECT_TRUE(opened.empty());

  answers->SetOverride(MessageID::Profile_View, [](const MsgPackMessage&) {
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put("result", MsgPackValue(1));
    // The profile travels as JSON text inside the packed reply, in the columns and rows form of
    // the other tables.
    reply->put("profile", MsgPackValue(std::string(R"({"c":["user_id","name"],"r":[[4343,"Ann"]]})")));
    return reply;
  });
  row.input_field->set_text("4343");
  // Larger than a 32-bit integer can hold, so a match id narrowed on the way would not compare
  // equal below.
  row.input_field_match_id->set_text("9000000001");
  row.OnBtnReplay();
  ui.Step(3);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::pair<int32_t, int64_t>{4343, 9000000001}));
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(FriendsPageTest, TheInviteScreenOnlyAsksTheNetwork) {
  // The singleton can already exist at this point, so it is created only when there is none.
  if (SocialControl::instance() == nullptr) SocialControl::InitSingleton(*engine.CreateGameObject("SocialControl"));
  screens.invite_friend->Show();
  ASSERT_TRUE(ui.IsActive("InviteFriend"));
  ui.Tap("InviteFriend/Panel/Show");
  ui.Step(2);
  EXPECT_TRUE(ui.IsActive("InviteFriend")) << "no list of its own";
  ui.Tap("InviteFriend/Panel/Close");
  EXPECT_FALSE(ui.IsActive("InviteFriend"));
}

TEST_F(FriendsPageTest, PictureOfTheFriendsPage) {
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Tap("Social/Tabs/Tab1");
  // Switches the two roots by hand to picture the logged-in state without a login.
  Page().root_not_logged_in->SetActive(false);
  Page().root_logged_in->SetActive(true);
  Deliver({Friend(8001, "Ann", 1500, false), Friend(8002, "Bo", 900, true)});
  // Lets the screen come to rest before the picture is taken; the check is only that the file was
  // written.
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_friends")));
}

}  // namespace
}  // namespace socialscreen

namespace socialscreen {
namespace {

TEST_F(FriendsPageTest, TheLoginButtonIsInertWhileTheLoginRuns) {
  if (SocialControl::instance() == nullptr) SocialControl::InitSingleton(*engine.CreateGameObject("SocialControl"));
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Tap("Social/Tabs/Tab1");
  ui.Step(2);
  ui.Tap("Friends/NotLoggedIn/Login");
  EXPECT_FALSE(Page().btn_login_facebook->interactable());
  // A second press while the first is unanswered must neither re-enable the button nor change the
  // page.
  ui.Tap("Friends/NotLoggedIn/Login");
  EXPECT_FALSE(Page().btn_login_facebook->interactable()) << "until the platform answers the first press";
  EXPECT_TRUE(Page().root_not_logged_in->activeSelf());
}

}  // namespace
}  // namespace socialscreen
