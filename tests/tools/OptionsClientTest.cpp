// The options as game_client reaches them: the side menu's option button on
// the castle page, the language list and a language change, on the sample
// player against the sample server run in process.

#include <gtest/gtest.h>

#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "ui/screens/options/UISelectLanguage_Item.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheSideMenuOpensTheOptionsWhereTheLanguageChanges) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Option/Body/Button");
  FramesUntil([&] { return Showing("options"); }, 50);
  Frames(40);
  Driver().Screenshot("client_options");
  Driver().Tap("UIOption/Panel/Language/Pick");
  FramesUntil([&] { return Showing("language_list"); }, 50);
  Frames(20);
  UISelectLanguage_Item* other = nullptr;
  for (UISelectLanguage_Item* row : UISelectLanguage::instance()->item_list()) {
    if (row->state() == UISelectLanguage_Item::Supported) other = row;
  }
  ASSERT_NE(other, nullptr);
  const StringManager::LanguageType chosen = other->id();
  Driver().Tap(*other->button->gameObject());
  FramesUntil([&] { return !Showing("language_list"); }, 100);
  EXPECT_EQ(StringManager::cur_language_type(), chosen);
  Driver().Tap("UIOption/Panel/Close");
  FramesUntil([&] { return !Showing("options"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

}  // namespace
}  // namespace clienttest
