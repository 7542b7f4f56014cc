// Pictures of the social screens' named states, drawn through the draw
// layer into the build tree's screens/ folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace socialscreen {
namespace {

// Picture lets the screens settle before drawing, so that no half-finished animation is caught. It
// checks that the file was written, not what it shows; the assertions in the tests make sure the
// intended state was reached first.
class SocialPicturesTest : public SocialScreenTest {
 protected:
  void Picture(const std::string& name) {
    Settle();
    const std::filesystem::path file = ui.Screenshot(name);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
};

TEST_F(SocialPicturesTest, TheSearchWithThreeResultsAndTheFilterAtItsBounds) {
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Step(200);  // past the search's cool-down
  ui.Tap("FindGuild/Option");
  Settle();
  // Taken before the Joinable switch is touched, so the filter still shows the values it opened
  // with.
  Picture("social_guild_search_filter");
  ui.Tap("FindGuildOption/Panel/Joinable/Switch");
  ui.Tap("FindGuildOption/Panel/Confirm");
  ASSERT_EQ(screens.find_guild->list_guild_ranker().size(), 3u);
  Picture("social_guild_search");
}

TEST_F(SocialPicturesTest, TheInfoOfAThreeMemberGuild) {
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Step(2);
  ui.Tap(*screens.find_guild->loop_scroll_rect->cells()[0]);
  ASSERT_TRUE(ui.IsActive("GuildInfo"));
  Picture("social_guild_info");
}

TEST_F(SocialPicturesTest, TheFoundingFormWithACheckedNameAndTheEmblemChooser) {
  // The country is set before the page opens; KR has a row in the fixture's country table.
  UserDataManager::instance().game_data()->user_cc = "KR";
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  ui.Step(2);
  ui.Tap("Social/Tabs/Tab0");
  // Ten characters, within the configured 3 to 12.
  ui.Type("GuildSetting/Panel/Form/NameRow/Name", "Night Owls");
  ui.Tap("GuildSetting/Panel/Form/NameRow/Check");
  ui.Type("GuildSetting/Panel/Form/SloganRow/Slogan", "Every night");
  // Asserted after the slogan is typed, so the name's check must survive that edit.
  ASSERT_TRUE(screens.setting->double_check());
  Picture("social_guild_create_checked");
  ui.Tap("GuildSetting/Panel/Form/Emblem/Change");
  ui.Tap(*screens.flag_change->list_flag_symbol()[2]->gameObject());
  Picture("social_guild_emblem");
}

}  // namespace
}  // namespace socialscreen
