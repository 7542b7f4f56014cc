/*
 * Runs the replay screen from battle setup to close. PrepareBattle binds the member panels and
 * resets the per-battle state; Show then starts a routine that lays the screen out and, after a
 * delay, declares the match ready. From then on Update refreshes the clocks on a timer, and the
 * button handlers steer playback. PrepareBattle has to run before the layout step, which asks the
 * panels for their players. The replay manager is looked up anew on each entry, not kept, so a
 * replay that has gone away is noticed.
 */
#include "ui/battle/replay/UIReplay.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/IconData.h"
#include "refdata/constants/Const.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/battle/replay/ReplayPanels.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "ui/battle/replay/UIReplay_PlayerDeck.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr int32_t kChallengeMatch = 8;
constexpr int32_t kTeamMatch = 12;
constexpr int kSpeedLayer = 1;
constexpr float kReadyDelay = 3.0f;
constexpr float kChallengeClockSeconds = 0.1f;
constexpr float kClockSeconds = 1.0f;
constexpr int32_t kLastMinute = 61;
const int32_t id_timer_ratio = engine::NameHash("timer_ratio");

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

template <typename T>
engine::GameObject* ObjectOf(T* part) {
  // Passes a missing widget on as a null object, which SetShown ignores, so the two can be chained
  // on optional parts of the layout.
  return part != nullptr ? part->gameObject() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// Writes the clock when its second differs from the one it shows.
void SetClock(engine::Text* text, int32_t seconds, int32_t& shown) {
  // A missing text leaves `shown` as it was, so the variable holds only what was really written.
  if (text == nullptr || seconds == shown) return;
  shown = seconds;
  text->set_text(ReplayTexts::Clock(seconds));
}

void SetInteractable(engine::Button* button, bool on) {
  if (button != nullptr) button->set_interactable(on);
}

bool Zooming() {
  const UIZoom* zoom = UIZoom::instance();
  return zoom != nullptr && zoom->IsZoomIng();
}

}  // namespace

UIReplay::Hooks& UIReplay::hooks() {
  // Built on the first call and shared from then on. Its functions start empty, so callers test
  // each one before calling it.
  static Hooks h;
  return h;
}

float UIReplay::Now() const {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

void UIReplay::InitSingleton() {
  UISingleton<UIReplay>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIReplay::PrepareBattle() {
  // Without a replay nothing is touched, and the panels keep their former members.
  MatchManager_Replay* replay = MatchManager_Replay::instance_replay();
  if (replay == nullptr) return;
  _player = replay->player();
  _opponent = replay->opponent();
  if (replay->match_type() == kTeamMatch) {
    Prepare3v3(*replay);
  } else {
    if (player_deck != nullptr) player_deck->Setup(_player);
    if (opponent_deck != nullptr) opponent_deck->Setup(_opponent);
    // With no hook set, both heroes get edge level 1. The array order is player, then opponent.
    const std::array<int32_t, 2> edges = hooks().hero_edges ? hooks().hero_edges() : std::array<int32_t, 2>{1, 1};
    if (player_deck != nullptr) player_deck->SetupHeroEdge(edges[0]);
    if (opponent_deck != nullptr) opponent_deck->SetupHeroEdge(edges[1]);
  }
  // A due time of 0 lets the next Update refresh the clocks without waiting, and the -1 values
  // below make a clock write its text even if the new battle starts on the second last shown.
  _next_update_time = 0.0f;
  _shown_remain = _shown_replay_remain = -1;
  SetPauseIcon(0);
  _time_scale = 1.0f;
  SetText(text_timescale, ReplayTexts::SpeedLabel(_time_scale));
  // Has to be cleared for each battle: EnterSuddenDeath runs only while it is false, and the two
  // calls below undo what that method shows and hides.
  _sudden_death_mode = false;
  SetShown(tr_match_clock, true);
  SetShown(ObjectOf(txt_sta_burning_time), false);
}

// A side shorter than three hides its missing panels.
void UIReplay::Prepare3v3(MatchManager_Replay& replay) {
  std::vector<MatchBrain*> mine;
  std::vector<MatchBrain*> theirs;
  // Both lists are asked for by the player's own team, or by team 0 when there is no player.
  const int32_t team = _player != nullptr ? _player->team_type() : 0;
  replay.getMyTeamBrains(team, mine);
  replay.getOpponentBrains(team, theirs);
  // Own members are placed by TeamPanels, which is given the player; opponents take the panels in
  // list order.
  const std::array<MatchBrain*, 3> panels = ReplayPanels::TeamPanels<MatchBrain>(mine, _player);
  for (size_t k = 0; k < 3; ++k) {
    if (player_deck_3v3[k] != nullptr) player_deck_3v3[k]->Setup(panels[k]);
    // A null member makes the panel's Setup deactivate it. With two opponents, k = 2 is past the
    // list's end and hides the third panel.
    if (opponent_deck_3v3[k] != nullptr) opponent_deck_3v3[k]->Setup(k < theirs.size() ? theirs[k] : nullptr);
  }
}

void UIReplay::Show() {
  UISingleton<UIReplay>::Show();
  // The bars stay hidden until ShowRoutine has read the recording options, so they do not show
  // first and vanish afterwards.
  SetShown(pivot_top, false);
  SetShown(pivot_bottom, false);
  SetShown(tr_limpidity_btn, false);
  const UIRecord_Option* record = UIRecord_Option::instance();
  SetShown(pivot_record_option, record != nullptr && record->use_authority());
  // Undoes what an earlier replay left behind: OnReplyEnd disables pause and speed, OnBtnClose
  // disables close.
  SetInteractable(btn_pause, true);
  SetInteractable(btn_timescale, true);
  SetInteractable(btn_close, true);
  RefreshRecState();
  SetShown(ObjectOf(btn_share), false);
  StartCoroutine(ShowRoutine());
}

engine::Routine UIReplay::ShowRoutine() {
  co_await engine::EndOfFrame();
  // A game master's recording options may hide the replay's interface.
  const bool bars = !UIRecord_Option::OptionOn(UIRecord_Option::key_index_replay_ui);
  SetShown(pivot_top, bars);
  SetShown(pivot_bottom, bars);
  SetShown(tr_limpidity_btn, bars);
  // Looked up only after the wait, because the replay may have been cancelled meanwhile. The same
  // holds after the longer delay below, where the manager is fetched again before it is told to
  // start.
  MatchManager_Replay* replay = MatchManager_Replay::instance_replay();
  if (replay == nullptr) co_return;
  ApplyLayout(replay->match_type());
  co_await engine::WaitForSeconds(kReadyDelay);
  if (MatchManager_Replay* still = MatchManager_Replay::instance_replay()) still->setMatchReady();
}

// Picks one of three layouts. A team match shows the two groups of three, a challenge shows the
// player's panel with its own side parts and no match clock, and other types show both single
// panels with the clock.
void UIReplay::ApplyLayout(int32_t match_type) {
  const bool challenge = match_type == kChallengeMatch;
  const bool team = match_type == kTeamMatch;
  SetShown(tr_challenge_left, challenge);
  SetShown(tr_challenge_right, challenge);
  SetShown(tr_player_3v3, team);
  SetShown(tr_opponent_3v3, team);
  // The panel's own player is checked too, so a panel that Setup hid for want of a member is not
  // brought back here.
  SetShown(ObjectOf(player_deck), !team && player_deck != nullptr && player_deck->player() != nullptr);
  SetShown(ObjectOf(opponent_deck), !team && !challenge && opponent_deck != nullptr && opponent_deck->player() != nullptr);
  SetShown(tr_match_clock, !challenge);
  // The hero edges of the panels shown play their animation.
  if (team) return;
  if (player_deck != nullptr) player_deck->OnFrameAnimation();
  if (!challenge && opponent_deck != nullptr) opponent_deck->OnFrameAnimation();
}

void UIReplay::Update() {
  MatchManager_Replay* replay = MatchManager_Replay::instance_replay();
  if (replay == nullptr) return;
  // Between due times a frame costs only this comparison.
  if (Now() >= _next_update_time) UpdateClocks(*replay);
}

void UIReplay::UpdateClocks(MatchManager_Replay& replay) {
  float next = kClockSeconds;
  // Sudden death is tested first, so it wins over the challenge clock too. Once it is on, only the
  // replay's own clock below keeps running.
  if (replay.sudden_death_mode()) {
    if (!_sudden_death_mode) EnterSuddenDeath();
  } else if (replay.match_type() == kChallengeMatch) {
    UpdateChallengeClock(replay);
    next = kChallengeClockSeconds;
  } else {
    UpdateMatchClock(replay);
  }
  SetClock(txt_replay_remain_time, replay.replay_remain_time(), _shown_replay_remain);
  // Counted from the present, not from the missed due time, so a late frame causes no burst of
  // catching up: due at 10.0 but run at 10.3, the next refresh is at 11.3.
  _next_update_time = Now() + next;
}

void UIReplay::UpdateMatchClock(const MatchManager_Replay& replay) {
  const int32_t remain = replay.match_remain_time();
  SetClock(txt_remain_time, remain, _shown_remain);
  if (timer_animator == nullptr) return;
  // A remainder of 60 sets the ratio to 1, and 61 still sets it to 0. The 0 is written only while
  // the animator's object is active in the hierarchy.
  if (remain < kLastMinute) {
    timer_animator->SetFloat(id_timer_ratio, 1.0f);
  } else if (timer_animator->gameObject()->activeInHierarchy()) {
    timer_animator->SetFloat(id_timer_ratio, 0.0f);
  }
}

void UIReplay::UpdateChallengeClock(const MatchManager_Replay& replay) {
  // One frame number feeds both texts, so the seconds and the tenths always belong to the same
  // moment.
  const int32_t frame = replay.frame();
  SetText(txt_challenge_time, ReplayTexts::ChallengeClock(frame));
  SetText(txt_challenge_frame, ReplayTexts::ChallengeTenths(frame));
  SetText(txt_wave_sequence, std::to_string(replay.replay_wave_sequence()));
}

void UIReplay::EnterSuddenDeath() {
  // Set at once so that UpdateClocks enters here a single time per battle, and the music and the
  // sound start only once.
  _sudden_death_mode = true;
  SetShown(tr_match_clock, false);
  SetShown(ObjectOf(txt_sta_burning_time), true);
  if (SoundControl* sound = SoundControl::instance()) {
    sound->PlayBGM_SuddenDeath();
    sound->PlayUISound(Const::UISound_Battle_BurningTimeStart, 0);
  }
}

void UIReplay::OnBtnPause() {
  MatchManager_Replay* replay = MatchManager_Replay::instance_replay();
  if (replay == nullptr) return;
  if (replay->start_game()) {
    replay->Pause(true);
    SetPauseIcon(1);
  } else {
    replay->Pause(false);
    // The icon is read back from the manager after the resume call, not assumed from the button
    // press.
    SetPauseIcon(replay->is_paused() ? 1 : 0);
  }
}

void UIReplay::OnBtnTimeScale() {
  // While the zoom runs, the press is dropped whole, so the kept step, the time scale and the
  // label stay in agreement.
  if (Zooming()) return;
  _time_scale = ReplayTexts::NextSpeed(_time_scale);
  TimeScaleControl::setScale(kSpeedLayer, _time_scale);
  SetText(text_timescale, ReplayTexts::SpeedLabel(_time_scale));
}

void UIReplay::OnBtnClose() {
  if (hooks().entry_or_result_shown && hooks().entry_or_result_shown()) return;
  if (Zooming() || btn_close == nullptr || !btn_close->interactable()) return;
  // Disabled before anything else happens, so a second press ends at the check above and the
  // replay is cancelled once. Show enables it again.
  btn_close->set_interactable(false);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch03, 0);
  Hide();
  if (MatchManager_Replay* replay = MatchManager_Replay::instance_replay()) replay->CancelReplay();
}

void UIReplay::OnBtnRecordOption() {
  UIRecord_Option* record = UIRecord_Option::instance();
  // Leaves an options screen that is already open alone.
  if (record != nullptr && !record->gameObject()->activeSelf()) record->Show();
}

void UIReplay::OnReplyEnd() {
  // The close button is left as it is, since the viewer still needs it to leave.
  SetInteractable(btn_pause, false);
  SetInteractable(btn_timescale, false);
}

void UIReplay::OnAddDeckItemRandomCard(int32_t team_type, int32_t slot_index) {
  const MatchManager_Replay* replay = MatchManager_Replay::instance_replay();
  if (replay == nullptr) return;
  UIReplay_PlayerDeck* deck = replay->isMyTeam(team_type) ? player_deck : opponent_deck;
  if (deck != nullptr) deck->SetRandomCard(slot_index);
}

void UIReplay::OnApplicationPause(bool paused) {
  if (!paused) RefreshRecState();
}

void UIReplay::RefreshRecState() {
  SetShown(ObjectOf(btn_record), false);
  SetShown(ObjectOf(image_recoding_state), false);
}

void UIReplay::SetPauseIcon(int index) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetIconPlayStop(index) : nullptr;
  // Without the icon table or its sprite a fixed name is used: index 0, the running state, gives
  // icon_pause, and other indexes give icon_play.
  if (image_pause != nullptr) image_pause->set_sprite(sprite != nullptr ? sprite->name : (index == 0 ? "icon_pause" : "icon_play"));
}
