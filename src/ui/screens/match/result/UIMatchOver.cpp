/*
 * Plays the opening of a match result and handles the buttons that leave it. ApplyEndResult resets
 * what the previous result left, stores the answer and starts a coroutine that reads it, moves the
 * camera and fades the background in. The second answer may arrive before or after that coroutine
 * ends, so two flags decide whether the waiting notice is needed. The battle and the lobby are
 * reached through the shared hooks, and an unset hook skips its step or yields a default. A
 * tutorial retry goes out through the search screen and comes back through MatchStarterCallback.
 */
#include "ui/screens/match/result/UIMatchOver.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

// Compared with MatchView::match_type; the map and the two heroes below are passed on only by the
// tutorial's retry.
constexpr int32_t kTutorial = 3;
constexpr int32_t kTutorialMap = 10;
constexpr int32_t kTutorialHero = 1001;
constexpr int32_t kTutorialBotHero = 1000;
constexpr int32_t kChallenge = 8;
constexpr int32_t kPractice = 9;
constexpr int32_t kPracticeTipGroup = 310;
// The values the first answer's result is compared with, as seen by the local client.
constexpr int32_t kWin = 1;
constexpr int32_t kDefeat = 0;
constexpr int32_t kDraw = -1;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

// Reads the colour back first, so only the alpha changes and the image keeps its tint.
void SetAlpha(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

}  // namespace

// One set for the whole program, built on first use and returned by reference, so a hook assigned
// here stays set for every later result.
UIMatchOver::Hooks& UIMatchOver::hooks() {
  static Hooks h;
  return h;
}

void UIMatchOver::InitSingleton() {
  UISingleton<UIMatchOver>::InitSingleton();
  MatchResultScreens::Install(this);
  gameObject()->SetActive(false);
  // Looked up only when no animator has been assigned, so one set beforehand wins.
  if (animator_rank_up == nullptr && point_root != nullptr) animator_rank_up = point_root->GetComponent<engine::Animator>();
  if (animator_lose_tooltip == nullptr && tr_lose_tooltip_root[1] != nullptr) {
    animator_lose_tooltip = tr_lose_tooltip_root[1]->GetComponent<engine::Animator>();
  }
  for (engine::GameObject* icon : tr_reward_empty_icon) {
    if (icon != nullptr) icon->SetActive(true);
  }
}

UIMatchOver::~UIMatchOver() {
  // Clears the registration only while it still points here; a screen installed later keeps its
  // own.
  if (&MatchResultScreens::current() == this) MatchResultScreens::Install(nullptr);
}

void UIMatchOver::ApplyEndResult(const TcpMapPacket& first_ack, bool is_replay) {
  // A result whose second answer never came leaves its notice and backdrop
  // up; the next result starts without them.
  SetActive(background_wait_net_msg, false);
  SetActive(background_image != nullptr ? background_image->gameObject() : nullptr, false);
  // Must be stored before the coroutine starts, because _ApplyEndResult dereferences this optional
  // without a check.
  match_end_ack_first_ = first_ack;
  is_replay_ = is_replay;
  // Both flags go down together: one left over from the last result would make the waiting notice
  // show or hide at the wrong time.
  end_match_process_first_ = false;
  recive_second_ack_ = false;
  SetActive(btn_ok != nullptr ? btn_ok->gameObject() : nullptr, false);
  SetActive(tr_draw_result, false);
  SetActive(tr_replay_desc, false);
  SetActive(point_root, true);
  SetText(match_result, {});
  SetActive(tr_win, false);
  ResetSecondPhase();
  // The flag is this result's (stored above), so a replay's bar goes under
  // the battle input screen from its first result on.
  if (hooks().place_status_bar) hooks().place_status_bar(is_replay_);
  if (tr_tooltip != nullptr) tr_tooltip->SetActive(false);
  // Every result but the practice's compares both sides after a defeat.
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  if (view.match_type == kPractice) {
    SetupLoseTooltip_SingleMode(kPracticeTipGroup);
  } else {
    SetupLoseTooltip(view);
  }
  Show();
  // Ends routines still running from an earlier result. It has to come before StartCoroutine, or
  // it would stop the new one too.
  StopAllCoroutines();
  StartCoroutine(_ApplyEndResult(is_replay));
}

engine::Routine UIMatchOver::_ApplyEndResult(bool is_replay) {
  const Hooks& h = hooks();
  // A copy, so the team types used for the zoom after the wait are those read here, even if the
  // match is cleared meanwhile.
  const MatchView view = h.match_view ? h.match_view() : MatchView{};
  const TcpMapPacket& ack = *match_end_ack_first_;
  // The answer is read in full before the first wait; later steps use only these two local values.
  // A missing reason counts as 0.
  const int32_t result = TcpMapPacketUtil::MatchEndFirstAck_getResult(ack, view.client_id);
  const int32_t reason = TcpMapPacketUtil::ReadInt(ack, "end_reason", "match end first ack").value_or(0);

  // A challenge always ends as its own kind of win.
  is_win_ = result == kWin || view.match_type == kChallenge;
  SetText(txt_match_result_win,
          StringManager::FindUIString(view.match_type == kChallenge ? "MODE_CHALLENGE_END" : "BATTLE_RESULT_VICTORY"));
  SetActive(tr_win, is_win_);
  if (!is_win_) SetActive(tr_replay_desc, true);
  SetupEdge();
  if (view.tutorial_running && h.tutorial_result) h.tutorial_result(is_win_);
  if (!view.tutorial_running && view.match_type != kPractice && view.match_type != kChallenge &&
      reason == GameConst::MatchEndReason::Surrender && h.surrender_speech) {
    h.surrender_speech(is_win_);
  }
  PlayResultSound(Const::UISound_Battle_MatchOver);
  if (reason == GameConst::MatchEndReason::Timeout) PlayResultSound(Const::UISound_Ingame_System_End);
  engine::Log("<<< Match Result First >> : {0}", reason);
  co_await engine::WaitForSeconds(0.1f);

  // A replay keeps its battle screens open.
  if (!is_replay && h.close_battle_screens) h.close_battle_screens();
  if (result == kDraw) {
    SetText(match_result, StringManager::FindUIString("BATTLE_RESULT_DRAW") + "!");
    SetActive(tr_draw_result, true);
    // A mismatch or server error shows the draw text, a timeout the time-out text; each case hides
    // the other label.
    if (reason == GameConst::MatchEndReason::ResultMisatch || reason == GameConst::MatchEndReason::ServerError) {
      SetActive(txt_time_out != nullptr ? txt_time_out->gameObject() : nullptr, false);
      SetActive(txt_draw_result != nullptr ? txt_draw_result->gameObject() : nullptr, true);
    } else if (reason == GameConst::MatchEndReason::Timeout) {
      SetActive(txt_time_out != nullptr ? txt_time_out->gameObject() : nullptr, true);
      SetActive(txt_draw_result != nullptr ? txt_draw_result->gameObject() : nullptr, false);
    }
    // ApplyEndResult switched the points panel on for every result; a draw takes it away again.
    SetActive(point_root, false);
  } else if (result == kDefeat) {
    // The camera goes to the loser's town hall: the player's own here, the opponent's after a win.
    if (h.zoom_to_town_hall) h.zoom_to_town_hall(view.team_type);
    SetText(match_result, StringManager::FindUIString("BATTLE_RESULT_DEFEAT") + "!");
  } else if (result == kWin) {
    if (h.zoom_to_town_hall) h.zoom_to_town_hall(view.opponent_team_type);
  }

  // Made transparent before its object is activated, so the grey doesn't flash at full strength
  // ahead of the fade.
  SetAlpha(background_image, 0.0f);
  // Leaves time to see the zoom; a draw has none and goes straight on.
  if (result != kDraw) co_await engine::WaitForSeconds(ui_bg_gray);
  co_await engine::EndOfFrame();
  SetActive(background_image != nullptr ? background_image->gameObject() : nullptr, true);
  co_await FadeBackground();
  // Raised before the notice is decided. If the second answer came during the fade, StartShow left
  // the notice alone and this line keeps it hidden; if not, it shows until StartShow hides it.
  end_match_process_first_ = true;
  SetActive(background_wait_net_msg, !recive_second_ack_);
  ShowOkWhenDone();
}

// The grey background over the frozen battle, on the real-time clock.
engine::Routine UIMatchOver::FadeBackground() {
  float elapsed = 0.0f;
  // With a fade time of 0.5, 0.1 seconds elapsed gives alpha 0.2. A time of zero skips the loop,
  // so nothing is divided by zero, and the line after it sets full alpha.
  while (elapsed < ui_bg_gray_fade_time) {
    SetAlpha(background_image, elapsed / ui_bg_gray_fade_time);
    co_await engine::NextFrame();
    engine::Engine* e = engine::Engine::Current();
    // Unscaled time keeps the fade moving while game time is slowed or stopped. Without an engine
    // the whole fade time is added, which ends the loop.
    elapsed += e != nullptr ? e->time().unscaledDeltaTime() : ui_bg_gray_fade_time;
  }
  SetAlpha(background_image, 1.0f);
}

void UIMatchOver::CheckUpdateUserShop() {
  if (hooks().check_update_user_shop) hooks().check_update_user_shop();
}

int32_t UIMatchOver::challenge_season_highest_score() const {
  return hooks().challenge_season_highest_score ? hooks().challenge_season_highest_score() : 0;
}

void UIMatchOver::StartShow(const TcpMapPacket& second_ack) {
  recive_second_ack_ = true;
  match_end_ack_second_ = second_ack;
  // Before the first phase has ended the notice isn't up yet; that phase checks recive_second_ack_
  // itself.
  if (end_match_process_first_) SetActive(background_wait_net_msg, false);
  StartCoroutine(_StartShow());
}

// The first phase's end no longer shows OK: the second phase's buttons do.
void UIMatchOver::ShowOkWhenDone() {}

// OK lets the match go (its server, its state, its music and camera, a 3v3
// room), moves the tutorial on, and heads back to the castle.
void UIMatchOver::OnBtnOk() {
  const Hooks& h = hooks();
  PlayResultSound(Const::UISound_Default_Touch01);
  wait_ok_ = false;
  if (h.disconnect) h.disconnect();
  if (h.clear_match) h.clear_match();
  if (h.lobby_music) h.lobby_music();
  const MatchView view = h.match_view ? h.match_view() : MatchView{};
  if (!view.tutorial_running && h.reset_zoom) h.reset_zoom();
  if (h.leave_team_service) h.leave_team_service();
  if (h.reset_emotion_board) h.reset_emotion_board();
  SetActive(btn_ok != nullptr ? btn_ok->gameObject() : nullptr, false);
  // Also shuts out the back key, since OnBtnBackButton does nothing while this root is inactive.
  SetActive(root_btns, false);
  // Main step 4 after a win, sub step 4 otherwise, a draw included. Watching a replay never moves
  // the tutorial.
  if (!is_replay_ && view.tutorial_running && h.tutorial_set_step) {
    if (is_win_) {
      h.tutorial_set_step(4, 0);
    } else {
      h.tutorial_set_step(0, 4);
    }
  }
  if (h.confirm) h.confirm();
  // Forgets the rematch so the next result doesn't inherit its room; -1 stands for no time set.
  rematch_code_3v3_.clear();
  rematch_remain_time_tick_ = -1;
  rematch_end_time_tick_ = -1;
  mvp_bonus_gold_ = 0;
  is_alive_rematch_room_ = false;
}

void UIMatchOver::OnBtnBackButton() {
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  if (view.tutorial_running || root_btns == nullptr || !root_btns->activeSelf()) return;
  OnBtnOk();
}

void UIMatchOver::OnBtnRematch() {
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  // An unset opponent_is_ai hook counts as a human opponent, so no retry starts.
  if (!view.tutorial_running || !hooks().opponent_is_ai || !hooks().opponent_is_ai()) return;
  const int32_t battle = hooks().prepare_tutorial_battle ? hooks().prepare_tutorial_battle() : 0;
  if (hooks().disconnect) hooks().disconnect();
  if (hooks().clear_match) hooks().clear_match();
  // The search screen learns the battle's index before the start is requested. This screen is
  // passed as the listener, so the outcome arrives in MatchStarterCallback.
  if (UISearchOpponent* search = UISearchOpponent::instance()) search->set_tutorial_step(battle);
  SearchHooks::StartMatch({kTutorial, kTutorialMap, kTutorialHero, kTutorialBotHero, 0, 0, nullptr}, this);
}

void UIMatchOver::OnBtnRematchButton() {
  if (view_.match_type == kTutorial) {
    OnBtnRematch();
  } else {
    OnBtnRematch_3v3();
  }
}

void UIMatchOver::PlaceRematchButton(bool retry) {
  if (tr_btn_rematch == nullptr) return;
  engine::Transform& button = tr_btn_rematch->transform();
  // The layout's own place is remembered once, before the first move. Reading it later could take
  // the retry's place for home, and the button would never return.
  if (!rematch_home_) rematch_home_ = button.localPosition();
  button.SetLocalPosition(retry && tr_retry_place != nullptr ? tr_retry_place->transform().localPosition() : *rematch_home_);
}

bool UIMatchOver::OffersTutorialRetry(const MatchView& view) const {
  // Not winning includes a draw.
  return !is_replay_ && !is_win_ && view.match_type == kTutorial && view.tutorial_running && hooks().opponent_is_ai &&
         hooks().opponent_is_ai();
}

void UIMatchOver::MatchStarterCallback(int32_t result) {
  if (result == 1) {
    const std::optional<TcpMapPacket> start = SearchHooks::StartRecord();
    if (!start.has_value()) return;
    UISearchOpponent* search = UISearchOpponent::instance();
    // While this screen is visible the start waits for the frame's end and passes true to
    // RematchAnimation; otherwise the search screen gets it at once, with false.
    if (gameObject()->activeInHierarchy()) {
      HandOverRematch(*start);
    } else if (search != nullptr) {
      search->RematchAnimation(*start, false);
    }
    return;
  }
  // The player's own cancel, or one caused by the app pausing, brings no error popup.
  if (result == NetConst::ErrorCode::MATCH_USER_CANCEL || result == NetConst::ErrorCode::MATCH_USER_CANCEL_BY_APP_PAUSE) {
    return;
  }
  const int32_t step = SearchHooks::StartStep();
  engine::LogError("match start fail : step:{0} result:{1}", step, result);
  std::string text;
  if (result == NetConst::ErrorCode::MATCH_NOT_STARTED) {
    text = StringManager::FindUIString("ERROR_MATCH_NOT_STARTED");
  } else if (result == NetConst::ErrorCode::MATCH_ENTER_TIMEOUT) {
    text = StringManager::FormatUIString("ERROR_MATCH_CANCELLED_ENTER_TIMEOUT", {std::to_string(result)});
  } else {
    // Any other failure names both the step reached and the code; the enter timeout above names
    // only the code.
    text = StringManager::FormatUIString("ERROR_MATCH_DESC", {std::to_string(step), std::to_string(result)});
  }
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("ERROR_MATCH_TITLE"), text, nullptr,
                       nullptr);
  }
}

void UIMatchOver::OnBtnReplay() {
  // Runs even when no log is found, so the server is let go in either case.
  if (hooks().disconnect) hooks().disconnect();
  std::shared_ptr<UserMatchLog4> log = hooks().last_match_log ? hooks().last_match_log() : nullptr;
  if (log == nullptr) {
    engine::LogWarning("replay pressed without the match's log");
    return;
  }
  if (UIMatchOver_Replay* replay = UIMatchOver_Replay::instance()) replay->StartReplay(std::move(log));
}

void UIMatchOver::HandOverRematch(TcpMapPacket start) {
  if (!gameObject()->activeInHierarchy()) return;
  // The packet is moved into the coroutine, which outlives this call and so can't rely on the
  // caller's copy.
  StartCoroutine(_HandOverRematch(std::move(start)));
}

engine::Routine UIMatchOver::_HandOverRematch(TcpMapPacket start) {
  co_await engine::EndOfFrame();
  // The search screen is looked up after the wait, so one that went away in the meantime isn't
  // used; the start is then dropped.
  if (UISearchOpponent* search = UISearchOpponent::instance()) search->RematchAnimation(std::move(start), true);
}
