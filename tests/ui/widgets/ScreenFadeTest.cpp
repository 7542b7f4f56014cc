// The login passage into the lobby: white fade, the login screen hidden, the
// lobby's main screen moved in front and back, and the opening mask.

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace uitest {
namespace {

using ShowType = UIScreenFade::ShowType;

// Builds a small screen tree, a lobby whose main screen stands between two siblings, a login
// screen and a UIScreenFade with its image, mask and background, then steps frames and checks how
// far a passage has come. StartFadeOut moves the main screen under the fade and hides the bubbles;
// once the white fade ends, the old screen is hidden. A StartLogin passage goes on from there: it
// puts the main screen back, runs the action and opens the mask until the fade hides itself. The
// fade reaches the main screen and the bubbles through static hooks and is registered as a
// singleton, so both are cleared around each test.
class ScreenFadeTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    UISingletonFactory::Clear();
    engine::GameObject* root = engine.CreateGameObject("UIRoot");
    lobby = engine.CreateGameObject("Lobby", root);
    // The siblings on either side put UIMain at index 1, so a return to the wrong place shows:
    // appended last it would have index 2, put first it would have index 0.
    engine.CreateGameObject("Before", lobby);
    main_screen = engine.CreateGameObject("UIMain", lobby);
    engine.CreateGameObject("After", lobby);
    login = engine.CreateGameObject("Login", root)->AddComponent<UIBase>();

    engine::GameObject* o = engine.CreateGameObject("UIScreenFade", root);
    fade = o->AddComponent<UIScreenFade>();
    fade->fade_image = engine.CreateGameObject("White", o)->AddComponent<engine::Image>();
    fade->tr_mask = engine.CreateGameObject("Mask", o)->AddComponent<engine::RectTransform>();
    fade->target_mask_size = {2000, 2000};
    fade->bg_root = &engine.CreateGameObject("Bg", o)->transform();
    fade->InitSingleton();

    // Both hooks hold this fixture's pointer, so TearDown has to replace them before the fixture
    // is destroyed.
    UIScreenFade::hooks().main_screen = [this] { return &main_screen->transform(); };
    UIScreenFade::hooks().show_bubbles = [this](bool shown) { bubbles.push_back(shown); };
  }
  void TearDown() override {
    UIScreenFade::hooks() = {};
    UISingletonFactory::Clear();
  }
  // The passage hands its action a null UIBase in these tests, so an action must not use the
  // argument unchecked.
  UIScreenFade::Action Count() {
    return [this](UIBase* ui) {
      EXPECT_EQ(ui, nullptr);
      ++actions;
    };
  }
  bool FadeShown() const { return fade->gameObject()->activeSelf(); }

  engine::GameObject* lobby = nullptr;
  engine::GameObject* main_screen = nullptr;
  UIBase* login = nullptr;
  UIScreenFade* fade = nullptr;
  std::vector<bool> bubbles;
  int actions = 0;
};

TEST_F(ScreenFadeTest, TheLoginPassageRunsTheActionTwiceAndPutsTheMainScreenBack) {
  EXPECT_EQ(UIScreenFade::instance(), fade);
  EXPECT_FALSE(FadeShown());
  fade->StartFadeOut(login, ShowType::StartLogin, Count());
  EXPECT_TRUE(FadeShown());
  EXPECT_EQ(main_screen->transform().parent(), &fade->transform());
  EXPECT_EQ(bubbles, std::vector<bool>{false});
  Frames(25);  // half the white fade
  EXPECT_NEAR(fade->fade_image->color().a, 0.5f, 0.05f);
  EXPECT_TRUE(login->gameObject()->activeSelf());
  // 51 frames of 0.02 s make 1.02 s, just past the one-second fade, and everything below has to
  // happen at that end.
  Frames(26);
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_FALSE(fade->fade_image->gameObject()->activeSelf());
  EXPECT_TRUE(fade->tr_mask->gameObject()->activeSelf());
  EXPECT_EQ(main_screen->transform().parent(), &lobby->transform());
  EXPECT_EQ(main_screen->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(bubbles, (std::vector<bool>{false, true}));
  EXPECT_EQ(actions, 2);  // the fade's end and in_ui_time share 1 s
  // The mask needs another second to open; 52 frames give 1.04 s, after which its size must be
  // exactly the target.
  Frames(52);
  EXPECT_EQ(fade->tr_mask->size(), (Vector2f{2000, 2000}));
  EXPECT_FALSE(FadeShown());
}

TEST_F(ScreenFadeTest, WithoutTimeInTheLobbyTheActionRunsOnceAtTheFadesEnd) {
  // Zero drops the action call tied to the time in the lobby, which leaves the one at the end of
  // the fade.
  fade->in_ui_time = 0;
  fade->StartFadeOut(login, ShowType::StartLogin, Count());
  // 49 frames are 0.98 s, just short of the fade's end, and three more reach 1.04 s; the 100 after
  // that show that no second call comes late.
  Frames(49);
  EXPECT_EQ(actions, 0);
  Frames(3);
  EXPECT_EQ(actions, 1);
  Frames(100);
  EXPECT_EQ(actions, 1);
}

TEST_F(ScreenFadeTest, AChangeLeavesNoWhiteFadeForLaterPassages) {
  fade->in_ui_time = 0;
  fade->StartFadeChange(login, ShowType::Common, Count());
  // The change sets the duration to 0 and leaves it there, so the StartFadeOut below also finishes
  // within one frame.
  EXPECT_EQ(fade->fade_duration, 0.0f);
  Frames(1);
  EXPECT_FALSE(login->gameObject()->activeSelf());
  // Shown again so that the next check on the login screen cannot pass on the state left by the
  // first passage.
  login->Show();
  fade->StartFadeOut(login, ShowType::Common, Count());
  Frames(1);
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_EQ(fade->fade_image->color().a, 1.0f);
}

TEST_F(ScreenFadeTest, ACommonPassageOnlyHidesTheScreenBehindIt) {
  fade->in_ui_time = 0;
  fade->StartFadeOut(login, ShowType::Common, Count());
  // 2.4 s is longer than the fade and the mask take together in a login passage, so steps that
  // were merely late would have run by now.
  Frames(120);
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_TRUE(FadeShown());
  EXPECT_EQ(main_screen->transform().parent(), &fade->transform());
  EXPECT_EQ(bubbles, std::vector<bool>{false});
  EXPECT_EQ(actions, 0);
}

TEST_F(ScreenFadeTest, TheMaskOpensFromZeroOrFromItsDefaultSizeThenHidesTheScreen) {
  for (const bool default_size : {false, true}) {
    // The first round ends with the fade hidden, so each round has to show it again.
    fade->Show();
    fade->StartMaskAnimation(default_size);
    EXPECT_EQ(fade->tr_mask->size(), default_size ? (Vector2f{100, 100}) : (Vector2f{0, 0}));
    Frames(26);
    // Half way is the mean of start and target: (0 + 2000) / 2 = 1000, or (100 + 2000) / 2 = 1050
    // from the mask's untouched size of 100. The tolerance covers 26 frames being 0.52 s rather
    // than 0.5 s.
    const float half = default_size ? 1050.0f : 1000.0f;
    EXPECT_NEAR(fade->tr_mask->size().x, half, 50.0f);
    EXPECT_TRUE(FadeShown());
    Frames(26);
    EXPECT_FALSE(FadeShown());
  }
}

TEST_F(ScreenFadeTest, TheZoomReturnsTheBackgroundToItsScale) {
  fade->Show();
  fade->StartZoom();
  // The zoom sets its starting scale at once, before a frame runs, and must land on exactly 1
  // after a second.
  EXPECT_EQ(fade->bg_root->localScale(), (Vector3f{1.5f, 1.5f, 1}));
  Frames(52);
  EXPECT_EQ(fade->bg_root->localScale(), (Vector3f{1, 1, 1}));
}

}  // namespace
}  // namespace uitest
