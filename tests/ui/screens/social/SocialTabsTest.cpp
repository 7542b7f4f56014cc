// The social page's tabs: which page a player sees, the regional edition,
// the screen shape, the pending invitation, the greying.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace socialscreen {
namespace {

// The helpers read the page's outcome: ShownPages names the active pages in array order, skipping
// empty entries, and SiblingOfTab3 gives that tab's place among its siblings, 0 being the first.
class SocialTabsTest : public SocialScreenTest {
 protected:
  UISocial& Social() { return *screens.social; }
  std::vector<std::string> ShownPages() const {
    std::vector<std::string> shown;
    for (engine::GameObject* p : screens.social->page) {
      if (p != nullptr && p->activeSelf()) shown.push_back(p->name());
    }
    return shown;
  }
  int SiblingOfTab3() const { return screens.social->btn_tabs[3]->gameObject()->GetSiblingIndex(); }
  void JoinIronOwls() {
    // Puts guild 301 straight into the player's data without a join request. The screens had their
    // InitUserData in SetUp, before this, so the social page needs it again to open as a member's.
    Sync(json::parse(R"({"/user": {"/guild": {"": {"c": ["guild_id"], "r": [[301]]}}}})"));
  }
};

TEST_F(SocialTabsTest, APlayerWithoutAGuildOpensOnTheSearchAndTheGuildTabFounds) {
  Social().Show();
  ui.Step(2);
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"FindGuild"}));
  EXPECT_EQ(SiblingOfTab3(), 0) << "the first showing lays the tabs out";
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab0/Title"), Ui("GUILD_TAB_CREATE"));
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab1/Title"), Ui("SOCIAL_TAB_FRIEND"));
  EXPECT_EQ(ui.ColorOf("Social/Tabs/Tab3/Title"), Social().color_tab[1]);
  ui.Tap("Social/Tabs/Tab0");
  // The founding form is a screen of its own and not one of the pages, so no page is left active
  // while it is up.
  EXPECT_TRUE(ShownPages().empty());
  EXPECT_TRUE(ui.IsActive("GuildSetting"));
  EXPECT_FALSE(screens.setting->call_guild_info()) << "create mode";
  ui.Tap("Social/Tabs/Tab1");
  // Gives the form time to close before it is checked.
  ui.Step(30);
  EXPECT_FALSE(ui.IsActive("GuildSetting")) << "another tab closes the form";
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"Friends"}));
}

TEST_F(SocialTabsTest, TheBackKeyLeavesThePageAsItsCastleButtonAndTheGuildFormGoesWithThePage) {
  std::vector<int> menu;
  SocialHooks::Get().menu_select = [&](int page) { menu.push_back(page); };
  Social().Show();
  ui.Step(2);
  Back();
  EXPECT_EQ(menu, (std::vector<int>{0})) << "the castle, not the quit prompt";
  ui.Tap("Social/Tabs/Tab0");
  ASSERT_TRUE(ui.IsActive("GuildSetting"));
  // The form is closed through the page here, without a tab being pressed.
  Social().HideNLockAni();
  ui.Step(30);
  EXPECT_FALSE(ui.IsActive("GuildSetting")) << "the page's form closes with it";
}

TEST_F(SocialTabsTest, AMemberOpensOnTheGuildPageAndLeavingMovesTheSearchFirst) {
  JoinIronOwls();
  // Run again because the guild arrived after SetUp; the page then opens on the guild chat, with
  // tab 3 in second place.
  Social().InitUserData();
  Social().Show();
  ui.Step(2);
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"GuildChat"}));
  EXPECT_EQ(SiblingOfTab3(), 1);
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab0/Title"), Ui("SOCIAL_TAB_CLAN"));
  GuildScreenKit::MyStore()->LeaveGuild();
  // Leaving changes the stored guild data; Setup and the press on tab 3 bring the page in line,
  // and the tab moves from place 1 to 0.
  Social().Setup();
  Social().OnTab(3);
  EXPECT_EQ(SiblingOfTab3(), 0);
  EXPECT_EQ(Social().start_page(), 3);
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"FindGuild"}));
}

TEST_F(SocialTabsTest, TheRegionalFriendsTabOpensThePrivateMatchOnly) {
  SocialHooks::Get().ui_brenlow = [] { return true; };
  int opened = 0;
  SocialHooks::Get().open_private_match = [&] { ++opened; };
  Social().Show();
  ui.Step(2);
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab1/Title"), Ui("PRIVATE_MATCH_TITLE"));
  // Remembered before the press, to show that opening the private match leaves the selected tab's
  // colour as it was, just like the page.
  const engine::Color selected = ui.ColorOf("Social/Tabs/Tab3/Title");
  ui.Tap("Social/Tabs/Tab1");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"FindGuild"}));
  EXPECT_EQ(ui.ColorOf("Social/Tabs/Tab3/Title"), selected);
}

TEST_F(SocialTabsTest, ExactlyTheThresholdShapeCountsAsTallAndKeepsTheAccountBar) {
  struct Case {
    int width;
    bool wide;
  };
  for (const Case& c : {Case{560, false}, Case{561, true}}) {
    // At a height of 1000 these widths give the ratios 0.56 and 0.561, one on the threshold and
    // one just past it.
    SCOPED_TRACE(c.width);
    std::vector<bool> account;
    SocialHooks::Get().account_show = [&](bool show) { account.push_back(show); };
    engine.screen() = engine::Screen{c.width, 1000};
    // A starting place away from 0 makes both outcomes visible: the tall shape moves the buttons
    // to 0, the wide one leaves them at -900.
    Social().rt_guild_btn_root->SetAnchoredPosition({0, -900});
    // Run again so that the page judges the new screen size; the first run was in SetUp.
    Social().InitSingleton();
    EXPECT_EQ(Social().not_aspect_ratio(), c.wide);
    EXPECT_EQ(Social().rt_guild_btn_root->anchoredPosition().y, c.wide ? -900.0f : 0.0f);
    Social().Show();
    Social().HideNLockAni();
    // On the wide shape the account bar is hidden when the page shows and comes back when it
    // leaves. On the tall one the hook is not called at all.
    const std::vector<bool> expected = c.wide ? std::vector<bool>{false, true} : std::vector<bool>{};
    EXPECT_EQ(account, expected);
  }
}

TEST_F(SocialTabsTest, AnInvitationAnsweredWithinHalfASecondShowsNothing) {
  int status = 2;
  int shown = 0;
  SocialHooks::Get().friendship_status = [&] { return status; };
  SocialHooks::Get().show_friendship_confirm = [&] { ++shown; };
  Social().Show();
  // Ten steps are still inside the delay and thirty more go past it. The status is therefore
  // looked at when the delay ends, not just when the page opens.
  ui.Step(10);
  status = 0;
  ui.Step(30);
  EXPECT_EQ(shown, 0) << "answered meanwhile";
  status = 2;
  // Status 2 stays pending this time; leaving the page during the delay is what keeps the
  // confirmation away.
  Social().Show();
  ui.Step(10);
  Social().HideNLockAni();
  ui.Step(30);
  EXPECT_EQ(shown, 0) << "the page left meanwhile";
  Social().Show();
  // The control case: with the page open and the status still 2, thirty steps are enough for one
  // confirmation.
  ui.Step(30);
  EXPECT_EQ(shown, 1);
}

TEST_F(SocialTabsTest, BackToTheCastleWaitsForTheRoomAndGreyingReachesEveryPart) {
  bool live = true;
  std::vector<int> menu;
  std::vector<std::string> greyed;
  SocialHooks& hooks = SocialHooks::Get();
  hooks.waiting_room_live = [&] { return live; };
  hooks.menu_select = [&](int page) { menu.push_back(page); };
  hooks.account_grey = [&](bool g) { greyed.push_back(std::string("account ") + (g ? "on" : "off")); };
  hooks.menu_grey = [&](bool g) { greyed.push_back(std::string("menu ") + (g ? "on" : "off")); };
  hooks.guild_page_grey = [&](bool g) { greyed.push_back(std::string("guild page ") + (g ? "on" : "off")); };
  Social().Show();
  ui.Step(2);
  // While the waiting room is live the press does nothing; once it is not, the same press asks the
  // menu for page 0.
  ui.Tap("Social/BackToCastle");
  EXPECT_TRUE(menu.empty());
  live = false;
  ui.Tap("Social/BackToCastle");
  EXPECT_EQ(menu, (std::vector<int>{0}));
  Social().SetBtnState(true);
  // The comparison fixes the order of the calls too: account, menu, guild page.
  EXPECT_EQ(greyed, (std::vector<std::string>{"account on", "menu on", "guild page on"}));
  for (engine::Button* tab : Social().btn_tabs) {
    EXPECT_FALSE(tab->interactable());
    EXPECT_TRUE(GuildScreenKit::IsGrey(tab->gameObject()->GetComponent<engine::Image>()));
  }
  // A press on a greyed tab must leave the search page in place. Taking the grey off below makes
  // the tab usable and restores its picture.
  ui.Tap("Social/Tabs/Tab1");
  EXPECT_EQ(ShownPages(), (std::vector<std::string>{"FindGuild"})) << "grey tabs take no touch";
  Social().SetBtnState(false);
  EXPECT_TRUE(Social().btn_tabs[1]->interactable());
  EXPECT_FALSE(GuildScreenKit::IsGrey(Social().btn_tabs[1]->gameObject()->GetComponent<engine::Image>()));
}

}  // namespace
}  // namespace socialscreen
