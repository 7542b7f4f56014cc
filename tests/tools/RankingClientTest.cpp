// The ranking screen as game_client reaches it: the side menu's ranking
// button on the castle page opens the ranks (the own league's list), answered by the
// sample server, and its close button goes back to the lobby.

#include <gtest/gtest.h>

#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/stats/ranking/UIRanking.h"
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
