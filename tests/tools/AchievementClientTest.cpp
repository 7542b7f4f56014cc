// The achievements screen's rankings tab and the player-icon gallery in the
// assembled client on the sample server: from the side menu to a hero-win
// line's ranking page, and from the icon tab to the gallery and its pick.

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"
#include "ui/screens/achievements/UIHonorShop.h"
#include "ui/screens/achievements/UIHonorShop_Item.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace clienttest {
namespace {

// Walks the achievements screen by taps and checks both what it draws and what reached the server
// or the user data. Each test starts with OpenAchievements, which enters the lobby, opens the side
// menu and leaves the live screen in `screen`, the pointer the later checks read through. Lists
// and stored values fill in over later frames, so the tests wait with FramesUntil on the awaited
// state before asserting on it.
class AchievementClientTest : public LobbyClientTest {
 protected:
  void OpenAchievements() {
    EnterLobby(30);
    auto driver = Driver();
    driver.Tap(driver.Centre(*UIMenu::instance()->btns_menu_bottom[0]->gameObject()));
    Frames(20);
    UISideMenu::instance()->OnBtnAchievements();
    Frames(10);
    screen = UIAchievement::instance();
    ASSERT_NE(screen, nullptr);
    // activeInHierarchy also fails when a parent is hidden, which activeSelf would miss.
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
  }
  UIAchievement* screen = nullptr;
};

TEST_F(AchievementClientTest, TheRankingsTabReachesALinesRankingPage) {
  OpenAchievements();
  Driver().Tap("TabRankings");
  FramesUntil([&] { return !screen->ranking_rows().empty(); }, 300);
  ASSERT_EQ(screen->ranking_rows().size(), 1u) << "the all-heroes line of the sample player";
  EXPECT_EQ(screen->ranking_rows()[0]->txt_rank->text(), "#37");
  Driver().Screenshot("client_achievement_rankings");
  Driver().Tap(*screen->ranking_rows()[0]->btn_detail->gameObject());
  // An idle request alone would also describe a screen that never asked, so the wait wants a page
  // to have arrived as well.
  FramesUntil([&] { return !screen->ranking_in_flight() && !screen->rank_pages().empty(); }, 300);
  Frames(5);
  // The request itself is checked because the drawn page alone does not tell which ranking was
  // asked for.
  EXPECT_EQ(LastRequest(MessageID::RankingPoint)->getLong("type"), 10);
  EXPECT_EQ(screen->txt_my_rank->text(), "#37");
  // A lower bound leaves the page size free to grow, and the fatal form keeps the index 0 below
  // within the list.
  ASSERT_GE(screen->detail_rows().size(), 20u);
  EXPECT_EQ(screen->detail_rows()[0]->txt_name->text(), "Champion 1");
  Driver().Screenshot("client_achievement_ranking_detail");
}

TEST_F(AchievementClientTest, TheIconTabOpensTheGalleryWhosePickTheServerKeeps) {
  OpenAchievements();
  Driver().Tap("TabIcons");
  Frames(5);
  Driver().Tap("Achievement/Panel/IconPage/HonorShop");  // the icon tab's gallery button
  Frames(10);
  UIHonorShop* shop = UIHonorShop::instance();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
  Driver().Screenshot("client_honor_shop");
  UIHonorShop_Item* pick = nullptr;
  // The icon is looked up by its reference id, so the gallery's order does not matter. Items
  // without a reference are skipped, and if two had the id the later one would be taken.
  for (UIHonorShop_Item* item : shop->items()) {
    if (item->ref_icon() != nullptr && item->ref_icon()->id == 4) pick = item;
  }
  ASSERT_NE(pick, nullptr);
  Driver().Tap(*pick->gameObject());
  // At this point the pick is read from the shop itself; the player's own icon is awaited only
  // after the gallery closes.
  EXPECT_EQ(shop->change_player_icon(), 4);
  Driver().Tap("HonorShop/Panel/Close");
  FramesUntil([&] { return UserDataManager::instance().game_data()->player_icon == 4; }, 300);
  // One request in total covers the tap and the close together, so a second send by either would
  // fail here.
  EXPECT_EQ(Requests(MessageID::Honor_Icon_Change), 1);
  EXPECT_EQ(UserDataManager::instance().game_data()->player_icon, 4);
  EXPECT_TRUE(screen->gameObject()->activeInHierarchy()) << "the achievements come back";
}

}  // namespace
}  // namespace clienttest
