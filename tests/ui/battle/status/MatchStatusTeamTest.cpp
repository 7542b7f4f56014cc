// The status bar in a 3v3 match (the other team's three decks, the two
// rows of team bubbles, bubbles closed by a touch), on a narrow screen, and
// its mode parts: the practice waves with their notices, the challenge's
// next unit, the opponent's guild emblem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCardDeck.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/strings/StringManager.h"
#include "engine/ui/graphics/Image.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/battle/emotion/UIEmoticon.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckMulti.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace battle_test {
namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

class TeamStatusTest : public BattleFixture {
 protected:
  void Adjust(HeadlessMatchOptions& o) const override { o.map_id = 300; }
  MatchScript Script() const override { return LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt"); }
  bool FindsHome() const override { return false; }

  UIMatchStatus& bar() { return *screen.status; }
  std::vector<MatchBrain*> Team(int32_t team) {
    std::vector<MatchBrain*> list;
    MatchManager::instance()->getMyTeamBrains(team, list);
    return list;
  }
};

TEST_F(TeamStatusTest, TheOtherTeamsThreeDecksAreBoundInTeamOrder) {
  ASSERT_TRUE(match->team());
  EXPECT_FALSE(Shown(bar().opponent_deck));
  ASSERT_TRUE(Shown(bar().opponent_deck_multi));
  const std::vector<MatchBrain*> others = Team(player().opponent_team_type());
  ASSERT_EQ(others.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bar().opponent_deck_multi->arr_opponent_deck[i]->brain(), others[i]) << i;
    EXPECT_TRUE(Shown(bar().opponent_deck_multi->arr_opponent_deck[i])) << i;
  }
  EXPECT_TRUE(bar().rt_root_emotion_player->activeSelf());
  EXPECT_TRUE(bar().rt_root_emotion_opponent->activeSelf());
  ui->Step(2);
  ui->Screenshot("match_status_3v3");
}

// The local player's own line lands in [2], the mates in [0] and [1] in
// team order; the other team in its order. A member of neither team, or a
// number past the row, shows nothing.
TEST_F(TeamStatusTest, EachMembersExpressionLandsInItsOwnBubble) {
  const std::vector<MatchBrain*> mine = Team(player().team_type());
  const std::vector<MatchBrain*> others = Team(player().opponent_team_type());
  std::vector<MatchBrain*> mates;
  for (MatchBrain* b : mine) {
    if (b != &player()) mates.push_back(b);
  }
  ASSERT_EQ(mates.size(), 2u);
  EXPECT_EQ(UIMatchStatus::GetPlayerTeamIndex(*mates[0], mates[0]->member_id()), 0);
  EXPECT_EQ(UIMatchStatus::GetPlayerTeamIndex(*mates[1], mates[1]->member_id()), 1);
  EXPECT_EQ(UIMatchStatus::GetPlayerTeamIndex(player(), player().member_id()), -1);
  EXPECT_EQ(UIMatchStatus::GetOpponentUIIndex(*others[2], others[2]->member_id()), 2);
  EXPECT_EQ(UIMatchStatus::GetOpponentUIIndex(*others[0], 77), -1);

  const Vector3f place = bar().emotion_bubble_player_team[2]->transform().localPosition();
  presentation.ShowTeamEmotion(player(), 1, true, true);
  presentation.ShowTeamEmotion(*mates[1], 2, true, false);
  presentation.ShowTeamEmotion(*others[2], 3, false, false);
  EXPECT_TRUE(Shown(bar().emotion_bubble_player_team[2]));
  EXPECT_TRUE(Shown(bar().emotion_bubble_player_team[1]));
  EXPECT_FALSE(Shown(bar().emotion_bubble_player_team[0]));
  EXPECT_TRUE(Shown(bar().emotion_bubble_opponent_team[2]));
  EXPECT_FALSE(Shown(bar().emotion_bubble_opponent_team[0]));
  // Team bubbles stay in their row; they follow no hall.
  EXPECT_EQ(bar().emotion_bubble_player_team[2]->actor(), nullptr);
  EXPECT_FLOAT_EQ(bar().emotion_bubble_player_team[2]->transform().localPosition().x, place.x);
  EXPECT_FLOAT_EQ(bar().emotion_bubble_player_team[2]->transform().localPosition().y, place.y);
  EXPECT_EQ(bar().emotion_bubble_player_team[2]->txt_speech_normal->text(),
            UIEmotionBubble::LineText(UIEmotionBubble::SpeakingHero(player()), 1));
  // The loser's line at the end always uses the other team's middle bubble.
  bar().SetupEmotion_OpponentTeam(*others[0], 8, 77, true);
  EXPECT_TRUE(Shown(bar().emotion_bubble_opponent_team[1]));

  EmoticonManager_Client::instance().MakeEmoticonInfo(63, "emoticon_team");
  EmoticonSamples::RegisterTemplate(match->engine(), "emoticon_team");
  presentation.ShowTeamUnitEmoticon(*mates[0], 63, true, false);
  presentation.ShowTeamUnitEmoticon(*others[1], 99, false, false);
  EXPECT_TRUE(Shown(bar().unit_emoticon_player_team[0]));
  EXPECT_EQ(bar().unit_emoticon_player_team[0]->emoticon()->GetComponent<engine::Image>()->sprite(), "emoticon_team");
  EXPECT_FALSE(Shown(bar().unit_emoticon_opponent_team[1]));
  ui->Screenshot("match_status_3v3_team_bubbles");

  // A card taken closes every open team bubble on the next frame.
  bar().HideEmotionBubbleTeamMatch();
  ui->Step(1);
  for (UIEmotionBubble* b : {bar().emotion_bubble_player_team[2], bar().emotion_bubble_player_team[1],
                             bar().emotion_bubble_opponent_team[2]}) {
    EXPECT_FALSE(b->IsOpen());
  }
  bar().ResetTeamEmotion();
  EXPECT_FALSE(Shown(bar().unit_emoticon_player_team[0]));
}

class MatchStatusLayoutTest : public BattleFixture {};

// At 1080 × 2160 (0.5) the team rows narrow to 0.868 and the opponent deck
// and guild emblem move right; the built screen (0.5625) stays as it is.
TEST_F(MatchStatusLayoutTest, ANarrowScreenNarrowsTheTeamRowsAndShiftsTheDeck) {
  UIMatchStatus& bar = *screen.status;
  auto rect = [](engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); };
  const float row = rect(bar.rt_root_emotion_player)->size().x;
  const Vector2f deck = rect(bar.tr_oppoent_deck)->anchoredPosition();
  const Vector2f guild = rect(bar.icon_guild_back_root)->anchoredPosition();
  bar.ApplyNarrowLayout(1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(rect(bar.rt_root_emotion_player)->size().x, row);
  EXPECT_EQ(rect(bar.tr_oppoent_deck)->anchoredPosition(), deck);
  bar.ApplyNarrowLayout(0.5f);
  EXPECT_FLOAT_EQ(rect(bar.rt_root_emotion_player)->size().x, row * 0.868f);
  EXPECT_FLOAT_EQ(rect(bar.rt_root_emotion_opponent)->size().x, row * 0.868f);
  EXPECT_FLOAT_EQ(rect(bar.tr_oppoent_deck)->anchoredPosition().x, deck.x + bar.move_opponent_deck);
  EXPECT_FLOAT_EQ(rect(bar.icon_guild_back_root)->anchoredPosition().x, guild.x + bar.move_opponent_deck);
}

// Training hides the guild emblem; a ranked opponent without a guild shows
// the plain background at half alpha, without symbol or name.
TEST_F(MatchStatusLayoutTest, TheGuildEmblemFollowsTheMatchTypeAndFallsBack) {
  UIMatchStatus& bar = *screen.status;
  EXPECT_FALSE(Shown(bar.icon_guild_back));
  MatchManager::instance()->SetMatchType(1);
  bar.PrepareBattle();
  ASSERT_TRUE(Shown(bar.icon_guild_back));
  EXPECT_EQ(bar.icon_guild_back->sprite(), "icon_guild_bg01");
  EXPECT_FLOAT_EQ(bar.icon_guild_back->color().a, 0.5f);
  EXPECT_FALSE(Shown(bar.icon_guild_symbol));
  EXPECT_FALSE(Shown(bar.txt_guild_name));
  EXPECT_FALSE(Shown(bar.opponent_deck_multi));
  EXPECT_TRUE(Shown(bar.opponent_deck));
}

// The unlock board leaves the left-side buttons alone during the name
// intro and the sudden-death switch, and hides them otherwise; the result
// closes the open popups and puts the loser's line in its bubble.
TEST_F(MatchStatusLayoutTest, TheLeftSideButtonsWaitForTheIntroAndTheResultClosesPopups) {
  UIMatchStatus& bar = *screen.status;
  engine::GameObject* emotion = UIPlayerStatus::instance()->btn_emotion;
  ASSERT_NE(emotion, nullptr);
  bar.PlayUIAnimation(1);
  EXPECT_TRUE(bar.product_start_game());
  bar.ShowLeftSideBtn(false);
  EXPECT_TRUE(emotion->activeSelf());
  bar.OnAnimationProcess(7);
  bar.ShowLeftSideBtn(false);
  EXPECT_FALSE(emotion->activeSelf());
  bar.ShowLeftSideBtn(true);
  EXPECT_TRUE(emotion->activeSelf());
  match->match().StartSuddenDeathMode();
  ui->Step(2);
  ASSERT_TRUE(bar.changing_sudden_time());
  bar.ShowLeftSideBtn(false);
  EXPECT_TRUE(emotion->activeSelf());
  bar.OnAnimationProcess(2);
  bar.ShowLeftSideBtn(false);
  EXPECT_FALSE(emotion->activeSelf());

  screen.menu->Show();
  bar.HidePopups();
  EXPECT_FALSE(screen.menu->shown());
  bar.ShowBattleResultEmotion(&player());
  EXPECT_TRUE(bar.emotion_bubble[1]->IsOpen());
  EXPECT_FALSE(bar.emotion_bubble[0]->IsOpen());
  EXPECT_EQ(bar.emotion_bubble[1]->txt_speech_normal->text(),
            UIEmotionBubble::LineText(UIEmotionBubble::SpeakingHero(match->computer()), 8));
}

// The castle level leads the opponent's name only with the enemy-level
// option in ranked and training matches; tags in a name stay text.
TEST_F(MatchStatusLayoutTest, TheEnemyLevelShowsOnlyWhereItIsOffered) {
  for (const auto& [type, shown] : std::vector<std::pair<int32_t, bool>>{{1, true}, {4, true}, {2, false}, {12, false}}) {
    EXPECT_EQ(UIOpponentDeck::ShowsLevels(type), shown) << type;
  }
  UIOpponentDeck& deck = *screen.status->opponent_deck;
  MatchManager::instance()->SetMatchType(1);
  screen.status->PrepareBattle();
  EXPECT_EQ(deck.txt_opponent_name->text().rfind("<size=12><color=#f3c264>Lv.", 0), 0u);
  MatchManager::instance()->SetMatchType(2);
  screen.status->PrepareBattle();
  EXPECT_EQ(deck.txt_opponent_name->text(), match->computer().user_data().name);
  EXPECT_EQ(UIOpponentDeck::EscapeTags("<b>x"), "<\u200Bb>x");
}

// The opponent's hero gauge follows the hero card, cut into its hp_grid
// segments by dividers at equal steps.
TEST_F(MatchStatusLayoutTest, TheOpponentsHeroGaugeIsCutIntoItsSegments) {
  UIOpponentDeck& deck = *screen.status->opponent_deck;
  ui->Step(2);
  const MatchCard_Hero* hero = match->computer().card_deck()->hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(deck.hero_gauge->fillAmount(), hero->hp_ratio());
  const RefActorBasePower* power = hero->ref_base_power();
  const int32_t s = power != nullptr ? power->hp_grid : 1;
  ASSERT_EQ(static_cast<int32_t>(deck.divider_count()), std::max(s - 1, 0));
  const float w = deck.gauge_grid_root->GetComponent<engine::RectTransform>()->size().x;
  int32_t i = 1;
  for (int c = 0; c < deck.gauge_grid_root->childCount(); ++c) {
    engine::GameObject* d = deck.gauge_grid_root->GetChild(c);
    if (!d->activeSelf()) continue;
    EXPECT_FLOAT_EQ(d->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                    w / static_cast<float>(s) * static_cast<float>(i++));
  }
}

class PracticeStatusTest : public BattleFixture {
 protected:
  void Adjust(HeadlessMatchOptions& o) const override { o.mode = "single"; }
  MatchScript Script() const override { return LoadMatchScript(PROJECT_DATA_DIR "/scripts/single.txt"); }
  bool FindsHome() const override { return false; }
  engine::LogCapture quiet;
};

// Waves at 20, 40 and 60 s (the third with a second part at 65 s): the
// counter reads "wave/total", the gauge fills by parts, and each next wave
// is announced its lead before it, the last as the final one; the notice
// goes after 2 s.
TEST_F(PracticeStatusTest, TheWaveCounterGaugeAndNoticesFollowThePractice) {
  UIMatchStatus& bar = *screen.status;
  const MatchManager_Single* session = MatchManager_Single::mode_instance();
  ASSERT_NE(session, nullptr);
  std::vector<std::string> notices;
  bool notice_shown = false;
  int32_t notice_frames = 0;
  while (match->frame() < 700) {
    ui->Step(1);
    const bool shown = bar.tr_wave_noti->activeSelf();
    if (shown && !notice_shown) notices.push_back(bar.txt_wave_noti->text());
    notice_frames += shown ? 1 : 0;
    notice_shown = shown;
    if (match->frame() == 210) {
      EXPECT_EQ(bar.txt_wave_num->text(), "1/3");
      EXPECT_FLOAT_EQ(bar.wave_gauge_target(), 1.0f);
    }
    if (match->frame() == 620) {
      EXPECT_EQ(bar.txt_wave_num->text(), "3/3");
      EXPECT_FLOAT_EQ(bar.wave_gauge_target(), 0.5f);
    }
  }
  EXPECT_EQ(bar.txt_wave_num->text(), "3/3");
  EXPECT_FLOAT_EQ(bar.wave_gauge_target(), 1.0f);
  EXPECT_FLOAT_EQ(bar.gauge_wave->fillAmount(), 1.0f);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0], StringManager::FormatUIString("MODE_PRACTICE_WAVE", {"2"}));
  EXPECT_EQ(notices[1], StringManager::FindUIString("MODE_PRACTIC_FINAL"));
  // Two notices of 2 s each.
  EXPECT_NEAR(notice_frames, 40, 2);
}

class ChallengeStatusTest : public BattleFixture {
 protected:
  void Adjust(HeadlessMatchOptions& o) const override { o.mode = "challenge"; }
  MatchScript Script() const override { return LoadMatchScript(PROJECT_DATA_DIR "/scripts/challenge.txt"); }
  bool FindsHome() const override { return false; }
  engine::LogCapture quiet;
};

// Each new wave moves the next unit's picture to the previous one and shows
// the opponent's next pick.
TEST_F(ChallengeStatusTest, TheNextUnitFollowsTheOpponentsPick) {
  UIMatchStatus& bar = *screen.status;
  EXPECT_TRUE(bar.tr_challenge_next_root->activeInHierarchy());
  ui->Step(2);
  const std::string first = bar.icon_next_unit->sprite();
  EXPECT_FALSE(first.empty());
  while (match->frame() < 410) ui->Step(1);
  EXPECT_EQ(bar.icon_old_unit->sprite(), first);
  ui->Screenshot("match_status_challenge_next_unit");
}

}  // namespace
}  // namespace battle_test
