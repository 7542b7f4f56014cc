// The sound player: the limiter, the music fades, positional muting and
// the voice sets.

#include "ui/framework/sound/SoundControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/rendering/Camera.h"
#include "ui/framework/sound/VoiceClipContainer.h"

namespace {

using Clip = SoundControl::Clip;

// Drives the sound player on a test engine and reads from its audio sources which clips were
// played, how loudly and whether muted. The fixture fills the player's fields with three sources
// and a few named clips; each test then calls InitSingleton before it plays anything, and adds its
// voice sets before that call. Time moves only when a test ticks the engine, so limiter windows,
// fades, delayed plays and the return of pooled copies all depend on the number of frames run.
// Most lookups go by the hash of the clip name given here.
Clip MakeClip(const std::string& name, float length) { return std::make_shared<engine::AudioClip>(name, length); }

class SoundControlTest : public ::testing::Test {
 protected:
  SoundControlTest() : engine(Options()) {}
  // Called from the constructor's initialiser list while the engine is not yet built, so it may
  // use only the clock, which is declared before it.
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    // The language is static and outlives the test: Korean is the starting point for the voice
    // tests, and TearDown puts English back for whatever runs next.
    StringManager::set_cur_language_type(StringManager::KO);
    root = engine.CreateGameObject("Sound");
    sound = root->AddComponent<SoundControl>();
    sound->bgm_source = engine.CreateGameObject("bgm", root)->AddComponent<engine::AudioSource>();
    sound->effect_source = engine.CreateGameObject("effect", root)->AddComponent<engine::AudioSource>();
    sound->effect_source_loop = engine.CreateGameObject("loop", root)->AddComponent<engine::AudioSource>();
    sound->bgm_ui = MakeClip("bgm_lobby", 60);
    sound->bgm_battle = MakeClip("bgm_battle", 60);
    // The lengths matter: the limiter window lasts as long as the clip, 2 s for the touch sound.
    sound->ui_sounds = {MakeClip("effect_default_touch_01", 2.0f), MakeClip("effect_burst", 1.0f)};
    sound->effect_sounds = {MakeClip("effect_hit", 0.5f)};
    sound->arr_Outgame_Sound = {{"adjutant_greeting_back", 0, {MakeClip("line_a", 1), MakeClip("line_b", 1)}}};
  }
  void TearDown() override { StringManager::set_cur_language_type(StringManager::EN); }
  // Adds a voice set as a child of the player's object. Tests call it before InitSingleton.
  VoiceClipContainer* VoiceSet(StringManager::LanguageType language, std::vector<Clip> clips) {
    engine::GameObject* child = engine.CreateGameObject("voice", root);
    auto* set = child->AddComponent<VoiceClipContainer>();
    set->languageType = language;
    set->ui_sounds = std::move(clips);
    set->Awake();  // the clips were set after creation
    return set;
  }
  // Runs until the game clock has reached `seconds` (steps of 0.1 s).
  void RunTo(double seconds) {
    while (engine.time().timeAsDouble() + 1e-9 < seconds) engine.Tick(0.1);
  }
  // One frame is 0.1 s, so Frames(11) is 1.1 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.1);
  }
  // Counts plays on the shared effect source only; positional sounds play on copies of their own
  // and do not show here.
  size_t EffectPlays() const { return sound->effect_source->plays().size(); }

  // Must stay above the engine: members are built in this order and destroyed in reverse, and the
  // engine is given the clock's address.
  engine::ManualClock clock;
  engine::Engine engine;
  engine::GameObject* root = nullptr;
  SoundControl* sound = nullptr;
};

TEST_F(SoundControlTest, LimiterWindowOpensAtTheFirstPlayAndLastsTheClipLength) {
  sound->InitSingleton();
  const Clip& touch = sound->ui_sounds[0];  // 2 s long
  struct Step {
    double at;
    bool allowed;
  };
  // The play at 10.0 opens a window until 12.0. A second play at 11.0 is refused, and so is one at
  // exactly 12.0, so the end belongs to the window; 12.1 opens a new one.
  for (Step step : {Step{10.0, true}, Step{11.0, false}, Step{12.0, false}, Step{12.1, true}}) {
    RunTo(step.at);
    const size_t before = EffectPlays();
    sound->PlayUISound(touch, 1);
    EXPECT_EQ(EffectPlays() > before, step.allowed) << step.at;
  }
  // 12.1 plus the 2 s length gives 14.1: the window counts from the play that opened it, not from
  // the refused tries.
  EXPECT_NEAR(sound->FindPlayInfo(*touch)->lock_time, 14.1f, 1e-4f);

  // Limit 3 in one window: three plays, the fourth refused.
  sound->effect_source->ClearPlays();
  // No frame passes between the four calls, so they fall into the same window.
  for (int i = 0; i < 4; ++i) sound->PlayUISound(engine::NameHash("effect_burst"), 3);
  EXPECT_EQ(EffectPlays(), 3u);
}

TEST_F(SoundControlTest, PositionalSoundsWellOffScreenAreMuted) {
  sound->InitSingleton();
  auto* camera = engine.CreateGameObject("camera")->AddComponent<engine::Camera>();
  camera->set_main(true);
  sound->SetMaxSfxVolume(0.7f);
  struct Case {
    Vector3f viewport;
    bool muted;
  };
  // The screen spans 0 to 1. A sound 0.6 past the right edge is muted, while one 0.4 past the
  // right and 0.4 below the bottom is still heard, so the margin lies between those distances.
  for (Case c : {Case{{1.6f, 0.5f, 0}, true}, Case{{1.4f, -0.4f, 0}, false}}) {
    const Vector3f world = camera->ViewportToWorldPoint(c.viewport);
    Frames(30);  // a new window for the clip
    sound->PlayEffectSound(sound->GetEffectSound(engine::NameHash("effect_hit")), world.x, world.y, world.z, 1);
    engine::AudioSource* copy = nullptr;
    for (auto* s : engine.FindComponents<engine::AudioSource>(false)) {
      // Picks out the positional copy: it has no parent, unlike the fixture's own sources below
      // the root, and it has played something.
      if (s != sound->effect_source && s->gameObject()->parent() == nullptr && !s->plays().empty()) copy = s;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mute(), c.muted);
    if (!c.muted) {
      EXPECT_FLOAT_EQ(copy->volume(), 0.7f);
    }
    // The copy goes back to the pool after the clip and half a second.
    Frames(11);
    // The clip's 0.5 s and the half second after it make 1.0 s; eleven frames reach 1.1 s.
    EXPECT_FALSE(copy->gameObject()->activeInHierarchy());
    // Forgets the play so that the next round's search cannot pick this copy for its old sound.
    copy->ClearPlays();
  }
}

// A pooled copy unmuted by an earlier play must not stay audible once the
// effect sounds are muted.
TEST_F(SoundControlTest, MutedEffectsSilenceAReusedPositionalCopy) {
  sound->InitSingleton();
  auto* camera = engine.CreateGameObject("camera")->AddComponent<engine::Camera>();
  camera->set_main(true);
  const Vector3f world = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  const Clip hit = sound->GetEffectSound(engine::NameHash("effect_hit"));
  const auto played_copies = [this] {
    std::vector<engine::AudioSource*> copies;
    for (auto* s : engine.FindComponents<engine::AudioSource>(false)) {
      if (s != sound->effect_source && s->gameObject()->parent() == nullptr && !s->plays().empty()) copies.push_back(s);
    }
    return copies;
  };
  sound->PlayEffectSound(hit, world.x, world.y, world.z, 1);
  ASSERT_EQ(played_copies().size(), 1u);
  engine::AudioSource* first = played_copies()[0];
  EXPECT_FALSE(first->mute());
  Frames(11);  // back in the pool
  // Without this the old play would still count, and the search below could not tell a reused copy
  // from one left over.
  first->ClearPlays();

  sound->SetMuteSFX(true);
  sound->PlayEffectSound(hit, world.x, world.y, world.z, 1);
  ASSERT_EQ(played_copies().size(), 1u);
  // The check on the pointer gives the test its point: only a copy that was unmuted before can
  // show that the mute is set anew on reuse.
  EXPECT_EQ(played_copies()[0], first);  // the same copy, reused
  EXPECT_TRUE(first->mute());
}

TEST_F(SoundControlTest, MusicFadesAndTheLatestRequestWins) {
  sound->InitSingleton();
  engine::AudioSource& bgm = *sound->bgm_source;
  // The fade climbs by 0.12: 0.12, 0.24, 0.36, 0.48. The next step would be 0.60, so a limit of
  // 0.5 falls between two steps and tests the cap.
  sound->SetMaxBGMVolume(0.5f);
  sound->PlayBGM_UI();
  EXPECT_FLOAT_EQ(bgm.volume(), 0.12f);  // the first step before the first wait
  Frames(20);
  EXPECT_EQ(bgm.clip(), sound->bgm_ui);
  EXPECT_FLOAT_EQ(bgm.volume(), 0.5f);  // stops at the music volume, not 0.6
  sound->PlayBGM_UI();
  Frames(3);
  EXPECT_FLOAT_EQ(bgm.volume(), 0.5f);  // the same track changes nothing

  // A stop still fading is cancelled by the switch after it.
  sound->StopBGM();
  Frames(2);
  // The argument is the position in the track to start from. A stop still running would later
  // clear the clip, which the checks on clip and isPlaying would catch.
  sound->PlayBGM_Battle(12.5f);
  Frames(30);
  EXPECT_EQ(bgm.clip(), sound->bgm_battle);
  EXPECT_TRUE(bgm.isPlaying());
  // Still exactly 12.5 after 3 s of frames: the test's audio source does not move its position on
  // its own.
  EXPECT_FLOAT_EQ(bgm.time(), 12.5f);
  EXPECT_FLOAT_EQ(bgm.volume(), 0.5f);
}

TEST_F(SoundControlTest, StopFadesFromFullInNineSteps) {
  sound->InitSingleton();
  engine::AudioSource& bgm = *sound->bgm_source;
  sound->StopBGM();  // no track: nothing
  EXPECT_EQ(bgm.clip(), nullptr);
  sound->PlayBGM_UI();
  Frames(40);
  ASSERT_FLOAT_EQ(bgm.volume(), 1.0f);
  sound->StopBGM();
  // Volumes seen until the track is gone: 0.88, 0.76 ... 0.04, then 0.
  std::vector<float> steps{bgm.volume()};
  while (bgm.clip() != nullptr && steps.size() < 100) {
    Frames(1);
    // A volume can last for several frames, so only changes are recorded.
    if (bgm.volume() != steps.back()) steps.push_back(bgm.volume());
  }
  // The first value is read right after StopBGM, which already took one step to 0.88. Eight steps
  // leave 1 - 8 * 0.12 = 0.04, and the ninth would fall below zero and ends at 0.
  EXPECT_EQ(steps.size(), 9u);
  EXPECT_NEAR(steps[7], 0.04f, 1e-5f);
  EXPECT_EQ(steps.back(), 0.0f);
  EXPECT_FALSE(bgm.isPlaying());
  // A volume above 1 is cut to 1.
  sound->SetMaxBGMVolume(1.7f);
  EXPECT_FLOAT_EQ(sound->bgmVolume(), 1.0f);
}

TEST_F(SoundControlTest, VoiceSetsFollowTheLanguageAndTheDefaultFillsGaps) {
  sound->multilanguage_UISound.defaultVoiceLanguageType = StringManager::EN;
  VoiceSet(StringManager::KO, {MakeClip("voice_hello", 1), MakeClip("voice_ko_only", 1)});
  VoiceClipContainer* en = VoiceSet(StringManager::EN, {MakeClip("voice_hello", 1), MakeClip("voice_en_only", 1)});
  sound->InitSingleton();
  const auto last_play = [this] { return std::string(sound->effect_source->plays().back().clip); };

  sound->PlayUISound(engine::NameHash("voice_hello"), 5);
  EXPECT_EQ(last_play(), "voice_hello");
  // Both sets hold a clip named "voice_hello", so the name alone cannot tell which one was used;
  // the container's language does.
  EXPECT_EQ(sound->multilanguage_UISound.curLanguageVoiceSoundContainer->languageType, StringManager::KO);
  sound->PlayUISound(engine::NameHash("voice_en_only"), 5);  // from the default set
  EXPECT_EQ(last_play(), "voice_en_only");

  // Only a voice set has it: the delayed play looks in the interface clips only.
  sound->effect_source->ClearPlays();
  sound->PlayUISound_Delayed(engine::NameHash("voice_ko_only"), 0.2f);
  // Half a second is well past the 0.2 s delay, so an empty list means the clip was not found
  // rather than not yet due.
  Frames(5);
  EXPECT_TRUE(sound->effect_source->plays().empty());

  StringManager::set_cur_language_type(StringManager::EN);
  sound->PlayUISound(engine::NameHash("voice_hello"), 5);
  // Nobody tells the player about the new language; it notices at the next play and switches sets
  // then.
  EXPECT_EQ(sound->multilanguage_UISound.curLanguageVoiceSoundContainer, en);

  // No Japanese set: the one in use stays.
  StringManager::set_cur_language_type(StringManager::JP);
  sound->PlayUISound(engine::NameHash("voice_en_only"), 5);
  EXPECT_EQ(sound->multilanguage_UISound.curLanguageVoiceSoundContainer, en);
  // The recorded language stays English with the set, not the Japanese that was asked for.
  EXPECT_EQ(sound->multilanguage_UISound.currentSelecteLanguageType, StringManager::EN);
}

// A voice set removed while the player lives (a language pack swapped out)
// is skipped, never read: the default set and the interface clips remain.
TEST_F(SoundControlTest, ADestroyedVoiceSetIsSkipped) {
  sound->multilanguage_UISound.defaultVoiceLanguageType = StringManager::KO;
  VoiceClipContainer* ko = VoiceSet(StringManager::KO, {MakeClip("voice_hello", 1)});
  VoiceClipContainer* en = VoiceSet(StringManager::EN, {MakeClip("voice_hello", 1)});
  sound->InitSingleton();
  // InitSingleton has already run with both sets present, so the player has to cope with sets that
  // vanish afterwards.
  engine.Destroy(ko->gameObject());
  engine.Destroy(en->gameObject());
  Frames(1);

  // Changing the language makes the next play choose a set again, with neither the wanted nor the
  // default one alive.
  StringManager::set_cur_language_type(StringManager::EN);
  sound->PlayUISound(engine::NameHash("voice_hello"), 5);
  sound->PlayUISound(engine::NameHash("effect_burst"), 5);
  // One play from two calls: the voice is found nowhere and stays silent, and the interface clip
  // still sounds.
  ASSERT_EQ(EffectPlays(), 1u);
  EXPECT_EQ(std::string(sound->effect_source->plays().back().clip), "effect_burst");
}

TEST_F(SoundControlTest, OutGameLinesPlayTheirFirstClipAndLoopsStartAndStop) {
  sound->InitSingleton();
  sound->PlayOutgameSound(engine::NameHash("adjutant_greeting_back"));
  sound->PlayOutgameSound(engine::NameHash("no_such_line"));
  ASSERT_EQ(EffectPlays(), 1u);
  // The line has two clips, line_a and line_b; the first is taken. The unknown name before it
  // added no play.
  EXPECT_EQ(sound->effect_source->plays()[0].clip, "line_a");
  sound->SetMaxSfxVolume(0.4f);
  sound->PlayUISoundLoop(engine::NameHash("effect_burst"));
  EXPECT_TRUE(sound->effect_source_loop->isPlaying());
  EXPECT_FLOAT_EQ(sound->effect_source_loop->volume(), 0.4f);
  sound->StopUISoundLoop();
  EXPECT_FALSE(sound->effect_source_loop->isPlaying());
  sound->SetMuteSFX(true);
  EXPECT_TRUE(sound->effect_source->mute() && sound->effect_source_loop->mute() && sound->IsSFXMute());
}

TEST_F(SoundControlTest, TimelinesBindOnlyTheirUnboundAudioOutputs) {
  sound->InitSingleton();
  auto* timeline = engine.CreateGameObject("timeline")->AddComponent<engine::PlayableDirector>();
  auto* own = engine.CreateGameObject("own")->AddComponent<engine::AudioSource>();
  using Kind = engine::PlayableDirector::TrackKind;
  // One free and one bound audio output, plus a free animation output: only the first may receive
  // the effect source.
  timeline->tracks = {{Kind::Audio, {{"voice", nullptr}, {"fixed", own}}}, {Kind::Animation, {{"body", nullptr}}}};
  sound->SetTimelineSoundSource_Array({timeline}, SoundControl::timeline_set_source_type_effect);
  EXPECT_EQ(timeline->tracks[0].outputs[0].binding, sound->effect_source);
  EXPECT_EQ(timeline->tracks[0].outputs[1].binding, own);
  EXPECT_EQ(timeline->tracks[1].outputs[0].binding, nullptr);
  engine::LogCapture log;
  // Cleared first, since the binding from the call above would otherwise remain and hide whether
  // the unknown type 7 binds anything.
  timeline->tracks[0].outputs[0].binding = nullptr;
  sound->SetTimelineSoundSource(*timeline, 7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "SetTimelineSoundSource settype default"));
  EXPECT_EQ(timeline->tracks[0].outputs[0].binding, nullptr);
}

}  // namespace
