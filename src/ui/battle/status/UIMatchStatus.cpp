/*
 * Polls the match and mirrors it in the battle's top bar. PrepareBattle picks the local player and
 * the first opponent and resets the remembered values; Update then redraws on timers, comparing
 * against those values so that triggers and labels change only on a difference. Sudden death is a
 * latch: UpdateSuddenDeath sets it through SwitchToSuddenDeath, the normal countdown stops from
 * then on, and the latch holds until the next PrepareBattle. UpdateOwnNet, UpdateRemainTime and
 * OpponentAntennaLevel dereference their pointers unchecked and rely on the null checks in Update.
 */
#include "ui/battle/status/UIMatchStatus.h"

#include <optional>
#include <random>
#include <vector>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "net/http/ServerConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/status/MatchClock.h"
#include "ui/battle/status/NetStatus.h"
#include "ui/battle/status/OpponentTrophy.h"
#include "ui/battle/status/UINetAntenna.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckMulti.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

constexpr int32_t kHurry = engine::NameHash("hurry");
constexpr int32_t kNormal = engine::NameHash("normal");
constexpr int32_t kNormalTime = engine::NameHash("normal_time");
constexpr int32_t kBurningTime = engine::NameHash("burning_time");
constexpr int32_t kInTimerSuddenDeath = engine::NameHash("in_timer_sudden_death");
constexpr int32_t kInTimer3v3SuddenDeath = engine::NameHash("in_timer_3v3_sudden_death");
constexpr int32_t kTeam3v3MatchType = 12;

void SetActive(engine::GameObject* o, bool b) {
  if (o != nullptr) o->SetActive(b);
}

bool ActiveInHierarchy(const engine::Animator* a) { return a != nullptr && a->gameObject()->activeInHierarchy(); }

// A side without a brain or a hall reads as 0, so a missing hall shows an empty score. The scale
// is 0 to 100; RefreshHallScores divides by 100 for the gauge.
float HallPercentOf(const MatchBrain* brain) {
  const BaseActor* hall = brain != nullptr ? brain->town_hall_actor() : nullptr;
  if (hall == nullptr) return 0.0f;
  return match_clock::HallPercent(static_cast<float>(hall->hp()), static_cast<float>(hall->hp_max()));
}

}  // namespace

void UIMatchStatus::InitSingleton() {
  UISingleton<UIMatchStatus>::InitSingleton();
  SetActive(btn_win, false);
  SetActive(btn_mode_win, false);
  if (gauge_wave_base != nullptr) {
    gauge_wave_base->set_materialName(Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name()
                                                                           : std::string("RTS/Grayscale"));
  }
  // The height check prevents a division by zero, and the casts keep the fraction: 1080 by 1920
  // gives 0.5625, where integer division would give 0.
  if (const engine::Engine* e = engine::Engine::Current(); e != nullptr && e->screen().height > 0) {
    ApplyNarrowLayout(static_cast<float>(e->screen().width) / static_cast<float>(e->screen().height));
  }
}

void UIMatchStatus::PrepareBattle() {
  MatchManager* match = MatchManager::instance();
  player_ = match != nullptr ? match->player() : nullptr;
  opponent_ = nullptr;
  // A player can only come from a non-null match, so match needs no second check here. In a 3v3
  // the first opponent alone stands for the other team in the trophy, antenna and hall score.
  if (player_ != nullptr) {
    std::vector<MatchBrain*> opponents;
    match->getOpponentBrains(player_->team_type(), opponents);
    if (!opponents.empty()) opponent_ = opponents.front();
  }
  // Zero is already due, so the first Update of a started match refreshes at once instead of
  // waiting a second.
  next_update_time_ = 0.0f;
  const bool challenge = match != nullptr && match->match_type() == kChallengeMatchType;
  // Zero also means off, since Update requires a positive value before it runs the challenge
  // clock.
  next_update_challenge_time_ = challenge ? Now() + kChallengeRefreshSeconds : 0.0f;
  SetActive(base_challenge_time, challenge);
  // Nothing of an earlier match's remaining time is left under the challenge clock.
  if (challenge) SetText(txt_remain_time, "");
  ShowScores(false);
  const bool test_buttons = TestWinAllowed(opponent_);
  SetActive(btn_win, test_buttons);
  SetActive(btn_mode_win, test_buttons);
  SetActive(root_timer, true);
  SetActive(root_timer_sudden_death, false);
  std::string title = StringManager::FindUIString("BATTLE_SUDDEN_DEATH_TIMER_TITLE");
  // Data without the string still names the mode.
  SetText(txt_title_sudden_death, title.empty() ? std::string("SUDDEN DEATH") : std::move(title));
  // UpdateRemainTime does nothing while this is set, so a new match would have no countdown
  // without the reset.
  sudden_death_mode_ = false;
  sudden_death_switches_ = 0;
  // A negative value means nothing drawn yet; it makes the first reading set the hurry or normal
  // trigger as well as the text.
  last_remain_ = -1;
  opponent_hall_revision_ = -1;
  // No hall reports -1, not even a missing one, which counts as 0, so the first comparison in
  // sudden death redraws the scores.
  last_hall_hp_[0] = last_hall_hp_[1] = -1.0f;
  if (timer_animator_sudden_death != nullptr) timer_animator_sudden_death->SetTrigger(kNormalTime);
  pre_player_percent_ = pre_opponent_percent_ = 1.0f;
  const int32_t type = match != nullptr ? match->match_type() : 0;
  const bool team = type == kTeam3v3MatchType;
  // A 3v3 match shows the other team's three decks, a 1v1 the one.
  if (opponent_deck != nullptr) {
    opponent_deck->PrepareBattle();
    opponent_deck->InitBattle(team ? nullptr : opponent_, type);
  }
  if (opponent_deck_multi != nullptr) {
    opponent_deck_multi->gameObject()->SetActive(team);
    if (team) opponent_deck_multi->InitBattle();
  }
  SetActive(rt_root_emotion_player, team);
  SetActive(rt_root_emotion_opponent, team);
  HideEmotions();
  ResetTeamEmotion();
  DrawOpponentTrophy(type);
  PrepareModes(type);
  PrepareQuests();
  SetupGuildInfo(type);
  product_start_game_ = false;
  changing_sudden_time_ = false;
  DrawOpponentLeague();
}

// An empty result hides the label. It arises without an opponent, during the tutorial, or when
// Trophy has nothing to show for this match type; the opponent is tested before its user data is
// read.
void UIMatchStatus::DrawOpponentTrophy(int32_t match_type) {
  if (opponent_trophy == nullptr) return;
  // No ranked badge while the tutorial still runs.
  const std::optional<opponent_trophy::Shown> shown =
      opponent_ != nullptr && !BattleHudHooks::TutorialRemains() ? opponent_trophy::Trophy(opponent_->user_data(), match_type) : std::nullopt;
  opponent_trophy->gameObject()->SetActive(shown.has_value());
  if (!shown) return;
  SetText(opponent_trophy, shown->text);
  opponent_trophy->set_color(shown->colour);
}

void UIMatchStatus::Update() {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr || player_ == nullptr) return;
  // Until the match starts the bar stays as PrepareBattle left it; only the wave notice is kept
  // hidden, and no timer advances.
  if (!match->is_match_started()) {
    SetActive(tr_wave_noti, false);
    return;
  }
  const float now = Now();
  UpdateModes(match->frame());
  if (next_update_challenge_time_ > 0.0f && now >= next_update_challenge_time_) {
    UpdateChallengeTime();
    // The next deadline counts from now, not from the old deadline, so a long frame causes one
    // late redraw rather than a burst of catching up.
    next_update_challenge_time_ = now + kChallengeRefreshSeconds;
  }
  if (now >= next_update_time_) {
    next_update_time_ = now + kRefreshSeconds;
    // A challenge match leaves the countdown label blank, as its own clock is shown instead.
    if (match->match_type() != kChallengeMatchType) UpdateRemainTime();
    if (opponent_antenna != nullptr && opponent_ != nullptr) opponent_antenna->SetLevel(OpponentAntennaLevel());
    UpdateOwnNet();
  }
  // Runs every frame, outside the one-second timer, so that hall damage shows without delay.
  if (match->sudden_death_mode()) UpdateSuddenDeath();
}

void UIMatchStatus::UpdateRemainTime() {
  if (sudden_death_mode_) return;
  const int32_t r = MatchManager::instance()->match_remain_time();
  if (r == last_remain_) return;
  // The trigger fires on the first reading and when the time crosses the hurry limit, not on each
  // tick. It compares with the previous value, so last_remain_ must be stored after this test.
  if (ActiveInHierarchy(timer_animator) && (last_remain_ < 0 || match_clock::IsHurry(r) != match_clock::IsHurry(last_remain_))) {
    timer_animator->SetTrigger(match_clock::IsHurry(r) ? kHurry : kNormal);
  }
  last_remain_ = r;
  SetText(txt_remain_time, match_clock::RemainTimeText(r));
}

void UIMatchStatus::UpdateOwnNet() {
  const int32_t latency = player_->latency();
  SetText(txt_my_ping, net_status::PingText(latency));
  if (txt_my_ping != nullptr) {
    txt_my_ping->set_color(net_status::ShowsWarning(latency) ? engine::Color{1.0f, 0.35f, 0.3f, 1.0f}
                                                            : engine::Color{1, 1, 1, 1});
  }
  SetText(txt_net_type, net_status::NetTypeText(engine::DeviceState::internetReachability()));
}

int32_t UIMatchStatus::OpponentAntennaLevel() const {
  // A human opponent who is offline shows level 0, whatever latency was last known.
  if (!opponent_->is_ai()) return opponent_->is_online() ? net_status::PingLevel(opponent_->latency()) : 0;
  // A computer opponent has no link: it shows this client's latency with
  // some jitter, drawn from the interface's own stream.
  const int32_t jitter = std::uniform_int_distribution<int32_t>(-100, 100)(UIRandom::Stream());
  // With an own latency of 120 the value passed on lies between 20 and 220. An unknown latency is
  // a marker rather than a measurement, so the jitter is used alone.
  const int32_t own = player_->latency();
  return net_status::PingLevel(own == net_status::kUnknownLatency ? jitter : own + jitter);
}

void UIMatchStatus::UpdateChallengeTime() {
  // Both labels are formatted from the same frame number, so the tenths always belong to the
  // seconds beside them.
  const int32_t f = MatchManager::instance()->frame();
  SetText(txt_challenge_time, match_clock::ChallengeTimeText(f));
  SetText(txt_challenge_time_frame, match_clock::ChallengeTenthText(f));
  UpdateChallengeNextUnit();
}

// Works in two stages: a new revision of the opponent's hall reveals the scores and makes the
// switch once, then hit point changes redraw them. Without an opponent hall the switch waits.
void UIMatchStatus::UpdateSuddenDeath() {
  const BaseActor* hall = opponent_ != nullptr ? opponent_->town_hall_actor() : nullptr;
  if (hall != nullptr && hall->revision() != opponent_hall_revision_) {
    opponent_hall_revision_ = hall->revision();
    // Must come before RefreshHallScores, which skips labels that are not active.
    ShowScores(true);
    if (!sudden_death_mode_) SwitchToSuddenDeath();
  }
  if (!sudden_death_mode_) return;
  const BaseActor* own = player_->town_hall_actor();
  // A missing hall counts as 0, so its disappearance is itself a change and brings the score down
  // to empty.
  const float hp[2] = {own != nullptr ? static_cast<float>(own->hp()) : 0.0f,
                       hall != nullptr ? static_cast<float>(hall->hp()) : 0.0f};
  if (hp[0] != last_hall_hp_[0] || hp[1] != last_hall_hp_[1]) {
    last_hall_hp_[0] = hp[0];
    last_hall_hp_[1] = hp[1];
    RefreshHallScores();
  }
}

void UIMatchStatus::SwitchToSuddenDeath() {
  // The latch is set before anything else; it stops the countdown and keeps UpdateSuddenDeath from
  // switching and restarting the music again.
  sudden_death_mode_ = true;
  changing_sudden_time_ = true;
  ++sudden_death_switches_;
  SetActive(root_timer, false);
  SetActive(root_timer_sudden_death, true);
  if (ui_animator != nullptr) {
    // The animator is enabled before its trigger is set, in case it was switched off earlier.
    ui_animator->set_enabled(true);
    const bool team = MatchManager::instance()->match_type() == kTeam3v3MatchType;
    ui_animator->SetTrigger(team ? kInTimer3v3SuddenDeath : kInTimerSuddenDeath);
  }
  if (timer_animator_sudden_death != nullptr) timer_animator_sudden_death->SetTrigger(kBurningTime);
  if (SoundControl* sound = SoundControl::instance()) {
    sound->PlayBGM_SuddenDeath();
    sound->PlayUISound(Const::UISound_Battle_BurningTimeStart, 0);
  }
}

void UIMatchStatus::RefreshHallScores() {
  const float percent[2] = {HallPercentOf(player_), HallPercentOf(opponent_)};
  engine::Text* labels[2] = {player_score, opponent_score};
  engine::Image* gauges[2] = {player_gauge, opponent_gauge};
  for (int i = 0; i < 2; ++i) {
    // A missing or hidden label skips its gauge too, yet both percentages are still stored below
    // for the accessors.
    if (labels[i] == nullptr || !labels[i]->gameObject()->activeSelf()) continue;
    SetText(labels[i], match_clock::PercentText(percent[i]));
    // A gauge takes a fraction, so 35 percent becomes 0.35, and anything not above zero becomes 0.
    if (gauges[i] != nullptr) gauges[i]->set_fillAmount(percent[i] > 0.0f ? percent[i] / 100.0f : 0.0f);
  }
  pre_player_percent_ = percent[0];
  pre_opponent_percent_ = percent[1];
}

void UIMatchStatus::ShowScores(bool show) {
  for (engine::Text* label : {player_score, opponent_score}) {
    if (label != nullptr) label->gameObject()->SetActive(show);
  }
  for (engine::Image* gauge : {player_gauge, opponent_gauge}) {
    if (gauge != nullptr) gauge->gameObject()->SetActive(show);
  }
}

void UIMatchStatus::PrepareQuests() {
  if (quest_mini_info == nullptr) return;
  // Old slots go before the list is built again, so repeated preparations do not pile up, and the
  // quest count below is read from the new list.
  quest_mini_info->RemoveAllQuestSlot();
  quest_mini_info->SetupQuestList();
  quest_mini_info->SetQuestListAlpha(1.0f);
  quest_mini_info->gameObject()->SetActive(false);
  if (btn_quest == nullptr) return;
  // No button without a quest in progress; pressed only where quests count.
  btn_quest->SetActive(quest_mini_info->GetQuestCount() > 0);
  const MatchManager* match = MatchManager::instance();
  if (auto* button = btn_quest->GetComponent<engine::Button>()) {
    button->set_interactable(match != nullptr && match->can_perform_quest());
  }
}

void UIMatchStatus::OnClickQuest() {
  if (quest_mini_info == nullptr) return;
  if (quest_mini_info->gameObject()->activeSelf()) quest_mini_info->Hide();
  else quest_mini_info->Show();
}

void UIMatchStatus::OnClickWin() {
  // The condition is tested again at the click, and a true result also guarantees that opponent_
  // is not null.
  if (TestWinAllowed(opponent_)) opponent_->TrySurrenderMatch();
}

// With NDEBUG defined this is constantly false, which hides both win buttons and makes OnClickWin
// do nothing.
bool UIMatchStatus::TestWinAllowed(const MatchBrain* opponent) {
#ifdef NDEBUG
  (void)opponent;
  return false;
#else
  // Only this client's own computer player: a remote member is someone
  // else's input.
  return ServerConfig::current().skip_tutorial && opponent != nullptr && opponent->is_ai();
#endif
}

// Accepts a null label, so callers can pass scene fields that were never set.
void UIMatchStatus::SetText(engine::Text* label, std::string text) {
  if (label != nullptr && label->text() != text) label->set_text(std::move(text));
}

float UIMatchStatus::Now() const {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
