// The skin preview over the game's own screens: started from the local
// tables, a skin placed in the screens' hero slots, the snapshot entry
// skipped, and the rotation stepping through the screens.

#include "tools/skinpreview/scene/PreviewScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/widgets/Dropdown.h"
#include "net/http/HttpSettings.h"
#include "refdata/RefDataManager.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/net/SampleGameServer.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "tools/skinpreview/scene/SkinWork_MainControle.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"

namespace {

class SkinPreviewSceneTest : public ::testing::Test {
 protected:
  SkinPreviewSceneTest() : engine(Options()), ui(engine) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override { Start("http://refdata.invalid/"); }  // refused: not HTTPS, the local tables serve
  void Start(const std::string& url, const std::string& ca_file = {}) {
    scene = PreviewScene::Build(engine);
    root = engine.CreateGameObject("SkinWork_MainControle")->AddComponent<SkinWork_MainControle>();
    root->tr_skin_root = scene.ui_root;
    root->data_folder = PROJECT_DATA_DIR;
    root->cache_folder = std::filesystem::temp_directory_path() / ("skin-preview-" + std::to_string(::getpid()));
    root->url = url;
    root->ca_file = ca_file;
    root->Init();
    ASSERT_TRUE(ui.StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the download runs on the job service
          return root->ready();
        },
        3000));
  }
  void TearDown() override {
    RefDataManager::Clear();
    HttpSettings::current() = HttpSettings{};
    std::error_code ec;
    if (root != nullptr) std::filesystem::remove_all(root->cache_folder, ec);
  }
  UISkinWorkBase& work() { return *scene.work; }
  void Choose(int context) {
    work().dd_ui->set_value(context);
    ui.Step(2);
  }
  bool Shown(int panel) {
    engine::GameObject* o = work().panels[static_cast<size_t>(panel)];
    return o != nullptr && o->activeSelf();
  }

  engine::ManualClock clock;
  engine::Engine engine;
  screen_test::ScreenDriver ui;
  PreviewScene::Built scene;
  SkinWork_MainControle* root = nullptr;
};

TEST_F(SkinPreviewSceneTest, TheFirstHerosSkinStandsInTheScreensHeroSlots) {
  EXPECT_FALSE(root->refdata_from_url());
  ASSERT_FALSE(work().heroes().empty()) << "the local tables are in";
  // Context 0: the battle page's selected hero.
  EXPECT_EQ(work().current_ui_index(), 0);
  ASSERT_EQ(work().current_items().size(), 1u);
  EXPECT_TRUE(work().current_items()[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(0));
  ui.Screenshot("skin_preview_main_battle");

  // The snapshot entry is never shown: the quest detail is.
  Choose(1);
  EXPECT_EQ(work().current_ui_index(), 2);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(0));
  ASSERT_EQ(work().current_items().size(), 1u);
  ui.Screenshot("skin_preview_quest_detail");

  Choose(12);
  EXPECT_TRUE(Shown(9));
  ASSERT_EQ(work().current_items().size(), 1u);
  ui.Screenshot("skin_preview_change_hero");

  // The match intro: one slot per side.
  Choose(9);
  ASSERT_EQ(work().current_items().size(), 1u);
  HeroSkin_Pivot* opponent = work().current_items()[0];
  Choose(8);
  ASSERT_EQ(work().current_items().size(), 1u);
  EXPECT_NE(work().current_items()[0], opponent);
  ui.Screenshot("skin_preview_match_start");

  // The battle's bubbles: the own side's shown with the skin.
  Choose(5);
  EXPECT_TRUE(Shown(4));
  ASSERT_FALSE(work().current_items().empty());
  EXPECT_TRUE(work().current_items()[0]->gameObject()->activeInHierarchy());
  ui.Screenshot("skin_preview_emotion_me");

  // Bot training: both members' views, the random stand-ins hidden.
  Choose(11);
  EXPECT_TRUE(Shown(8));
  ASSERT_EQ(work().current_items().size(), 2u);
  ui.Screenshot("skin_preview_bot_training");

  // The card view: its portrait's stand-ins give way to the model.
  Choose(3);
  EXPECT_TRUE(Shown(2));
  ASSERT_EQ(work().current_items().size(), 1u);
  ui.Screenshot("skin_preview_card_info");

  // The notice banner: its quest item's model slot in place of the soldier
  // icon, the item shown again after the placement.
  Choose(7);
  EXPECT_TRUE(Shown(5));
  ASSERT_EQ(work().current_items().size(), 1u);
  HeroSkin_Pivot* banner_slot = work().current_items()[0];
  EXPECT_TRUE(banner_slot->gameObject()->activeInHierarchy());
  ui.Screenshot("skin_preview_quest_banner");
}

TEST_F(SkinPreviewSceneTest, TheRotationStepsThroughTheScreensAndWrapsAfterTheLast) {
  work().delay = 10.0f;
  work().rotation = true;
  ui.Step(1);
  ASSERT_EQ(work().current_ui_index(), 0);
  ui.Step(static_cast<int>(10.0 / 0.02) - 10);
  EXPECT_EQ(work().current_ui_index(), 0) << "not before ten seconds";
  ui.Step(12);
  EXPECT_EQ(work().current_ui_index(), 2) << "the next entry, the snapshot one passed over";
  Choose(12);
  ui.Step(static_cast<int>(10.0 / 0.02) + 2);
  EXPECT_LT(work().current_ui_index(), 12) << "after the last screen the rotation starts over";
  ui.Screenshot("skin_preview_rotation_wrapped");
}

// The development endpoint's tables when it answers: the sample server's.
class SkinPreviewFromServerTest : public SkinPreviewSceneTest {
 protected:
  void SetUp() override {}
};

TEST_F(SkinPreviewFromServerTest, TheTablesComeFromTheDevelopmentEndpoint) {
  SampleGameServer server(PROJECT_DATA_DIR);
  server.Start();
  const std::filesystem::path ca = std::filesystem::temp_directory_path() / ("skin-preview-ca-" + std::to_string(::getpid()));
  server.WriteAuthorityPem(ca.string());
  Start(server.BaseUrl() + "/refdata", ca.string());
  server.Stop();
  std::filesystem::remove(ca);
  EXPECT_TRUE(root->refdata_from_url());
  EXPECT_FALSE(work().heroes().empty());
  EXPECT_EQ(work().current_items().size(), 1u);
}

}  // namespace
