// The ranking screen as game_client reaches it: the side menu's ranking
// button on the castle page opens the ranks (the own league's list), answered by the
// sample server, and its close button goes back to the lobby.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "userdata/league/RankingRecords.h"
#include "ui/screens/stats/ranking/UIRankingPage_HOF.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/cards/CardItem.h"
#include "refdata/actors/RefActor.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenusRankingButtonOpensThePlayerRanking) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Ranking/Body/Button");
  FramesUntil([&] { return Showing("ranking"); }, 100);
  ASSERT_TRUE(Showing("ranking"));
  Frames(40);
  EXPECT_EQ(UIRanking::instance()->current_page(), UIRanking::page_index_rank);
  EXPECT_GT(UIRanking::instance()->SeasonRemainTime(), SampleRankings::kSeasonRemainMs - 60'000);
  Driver().Screenshot("client_ranking");
  Driver().Tap("Ranking/Panel/Close");
  FramesUntil([&] { return !Showing("ranking"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

// On the players' ranks of the country, where the rows show no flag, a ranked player's
// profile button opens the small profile menu at it, titled with the
// player's level and name.
TEST_F(LobbyClientTest, ARankedPlayersProfileButtonOpensTheProfileMenuAtIt) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Ranking/Body/Button");
  FramesUntil([&] { return Showing("ranking"); }, 100);
  Frames(40);
  Driver().Tap("Ranks/RankTab1");
  Frames(60);
  Driver().Tap("ScopeBar/ScopeTab1");
  Frames(60);
  // A row whose button lies inside its list's view, as a person sees it.
  UIRanking_Item* row = nullptr;
  for (UIRanking_Item* item : UIRanking::instance()->gameObject()->GetComponentsInChildren<UIRanking_Item>(false)) {
    if (row != nullptr || item->ranker() == nullptr || item->ranker()->user_id == 0 || item->btn_profile == nullptr ||
        !item->btn_profile->gameObject()->activeInHierarchy()) {
      continue;
    }
    const auto* view = item->gameObject()->GetComponentInParent<engine::LoopScrollRect>();
    if (view == nullptr) continue;
    const std::array<Vector3f, 4> c = view->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const Vector2f at = Driver().Centre(*item->btn_profile->gameObject());
    if (at.y > c[0].y + 30 && at.y < c[2].y - 30) row = item;
  }
  ASSERT_NE(row, nullptr) << "a ranked player's row on the page";
  Driver().Tap(*row->btn_profile->gameObject());
  UIProfileMenu* menu = UIProfileMenu::instance();
  FramesUntil([&] { return menu->gameObject()->activeInHierarchy(); }, 60);
  ASSERT_TRUE(menu->gameObject()->activeInHierarchy());
  EXPECT_NE(menu->txt_name->text().find(row->ranker()->name), std::string::npos) << menu->txt_name->text();
  const Vector3f button = row->btn_profile->gameObject()->transform().position();
  const Vector3f at = menu->transform().position();
  EXPECT_LT(std::abs(at.x - button.x) + std::abs(at.y - button.y), 1.0f) << "at the row's button";
  Frames(20);
  Driver().Screenshot("client_ranking_profile_menu");
}

// The players' ranks' "Best" button opens the hall of fame: the sample
// server's past seasons, each block below the last in the page's column,
// clear of the page's tabs.
TEST_F(LobbyClientTest, TheHallOfFameListsThePastSeasonsInItsColumn) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Ranking/Body/Button");
  FramesUntil([&] { return Showing("ranking"); }, 100, true);
  Frames(40);
  Driver().Tap("Ranks/RankTab1");
  Frames(40);
  Driver().Tap("Ranks/HallOfFame");
  UIRankingPage_HOFUser* page = nullptr;
  FramesUntil([&] {
    page = UIRanking::instance()->gameObject()->GetComponentInChildren<UIRankingPage_HOFUser>(false);
    return page != nullptr && page->gameObject()->activeInHierarchy() &&
           !page->content_root->gameObject()->GetComponentsInChildren<UIRankingPage_HOFUser_Season>(false).empty();
  }, 300, true);
  ASSERT_NE(page, nullptr);
  Frames(30);
  Driver().Screenshot("client_ranking_hall_of_fame");
  const auto seasons = page->content_root->gameObject()->GetComponentsInChildren<UIRankingPage_HOFUser_Season>(false);
  ASSERT_GE(seasons.size(), 2u);
  // The bottom and top of an object's rectangle.
  const auto span = [](const engine::GameObject& o) {
    const std::array<Vector3f, 4> corners = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return std::pair<float, float>{corners[0].y, corners[2].y};
  };
  const auto [column_bottom, column_top] = span(*page->content_root->gameObject());
  float above = column_top + 1;
  for (UIRankingPage_HOFUser_Season* season : seasons) {
    const auto [bottom, top] = span(*season->gameObject());
    EXPECT_LE(top, above) << "each season below the one before, inside the column";
    EXPECT_GE(bottom, column_bottom - 1) << "inside the column";
    above = bottom + 1;
  }
}

// A card face on the league page is a button: its press opens the card's
// detail over the page, for a level-1 copy of the card.
TEST_F(LobbyClientTest, ACardFaceOnTheLeaguePageOpensTheCardsDetail) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/RightBottom/Ranking/Body/Button");
  FramesUntil([&] { return Showing("ranking"); }, 100);
  Driver().Tap("Ranking/Panel/Tab0");
  Frames(40);
  ASSERT_EQ(UIRanking::instance()->current_page(), UIRanking::page_index_league_info);
  const UICard* face = nullptr;
  for (const UICard* card : UIRanking::instance()->gameObject()->GetComponentsInChildren<UICard>(false)) {
    if (card->refActor() != nullptr) {
      face = card;
      break;
    }
  }
  ASSERT_NE(face, nullptr) << "the league page shows the cards its leagues unlock";
  const int32_t id = face->refActor()->id;
  Driver().Tap(*face->gameObject());
  const auto detail_open = [] { return UICardInfo::instance() != nullptr && UICardInfo::instance()->gameObject()->activeInHierarchy(); };
  FramesUntil(detail_open, 100);
  ASSERT_TRUE(detail_open());
  ASSERT_NE(UICardInfo::instance()->GetSelectedCardItem(), nullptr);
  EXPECT_EQ(UICardInfo::instance()->GetSelectedCardItem()->ref_id, id);
  EXPECT_EQ(UICardInfo::instance()->GetSelectedCardItem()->level, 1);
  Frames(20);
  Driver().Screenshot("client_card_detail_from_face");
}

}  // namespace
}  // namespace clienttest
