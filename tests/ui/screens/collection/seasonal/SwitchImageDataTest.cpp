// The seasonal switch: the event flag picks the set applied after login,
// an index without a set still moves the backdrops, and an empty music list
// leaves the music alone.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/collection/seasonal/Switch_ImageData.h"

namespace uitest {
namespace {

// Runs the seasonal switch on two hand-made sets and checks the sprite, the effect objects, the
// backdrop index and the music that result. Both sets re-sprite the same image but own separate
// effects, so the image shows which set was applied last. The backdrop hook records each index it
// is given in a list, which the tests clear between steps.
class SwitchImageDataTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::GameObject* o = engine.CreateGameObject("Switch", ui_root);
    seasonal = o->AddComponent<Switch_ImageData>();
    image = engine.CreateGameObject("Logo", ui_root)->AddComponent<engine::Image>();
    image->set_sprite("logo");
    // The position in event_index is what selects a set: 0 is the normal one, and 1 is the one
    // that Switch_ImageData::Xmas reaches.
    for (int i = 0; i < 2; ++i) {
      Switch_ImageData::EventIndex set;
      set.name = i == 0 ? "normal" : "xmas";
      set.chagne_images.push_back({i == 0 ? "logo" : "logo_xmas", image});
      effects[i] = engine.CreateGameObject(set.name, ui_root);
      set.event_effects.push_back(effects[i]);
      seasonal->event_index.push_back(set);
    }
    Switch_ImageData::hooks().castle_background = [this](int i) { backdrops.push_back(i); };
  }
  void TearDown() override {
    // The hooks are shared by the whole class and the lambda holds this fixture's pointer, so they
    // are emptied before the fixture goes away.
    Switch_ImageData::hooks() = {};
    PopupTest::TearDown();
  }
  Switch_ImageData* seasonal = nullptr;
  engine::Image* image = nullptr;
  engine::GameObject* effects[2] = {};
  std::vector<int> backdrops;
};

TEST_F(SwitchImageDataTest, TheFlagPicksTheOneSetThatIsApplied) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    // The second pass starts from what the first left behind, so with the flag on the normal
    // effect also has to be switched off again.
    backdrops.clear();
    Switch_ImageData::hooks().xmas_enabled = [on] { return on; };
    seasonal->InitUserData();
    EXPECT_EQ(image->sprite(), on ? "logo_xmas" : "logo");
    EXPECT_EQ(effects[1]->activeSelf(), on);
    EXPECT_EQ(effects[0]->activeSelf(), !on);
    EXPECT_EQ(backdrops, (std::vector<int>{on ? 1 : 0}));
  }
}

TEST_F(SwitchImageDataTest, AnIndexPastTheSetsMovesOnlyTheBackdropsAndEmptyMusicChangesNothing) {
  // Only the normal set at index 0 remains, which puts Xmas, index 1, just past the end.
  seasonal->event_index.resize(1);
  seasonal->SetChangeDatas({Switch_ImageData::Xmas}, false);
  EXPECT_EQ(backdrops, (std::vector<int>{1}));
  EXPECT_EQ(image->sprite(), "logo");  // no set 1: nothing re-sprited
  backdrops.clear();
  seasonal->SetChangeDatas({}, false);  // an empty list: the normal set
  EXPECT_EQ(backdrops, (std::vector<int>{0}));
  EXPECT_TRUE(effects[0]->activeSelf());
}

// A set that changes only the battle musics leaves the lobby's alone.
TEST_F(SwitchImageDataTest, EachMusicListWithAClipSetsItsMusicOnItsOwn) {
  auto* sound = engine.CreateGameObject("sound")->AddComponent<SoundControl>();
  // SetChangeDatas is handed no sound object, so this one has to be registered as the singleton
  // before the call.
  sound->InitSingleton();
  const auto lobby = std::make_shared<engine::AudioClip>("lobby", 1.0f);
  const auto battle = std::make_shared<engine::AudioClip>("battle_xmas", 1.0f);
  const auto sudden = std::make_shared<engine::AudioClip>("sudden_xmas", 1.0f);
  // Set 1 gets no lobby clip below, so this very clip has to be there afterwards.
  sound->bgm_ui = lobby;
  seasonal->event_index[1].bgm_battle = {battle};
  seasonal->event_index[1].bgm_sudden_death = {sudden};
  seasonal->SetChangeDatas({Switch_ImageData::Xmas}, false);
  EXPECT_EQ(sound->bgm_ui, lobby);
  EXPECT_EQ(sound->bgm_battle, battle);
  EXPECT_EQ(sound->bgm_sudden_death, sudden);
}

}  // namespace
}  // namespace uitest
