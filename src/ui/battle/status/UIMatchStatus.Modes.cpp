// The status bar's mode parts: the practice waves (counter, gauge and the
// notice before each wave), the challenge opponent's next unit, and the
// opponent's league and guild.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchBrain_SingleMode_AI.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/session/MatchManager.h"
#include "net/BattleGuildData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/league/RefLeague.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeWave.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/status/UIMatchStatus.h"

namespace {

// Keeps the practice and challenge parts of the bar in step with the session by polling.
// UpdateModes and UpdateChallengeNextUnit compare the session's wave sequence with the last one
// drawn and redraw when it differs. PrepareModes resets that state for a match and schedules the
// first practice notice. Two kinds of time are in use: a notice starts on a frame number, but it
// ends by Now(), and the gauge adds up frame deltas. The guild and league parts are drawn on
// request from opponent_.
constexpr int32_t kNextWave = engine::NameHash("next_wave");
constexpr int32_t kChange = engine::NameHash("change");
constexpr int32_t kNewWave = engine::NameHash("new_wave");
constexpr const char* kGuildBackFallback = "icon_guild_bg01";
constexpr int32_t kTutorialMatchType = 3;
constexpr int32_t kTrainingMatchType = 4;
constexpr int32_t kTeamMatchType = 12;

void SetActive(engine::GameObject* o, bool b) {
  if (o != nullptr) o->SetActive(b);
}

// Writes only when the text differs, so repeated calls with the same value leave the label alone.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label != nullptr && label->text() != text) label->set_text(text);
}

// The key is checked before the lookup, so an unknown image comes back as null and callers can
// fall back.
const RefGuildImage* GuildImage(int32_t key) {
  return RefDataManager::ContainsRefData<RefGuildImage>(key) ? RefDataManager::GetRefData<RefGuildImage>(key)
                                                               : nullptr;
}

}  // namespace

void UIMatchStatus::PrepareModes(int32_t match_type) {
  // Zero means that no notice is scheduled. The lead of 2 seconds holds unless the config row
  // further down replaces it.
  show_next_wave_noti_ = 0;
  next_wave_noti_pre_time_ = 2;
  // With -1 as the last value drawn, a first sequence of 0 or more counts as a change and gets
  // drawn.
  opponent_wave_revision_ = singlemode_main_wave_ = singlemode_sub_wave_ = challenge_wave_revision_ = -1;
  wave_noti_hide_time_ = 0.0f;
  // A negative elapsed time means the gauge is at rest, and StepWaveGauge then returns at once.
  wave_gauge_elapsed_ = -1.0f;
  SetActive(tr_wave_noti, false);
  SetActive(tr_challenge_next_root, match_type == kChallengeMatchType);
  const bool single = match_type == kSingleMatchType;
  // Practice starts with an empty gauge, other modes with a full one.
  wave_gauge_from_ = wave_gauge_to_ = single ? 0.0f : 1.0f;
  if (gauge_wave != nullptr) gauge_wave->set_fillAmount(wave_gauge_to_);
  if (txt_wave_num != nullptr) txt_wave_num->gameObject()->SetActive(single || match_type == kChallengeMatchType);
  if (!single) return;
  using namespace GameConst::SingleMode::Config;
  if (RefDataManager::ContainsRefData<RefSingleModeConfig>(single_mode_next_noti_time)) {
    next_wave_noti_pre_time_ = RefSingleModeConfig::GetValue(single_mode_next_noti_time);
  }
  const MatchManager_Single* session = MatchManager_Single::mode_instance();
  if (session == nullptr) return;
  const ModeScreens::PracticeChoice& c = session->practice_choice();
  const std::vector<RefSingleModeWave*>* waves = RefSingleModeWave::GetWaveList(c.league, c.stage, c.level);
  if (waves != nullptr && !waves->empty()) {
    // Schedules the notice ahead of the first wave: a wave at 10 seconds with a lead of 2 gives a
    // frame 8 seconds from now. No elapsed time is subtracted, unlike for later waves, so this
    // belongs at the start of the mode's clock.
    show_next_wave_noti_ = FrameTime::FutureFrameRound(static_cast<float>(waves->front()->time - next_wave_noti_pre_time_));
  }
}

void UIMatchStatus::UpdateModes(int32_t frame) {
  const MatchManager_Single* single = MatchManager_Single::mode_instance();
  // A practice session counts only if it is also the current match.
  if (single != nullptr && single == MatchManager::instance()) {
    if (single->wave_sequence() != opponent_wave_revision_) {
      opponent_wave_revision_ = single->wave_sequence();
      UpdateSingleModeWave();
    }
    // The test is for equality and the field is not cleared, so the notice fires on that one
    // frame. This relies on the method being called once for every frame number.
    if (show_next_wave_noti_ != 0 && show_next_wave_noti_ == frame) ShowWaveNotice();
  }
  if (wave_noti_hide_time_ > 0.0f && Now() >= wave_noti_hide_time_) {
    // Zero marks the notice as already hidden, so hiding it is not repeated on later frames.
    wave_noti_hide_time_ = 0.0f;
    SetActive(tr_wave_noti, false);
  }
  const engine::Engine* e = engine::Engine::Current();
  // Without a running engine the delta is 0 and the gauge stays where it is.
  StepWaveGauge(e != nullptr ? e->time().deltaTime() : 0.0f);
}

// Advances the gauge by one sub-wave per call, so it has to run once for each change of the wave
// sequence. The session is used without a null check, which UpdateModes covers before calling.
void UIMatchStatus::UpdateSingleModeWave() {
  const MatchManager_Single* session = MatchManager_Single::mode_instance();
  const RefSingleModeWave* cur = session->CurRefSingleModeWave();
  const auto* ai = dynamic_cast<const MatchBrain_SingleMode_AI*>(opponent_);
  if (cur == nullptr) {
    // No wave has begun: the counter shows dashes, and the gauge and the stored wave numbers stay
    // as they were.
    SetLabel(txt_wave_num, "- / -");
    return;
  }
  // A new main wave restarts the sub-wave count at 1 and the gauge at 0. Within the same wave the
  // gauge goes on from its present fill, even if the last movement has not finished.
  if (cur->wave != singlemode_main_wave_) {
    singlemode_sub_wave_ = 1;
    SetLabel(txt_wave_num, std::to_string(cur->wave) + "/" + std::to_string(ai != nullptr ? ai->TotalMainWave() : 0));
    singlemode_main_wave_ = cur->wave;
    wave_gauge_from_ = 0.0f;
  } else {
    wave_gauge_from_ = gauge_wave != nullptr ? gauge_wave->fillAmount() : wave_gauge_to_;
  }
  // At least 1, because the count is a divisor.
  const int32_t count = std::max(1, session->cur_subwave_max());
  // With 4 sub-waves, successive calls aim at 0.25, 0.5, 0.75 and 1. After the fourth the counter
  // is 5, which is past the count and lets the code below schedule the next notice.
  wave_gauge_to_ = static_cast<float>(singlemode_sub_wave_) / static_cast<float>(count);
  wave_gauge_elapsed_ = 0.0f;
  if (gauge_wave != nullptr) gauge_wave->set_fillAmount(wave_gauge_from_);
  ++singlemode_sub_wave_;
  if (singlemode_sub_wave_ <= count) return;
  // The main wave is over: announce the next one, its lead before its time.
  const RefSingleModeWave* next = session->NextRefSingleModeWave();
  // Wave times run on the mode's clock, so the time already played is taken off: a wave at 60, a
  // lead of 2 and a clock at 45 give 13 seconds from now. After the last wave the field becomes 0
  // and no further notice fires.
  show_next_wave_noti_ =
      next != nullptr ? FrameTime::FutureFrameRound(static_cast<float>(next->time - next_wave_noti_pre_time_ -
                                                                        session->match_single_mode_time()))
                      : 0;
}

void UIMatchStatus::ShowWaveNotice() {
  const MatchManager_Single* session = MatchManager_Single::mode_instance();
  const RefSingleModeWave* next = session->NextRefSingleModeWave();
  if (next == nullptr) return;
  const auto* ai = dynamic_cast<const MatchBrain_SingleMode_AI*>(opponent_);
  // The final text needs a current wave too, so a notice before the very first wave uses the
  // ordinary text even when that wave is also the last.
  const bool final_wave =
      session->CurRefSingleModeWave() != nullptr && ai != nullptr && next->wave == ai->TotalMainWave();
  SetLabel(txt_wave_noti, final_wave ? StringManager::FindUIString("MODE_PRACTIC_FINAL")
                                     : StringManager::FormatUIString("MODE_PRACTICE_WAVE", {std::to_string(next->wave)}));
  SetActive(tr_wave_noti, true);
  if (ui_animator != nullptr) ui_animator->SetTrigger(kNextWave);
  // UpdateModes hides the notice once Now() reaches this moment.
  wave_noti_hide_time_ = Now() + kWaveNoticeSeconds;
}

// Moves the fill in a straight line between the two stored ends: from 0.25 to 0.5, half the
// duration gives 0.375. The elapsed time is capped, so the last step lands on the target and does
// not overshoot, and -1 then stops the movement.
void UIMatchStatus::StepWaveGauge(float delta) {
  if (wave_gauge_elapsed_ < 0.0f || gauge_wave == nullptr) return;
  wave_gauge_elapsed_ = std::min(kWaveGaugeSeconds, wave_gauge_elapsed_ + delta);
  const float t = wave_gauge_elapsed_ / kWaveGaugeSeconds;
  gauge_wave->set_fillAmount(wave_gauge_from_ + (wave_gauge_to_ - wave_gauge_from_) * t);
  if (t >= 1.0f) wave_gauge_elapsed_ = -1.0f;
}

void UIMatchStatus::UpdateChallengeNextUnit() {
  const MatchManager_Chellenge* session = MatchManager_Chellenge::mode_instance();
  // As for practice, the session must also be the current match.
  if (session == nullptr || session != MatchManager::instance()) return;
  if (session->wave_sequence() == challenge_wave_revision_) return;
  // Stored before drawing, so one sequence is drawn once. Event 5 of OnAnimationProcess reads it
  // too.
  challenge_wave_revision_ = session->wave_sequence();
  // The waves sent so far (the new-wave animation's event writes it).
  SetLabel(txt_wave_num, std::to_string(std::max(0, challenge_wave_revision_ - 1)));
  // The old icon takes over the sprite before the next icon is overwritten; in the other order
  // both would show the new unit.
  if (icon_old_unit != nullptr && icon_next_unit != nullptr) icon_old_unit->set_sprite(icon_next_unit->sprite());
  const auto* ai = dynamic_cast<const MatchBrain_Chellenge_AI*>(opponent_);
  const BattleCardItem* next = ai != nullptr ? ai->NextSpawnActor() : nullptr;
  const RefActor* row = next != nullptr ? RefActor::GetActor(next->ref_id, true) : nullptr;
  // With no coming unit, or no row for it, the icon gets an empty sprite name, so the previous
  // unit does not stay on display.
  if (icon_next_unit != nullptr) icon_next_unit->set_sprite(row != nullptr ? row->icon : std::string());
  if (challenge_next_ani != nullptr) challenge_next_ani->SetTrigger(kChange);
  if (challenge_wave_animator != nullptr) challenge_wave_animator->SetTrigger(kNewWave);
}

// Hides the symbol and the name first and shows each again only when there is data for it, so
// nothing remains from an earlier opponent. Match types 3, 4 and 12 show no guild at all.
void UIMatchStatus::SetupGuildInfo(int32_t match_type) {
  const bool hidden = match_type == kTutorialMatchType || match_type == kTrainingMatchType || match_type == kTeamMatchType;
  if (icon_guild_back != nullptr) icon_guild_back->gameObject()->SetActive(!hidden);
  if (icon_guild_symbol != nullptr) icon_guild_symbol->gameObject()->SetActive(false);
  if (txt_guild_name != nullptr) txt_guild_name->gameObject()->SetActive(false);
  if (hidden || icon_guild_back == nullptr) return;
  // A guild id of 0 means that the opponent has no guild.
  const BattleGuildData* guild = opponent_ != nullptr && opponent_->guild_data().guild_id != 0 ? &opponent_->guild_data()
                                                                                               : nullptr;
  const RefGuildImage* back = guild != nullptr ? GuildImage(RefGuildImage::GetKey_Guild_Back(guild->background)) : nullptr;
  // Having no guild and having an unknown background lead to the same fallback picture, drawn at
  // half opacity to set it apart from a real emblem.
  icon_guild_back->set_sprite(back != nullptr ? back->image : std::string(kGuildBackFallback));
  icon_guild_back->set_color(back != nullptr ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f});
  if (guild == nullptr) return;
  // Looked up separately from the background, so an unknown symbol stays hidden while the rest of
  // the guild still shows.
  if (const RefGuildImage* symbol = GuildImage(RefGuildImage::GetKey_Guild_Symbol(guild->icon));
      symbol != nullptr && icon_guild_symbol != nullptr) {
    icon_guild_symbol->set_sprite(symbol->image);
    icon_guild_symbol->gameObject()->SetActive(true);
  }
  if (txt_guild_name != nullptr && !guild->name.empty()) {
    SetLabel(txt_guild_name, guild->name);
    txt_guild_name->gameObject()->SetActive(true);
  }
}

// Having no opponent or no league hides the icon; its sprite is touched only when there is a
// league to show.
void UIMatchStatus::DrawOpponentLeague() {
  if (opponent_league_icon == nullptr) return;
  const RefLeague* league = opponent_ != nullptr ? opponent_->user_data().ref_league() : nullptr;
  opponent_league_icon->gameObject()->SetActive(league != nullptr);
  if (league != nullptr) opponent_league_icon->set_sprite(league->icon);
}
