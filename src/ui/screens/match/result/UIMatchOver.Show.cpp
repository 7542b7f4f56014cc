// The result's second phase: once the first phase has ended, the second
// end answer becomes the points (counted up, the streak's share last), the
// gold and bonus lines, the card-pack gauge's start and the league gauge,
// the banner with its trigger, and then the buttons, until OK.

#include "engine/NameHash.h"
#include "engine/app/DeviceState.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/match/result/UIMatchOver.h"

namespace {

constexpr int32_t kRanked = 1;
constexpr int32_t kTutorial = 3;
constexpr int32_t kTraining = 4;
constexpr int32_t kChallenge = 8;
constexpr int32_t kSingle = 9;
constexpr int32_t kTeam = 12;
// Not a match type like the constants above: this is the value the first end answer gives for a
// draw, compared with `result` in _StartShow.
constexpr int32_t kDraw = -1;
constexpr engine::Color kWhite{1, 1, 1, 1};

// The triggers _StartShow clears on the main animator before it sets a new one, so that one left
// over from an earlier result cannot start its clip over this one. A trigger added to ShowBanner
// belongs here too, and the array's size goes up with it.
constexpr std::array<const char*, 11> kTriggers = {"win",        "lose",       "single",         "draw",
                                                    "win_rank",   "win_rank_streak", "win_reward", "lose_reward",
                                                    "challenge_reward", "card_get", "rankup"};

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
// Passes a null component on as a null object, which SetActive then skips, so a layout that lacks
// a widget needs no test at the call.
engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

// The count-up on a text's own object (added once, reused).
NumberCount* CounterOf(engine::Text* text) {
  // Null in, null out: callers take the counter inside an if and simply do not count when the
  // layout has no such text.
  if (text == nullptr) return nullptr;
  NumberCount* count = text->gameObject()->GetComponent<NumberCount>();
  return count != nullptr ? count : text->gameObject()->AddComponent<NumberCount>();
}

// The point icon with its sprite, shown.
void PointIcon(engine::Image* icon, const Others_IconsData_Manager::Sprite& sprite) {
  // Without a sprite the icon keeps the picture it already has and is still shown.
  if (icon == nullptr) return;
  if (sprite != nullptr) icon->set_sprite(sprite->name);
  icon->gameObject()->SetActive(true);
}

}  // namespace

// Puts the screen back to its blank state before _StartShow, which for the most part only switches
// things on: whatever is not hidden here can stay visible from the result before. It leaves
// is_win_, is_replay_ and end_match_process_first_ alone. result_rank_ and mvp_bonus_gold_ are not
// cleared either, but _StartShow overwrites both.
void UIMatchOver::ResetSecondPhase() {
  wait_ok_ = false;
  is_draw_ = false;
  league_point_ = league_add_point_ = streak_ = streak_bonus_ = 0;
  gold_delta_ = ruby_delta_ = card_pack_point_ = card_pack_point_delta_ = 0;
  // Null entries are fine in this list, since SetActive skips them. A new object that only some
  // results show should be added here, or it will carry over into the next result.
  for (engine::GameObject* o : {result_win, result_lose, pivot_wining_streak, tr_gold_reward, root_noti_gold_get_all,
                                tr_bonus_root, tr_reward_card_pivot, effect_wingauge_pivot, root_btns,
                                ObjectOf(txt_add_point), ObjectOf(txt_point), ObjectOf(txt_rank_point), ObjectOf(txt_rank_up), ObjectOf(win_icon), ObjectOf(win_icon_rank),
                                tr_reward_plus, tr_icon_gold_reward_add, tr_rematch_parent, ObjectOf(txt_btn_rematch), ObjectOf(icon_big_rewards[0]), tr_get_key_root,
                                tr_empty_key_root,
                                ObjectOf(txt_reward_bonus), ObjectOf(txt_bonus_info), ObjectOf(txt_streak_wins),
                                ObjectOf(txt_next_league_point), tr_reward_gold_pivot, tr_card_reward,
                                root_noti_cardpack_full, tr_effect_card_get_reward, reward_icon, gauge_effect,
                                gauge_effect_deco1, gauge_effect_dece2, rankup_effect, effect_rank_win, tr_penalty_guard,
                                tr_effect_counting, tr_effect_counting_zero, tr_challenge_result, tr_new_record_effect,
                                result_3v3, tr_btn_rematch, tr_rematch_check, tr_path_effect,
                                ObjectOf(txt_rematch_reamin_time), ObjectOf(txt_btn_ready), tr_lose_tooltip_root[0],
                                tr_lose_tooltip_root[1]}) {
    SetActive(o, false);
  }
  for (engine::GameObject* o : {tr_singlemode_viewport, tr_effect_card_get, root_noti_training, rt_interval_top,
                                tr_btn_battle_info, ObjectOf(img_hero_frame_lose)}) {
    SetActive(o, false);
  }
  SetActive(ObjectOf(match_result), true);
  // -1 stands for "no earlier edge reported": SetupEdge then keeps the edge held now.
  // QueueHeroEdges replaces it when the answer has a row for a real hero.
  prev_hero_edge_ = -1;
  add_key_refill_time_ = 0;
  // -1 means no penalty guard took part in this match; _StartShow sets a real value only when the
  // answer reports one.
  penalty_guard_value_ = -1;
  current_info_slot_index_ = 0;
  // The back button shows with the buttons but answers once a clip's step allows.
  if (btn_ok != nullptr) btn_ok->set_interactable(false);
}

// Runs the whole second phase as one coroutine. It waits for the first phase, copies the answer's
// numbers into the members, fills the texts and gauges with their values from before the match,
// and after a delay starts the banner, the clip and the count-up. Then it shows the buttons and
// waits. The helpers read those members rather than take them as arguments, so the numbers must be
// stored before any helper is called.
engine::Routine UIMatchOver::_StartShow() {
  // The battle kept the screen awake; the result lets the device sleep again.
  engine::DeviceState::SetSleepTimeout(engine::DeviceState::kSystemSetting);
  while (!end_match_process_first_) co_await engine::WaitForSeconds(0.1f);

  // From here on both end answers are dereferenced without a null test, so
  // end_match_process_first_ may be set only when both are held.
  SetActive(background_wait_net_msg, false);
  if (animator != nullptr) {
    for (const char* t : kTriggers) animator->ResetTrigger(engine::NameHash(t));
  }
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  // Kept beyond this coroutine because InitGaugeValue finds the player's own row by
  // view_.member_id.
  view_ = view;
  // The server has stored the run: its best time and rank may have moved.
  if (view.match_type == kChallenge && !is_replay_ && hooks().challenge_score_update) hooks().challenge_score_update();
  ShowHeroIcons(view);
  SetupCastleIcon();
  // A challenge run is read under member id 0, the other modes under the player's own id.
  const ResultNumbers::Member numbers =
      ResultNumbers::Read(*match_end_ack_second_, view.match_type == kChallenge ? 0 : view.member_id);
  league_point_ = numbers.point;
  league_add_point_ = numbers.point_delta;
  streak_ = numbers.streak;
  streak_bonus_ = numbers.streak_bonus;
  result_rank_ = numbers.result_rank;
  // The league's own row decides between a rank and points. An unknown league counts as points, so
  // rank_view is true only when a league was found.
  const RefLeague* league = RefLeague::GetLeagueID(view.league_id);
  const bool rank_view = league != nullptr && league->view_as_rank;

  SetText(txt_add_point, ResultNumbers::PointChangeText(league_add_point_, streak_bonus_));
  // A change of zero keeps the colour the text already has; entry 0 is for a gain and entry 1 for
  // a loss.
  if (txt_add_point != nullptr && league_add_point_ != 0) {
    txt_add_point->set_color(color_point[league_add_point_ > 0 ? 0 : 1]);
  }
  if (!numbers.has_reward && !is_replay_) {
    // A result without the reward rows (a sample or unranked match) shows
    // none: a developer's line, nothing for a player to act on.
    engine::Log("reward_info_ui == null");
  }
  SetupCardPack(view, numbers.card_pack_point_delta);
  // One more than the guard count in the view when the answer says a guard was used: a count of 2
  // gives 3. In a replay it stays at -1, as the view's count has nothing to do with the match
  // being watched.
  penalty_guard_value_ = numbers.penalty_guard_cp != 0 && !is_replay_ ? view.penalty_guard + 1 : -1;
  mvp_bonus_gold_ = numbers.mvp_bonus_gold;
  // An empty answer from the hook leaves the refill time at the 0 set by ResetSecondPhase.
  if (hooks().take_key_refill_time) {
    if (const std::optional<int64_t> added = hooks().take_key_refill_time()) add_key_refill_time_ = *added;
  }
  // Only a live ranked match hands edges on; a replay would queue the ceremony for edges that are
  // not newly earned.
  if (view.match_type == kRanked && !is_replay_) QueueHeroEdges(numbers);
  // SetupRewards returns 0 when rubies were paid or there is no bonus line to show, and then both
  // the wait for the end of the frame and the bonus text are skipped.
  if (const int32_t bonus = SetupRewards(view, numbers); bonus >= 1) {
    co_await engine::EndOfFrame{};
    SetText(txt_reward_bonus, "+" + std::to_string(bonus));
    SetActive(ObjectOf(txt_reward_bonus), true);
  }
  if (!is_replay_) SetupRewardSlot(view, numbers);
  const int32_t result =
      TcpMapPacketUtil::MatchEndFirstAck_getResult(*match_end_ack_first_, view.client_id);
  // The gauge needs a real league to measure against, hence the test for an id of at least 1. A GM
  // has no points to sweep and is left out.
  if (!is_replay_ && result == 1 && view.match_type == kRanked && !view.is_gm && view.league_id >= 1) {
    SetupLeagueGauge(view);
  }
  if (!is_replay_ && (view.match_type == kTeam || result != 1)) OnBtnNextTip(false);
  SetupPieceTootip();
  SetupPoints(view, rank_view);
  co_await engine::WaitForSeconds(ui_delay_time);

  // Set only now, so during the delay above is_draw_ still reads false. ShowBanner, StartClip and
  // the points panel below all depend on it and must come after this line.
  is_draw_ = result == kDraw;
  ShowBanner(view, rank_view);
  StartClip(view);
  // CountPoints checks whether this panel is active, both before it waits for the rank text and
  // before it counts the total, so the panel has to be switched before that call.
  SetActive(point_root, !view.tutorial_running && view.match_type == kRanked && !is_draw_ && league_point_ >= 0);
  co_await CountPoints(view, rank_view);

  if (!is_win_ && view.match_type != kTeam) SetActive(tr_replay_desc, true);
  if (!is_replay_ && view.match_type == kTraining && result == 1) {
    SetActive(root_noti_training, true);
    SetActive(rt_interval_top, true);
  }
  co_await engine::WaitForSeconds(0.4f);
  // Only the height changes, and the width stays as laid out. A live 3v3 result gets the taller
  // button base, its replay the ordinary one.
  if (rt_btn_base != nullptr) {
    const float height = view.match_type == kTeam && !is_replay_ ? 95.0f : 66.8f;
    rt_btn_base->SetSizeDelta({rt_btn_base->sizeDelta().x, height});
  }
  SetActive(root_btns, true);
  SetActive(ObjectOf(btn_ok), true);
  // A lost tutorial battle: its retry stands over OK.
  if (OffersTutorialRetry(view)) {
    PlaceRematchButton(true);
    SetActive(tr_btn_rematch, true);
    SetActive(ObjectOf(txt_btn_rematch), true);
  }
  // Everything in this block has lasting effects: quests are marked as seen and battles are
  // counted. Watching a replay must not do any of it again.
  if (!is_replay_) {
    CheckQuestProgress();
    const int32_t t = view.match_type;
    SetActive(tr_btn_battle_info, t != kTutorial && t != kChallenge && t != kSingle && t != kTeam);
    CountRankedMatch(view);
    if (hooks().count_battle) hooks().count_battle();
  }
  // Raised only once the buttons are up. The coroutine then looks at the flag every 0.05 s and
  // ends when it has been cleared, so whoever awaits this routine goes on only after that.
  wait_ok_ = true;
  while (wait_ok_) co_await engine::WaitForSeconds(0.05f);
}

// The ranked counters the lobby reads (never in a replay or the tutorial):
// wins up to 1000, the league group's battles once started, every play up
// to the configured mark; a low league's defeat lights the game modes' bubble.
void UIMatchOver::CountRankedMatch(const MatchView& view) {
  if (view.match_type != kRanked || view.tutorial_running) return;
  // Both counters in this branch move on a win only. The win counter goes from 999 to 1000 and
  // then stays there.
  if (is_win_) {
    const int32_t wins = LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0);
    if (wins < 1000) LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, wins + 1);
    // -1, also the default when nothing is stored, means the count has not been started and is
    // left as it is; from 0 upwards it gains one.
    const int32_t group = LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, -1);
    if (group != -1) LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, group + 1);
  } else if (view.season_max_league <= 2 && hooks().free_hero_bubble) {
    hooks().free_hero_bubble();
  }
  // Unlike the counters above, this one moves whatever the result, and stops once it reaches the
  // configured value.
  const int32_t plays = LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0);
  if (plays < Const::RankedMatch_PlayCount_Compare_Value()) {
    LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, plays + 1);
  }
}

// The gold (or rubies) line with the bonuses split off, and the earned slot.
int32_t UIMatchOver::SetupRewards(const MatchView& view, const ResultNumbers::Member& numbers) {
  // Shows one currency: if there are rubies they take the line and the gold is not drawn.
  // Otherwise the gold is split from its bonuses, and the bonus is returned for the caller to show
  // as a "+" text of its own.
  gold_delta_ = numbers.gold;
  ruby_delta_ = numbers.ruby;
  if (!is_replay_) {
    // A 3v3 that was not won keeps the gold line even with nothing earned. In other cases an empty
    // reward shows the alternative notice instead. A replay touches neither, so both stay hidden
    // from the reset.
    const bool gold_line = gold_delta_ > 0 || ruby_delta_ > 0 || (view.match_type == kTeam && !is_win_);
    SetActive(tr_gold_reward, gold_line);
    SetActive(root_noti_gold_get_all, !gold_line);
  }
  for (engine::GameObject* mask : tr_reward_mask_effect) SetActive(mask, false);
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto payment = [icons](int32_t type, bool bundle) {
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon(type, bundle) : nullptr;
    return sprite != nullptr ? sprite->name : std::string();
  };
  // Sets one large icon, skipping an index the layout does not have. `show` only ever switches an
  // icon on; with false its visibility is left to the code around the call.
  const auto big = [this](size_t i, const std::string& sprite, bool show) {
    if (i >= icon_big_rewards.size() || icon_big_rewards[i] == nullptr) return;
    icon_big_rewards[i]->set_sprite(sprite);
    if (show) icon_big_rewards[i]->gameObject()->SetActive(true);
  };
  if (ruby_delta_ >= 1) {
    SetText(txt_reward_gold, ResultNumbers::N0(ruby_delta_));
    SetText(txt_reward_gold_title, StringManager::FindUIString("BATTLE_NOTI_REWARD"));
    big(0, "icon_shop_ruby_03", true);
    big(1, "icon_shop_ruby_03", true);
    if (icon_reward_small != nullptr) icon_reward_small->set_sprite(payment(30, false));
    SetActive(tr_reward_mask_effect[0], true);
    return 0;
  }
  const ResultNumbers::Gold gold = ResultNumbers::SplitGold(gold_delta_, numbers.vip_bonus, numbers.mvp_bonus_gold);
  // From here gold_delta_ is the gold without the split-off bonuses. The amount text and GoldTitle
  // both read it, so they must come after this line.
  gold_delta_ = gold.gold;
  if (!gold.bonus_info.empty()) {
    SetText(txt_bonus_info, gold.bonus_info);
    SetActive(ObjectOf(txt_bonus_info), true);
  }
  size_t icon_index = 0;
  // The large icons work in pairs: this 3v3 layout with a separate bonus uses 2 and 3, every other
  // gold result 0 and 1. Each branch also lights the mask effect that goes with its pair.
  if (gold.bonus_root && view.match_type == kTeam && gold_delta_ >= 1) {
    icon_index = 2;
    SetActive(tr_bonus_root, true);
    SetActive(tr_icon_gold_reward_add, true);
    SetActive(tr_reward_plus, true);
    SetActive(tr_reward_mask_effect[1], true);
  } else {
    SetActive(ObjectOf(icon_big_rewards[0]), true);
    SetActive(tr_reward_mask_effect[0], true);
  }
  if (txt_reward_gold != nullptr) {
    if (gold_delta_ >= 1) {
      txt_reward_gold->set_color(kWhite);
      txt_reward_gold->set_text(ResultNumbers::N0(gold_delta_));
    } else {
      // With no plain gold left, the bonus total takes the main line, in the colour of the bonus
      // text so that it reads as a bonus.
      if (txt_reward_bonus != nullptr) txt_reward_gold->set_color(txt_reward_bonus->color());
      txt_reward_gold->set_text(ResultNumbers::N0(gold.total_bonus));
    }
  }
  SetText(txt_reward_gold_title, GoldTitle());
  big(icon_index, payment(10, true), false);
  big(icon_index + 1, payment(10, true), false);
  if (icon_reward_small != nullptr) icon_reward_small->set_sprite(payment(10, false));
  return gold.bonus_line ? gold.total_bonus : 0;
}

// The title's text may carry the amount's place.
std::string UIMatchOver::GoldTitle() const {
  // A negative amount is written as 0. Call this only after SetupRewards has stored the split
  // gold.
  return StringManager::FormatUIString("BATTLE_NOTI_REWARD_GOLD", {ResultNumbers::N0(std::max(gold_delta_, 0))});
}

// The gauge starts at the points held before this match's gain.
void UIMatchOver::SetupCardPack(const MatchView& view, int32_t gain) {
  card_pack_point_delta_ = gain;
  // At least 1, because the fill below divides by it. With a maximum of 100 and a start of 30 the
  // bar fills to 0.3 and the text reads 30/100.
  const int32_t max = std::max(1, view.card_pack_point_max);
  card_pack_point_ = ResultNumbers::CardPackStart(view.card_pack_point, gain, max, view.pre_card_pack_point);
  if (gauge_piece_front != nullptr) gauge_piece_front->set_fillAmount(static_cast<float>(card_pack_point_) / max);
  SetText(txt_piece_count, std::to_string(card_pack_point_) + "/" + std::to_string(max));
  SetText(txt_piece_percent, "+" + std::to_string(gain) + "%");
}

// A ranked win's league gauge: where the points stood in the league before.
void UIMatchOver::SetupLeagueGauge(const MatchView& view) {
  const RefLeague* league = RefLeague::GetLeagueID(view.league_id);
  const RefLeague* next = RefLeague::GetLeagueID(view.league_id + 1);
  if (league == nullptr) return;
  // A league with nothing above it, or with the same cutline as the next one, shows a full gauge;
  // the second case would otherwise divide by zero.
  float ratio = 1.0f;
  if (next != nullptr && next->cutline_point != league->cutline_point) {
    // Example: cutlines 1000 and 1200, now 1130 points after a gain of 30. The match began at
    // 1100, so the gauge starts at 100 / 200 = 0.5.
    ratio = static_cast<float>(league_point_ - league_add_point_ - league->cutline_point) /
            static_cast<float>(next->cutline_point - league->cutline_point);
  }
  if (gauge_league != nullptr) gauge_league->set_fillAmount(ratio);
  SetActive(effect_wingauge_pivot, true);
  if (next != nullptr) {
    SetText(txt_next_league_point, std::to_string(next->cutline_point));
    SetActive(ObjectOf(txt_next_league_point), true);
  }
}

// Picks one of three displays, in this order: the GM title, the rank, the points. The last two
// start from the standing before the match, which CountPoints then moves to the new one.
void UIMatchOver::SetupPoints(const MatchView& view, bool rank_view) {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (view.is_gm) {
    SetText(txt_point, "Master");
    if (txt_point != nullptr) txt_point->set_color(Const::LeaugePointFontColors[2]);
    SetActive(ObjectOf(txt_point), true);
    PointIcon(win_icon, icons != nullptr ? icons->GetPointIcon_M() : nullptr);
    return;
  }
  if (rank_view) {
    SetText(txt_rank_point, RefLeague::GetChampionsLeaguePointString(champions_point_font_size,
                                                                     is_replay_ ? 0 : view.prev_rank));
    SetActive(ObjectOf(txt_rank_point), true);
    SetActive(ObjectOf(win_icon_rank), true);
    return;
  }
  // A negative point is the offline server's "no points": nothing to show.
  if (league_point_ < 0) return;
  // 1130 points after a gain of 30 start as 1100, the same figure CountPoints begins from, so the
  // number does not jump when the count starts.
  SetText(txt_point, std::to_string(league_point_ - league_add_point_));
  if (txt_point != nullptr) txt_point->set_color(Const::LeaugePointFontColors[0]);
  SetActive(ObjectOf(txt_point), true);
  PointIcon(win_icon, icons != nullptr ? icons->GetPointIcon() : nullptr);
}

void UIMatchOver::ShowBanner(const MatchView& view, bool rank_view) {
  const auto trigger = [this](const char* name) {
    if (animator != nullptr) animator->SetTrigger(engine::NameHash(name));
  };
  // A draw is tested before the match type and before is_win_, because is_win_ alone cannot tell a
  // draw from a defeat. It therefore also catches drawn practice and challenge matches.
  if (is_draw_) {
    if (view.match_type == kTeam) {
      SetupMatch_3VS3(view);
      PlayResultSound(Const::UISound_Battle_End_Lose);
      PlayResultSound(Const::UISound_Ingame_System_Draw);
      return;
    }
    SetActive(result_lose, true);
    trigger("draw");
    PlayResultSound(Const::UISound_Battle_End_Lose);
    PlayResultSound(Const::UISound_Ingame_System_Draw);
    return;
  }
  if (view.match_type == kSingle) {
    // This call sets its own trigger, plays its own sounds and enables the back button, so nothing
    // may follow it here.
    SetupMatch_SingleMode(view);
    return;
  }
  if (view.match_type == kTeam) {
    SetupMatch_3VS3(view);
    return;
  }
  if (view.match_type == kChallenge) {
    SetupMatch_Challenge(view);
    return;
  }
  if (is_win_) {
    SetActive(result_win, true);
    PlayResultSound(Const::UISound_Battle_End_Win);
    PlayResultSound(Const::UISound_Ingame_System_Victory);
    if (view.match_type != kRanked) {
      trigger("win");
      return;
    }
    if (!rank_view) SetActive(ObjectOf(txt_add_point), true);
    if (streak_ >= 1) {
      SetText(txt_streak_wins, StringManager::FormatUIString("BATTLE_RESULT_WIN_STREAK_TITLE", {std::to_string(streak_)}));
      SetActive(ObjectOf(txt_streak_wins), true);
    }
    // The streak clip needs three wins in a row, while the streak text above already shows from
    // the first. A streak of 2 has the text with the ordinary ranked clip.
    trigger(streak_ >= 3 ? "win_rank_streak" : "win_rank");
    if (rank_view) {
      // A replay has no previous rank of its own: the profile's rank shows.
      SetText(txt_rank_point, RefLeague::GetChampionsLeaguePointString(champions_point_font_size,
                                                                       is_replay_ ? view.profile_rank : view.prev_rank));
    }
    // The streak panel depends on bonus points actually paid, not on the length of the streak.
    if (!rank_view) SetActive(pivot_wining_streak, streak_bonus_ > 0);
    return;
  }
  SetActive(result_lose, true);
  // In a rank league the change text stays hidden here; CountPoints shows it later, and only if
  // places were gained.
  if (!rank_view) SetActive(ObjectOf(txt_add_point), true);
  trigger("lose");
  PlayResultSound(Const::UISound_Battle_End_Lose);
  PlayResultSound(Const::UISound_Ingame_System_Defeat);
}

// What each result's clip raises, in order, in place of the layout's clips:
// the card-pack gauge with the league sweep, the reward panel, and after a
// defeat or draw the comparison rows one by one; then the penalty guard.
void UIMatchOver::StartClip(const MatchView& view) {
  // Each clip is started as its own coroutine and not awaited, so it runs alongside CountPoints.
  // 3v3, challenge and practice are sorted out first, so for them a draw makes no difference here.
  if (view.match_type == kTeam) {
    StartCoroutine(PieceGaugeLater());
    return;
  }
  if (view.match_type == kChallenge) {
    StartCoroutine(PlayResultClip({4, 5}, false));
    return;
  }
  if (view.match_type == kSingle) {
    StartCoroutine(PlayResultClip({8, is_win_ ? 5 : 6, 20}, false));
    return;
  }
  if (is_win_ && !is_draw_) {
    StartCoroutine(PlayResultClip({10, 11, 4, 5, 9, 20, 30, 31}, true));
    return;
  }
  SetActive(tr_lose_tooltip_root[1], true);
  // Each comparison row adds a 20, and the first four also add their own number from 21 to 24.
  // With two rows the list is 3, 4, 6, 20, 21, 20, 22, 20, 30, 31. Rows from the fifth on add only
  // the 20.
  std::vector<int32_t> events = {3, 4, 6};
  for (size_t i = 0; i < arr_tooltip_info.size(); ++i) {
    events.push_back(20);
    if (i < 4) events.push_back(21 + static_cast<int32_t>(i));
  }
  events.insert(events.end(), {20, 30, 31});
  StartCoroutine(PlayResultClip(std::move(events), false));
}

// The 3v3 panel fills the card-pack gauge 3 s after it shows.
engine::Routine UIMatchOver::PieceGaugeLater() {
  co_await engine::WaitForSeconds(3.0f);
  ProcessPieceGauge();
}

// The change counts up by the streak's share, then the points to the total.
engine::Routine UIMatchOver::CountPoints(const MatchView& view, bool rank_view) {
  // _StartShow awaits this before it shows the buttons, so every wait in here delays them. The
  // number counters are only started, not awaited, and may still be running when it returns.
  if (view.is_gm) {
    SetActive(ObjectOf(txt_add_point), false);
    co_return;
  }
  if (rank_view && view.match_type == kRanked) {
    if (is_replay_) {
      // A replay whose answer carries no rank shows the profile's rank at once, without a count.
      if (result_rank_ <= 0) {
        SetText(txt_rank_point, RefLeague::GetChampionsLeaguePointString(champions_point_font_size, view.profile_rank));
        co_return;
      }
      co_await engine::WaitForSeconds(count_wait_time);
      if (result_rank_ == view.profile_rank) co_return;
      if (NumberCount* count = CounterOf(txt_rank_point)) {
        count->StartRankCount(view.profile_rank, result_rank_, champions_point_font_size, "{0}", "N0", nullptr);
      }
      co_return;
    }
    // A smaller rank is better: from 12 to 9 is a gain of 3 and is announced. From 9 to 12 gives
    // -3, so no gain is shown, but the rank text still counts to its new value below.
    const int32_t gain = view.prev_rank - view.league_rank;
    if (gain >= 1) {
      SetActive(ObjectOf(txt_rank_up), true);
      SetText(txt_add_point, std::to_string(gain));
      SetActive(ObjectOf(txt_add_point), true);
    }
    // Only while the points panel shows: a hidden panel (a draw, the
    // tutorial) would otherwise hold the buttons back for good.
    while (txt_rank_point != nullptr && point_root != nullptr && point_root->activeSelf() &&
           !txt_rank_point->gameObject()->activeInHierarchy()) {
      co_await engine::WaitForSeconds(0.5f);
    }
    if (view.prev_rank != view.league_rank) {
      if (animator_rank_up != nullptr) animator_rank_up->SetTrigger(engine::NameHash("rankup"));
      co_await engine::WaitForSeconds(count_wait_time);
      if (hooks().ranking_rank_changed) hooks().ranking_rank_changed(view.league_rank);
      if (NumberCount* count = CounterOf(txt_rank_point)) {
        count->StartRankCount(view.prev_rank, view.league_rank, champions_point_font_size, "{0}", "N0", nullptr);
      }
    } else {
      SetText(txt_rank_point, RefLeague::GetChampionsLeaguePointString(champions_point_font_size, view.league_rank));
    }
    co_return;
  }
  co_await engine::WaitForSeconds(count_wait_time);
  // With a change of 30 that includes a streak share of 8, the text counts from 22 to 30. The
  // second wait lets this be seen before the total moves.
  if (streak_bonus_ >= 1) {
    if (NumberCount* count = CounterOf(txt_add_point)) {
      count->StartCount(league_add_point_ - streak_bonus_, int64_t{league_add_point_}, "+ {0}", "N0", nullptr);
    }
    co_await engine::WaitForSeconds(count_wait_time);
  }
  // The panel is active only for ranked results that show points, so the other modes come through
  // here without a total to count.
  if (point_root != nullptr && point_root->activeSelf() && league_point_ > 0) {
    if (NumberCount* count = CounterOf(txt_point)) {
      count->StartCount(league_point_ - league_add_point_, int64_t{league_point_}, "{0}", "####", nullptr);
    }
  }
}
