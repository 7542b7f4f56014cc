// What the result's clips do at their key frames: the reward panels, the
// card-pack gauge (filling, completing a pack and wrapping), the league
// gauge's sweep, the comparison rows one by one, the penalty guard, and
// the challenge and 3v3 panels. The code-built scene has no clips of its
// own, so a stand-in clip raises each result's events in order.

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/Const.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"

namespace {

// These are the values of match_type that the code below tells apart. They are compared with the
// number in the match view, so they have to agree with what fills that view.
constexpr int32_t kRanked = 1;
constexpr int32_t kCasual = 2;
constexpr int32_t kTutorial = 3;
constexpr int32_t kChallenge = 8;
constexpr int32_t kSingle = 9;
constexpr int32_t kTeam = 12;
constexpr engine::Color kGuardCyan{0, 0.945f, 0.945f, 1};
constexpr engine::Color kGuardGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kGaugeEffectFade = 0.2f;

// Accepts null, as do the small helpers below, so a scene that leaves a panel unwired skips that
// step and the rest of the result still runs.
void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
// Passes null through, so it can be nested in SetActive without a check of its own.
engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}
// Takes the shader name from the loaded material and falls back to the fixed name when no material
// is set, so greying still has a name to use.
std::string GreyBright() {
  return Const::Material_Grayscale_Bright != nullptr ? Const::Material_Grayscale_Bright->shader_name()
                                                     : std::string("RTS/Grayscale_Bright");
}
std::string GreyText() {
  return Const::Material_GrayverodIext != nullptr ? Const::Material_GrayverodIext->shader_name()
                                                  : std::string("RTS/Grayscale");
}
// A text's material is kept beside it; one is added only to grey it.
void SetTextMaterial(engine::Text& text, const std::string& name) {
  auto* material = text.gameObject()->GetComponent<engine::TextMaterial>();
  // An empty name means "not grey". A text that was never greyed has nothing to undo and gets no
  // component; one greyed earlier keeps its component and has the name cleared.
  if (material == nullptr && name.empty()) return;
  if (material == nullptr) material = text.gameObject()->AddComponent<engine::TextMaterial>();
  material->materialName = name;
}
std::string Grey() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : std::string("RTS/Grayscale");
}
// Uses unscaled time, so the gauges keep their pace whatever the game's time scale is. Without an
// engine each step counts as a full second, which lets the gauge loops advance and end.
float Unscaled() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().unscaledDeltaTime() : 1.0f;
}
// Quadratic in, then out: the league bar's sweep.
float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }
// Game time paces the once-a-second refresh of the rematch text. The deadline itself is measured
// with Now.
float GameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

}  // namespace

// A frame is a tenth of a second here, so 600 make a minute. For 1234 frames: 2 minutes, 123 - 120
// = 3 seconds and 4 tenths, giving "2:03.4". Minutes are not wrapped into hours.
std::string UIMatchOver::PlayTimeText(int32_t frames) {
  const int32_t minutes = frames / 600;
  const int32_t seconds = frames / 10 - minutes * 60;
  const int32_t tenths = frames % 10;
  return fmt::format("{0}:{1:02}.{2}", minutes, seconds, tenths);
}

// Seconds as a double. A clock set in local_clock takes precedence, which lets a caller control
// the countdown; otherwise it is the system's wall clock, which runs on while game time stands
// still.
double UIMatchOver::Now() const {
  if (local_clock) return local_clock();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Lets OK take presses but does not show it. The various ends of the result flow call it, and a
// repeated call changes nothing.
void UIMatchOver::EnableBackButton() {
  if (btn_ok != nullptr) btn_ok->set_interactable(true);
}

// ---- the stand-in clip ----

engine::Routine UIMatchOver::PlayResultClip(std::vector<int32_t> events, bool league_gauge) {
  // The list is taken by value because the coroutine goes on after the call has returned, when a
  // caller's list could be gone.
  for (int32_t e : events) {
    // The wait comes before the event, so even the first is delayed by one interval, and three
    // events take three intervals.
    co_await engine::WaitForSeconds(clip_event_interval);
    OnAnimationProcess(e);
    // The league gauge has no event number of its own. It starts together with the card-pack gauge
    // on event 4, when the caller asked for it.
    if (e == 4 && league_gauge) ProcessLeagueGauge();
    if (e == 5) PlayRewardSound();
  }
}

void UIMatchOver::OnAnimationProcess(int32_t index) {
  switch (index) {
    case 3:
      InitGaugeValue();
      break;
    case 4:
      ProcessPieceGauge();
      break;
    case 5:
      RewardEvent(true);
      break;
    case 6:
      RewardEvent(false);
      break;
    case 8:
      SetActive(tr_singlemode_viewport, true);
      break;
    case 9:
      SetActive(tr_effect_card_get, true);
      break;
    case 10:
      if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
      break;
    case 11:
      if (ui_hero_edge_chellenge != nullptr) ui_hero_edge_chellenge->OnEdgeAnimation();
      break;
    case 20:
      ActiveToolTipitem();
      break;
    case 21:
    case 22:
    case 23:
    case 24:
      // Events 21 to 24 address rows 0 to 3, so 23 marks the gap of row 2. The subtraction cannot
      // go negative inside these cases, and a short list or an empty entry is skipped.
      if (static_cast<size_t>(index - 21) < arr_tooltip_info.size() && arr_tooltip_info[index - 21] != nullptr) {
        arr_tooltip_info[index - 21]->set_active_gap(true);
      }
      break;
    case 30:
      PenaltyGuardShown();
      break;
    case 31:
      PenaltyGuardUsed();
      break;
    default:
      break;
  }
}

// One comparison row per event, after a defeat; the back button once none is left.
void UIMatchOver::ActiveToolTipitem() {
  engine::Log("ActiveToolTipitem : {0}", current_info_slot_index_);
  // With five rows the first four calls move a row and return; the fifth moves the last row and
  // goes on to open OK. A win, the single mode or an empty list opens OK on the first call.
  if (!is_win_ && view_.match_type != kSingle && static_cast<size_t>(current_info_slot_index_) < arr_tooltip_info.size()) {
    if (UIMatchOver_Tooltip_Item* row = arr_tooltip_info[static_cast<size_t>(current_info_slot_index_)]) row->MoveValue();
    // Counts even when the entry is null, so an unwired row cannot keep the walk from reaching its
    // end.
    ++current_info_slot_index_;
    if (static_cast<size_t>(current_info_slot_index_) < arr_tooltip_info.size()) return;
  }
  EnableBackButton();
}

// The comparison rows from both members' summaries: counts and tier-up times.
void UIMatchOver::SetupLoseTooltip(const MatchView& view) {
  // Starts the row-by-row walk of ActiveToolTipitem again, so this setup has to run before the
  // clip's events.
  current_info_slot_index_ = 0;
  for (size_t i = 0; i < arr_tooltip_info.size(); ++i) {
    UIMatchOver_Tooltip_Item* row = arr_tooltip_info[i];
    if (row == nullptr) continue;
    // A row without data compares 0 with 0 and ends up showing "-".
    const std::pair<int32_t, int32_t> v = i < view.comparison.size() ? view.comparison[i] : std::pair<int32_t, int32_t>{0, 0};
    const int32_t type = i < 3 ? UIMatchOver_Tooltip_Item::kViewNumber : UIMatchOver_Tooltip_Item::kViewTime;
    int32_t gap = v.first - v.second;
    // A side that never reached the tier (frames within -9..9) flips the sign.
    const auto never = [](int32_t seconds_times_ten) { return seconds_times_ten > -9 && seconds_times_ten < 9; };
    // Without the flip a time of 0 for a tier not reached would look like the faster one. With 0
    // against 80 the gap is -80 and becomes 80, which the branches below treat as the slower side.
    if ((i == 3 || i == 4) && i < view.comparison_frames.size() &&
        (never(view.comparison_frames[i].first) || never(view.comparison_frames[i].second))) {
      gap = -gap;
    }
    const std::string text = type == UIMatchOver_Tooltip_Item::kViewNumber ? std::to_string(gap)
                                                                            : UIMatchOver_Tooltip_Item::MakeInfo_TierUpString(gap);
    // The type doubles as an index into the colours, so this relies on the two view types being 0
    // and 1. A higher count and a shorter time share one colour and pass true as the last
    // argument; a lower count and a longer time take the other colour and pass false.
    if (gap == 0) {
      row->Setup(v.first, v.second, type, "-", clr_gap_value[0], false);
    } else if (gap > 0) {
      row->Setup(v.first, v.second, type, "+" + text, clr_gap_value[static_cast<size_t>(type)],
                 type == UIMatchOver_Tooltip_Item::kViewNumber);
    } else {
      // No sign is added here, since the text of a negative gap is made from the negative number
      // itself.
      row->Setup(v.first, v.second, type, text, clr_gap_value[static_cast<size_t>(1 - type)],
                 type == UIMatchOver_Tooltip_Item::kViewTime);
    }
  }
}

void UIMatchOver::SetupLoseTooltip_SingleMode(int32_t group) {
  SetActive(tr_lose_tooltip_root[0], true);
  // Fixes the height and keeps the width the object already has.
  if (root_tips != nullptr) root_tips->SetSize({root_tips->size().x, 116.4f});
  SetText(txt_tip, "");
  const int32_t language = static_cast<int32_t>(StringManager::cur_language_type());
  // The tip list is fetched on the first call and again after a change of language, because the
  // texts depend on it. On an early return the line stays blank until OnBtnNextTip writes a tip.
  if (tips_built_ && tips_language_ == language) return;
  tips_built_ = true;
  tips_language_ = language;
  cur_tooltip_index_ = 0;
  str_tip_group_ = group;
  list_defeat_tips_ = StringManager::GetStringGroupID(group);
  if (!list_defeat_tips_.empty()) SetText(txt_tip, StringManager::FindString(group, list_defeat_tips_.front()));
}

// The flag lets code move the tip on silently, while a press gives the touch sound.
void UIMatchOver::OnBtnNextTip(bool play_sound) {
  if (play_sound) PlayResultSound(Const::UISound_Default_Touch01);
  // Leaving here on an empty list also protects the modulo at the end from a division by zero.
  if (list_defeat_tips_.empty()) {
    SetText(txt_tip, "");
    return;
  }
  if (static_cast<size_t>(cur_tooltip_index_) >= list_defeat_tips_.size()) cur_tooltip_index_ = 0;
  SetText(txt_tip, StringManager::FindString(str_tip_group_, list_defeat_tips_[static_cast<size_t>(cur_tooltip_index_)]));
  // Stores the tip for the next call and wraps at the end: with three tips the index runs 0, 1, 2,
  // 0.
  cur_tooltip_index_ = (cur_tooltip_index_ + 1) % static_cast<int32_t>(list_defeat_tips_.size());
}

// ---- rewards ----

void UIMatchOver::CardRewardBlock() {
  SetActive(tr_reward_card_pivot, true);
  SetText(txt_reward_gold_title, GoldTitle());
  // Full slots alone are not enough for the note. If the match still added points to the gauge,
  // the normal reward side is shown so that the gain can be seen.
  const bool full = view_.reward_slots_full && card_pack_point_delta_ == 0;
  SetActive(root_noti_cardpack_full, full);
  SetActive(tr_card_reward, !full);
}

// The argument tells which clip event called, 5 or 6, and is not the outcome of the match, which
// is held in is_win_. Panels are switched before the trigger is sent, so the animation starts with
// the right ones active.
void UIMatchOver::RewardEvent(bool win) {
  const auto trigger = [this](const char* name) {
    if (animator != nullptr) animator->SetTrigger(engine::NameHash(name));
  };
  const int32_t type = view_.match_type;
  if (!win) {
    if (!is_replay_ && (type == kRanked || type == kCasual || type == kTutorial || type == kChallenge)) CardRewardBlock();
    // Has to follow the block above, which switches the card pivot on; a draw takes it away again.
    if (is_draw_) {
      SetActive(tr_reward_card_pivot, false);
      SetActive(tr_reward_gold_pivot, false);
    }
    trigger("lose_reward");
    return;
  }
  if (type == kRanked || type == kCasual || type == kChallenge) {
    if (!is_replay_) {
      SetActive(tr_reward_gold_pivot, true);
      CardRewardBlock();
    }
    if (type == kChallenge) {
      // Overrides the unconditional switch a few lines up: a challenge shows the gold area when it
      // brought gold or rubies.
      SetActive(tr_reward_gold_pivot, gold_delta_ > 0 || ruby_delta_ > 0);
      SetActive(tr_challenge_result, true);
    }
    trigger(type == kChallenge ? "challenge_reward" : "win_reward");
    return;
  }
  // The single mode can arrive here after a defeat as well, and then takes the defeat animation
  // despite the event's flag.
  if (type == kSingle && !is_win_) {
    trigger("lose_reward");
    return;
  }
  if (type == kSingle && !is_replay_) SetActive(tr_reward_gold_pivot, gold_delta_ > 0 || ruby_delta_ > 0);
  trigger("win_reward");
}

// ---- the card-pack gauge ----

void UIMatchOver::ProcessPieceGauge() {
  // At least 1, so a view without a maximum cannot cause a division by zero.
  const int32_t max = std::max(1, view_.card_pack_point_max);
  // The bar starts from the points before the match, while the count text below already gives the
  // total held in the view.
  if (gauge_piece_front != nullptr) gauge_piece_front->set_fillAmount(static_cast<float>(card_pack_point_) / max);
  SetText(txt_piece_percent, "+" + std::to_string(card_pack_point_delta_) + "%");
  SetText(txt_piece_count, std::to_string(view_.card_pack_point) + "/" + std::to_string(max));
  if (is_replay_) EnableBackButton();
  // Four ways on from here. A win without points opens OK now; a win with points leaves that to
  // the end of the gauge. A defeat or draw goes on to the comparison below, with or without a
  // running gauge.
  if (card_pack_point_delta_ < 1) {
    if (is_win_) {
      EnableBackButton();
      return;
    }
  } else {
    StartCoroutine(PieceGauge());
    if (is_win_) return;
  }
  if (view_.match_type != 9 && animator_lose_tooltip != nullptr) {
    animator_lose_tooltip->SetTrigger(engine::NameHash("valuemove"));
  }
}

// Moves the bar evenly from the old points to old plus gained. The end may pass 1: 80 points plus
// 30 of 100 runs from 0.8 to 1.1, and the update step turns the overshoot into the start of the
// next pack.
engine::Routine UIMatchOver::PieceGauge() {
  const float max = static_cast<float>(std::max(1, view_.card_pack_point_max));
  const float from = card_pack_point_ / max;
  const float to = (card_pack_point_ + card_pack_point_delta_) / max;
  float t = 0.0f;
  // With a duration of zero the loop is skipped, and the division inside it with it, so the bar
  // jumps straight to its end.
  while (t < gauge_time_real) {
    PieceFillAmountUpdate(from + (to - from) * (t / gauge_time_real));
    co_await engine::NextFrame();
    t += Unscaled();
  }
  // The loop stops at the first frame past the duration, so the last value it drew may fall short.
  // This sets the exact end, and may be the very step that reaches a full pack.
  PieceFillAmountUpdate(to);
  PieceFillAmountComplete();
}

void UIMatchOver::PieceFillAmountUpdate(float fill) {
  if (view_.tutorial_running) return;
  // The icon's active flag works as a latch: the first update at or above 1 reveals the pack and
  // fires the trigger, and later ones find the icon on and skip it. It must therefore be off
  // before the gauge starts.
  if (fill >= 1.0f && reward_icon != nullptr && !reward_icon->activeSelf()) {
    SetActive(tr_effect_card_get_reward, true);
    SetActive(reward_icon, true);
    if (animator != nullptr) animator->SetTrigger(engine::NameHash("card_get"));
  }
  // Exactly 1 stays a full bar, and anything above wraps once, so 1.1 is drawn as 0.1.
  if (gauge_piece_front != nullptr) gauge_piece_front->set_fillAmount(fill > 1.0f ? fill - 1.0f : fill);
}

void UIMatchOver::PieceFillAmountComplete() {
  const int32_t max = std::max(1, view_.card_pack_point_max);
  // Settles on the total from the view whatever the animation reached, so the bar and the count
  // text agree.
  if (gauge_piece_front != nullptr) gauge_piece_front->set_fillAmount(static_cast<float>(view_.card_pack_point) / max);
  EnableBackButton();
}

// ---- the league gauge ----

void UIMatchOver::ProcessLeagueGauge() {
  const RefLeague* row = RefLeague::GetLeagueID(view_.league_id);
  const bool rank_view = row != nullptr && row->view_as_rank;
  // Stands before the return below, because a league viewed as a rank leaves there and would
  // otherwise miss its effect.
  if (rank_view && is_win_) SetActive(effect_rank_win, true);
  if (view_.is_gm || rank_view || view_.match_type != kRanked || is_replay_) return;
  SetActive(effect_wingauge_pivot, true);
  SetActive(gauge_effect, true);
  StartCoroutine(FadeIn(gauge_effect, kGaugeEffectFade));
  const RefLeague* next = RefLeague::GetLeagueID(view_.league_id + 1);
  float before = 1.0f;
  float after = 1.0f;
  float target = 1.0f;
  // Without a next league, or with equal cutlines, the three values stay at 1 and the gauge is
  // drawn full. The test also keeps the span from being zero.
  if (row != nullptr && next != nullptr && next->cutline_point != row->cutline_point) {
    const float span = static_cast<float>(next->cutline_point - row->cutline_point);
    // Cutlines 1000 and 1200 with 1150 points after a gain of 30 give (1150 - 30 - 1000) / 200 =
    // 0.6 before and 0.75 after. After a loss of 30 the bar starts at 0.9 and sweeps back to 0.75.
    before = (league_point_ - league_add_point_ - row->cutline_point) / span;
    after = (league_point_ - row->cutline_point) / span;
    target = after;
  }
  // The bright bar has to stay within the gauge, so its two ends are limited. The target is left
  // as it is: 1220 points give 1.1, and LeagueSweep recognises the promotion by it.
  before = std::clamp(before, 0.0f, 1.0f);
  after = std::clamp(after, 0.0f, 1.0f);
  StartCoroutine(LeagueSweep(before, after, target, next != nullptr));
}

// The bright bar sweeps (eased), then the fill follows to the unclamped target.
engine::Routine UIMatchOver::LeagueSweep(float before, float after, float target, bool has_next) {
  const engine::RectTransform* gauge = gauge_league != nullptr ? gauge_league->GetComponent<engine::RectTransform>() : nullptr;
  const Vector2f size = gauge != nullptr ? gauge->size() : Vector2f{0, 0};
  // Turns a ratio into a width of the whole gauge, since this bar is resized and not filled.
  // Without a gauge the size is zero and the bar stays collapsed.
  const auto bright = [&](float ratio) {
    if (gauge_league_bright != nullptr) gauge_league_bright->SetSize({ratio * size.x, size.y});
  };
  if (gauge_league != nullptr) gauge_league->set_fillAmount(before);
  bright(before);
  for (float t = 0.0f; t < gauge_time_bright; t += Unscaled()) {
    // The easing maps 0.25 to 0.125 and 0.75 to 0.875, so a sweep from 0.6 to 0.75 has covered
    // about 0.019 after a quarter of the time.
    bright(before + (after - before) * EaseInOutQuad(t / gauge_time_bright));
    co_await engine::NextFrame();
  }
  bright(after);
  // Read back from the image, so the second phase continues from the value the image really holds.
  const float from = gauge_league != nullptr ? gauge_league->fillAmount() : before;
  for (float t = 0.0f; t < gauge_time_real; t += Unscaled()) {
    if (gauge_league != nullptr) gauge_league->set_fillAmount(from + (target - from) * (t / gauge_time_real));
    co_await engine::NextFrame();
  }
  SetActive(gauge_effect, false);
  // The next league must exist, because at the top the target is also 1 and would pass for a
  // promotion.
  if (target >= 1.0f && has_next) SetActive(rankup_effect, true);
  SetActive(gauge_effect_deco1, true);
  SetActive(gauge_effect_dece2, true);
  if (gauge_league != nullptr) gauge_league->set_fillAmount(target);
}

// ---- the penalty guard ----

void UIMatchOver::PenaltyGuardShown() {
  // The value -1 means there is no guard to show; 0 is a real count and is displayed.
  if (penalty_guard_value_ == -1) return;
  SetActive(tr_penalty_guard, true);
  if (animator_rank_up != nullptr) animator_rank_up->SetTrigger(engine::NameHash("penalty_guard"));
  SetText(txt_penalty_guard_count, std::to_string(penalty_guard_value_));
  // An empty name and the cyan colours undo the grey that PenaltyGuardUsed may have left.
  if (icon_penalty_guard != nullptr) icon_penalty_guard->set_materialName({});
  if (txt_penalty_guard_count != nullptr) txt_penalty_guard_count->set_color(kGuardCyan);
  if (txt_penalty_guard_x != nullptr) txt_penalty_guard_x->set_color(kGuardCyan);
}

void UIMatchOver::PenaltyGuardUsed() {
  // Does nothing unless the panel is on, so the showing event has to come first when the panel
  // starts hidden. That event writes the count kept in the screen, this one the count in the view,
  // and the player sees the number change.
  if (tr_penalty_guard == nullptr || !tr_penalty_guard->activeSelf()) return;
  SetText(txt_penalty_guard_count, std::to_string(view_.penalty_guard));
  PlayResultSound(Const::UISound_Penalty_Guard_Activate);
  if (view_.penalty_guard > 0) {
    SetActive(tr_effect_counting, true);
    return;
  }
  SetActive(tr_effect_counting_zero, true);
  if (icon_penalty_guard != nullptr) icon_penalty_guard->set_materialName(Grey());
  if (txt_penalty_guard_count != nullptr) txt_penalty_guard_count->set_color(kGuardGrey);
  if (txt_penalty_guard_x != nullptr) txt_penalty_guard_x->set_color(kGuardGrey);
}

// ---- mode panels ----

void UIMatchOver::SetupMatch_Challenge(const MatchView& view) {
  const std::string play_time = PlayTimeText(view.match_all_frame);
  SetText(txt_challenge_playtime, play_time);
  SetActive(tr_new_record_effect, false);
  // Without a score just the play time is known, so the best time and the rank show a dash.
  if (!view.challenge_score) {
    SetText(txt_challenge_current, StringManager::FindUIString("MODE_CHALLENGE_TIME_FINAL"));
    SetText(txt_challenge_besttime, "-");
    SetText(txt_challenge_ranking, "-");
  } else {
    const MatchView::ChallengeScore& s = *view.challenge_score;
    // A higher score counts as better, and an equal one is no record. A previous score of 0 means
    // there was none: the record effect still plays, but the title stays the plain final time.
    if (s.pre_high_score < s.cur_season_highest_score) {
      SetActive(tr_new_record_effect, true);
      SetText(txt_challenge_current,
              StringManager::FindUIString(s.pre_high_score != 0 ? "MODE_CHALLENGE_NEW_RECORD" : "MODE_CHALLENGE_TIME_FINAL"));
      SetText(txt_challenge_besttime, play_time);
    } else {
      SetText(txt_challenge_current, StringManager::FindUIString("MODE_CHALLENGE_TIME_FINAL"));
      SetText(txt_challenge_besttime, PlayTimeText(s.cur_season_highest_score));
    }
    SetText(txt_challenge_ranking, RefLeague::GetChampionsLeaguePointString(20, s.updated_rank));
  }
  SetActive(result_win, true);
  // The deck's own pictures in order, the hero's on the last image.
  for (size_t i = 0; i < icons_challenge_actor.size(); ++i) {
    if (icons_challenge_actor[i] == nullptr) continue;
    const bool last = i + 1 == icons_challenge_actor.size();
    // The last picture is the hero's even when the deck is short. With nine pictures, 0 to 7 take
    // the deck and 8 the hero; those without a deck icon keep the sprite they had.
    if (last) {
      icons_challenge_actor[i]->set_sprite(view.challenge_hero_icon);
    } else if (i < view.challenge_deck_icons.size()) {
      icons_challenge_actor[i]->set_sprite(view.challenge_deck_icons[i]);
    }
  }
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("win"));
  PlayResultSound(Const::UISound_Battle_End_Draw);
  PlayResultSound(Const::UISound_Ingame_System_End);
}

// Sets up the whole 3v3 panel in one go and opens OK at the end without waiting for a gauge. It
// reads the gold, ruby and bonus amounts kept in the screen, so those have to be set beforehand.
void UIMatchOver::SetupMatch_3VS3(const MatchView& view) {
  if (!is_replay_) SetActive(tr_reward_gold_pivot, gold_delta_ > 0 || ruby_delta_ > 0 || mvp_bonus_gold_ > 0);
  SetActive(result_3v3, true);
  // The team panel takes the first phase's place: its outcome line and draw note go.
  SetActive(ObjectOf(match_result), false);
  SetActive(tr_draw_result, false);
  SetActive(ObjectOf(txt_result_3v3), true);
  SetActive(tr_reward_card_pivot, !is_replay_);
  // The player's side: live from the start record, replayed from the log.
  const UIMatchStart* intro = UIMatchStart::instance();
  // The members come from the intro screen, so without it the team rows keep what they had. The
  // rest of the panel is set up all the same.
  if (waiting_room != nullptr && intro != nullptr) {
    if (is_replay_) {
      if (intro->match_log() != nullptr) waiting_room->UpdateUserInfo_Replay(*intro->match_log(), view.player_team_type);
    } else {
      waiting_room->UpdateUsesInfo(intro->start_members(), view.player_team_type);
    }
  }
  if (!is_replay_) {
    PlaceRematchButton(false);
    SetActive(tr_btn_rematch, true);
    SetActive(ObjectOf(txt_btn_rematch), true);
    SetActive(tr_rematch_parent, true);
  }
  // A draw counts as not won here even if the win flag is set, so it gets the grey look and the
  // defeat trigger and sounds; its title alone differs.
  const bool won = is_win_ && !is_draw_;
  for (engine::Graphic* g : target_graphics) {
    // Texts carry their material in a component beside them and images hold the name themselves,
    // which is why the two kinds need different calls.
    if (auto* text = dynamic_cast<engine::Text*>(g)) {
      SetTextMaterial(*text, won ? std::string() : GreyText());
    } else if (auto* image = dynamic_cast<engine::Image*>(g)) {
      image->set_materialName(won ? std::string() : GreyBright());
    }
  }
  SetText(txt_result_3v3, StringManager::FindUIString(won ? "BATTLE_RESULT_VICTORY"
                                                          : is_draw_ ? "BATTLE_RESULT_DRAW" : "BATTLE_RESULT_DEFEAT"));
  const bool full = view_.reward_slots_full && card_pack_point_delta_ == 0;
  SetActive(root_noti_cardpack_full, full);
  SetActive(tr_card_reward, !full);
  if (animator != nullptr) animator->SetTrigger(engine::NameHash(won ? "win_3v3" : "lose_3v3"));
  PlayResultSound(won ? Const::UISound_Battle_End_Win : Const::UISound_Battle_End_Lose);
  PlayResultSound(won ? Const::UISound_Ingame_System_Victory : Const::UISound_Ingame_System_Defeat);
  EnableBackButton();
}

// ---- the 3v3 rematch ----

void UIMatchOver::UpdateRematchRemainTick(int64_t milliseconds) {
  // Asks the hook for a current view instead of using the stored one, as this call may come at a
  // different time from the result's setup.
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  if (view.match_type != kTeam) return;
  rematch_remain_time_tick_ = milliseconds;
  // The remaining time becomes a fixed moment, so 15000 ms means 15 seconds from now, and slow
  // frames cannot stretch the countdown.
  rematch_deadline_ = Now() + static_cast<double>(milliseconds) / 1000.0;
  engine::Image* image = btn_rematch != nullptr ? btn_rematch->gameObject()->GetComponent<engine::Image>() : nullptr;
  // Nothing left means the room is closed: the button goes grey and dead, and clearing the flag
  // stops the countdown in Update.
  if (milliseconds <= 0) {
    if (image != nullptr) image->set_materialName(GreyBright());
    if (btn_rematch != nullptr) btn_rematch->set_interactable(false);
    is_alive_rematch_room_ = false;
    return;
  }
  is_alive_rematch_room_ = true;
  // The text is written right away below, so the first timed refresh is due one second later.
  rematch_check_time_ = GameTime() + 1.0f;
  rematch_format_ = StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME") + ": {0}";
  rematch_text_.reserve(rematch_format_.size() + 64);
  RefreshRematchText();
  if (image != nullptr) image->set_materialName({});
  if (btn_rematch != nullptr) btn_rematch->set_interactable(true);
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("is_idle"));
}

// The text is "<remain string>: {0}" with the whole seconds; its pieces are
// found once per deadline and the text is composed in a kept buffer, so the
// countdown's refreshes allocate nothing.
void UIMatchOver::RefreshRematchText() {
  // Cuts off the fraction, so 14.7 seconds show as 14, and a passed deadline shows 0 and not a
  // negative number.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(rematch_deadline_ - Now()));
  SetActive(ObjectOf(txt_rematch_reamin_time), true);
  if (txt_rematch_reamin_time == nullptr) return;
  const std::string& format = rematch_format_;
  rematch_text_.clear();
  char digits[24];
  // The formatter adds no terminator, so the length is taken from the end pointer. The buffer has
  // room for the longest 64-bit number with its sign.
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", left).out;
  const std::string_view number(digits, static_cast<size_t>(end - digits));
  // "{0}" may appear more than once (the remain string may carry its own).
  for (size_t i = 0; i < format.size();) {
    // Near the end of the text the comparison simply sees fewer than three characters and fails,
    // so the last ones are copied as they are.
    if (format.compare(i, 3, "{0}") == 0) {
      rematch_text_.append(number);
      i += 3;
    } else {
      rematch_text_.push_back(format[i++]);
    }
  }
  txt_rematch_reamin_time->assign_text(rematch_text_);
}

bool UIMatchOver::PickCheckCardPack() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr || pick_check_object == nullptr) return false;
  // The touch going down this frame, or the mouse's press.
  Vector2f at = e->input().mousePosition();
  // The first touch that began this frame wins; without one, the mouse position set above is used.
  for (const engine::Touch& touch : e->input().touches()) {
    if (touch.phase == engine::TouchPhase::Began) {
      at = touch.position;
      break;
    }
  }
  ++raycast_count_;
  engine::UIRaycaster::RaycastAll(*e, at, raycast_result);
  // A hit anywhere in the list counts, not just the first, so something lying over the gauge does
  // not block the tooltip as long as the ray-cast reports both.
  return std::any_of(raycast_result.begin(), raycast_result.end(),
                     [this](const engine::RaycastResult& hit) { return hit.gameObject == pick_check_object; });
}

void UIMatchOver::Update() {
  // The touch check: only a touch going down this frame ray-casts.
  if (tr_tooltip != nullptr && FieldInputModule::IsTouchDown(false)) {
    if (PickCheckCardPack()) {
      // A touch on the gauge toggles the tooltip, and one elsewhere closes it if it is open.
      tr_tooltip->SetActive(!tr_tooltip->activeSelf());
    } else if (tr_tooltip->activeSelf()) {
      tr_tooltip->SetActive(false);
    }
  }
  if (!is_alive_rematch_room_) return;
  if (GameTime() >= rematch_check_time_) {
    // Adds a second to the planned time and not to the current one, so late frames do not make the
    // beat drift.
    rematch_check_time_ += 1.0f;
    RefreshRematchText();
  }
  // Closes the room by the local clock, without waiting for a further message.
  if (Now() >= rematch_deadline_) {
    is_alive_rematch_room_ = false;
    if (btn_rematch != nullptr) {
      btn_rematch->set_interactable(false);
      if (auto* image = btn_rematch->gameObject()->GetComponent<engine::Image>()) image->set_materialName(GreyBright());
    }
  }
}

void UIMatchOver::UpdateMvpMemberID(int32_t team_type, int32_t member_id) {
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  // News about the other team is dropped, since the panel lists the player's side alone.
  if (team_type != view.player_team_type) return;
  if (waiting_room != nullptr) waiting_room->UpdateMvpMemberID(member_id);
}

void UIMatchOver::UpdateMvpType(int32_t team_type, int32_t mvp_type) {
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  if (team_type != view.player_team_type) return;
  if (waiting_room != nullptr) waiting_room->UpdateMvpType(mvp_type);
}

// Shows the waiting state and enters the room with the stored code and end tick, so both must have
// arrived before the press. The button is then disabled, which prevents a second entry.
void UIMatchOver::OnBtnRematch_3v3() {
  SetText(txt_btn_ready, StringManager::FindUIString("TEAM_MOD_PARTY_WAITING_READY"));
  SetActive(ObjectOf(txt_btn_ready), true);
  SetActive(tr_rematch_check, true);
  SetActive(tr_path_effect, true);
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("is_ready"));
  if (hooks().enter_rematch_room) hooks().enter_rematch_room(rematch_code_3v3_, rematch_end_time_tick_);
  if (btn_rematch != nullptr) {
    btn_rematch->set_interactable(false);
    if (auto* image = btn_rematch->gameObject()->GetComponent<engine::Image>()) image->set_materialName(GreyBright());
  }
  mvp_bonus_gold_ = 0;
}

void UIMatchOver::SetMvp(int32_t team, std::optional<int32_t> type, std::optional<int32_t> member_id) {
  // Each value is optional, and an absent one leaves the earlier state untouched.
  if (member_id) UpdateMvpMemberID(team, *member_id);
  if (type) UpdateMvpType(team, *type);
}

void UIMatchOver::SetRematch(const std::optional<std::string>& code, std::optional<int64_t> end_time_tick,
                             std::optional<int64_t> remain_time_tick) {
  if (code) UpdateRematchCode(*code);
  if (end_time_tick) UpdateRematchEndTick(*end_time_tick);
  // The remaining time comes last because it opens the button, whose press hands on the code and
  // end tick stored just above.
  if (remain_time_tick) UpdateRematchRemainTick(*remain_time_tick);
}

// Takes away the path effect alone; the check mark and the waiting text stay.
void UIMatchOver::HideRematchEffect() { SetActive(tr_path_effect, false); }
