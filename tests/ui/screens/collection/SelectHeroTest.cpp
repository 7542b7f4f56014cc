// The 3v3 hero chooser: "random" first, then the owned heroes in card
// order; opening on the hero in use, stepping with wrap-around, a hero in
// use that is not owned, and the confirm handing the choice on.

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "userdata/account/UserGameData.h"

namespace collectionscreen {
namespace {

class SelectHeroTest : public CollectionScreenTest {
 protected:
  void SetUp() override {
    CollectionScreenTest::SetUp();
    // After the sample player's 1008, heroes A, B, C are 1000, 1001, 1002 in
    // card order; 2 is a unit.
    Sync(json::parse(R"({"/user": {"/card": {"": {"c": ["user_id","ref_id","level","count","card_state","book_mark"], "r": [
      [7001,1000,1,1,0,false],[7001,2,1,1,0,false],[7001,1001,1,1,0,false],[7001,1002,1,1,0,false]]}}}})"));
    chooser = HeroSamples::BuildSelectHero(*ui_root);
    chooser->InitSingleton();
    UISelectHero::hooks().change_hero = [this](int32_t id) { changes.push_back(id); };
  }
  void TearDown() override {
    UISelectHero::hooks() = {};
    CollectionScreenTest::TearDown();
  }
  static void UseHero(int32_t id) { UserDataManager::instance().game_data()->hero = id; }

  UISelectHero* chooser = nullptr;
  std::vector<int32_t> changes;
};

TEST_F(SelectHeroTest, OpensOnTheHeroInUseAndStepsRoundThroughRandom) {
  UseHero(1001);
  chooser->Show();
  EXPECT_EQ(chooser->list_hero_id(), (std::vector<int32_t>{0, 1008, 1000, 1001, 1002}));
  EXPECT_EQ(chooser->cur_index(), 3);
  ui.Screenshot("select_hero_on_b");
  std::vector<int32_t> seen;
  chooser->OnBtnRight();
  seen.push_back(chooser->cur_card_id());
  chooser->OnBtnRight();
  seen.push_back(chooser->cur_card_id());
  EXPECT_EQ(chooser->img_hero_icon->sprite(), UISelectHero::kRandomIcon);
  EXPECT_EQ(chooser->txt_hero_name->text(), Ui("BATTLE_HERONAME_RANDOM"));
  chooser->OnBtnLeft();
  seen.push_back(chooser->cur_card_id());
  EXPECT_EQ(seen, (std::vector<int32_t>{1002, 0, 1002}));
}

TEST_F(SelectHeroTest, AHeroInUseThatIsNotOwnedShowsOnRandomAndTheConfirmHandsTheChoiceOn) {
  UseHero(1005);
  chooser->Show();
  EXPECT_EQ(chooser->cur_card_id(), 1005);
  EXPECT_EQ(chooser->cur_index(), 0);
  chooser->OnBtnRight();
  EXPECT_EQ(chooser->cur_card_id(), 1008);  // the first owned hero
  chooser->OnBtnSelectHero();
  EXPECT_EQ(changes, (std::vector<int32_t>{1008}));
  EXPECT_FALSE(chooser->gameObject()->activeSelf());
}

}  // namespace
}  // namespace collectionscreen
