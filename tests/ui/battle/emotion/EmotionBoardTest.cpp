// The emotion board in the sample match: a choice becomes the player's
// emotion input (kind × 100 + number), at most one a second, and numbers
// that would read as another kind are refused. Applied, an expression shows
// over its player's town hall; the block option hides the opponent's.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstKeys.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/battle/emotion/UIEmoticon.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderIds.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "userdata/LocalPref.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace battle_test {
namespace {

class EmotionBoardTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
    board = screen.emotion_board;
    ASSERT_NE(board, nullptr);
  }
  // The emotion inputs queued and not yet sent.
  std::vector<int32_t> Queued() {
    std::vector<int32_t> values;
    for (const PlayEvent& e : player().req_play_events()) {
      if (e.type == SyncConst::Event_Emotion) values.push_back(e.param_i);
    }
    return values;
  }
  UIEmotionBubble& Bubble(int i) { return *screen.status->emotion_bubble[i]; }
  bool Shown(const engine::Component& c) { return c.gameObject()->activeInHierarchy(); }
  bool SpeechShown(int i) { return Shown(Bubble(i)) && Bubble(i).tr_pivot->activeSelf(); }
  // Steps until the queued inputs are applied and `shown` holds (a few
  // frames); false when it never does.
  template <class Pred>
  bool StepUntil(Pred shown) {
    for (int i = 0; i < 25; ++i) {
      if (shown()) return true;
      ui->Step();
    }
    return shown();
  }
  UIEmotionBoard* board = nullptr;
};

TEST_F(EmotionBoardTest, AChoiceIsTheEmotionInputAndLocksForASecond) {
  EXPECT_TRUE(board->OnSelectEmotion(3));
  EXPECT_EQ(Queued(), std::vector<int32_t>{103});
  // Within the second nothing more is sent.
  EXPECT_FALSE(board->OnSelectEmoticon(7));
  EXPECT_EQ(Queued().size(), 1u);
  ui->Step(12);
  EXPECT_FALSE(board->locked());
  const size_t before = player().req_play_events().size();
  EXPECT_TRUE(board->OnSelectEmoticon(7));
  EXPECT_EQ(player().req_play_events().size(), before + 1);
  EXPECT_EQ(player().req_play_events().back().param_i, 207);
}

TEST_F(EmotionBoardTest, NumbersOutsideTheRangeAndNoPlayerSendNothing) {
  EXPECT_FALSE(board->OnSelectEmotion(100));
  EXPECT_FALSE(board->OnSelectEmoticon(-1));
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(board->locked());
  board->Bind(nullptr);
  EXPECT_FALSE(board->OnSelectEmotion(1));
}

// The button on the player's panel opens the board; a line tapped there
// closes it and, once applied, hangs over the player's hall for 3 s.
TEST_F(EmotionBoardTest, ATappedLineShowsOverTheOwnHallForThreeSeconds) {
  ui->Tap("PlayerStatus/BtnEmotion");
  ASSERT_TRUE(board->gameObject()->activeSelf());
  EXPECT_FALSE(board->img_check_emotion_block->gameObject()->activeSelf());
  ui->Screenshot("emotion_board_open");
  ui->Tap("EmotionBoard/Emotion3");
  EXPECT_FALSE(board->gameObject()->activeSelf());
  EXPECT_EQ(Queued(), std::vector<int32_t>{103});
  ASSERT_TRUE(StepUntil([&] { return SpeechShown(0); }));
  EXPECT_FALSE(Shown(Bubble(1)));
  EXPECT_EQ(Bubble(0).actor(), player().town_hall_actor());
  EXPECT_EQ(Bubble(0).txt_speech_normal->text(), UIEmotionBubble::LineText(Bubble(0).speaking_hero(), 3));
  ui->Step();
  ui->Screenshot("emotion_bubble_over_town_hall");
  ui->Step(27);
  EXPECT_TRUE(SpeechShown(0));
  ui->Step(3);
  EXPECT_FALSE(SpeechShown(0));
}

// A line out of 1–8 keeps the text; a new line on an open bubble restarts
// its time.
TEST_F(EmotionBoardTest, ANewLineRestartsTheBubbleAndNumberNineKeepsTheText) {
  MatchBrain& own = player();
  Bubble(0).Setup(own, 2, 3.0f);
  const std::string line = Bubble(0).txt_speech_normal->text();
  ui->Step(20);
  Bubble(0).Setup(own, 9, 3.0f);
  EXPECT_EQ(Bubble(0).txt_speech_normal->text(), line);
  ui->Step(20);
  EXPECT_TRUE(SpeechShown(0));
  ui->Step(11);
  EXPECT_FALSE(SpeechShown(0));
}

// Block on: the opponent's expressions stay away, the player's own still
// show; leaving the match (InitEmotionBlock) switches it off again.
TEST_F(EmotionBoardTest, BlockingHidesTheOpponentsExpressionsUntilTheMatchIsLeft) {
  board->Show();
  ui->Tap("EmotionBoard/BtnBlock");
  EXPECT_TRUE(UIEmotionBoard::blocked());
  EXPECT_TRUE(board->img_check_emotion_block->gameObject()->activeSelf());
  match->computer().TrySendEmotion(1, 4);
  board->OnSelectEmotion(5);
  EXPECT_TRUE(StepUntil([&] { return SpeechShown(0); }));
  Settle();
  EXPECT_FALSE(Shown(Bubble(1)));

  // Leaving the match, or the next one's preparation, clears it.
  board->PrepareBattle();
  EXPECT_FALSE(LocalPref::getBool(Const::PrefID_BlockEmotion, true));
  EXPECT_FALSE(board->img_check_emotion_block->gameObject()->activeSelf());
  match->computer().TrySendEmotion(1, 4);
  ASSERT_TRUE(StepUntil([&] { return SpeechShown(1); }));
  EXPECT_EQ(Bubble(1).actor(), match->computer().town_hall_actor());
}

// A unit emoticon shows beside its player's hall for 2 s, a copy of its
// template at the battle's layout with its scale-in finished; an id the
// catalogue lacks, or one without a template, shows nothing.
TEST_F(EmotionBoardTest, AUnitEmoticonShowsForTwoSecondsAndAnUnknownOneNothing) {
  EmoticonManager_Client& catalogue = EmoticonManager_Client::instance();
  catalogue.MakeEmoticonInfo(61, "emoticon_wave");
  EmoticonInfo* broken = catalogue.MakeEmoticonInfo(62, "emoticon_broken");
  EmoticonSamples::RegisterTemplate(match->engine(), "emoticon_wave");
  UIEmotion_Item& mine = *screen.status->unit_emoticon[0];
  UIEmotion_Item& theirs = *screen.status->unit_emoticon[1];
  screen.status->ShowUnitEmoticon(player(), 98);
  EXPECT_FALSE(Shown(mine));
  screen.status->ShowUnitEmoticon(player(), 62);
  EXPECT_FALSE(Shown(mine));
  EXPECT_TRUE(broken->activation());  // in battle it only stays hidden
  match->computer().TrySendEmotion(2, 61);
  ASSERT_TRUE(StepUntil([&] { return Shown(theirs); }));
  ASSERT_NE(theirs.emoticon(), nullptr);
  EXPECT_EQ(theirs.emoticon()->GetComponent<engine::Image>()->sprite(), "emoticon_wave");
  EXPECT_FLOAT_EQ(theirs.emoticon()->transform().localScale().x,
                  theirs.emoticon()->GetUITransform(UIEmotion_Item::kLayoutBattle)->scale.x);
  EXPECT_EQ(theirs.emoticon_ani()->layer_state(1), "Emoticon_Scale_End");
  EXPECT_TRUE(theirs.emoticon_ani()->IsTriggerSet(engine::NameHash("start")));
  ui->Screenshot("emoticon_over_town_hall");
  EXPECT_TRUE(screen.status->emotion_bubble[1]->tr_new_pivot->activeSelf());
  ui->Step(18);
  EXPECT_TRUE(Shown(theirs));
  ui->Step(3);
  EXPECT_FALSE(Shown(theirs));
}

// A bubble with a skin holder shows the speaking hero's skin model; the
// other side's random hero, still hidden, keeps the portrait as it stands.
TEST_F(EmotionBoardTest, TheSkinModelShowsUnlessTheHeroIsStillHidden) {
  UIEmotionBubble& mine = Bubble(0);
  UIEmotionBubble& theirs = Bubble(1);
  ASSERT_NE(mine.hero_skin, nullptr);
  mine.Setup(player(), 1, 3.0f);
  ASSERT_TRUE(mine.hero_skin->gameObject()->activeSelf()) << "the sample hero has a portrait model";
  EXPECT_FALSE(mine.img_hero->gameObject()->activeSelf());
  EXPECT_EQ(mine.hero_skin->ui_type(), 5);
  ui->Screenshot("emotion_bubble_with_skin_model");
  match->computer().user_data().random_hero = true;
  theirs.Setup(match->computer(), 1, 3.0f);
  EXPECT_EQ(theirs.speaking_hero(), UIEmotionBubble::kHiddenHeroId);
  EXPECT_TRUE(theirs.img_hero->gameObject()->activeSelf());
  EXPECT_FALSE(theirs.hero_skin->gameObject()->activeSelf());
  match->computer().user_data().random_hero = false;
  theirs.Setup(match->computer(), 1, 3.0f);
  EXPECT_NE(theirs.img_hero->gameObject()->activeSelf(), theirs.hero_skin->gameObject()->activeSelf());
  theirs.ResetTeamEmotion();  // the model goes back
  EXPECT_EQ(theirs.hero_skin->ref_id(), 0);
}

// An NPC's line: its picture at its offset, its text revealed with the
// outline set on the font's material; -1 keeps it open, a hide closes it.
TEST_F(EmotionBoardTest, AnNpcLineShowsItsPictureAndOutlinedTextUntilHidden) {
  UIEmotionBubble& bubble = Bubble(0);
  bubble.txt_speech = WidgetSamples::Rect("NpcSpeech", bubble.tr_pivot, {13, 0}, {74, 28})->AddComponent<QTextMeshPro>();
  bubble.txt_speech->set_fontMaterial(std::make_shared<engine::Material>("TMP/Distance Field"));
  const Vector2f portrait_at = bubble.img_hero->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  bubble.SetupNPC("npc_goblin", {5, 7}, "Welcome, <b>chief</b>!", -1);
  EXPECT_TRUE(SpeechShown(0));
  EXPECT_EQ(bubble.img_hero->sprite(), "npc_goblin");
  EXPECT_EQ(bubble.img_hero->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x, 5.0f);
  EXPECT_EQ(bubble.txt_speech->text(), "Welcome, <b>chief</b>!");
  const engine::Material& material = *bubble.txt_speech->fontMaterial();
  EXPECT_FLOAT_EQ(material.GetFloat(engine::RenderIds::PropertyToID("_OutlineWidth")), 0.3f);
  EXPECT_FLOAT_EQ(material.GetFloat(engine::RenderIds::PropertyToID("_FaceDilate")), 0.3f);
  EXPECT_FLOAT_EQ(material.GetVector(engine::RenderIds::PropertyToID("_OutlineColor")).x, 0.8823f);
  ui->Step(30);  // revealed
  ui->Screenshot("emotion_bubble_npc_line");
  ui->Step(200);
  EXPECT_TRUE(SpeechShown(0));
  bubble.HideNPCSpeech();
  EXPECT_FALSE(SpeechShown(0));
  // A player's line in a bubble without a skin model puts the portrait back
  // where it was first seen.
  bubble.hero_skin = nullptr;
  bubble.Setup(player(), 2, 3.0f);
  EXPECT_EQ(bubble.img_hero->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x, portrait_at.x);
}

}  // namespace
}  // namespace battle_test
