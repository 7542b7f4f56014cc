// The status bar's animation steps (intro, timer, match end), its events,
// the unlock board's hold on the left-side buttons, the popups the result
// closes and the loser's line at the end.

#include <algorithm>
#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "ui/battle/panels/UISingleModeTips.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckMulti.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/framework/widgets/buttons/QButton.h"

namespace {

// Turns numbered steps and events into animator triggers, button states and speech.
// PlayUIAnimation picks a trigger from the match type, the tutorial state and sudden death, and
// OnAnimationProcess answers numbered events. They share flags with ShowLeftSideBtn: step 1 raises
// product_start_game_ and event 7 lowers it, and in between the left-side buttons cannot be
// switched there. Show clears leftover triggers before it arms "ready" again. The remaining
// methods close popups and give the beaten side a closing line through emotion_bubble, whose slot
// 0 is the player's and slot 1 the opponent's.
constexpr int32_t kReady = engine::NameHash("ready");
constexpr int32_t kInName = engine::NameHash("in_name");
constexpr int32_t kInName3v3 = engine::NameHash("in_name_3v3");
constexpr int32_t kInNameTutorial = engine::NameHash("in_name_tutorial");
constexpr int32_t kChallengeMode = engine::NameHash("challenge_mode");
constexpr int32_t kInTimer = engine::NameHash("in_timer");
constexpr int32_t kInTimer3v3 = engine::NameHash("in_timer_3v3");
constexpr int32_t kMatchOver = engine::NameHash("match_over");
constexpr int32_t kMatchOverNormal = engine::NameHash("match_over_normal");
constexpr int32_t kTutorialType = 3;
constexpr int32_t kSingleType = 9;
constexpr int32_t kTeamType = 12;
constexpr float kResultSpeechSeconds = 1.0f;
constexpr float kTutorialSpeechSeconds = 3.0f;
constexpr int32_t kLoserLine = 8;

// Gives 0 while no match exists, which equals none of the three type numbers declared above.
int32_t MatchType() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_type() : 0;
}

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

}  // namespace

// ShowLeftSideBtn leaves the animator disabled, so it is enabled here before any trigger is set.
// An index outside 0 to 3 does nothing beyond that.
void UIMatchStatus::PlayUIAnimation(int32_t index) {
  if (ui_animator != nullptr) ui_animator->set_enabled(true);
  const int32_t type = MatchType();
  const bool mode = type == kChallengeMatchType || type == kSingleType;
  const bool tutorial = BattleHudHooks::TutorialRemains();
  switch (index) {
    case 0:
      if (ui_animator != nullptr) ui_animator->SetTrigger(kReady);
      break;
    case 1: {
      if (ui_animator != nullptr) {
        // The order of the tests is a priority: remaining tutorial steps win over the challenge
        // and single modes, and those win over the team type. A match of type 12 with tutorial
        // steps left therefore gets in_name_tutorial, not in_name_3v3.
        ui_animator->SetTrigger(tutorial ? kInNameTutorial : mode ? kChallengeMode : type == kTeamType ? kInName3v3 : kInName);
      }
      const MatchManager* m = MatchManager::instance();
      // The callback is optional. Replays, matches of type 3 and calls without a match are not
      // counted; this goes by the match type, while the trigger above goes by the tutorial steps
      // that remain.
      if (count_battle_start && m != nullptr && !m->is_replay() && type != kTutorialType) count_battle_start();
      // From here until event 7, ShowLeftSideBtn returns early, so it can neither switch the
      // buttons nor disable the animator during the intro.
      product_start_game_ = true;
      break;
    }
    case 2:
      // The tutorial, the challenge and the single mode get no timer trigger at this step.
      if (!tutorial && !mode && ui_animator != nullptr) ui_animator->SetTrigger(type == kTeamType ? kInTimer3v3 : kInTimer);
      break;
    case 3:
      if (quest_mini_info != nullptr && Shown(quest_mini_info)) quest_mini_info->Hide();
      if (ui_animator != nullptr) ui_animator->SetTrigger(sudden_death_mode_ ? kMatchOver : kMatchOverNormal);
      break;
    default:
      break;
  }
}

// These numbers are a series of their own, apart from the steps of PlayUIAnimation. Numbers
// without a case, such as 4, are ignored.
void UIMatchStatus::OnAnimationProcess(int32_t index) {
  switch (index) {
    case 1:
      if (match_start_animation) match_start_animation(2);
      break;
    case 2:
      // The other flag that blocks ShowLeftSideBtn; clearing it releases the buttons again.
      changing_sudden_time_ = false;
      break;
    case 3:
      RefreshHallScores();
      break;
    case 5:
      if (MatchType() == kChallengeMatchType && txt_wave_num != nullptr) {
        // The revision is one ahead of the waves sent and is -1 before the first update, so the
        // result is clamped: 3 shows 2, while 0 and -1 both show 0.
        txt_wave_num->set_text(std::to_string(std::max(0, challenge_wave_revision_ - 1)));
      }
      break;
    case 6:
      if (MatchType() == kTeamType) {
        if (opponent_deck_multi != nullptr) {
          for (UIOpponentDeck* view : opponent_deck_multi->arr_opponent_deck) {
            if (view != nullptr) view->OnFrameAnimation();
          }
        }
      } else if (opponent_deck != nullptr) {
        opponent_deck->OnFrameAnimation();
      }
      break;
    case 7:
      product_start_game_ = false;
      break;
    default:
      break;
  }
}

// The bar's animations start over from "ready" each time it shows; the
// team score and the recording indicator hide, and the quest and menu
// buttons come back unless the tutorial still has steps to play.
void UIMatchStatus::Show() {
  UIBase::Show();
  if (ui_animator != nullptr) {
    ui_animator->set_enabled(true);
    // Triggers left from an earlier showing are cleared first. "ready" is in the list as well, so
    // it has to be set after the loop; the other way round it would be lost.
    static constexpr int32_t kCleared[] = {
        kInName, kInName3v3, kInNameTutorial, engine::NameHash("in_timer_sudden_death"),
        engine::NameHash("in_timer_3v3_sudden_death"), kReady, kMatchOver, kChallengeMode};
    for (int32_t trigger : kCleared) ui_animator->ResetTrigger(trigger);
    ui_animator->SetTrigger(kReady);
  }
  if (txt_team_score != nullptr) txt_team_score->gameObject()->SetActive(false);
  if (image_recoding_state != nullptr) image_recoding_state->SetActive(false);
  ShowButtons();
}

// With tutorial steps left, neither button's active state is touched, but the scale reset at the
// end still runs for both. A missing quest panel counts as having quests, so the quest button then
// shows.
void UIMatchStatus::ShowButtons() {
  const bool tutorial = BattleHudHooks::TutorialRemains();
  // The quest button stays away when no quest is in progress.
  const bool quests = quest_mini_info == nullptr || quest_mini_info->GetQuestCount() > 0;
  if (btn_quest != nullptr && !tutorial) btn_quest->SetActive(quests);
  if (btn_menu != nullptr && !tutorial) btn_menu->SetActive(true);
  // Their resting scales follow the screen shape, which may have changed
  // since they were built.
  for (engine::GameObject* button : {btn_quest, btn_menu}) {
    if (button == nullptr) continue;
    if (auto* q = button->GetComponent<QButton>()) q->ResetOriScale();
  }
}

// Passing false hides the emotion and quest buttons and closes the emotion board as well. Passing
// true brings back the two buttons but leaves the board closed.
void UIMatchStatus::ShowLeftSideBtn(bool b) {
  engine::LogError("_product_start_game : {0}", product_start_game_);
  if (product_start_game_ || changing_sudden_time_ || BattleHudHooks::TutorialRemains()) return;
  // The animator stays off after this call until PlayUIAnimation or Show enables it again.
  if (ui_animator != nullptr) ui_animator->set_enabled(false);
  if (UIPlayerStatus* panel = UIPlayerStatus::instance(); panel != nullptr && panel->btn_emotion != nullptr) {
    panel->btn_emotion->SetActive(b);
  }
  if (btn_quest != nullptr) btn_quest->SetActive(b);
  if (!b) {
    if (UIEmotionBoard* board = UIEmotionBoard::instance(); board != nullptr) board->gameObject()->SetActive(false);
  }
}

// Each popup may be missing. The menu, the quest panel and the tips are asked to hide only while
// they show; the emotion board is simply switched off.
void UIMatchStatus::HidePopups() {
  if (UIBattleGameMenu* menu = UIBattleGameMenu::instance(); menu != nullptr && menu->shown()) menu->Hide();
  if (quest_mini_info != nullptr && Shown(quest_mini_info)) quest_mini_info->Hide();
  if (UIEmotionBoard* board = UIEmotionBoard::instance(); board != nullptr) board->gameObject()->SetActive(false);
  if (UISingleModeTips* tips = UISingleModeTips::instance(); tips != nullptr && Shown(tips)) tips->Hide();
}

// The loser speaks from their own side: if the player won, the opponent speaks in bubble 1,
// otherwise the player speaks in bubble 0. A null winner takes the second path and counts as a
// loss for the player.
void UIMatchStatus::ShowBattleResultEmotion(const MatchBrain* winner) {
  const bool player_won = winner != nullptr && winner == player_;
  UIEmotionBubble* bubble = emotion_bubble[player_won ? 1 : 0];
  const MatchBrain* loser = player_won ? opponent_ : player_;
  if (bubble != nullptr && loser != nullptr) bubble->Setup(*loser, kLoserLine, kResultSpeechSeconds);
}

void UIMatchStatus::ShowTutorialResultEmotion(int32_t stage_index) {
  if (stage_index < 1 || stage_index > 3 || emotion_bubble[1] == nullptr || opponent_ == nullptr) return;
  // Stages 1 to 3 map to the ids 510 to 512, so stage 2 reads 511.
  const std::string line = StringManager::FindString(1000, 509 + stage_index);
  // Setup comes before the text is written, so that the tutorial's line is what stays in the
  // label. If the string is empty, the label keeps what Setup left there.
  emotion_bubble[1]->Setup(*opponent_, 0, kTutorialSpeechSeconds);
  if (!line.empty() && emotion_bubble[1]->txt_speech_normal != nullptr) emotion_bubble[1]->txt_speech_normal->set_text(line);
}
