// The hero change screen on the sample player: seven entries in two rows
// with their pop-in delays, random first and choosable, the way into the
// wardrobe, early access, the hero order, confirming, and a new hero
// announced once.

#include <string>
#include <vector>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/collection/SkinTabsFixture.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "userdata/account/UserGameData.h"

namespace collectionscreen {
namespace {

// The skin tabs' heroes 1000-1004 plus 1005 (listed): with the random
// entry, seven entries; 1004 is early access and not owned.
class ChangeHeroTest : public SkinTabsTest {
 protected:
  void SetUp() override {
    SkinTabsTest::SetUp();
    reftest::LoadTables({
        {"RefActor", R"({"c":["id","type","rarity","unlock_league_ref_id","portrait_main","actor_data","icon","scale"],"r":[
          [1,1,0,0,"castle_a","","",1],[1000,3,5,2,"p_dereze","hero_dereze","i_dereze",1],[1001,3,5,2,"p_zovoru","hero_zovoru","i_zovoru",1],
          [1002,3,5,2,"p_zoro","hero_zoro","i_zoro",1],[1003,3,5,99,"p_late","a_late","i_late",1],[1004,3,5,99,"p_early","a_early","i_early",1],
          [1005,3,5,2,"p_five","a_five","i_five",1]]})"},
        {"RefMatchConfig", R"({"c":["id","value"],"r":[[)" + std::to_string(Const::MatchConfig_Casual_EarlyAccessCards[0]) +
                               ",1004.0],[" + std::to_string(Const::MatchConfig_Early_Access_Card_Min_League_ID) + ",10.0]]}"},
    });
    SkinManager_Client::instance().InitSkinInfoData();
    Open(UIWardrobe::kHeroTab);
    built.wardrobe->OnBtnClose();
    screen = HeroSamples::BuildChangeHero(*ui_root);
    screen->InitSingleton();
    screen->InitUserData();
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const UIChangeHero_Item* item : screen->list_hero_item()) {
      if (item->gameObject()->activeSelf()) ids.push_back(item->ref_id());
    }
    return ids;
  }
  UIChangeHero_Item& Item(int32_t id) const {
    for (UIChangeHero_Item* item : screen->list_hero_item()) {
      if (item->ref_id() == id) return *item;
    }
    throw std::runtime_error("no hero " + std::to_string(id));
  }
  static void UseHero(int32_t id) { UserDataManager::instance().game_data()->hero = id; }

  UIChangeHero* screen = nullptr;
};

TEST_F(ChangeHeroTest, SevenEntriesFillRowsOfFourAndThreeLedByRandom) {
  UseHero(0);
  screen->Show();
  Settle();
  // Owned 1000 and 1003 first, then the others by sort index; the
  // early-access 1004 is listed (the league is below its minimum).
  ASSERT_EQ(Ids().size(), 7u);
  EXPECT_EQ(Ids().front(), 0);
  int first = 0, second = 0;
  for (const UIChangeHero_Item* item : screen->list_hero_item()) {
    if (item->transform().parent() == &screen->tr_hero_root[0]->transform()) ++first;
    if (item->transform().parent() == &screen->tr_hero_root[1]->transform()) ++second;
  }
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 3);
  std::vector<float> delays;
  for (const UIChangeHero_Item* item : screen->list_hero_item()) delays.push_back(item->pop_in_delay);
  EXPECT_FLOAT_EQ(delays[1] - delays[0], UIChangeHero::kPopInStep);
  EXPECT_FLOAT_EQ(delays[4], delays[0]);  // the second row starts again
  EXPECT_EQ(screen->select_item()->ref_id(), 0);  // random, the player's choice
  EXPECT_TRUE(Item(0).possesion());
  EXPECT_FALSE(Item(1004).possesion());
  ui.Screenshot("change_hero_random_selected");
  // The wardrobe from the random entry opens on hero 1000.
  screen->OnBtnWardrobe();
  Settle();
  EXPECT_EQ(built.heroes->current_hero(), 1000);
}

TEST_F(ChangeHeroTest, EarlyAccessIsChoosableOnlyAtTheLeagueAndComesRightAfterRandom) {
  Sync(json{{"/user", {{"/league", {{"", {{"c", {"cur_league_group_id", "total_season_max_league_ref_id"}}, {"r", {{1, 10}}}}}}}}}});
  screen->Show();
  Settle();  // laid out
  EXPECT_TRUE(screen->early_access_active());
  EXPECT_EQ(Ids()[1], 1004) << ::testing::PrintToString(Ids());
  EXPECT_TRUE(Item(1004).possesion());
  ui.Tap(*Item(1004).gameObject());
  Settle();
  EXPECT_EQ(screen->select_item()->ref_id(), 1004);
  EXPECT_FALSE(screen->txt_level->gameObject()->activeSelf());
  EXPECT_TRUE(screen->tr_early_desc->activeSelf());
  EXPECT_EQ(screen->last_new_hero(), nullptr);  // early access is never new
}

TEST_F(ChangeHeroTest, TheOrderIsConsistentAndEqualSortIndexesFallToTheLowerId) {
  screen->Show();
  const std::vector<int32_t> ids = {0, 1000, 1001, 1002, 1003, 1004, 1005};
  RefRows::Probe<RefActor>(1001)->set_sort_index(3);
  RefRows::Probe<RefActor>(1005)->set_sort_index(3);
  for (int32_t a : ids) {
    for (int32_t b : ids) {
      if (a == b) continue;
      const RefActor& x = a == 0 ? *screen->list_hero_list().front() : *RefRows::Probe<RefActor>(a);
      const RefActor& y = b == 0 ? *screen->list_hero_list().front() : *RefRows::Probe<RefActor>(b);
      EXPECT_NE(screen->HeroBefore(x, y), screen->HeroBefore(y, x)) << a << " " << b;
    }
  }
  EXPECT_TRUE(screen->HeroBefore(*RefRows::Probe<RefActor>(1001), *RefRows::Probe<RefActor>(1005)));
}

TEST_F(ChangeHeroTest, ConfirmingChangesTheHeroOnlyWhenItDiffers) {
  UseHero(1000);
  screen->Show();
  EXPECT_EQ(screen->select_item()->ref_id(), 1000) << ::testing::PrintToString(Ids());
  const int32_t revision = UserDataManager::instance().game_data()->hero;
  screen->OnBtnConfirm();
  EXPECT_EQ(UserDataManager::instance().game_data()->hero, revision);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  screen->Show();
  Settle();
  ui.Tap(*Item(1003).gameObject());
  Settle();
  screen->OnBtnConfirm();
  EXPECT_EQ(UserDataManager::instance().game_data()->hero, 1003);
}

TEST_F(ChangeHeroTest, TheActorTooltipHearsTouchesOnlyWhileTheScreenIsUp) {
  UIActorTooltip* tip = UIActorTooltip::Build(*ui_root);
  tip->InitSingleton();
  UITouchManager& touches = UITouchManager::instance();
  ASSERT_FALSE(touches.gameObject()->activeSelf());
  screen->Show();
  EXPECT_TRUE(touches.gameObject()->activeSelf());
  screen->OnBtnConfirm();
  EXPECT_FALSE(touches.gameObject()->activeSelf());
}

TEST_F(ChangeHeroTest, AHeroGainedWhileClosedIsAnnouncedOnce) {
  screen->Show();
  EXPECT_EQ(screen->last_new_hero(), nullptr);
  screen->Hide();
  Cards("[7001,1000,1,1,0,false],[7001,1003,1,1,0,false],[7001,1005,1,1,0,false]");
  screen->Show();
  ASSERT_NE(screen->last_new_hero(), nullptr);
  EXPECT_EQ(screen->last_new_hero()->ref_id(), 1005);
  Settle();
  // The sample effect has no animation: it reports its end at once.
  EXPECT_TRUE(screen->new_hero_tooltip->gameObject()->activeSelf());
  EXPECT_FALSE(screen->product_new_hero());
  ui.Screenshot("change_hero_new_hero_bubble");
  screen->Hide();
  screen->tr_new_hero->AddComponent<engine::Animator>();  // a replay would now keep running
  screen->Show();
  Settle();
  EXPECT_FALSE(screen->product_new_hero());
  EXPECT_FALSE(screen->tr_new_hero->activeSelf());
}

// The announcement waits for the effect's end (event 4): until then the
// effect stands on the icon and the bubble is hidden, and pressing the new
// hero leaves it announced.
TEST_F(ChangeHeroTest, TheNewHerosEffectPlaysOnItsIconAndItsEndBringsTheBubble) {
  screen->Show();
  screen->Hide();
  Cards("[7001,1000,1,1,0,false],[7001,1003,1,1,0,false],[7001,1005,1,1,0,false]");
  screen->tr_new_hero->AddComponent<engine::Animator>();
  screen->Show();
  Settle();
  ASSERT_NE(screen->last_new_hero(), nullptr);
  EXPECT_TRUE(screen->product_new_hero());
  EXPECT_TRUE(screen->tr_new_hero->activeSelf());
  EXPECT_EQ(screen->img_new_hero_effect->sprite(), screen->last_new_hero()->icon->sprite());
  EXPECT_FALSE(screen->new_hero_tooltip->gameObject()->activeSelf());
  ui.Tap(*Item(1005).gameObject());
  Settle();
  EXPECT_EQ(screen->last_new_hero(), &Item(1005)) << "kept while the effect runs";
  screen->OnAnimationProcess(3);
  EXPECT_TRUE(screen->product_new_hero()) << "only event 4 ends it";
  screen->OnAnimationProcess(UIChangeHero::kNewHeroEffectEnd);
  EXPECT_FALSE(screen->tr_new_hero->activeSelf());
  EXPECT_TRUE(screen->new_hero_tooltip->gameObject()->activeSelf());
  ui.Tap(*Item(1000).gameObject());
  Settle();
  ui.Tap(*Item(1005).gameObject());
  Settle();
  EXPECT_EQ(screen->last_new_hero(), nullptr) << "pressed after the effect: the bubble goes";
  EXPECT_FALSE(screen->new_hero_tooltip->gameObject()->activeSelf());
}

// A choice swaps the backgrounds at once and cross-fades them in real time,
// whatever the game's time scale; the particles play on the chosen icon.
TEST_F(ChangeHeroTest, AChoiceCrossFadesTheBackgroundsInRealTimeWithItsParticles) {
  UseHero(0);
  screen->Show();
  Settle();
  engine.time().setTimeScale(0.0f);
  ui.Tap(*Item(1000).gameObject());
  Frames(1);
  EXPECT_TRUE(screen->ps_change_effect->isPlaying());
  EXPECT_EQ(screen->ps_change_effect->transform().position(), Item(1000).transform().position());
  EXPECT_GT(screen->img_hero_bg->color().a, 0.8f);
  EXPECT_LT(screen->img_hero_bg_front->color().a, 0.2f);
  Frames(static_cast<int>(screen->replace_fade_time / 0.02f) + 3);
  EXPECT_FLOAT_EQ(screen->img_hero_bg->color().a, 0.0f);
  EXPECT_FLOAT_EQ(screen->img_hero_bg_front->color().a, 1.0f);
  engine.time().setTimeScale(1.0f);
  ASSERT_NE(screen->hero_skin->play_ani(), nullptr);
  int selects = 0;
  for (const auto& call : screen->hero_skin->play_ani()->calls()) {
    selects += call.kind == engine::Animator::CallKind::SetTrigger && call.id == engine::NameHash("select") ? 1 : 0;
  }
  EXPECT_EQ(selects, 1);
}

// Set aside for the wardrobe the icons keep still; back, they pop in again.
// The selection frame pops in 0.1 s after the last icon of the first row.
TEST_F(ChangeHeroTest, PopInsStartRowByRowAndAreLockedWhileTheScreenIsSetAside) {
  screen->Show();
  Settle();
  auto* frame = screen->select_effect->GetComponent<PopupAnimation>();
  ASSERT_NE(frame, nullptr);
  EXPECT_FLOAT_EQ(frame->startDelay, screen->hero_button_start_delay + 4 * UIChangeHero::kPopInStep);
  EXPECT_FLOAT_EQ(Item(0).popup_ani->startDelay, screen->hero_button_start_delay);
  screen->OnBtnWardrobe();
  Settle();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  for (const UIChangeHero_Item* item : screen->list_hero_item()) EXPECT_FALSE(item->popup_ani->auto_open_n_close);
  EXPECT_FALSE(frame->auto_open_n_close);
  screen->Show();
  for (const UIChangeHero_Item* item : screen->list_hero_item()) EXPECT_TRUE(item->popup_ani->auto_open_n_close);
}

// Voices come from the hero's model: its selection voice on a choice, its
// deploy voice only when the choice changes the player's hero.
TEST_F(ChangeHeroTest, TheDeployVoicePlaysOnlyWhenTheHeroChanges) {
  engine::GameObject* s = engine.CreateGameObject("Sound");
  auto* sound = s->AddComponent<SoundControl>();
  sound->bgm_source = engine.CreateGameObject("bgm", s)->AddComponent<engine::AudioSource>();
  sound->effect_source = engine.CreateGameObject("fx", s)->AddComponent<engine::AudioSource>();
  sound->InitSingleton();
  const auto deploys = [sound] {
    int n = 0;
    for (const auto& play : sound->effect_source->plays()) n += play.clip == "sfx_deploy_hero" ? 1 : 0;
    return n;
  };
  UseHero(1003);
  screen->Show();
  Settle();
  ui.Tap(*Item(1000).gameObject());
  Settle();
  screen->OnBtnConfirm();
  Frames(2);
  EXPECT_EQ(UserDataManager::instance().game_data()->hero, 1000);
  EXPECT_EQ(deploys(), 1);
  screen->Show();
  Settle();
  screen->OnBtnConfirm();
  Frames(2);
  EXPECT_EQ(deploys(), 1) << "the hero it had: no voice";
}

// The skill icon opens the chosen hero's skill tooltip, and closes it when
// it is showing; the random entry has no skill to show.
TEST_F(ChangeHeroTest, TheSkillIconTogglesTheChosenHerosSkillTooltip) {
  bool shown = false;
  std::vector<int32_t> asked;
  UIChangeHero::hooks().actor_tooltip_shown = [&shown] { return shown; };
  UIChangeHero::hooks().actor_tooltip_hide = [&shown] { shown = false; };
  UIChangeHero::hooks().actor_tooltip_skill = [&](int32_t id, engine::Image&) {
    asked.push_back(id);
    shown = true;
  };
  UseHero(1000);
  screen->Show();
  Settle();
  ui.Tap(*screen->icon_skill->gameObject());
  EXPECT_EQ(asked, std::vector<int32_t>{1000});
  ui.Tap(*screen->icon_skill->gameObject());
  EXPECT_FALSE(shown);
  EXPECT_EQ(asked.size(), 1u);
  UIChangeHero::hooks() = {};
}

}  // namespace
}  // namespace collectionscreen
