#pragma once
// The result screen's frame and its first phase: when the match server's
// first end answer comes (or a replay ends), the battle's presentation
// freezes, the camera zooms onto the fallen town hall, victory, defeat or
// draw shows over a greying background, and the screen waits for the
// second answer. The second phase (UIMatchOver.Show.cpp) presents the
// second answer: the points with their count-up and streak bonus, gold and
// bonus lines, the card-pack gauge's start, the banner, then the buttons;
// OK leads back to the lobby.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UIRaycaster.h"
#include "foundation/maths/FloatVector.h"
#include "match/online/MatchStarterListener.h"
#include "match/services/MatchResultScreens.h"
#include "net/tcp/TcpMapPacket.h"
#include "userdata/match/BattleCardItem.h"
#include "ui/framework/UISingleton.h"
#include "userdata/honor/HonorSystem.h"
#include "ui/screens/match/result/ResultNumbers.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class RectTransform;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct UserMatchLog4;
class SyncData;
class UICardHeroEdge;
class UIMatchReward_Item;
class UIMatchOver_Tooltip_Item;
class UIMatchOver_WaitingRoom;

class UIMatchOver : public UISingleton<UIMatchOver>, public MatchResultScreens, public MatchStarterListener {
 public:
  // The match as the result reads it: the local player's client id and
  // teams, the match type and whether the tutorial still runs.
  struct MatchView {
    int32_t client_id = 0;
    int32_t team_type = 0;
    int32_t opponent_team_type = 1;
    int32_t match_type = 1;
    bool tutorial_running = false;
    // For the second phase: the player's member index in the answers, league
    // and operator status, card-pack points now and before the last coin
    // update, the pack's size, and the league ranks before and after.
    int32_t member_id = 0;
    int32_t league_id = 0;
    bool is_gm = false;
    int32_t card_pack_point = 0;
    int32_t pre_card_pack_point = 0;
    int32_t card_pack_point_max = 100;
    int32_t prev_rank = 0;
    int32_t league_rank = 0;
    // For the reward panels: the penalty guards now, every reward slot full,
    // and the challenge's play time in simulation frames with its records.
    int32_t penalty_guard = 0;
    bool reward_slots_full = false;
    int32_t match_all_frame = 0;
    struct ChallengeScore {
      int32_t pre_high_score = 0;
      int32_t cur_season_highest_score = 0;
      int32_t updated_rank = 0;
    };
    std::optional<ChallengeScore> challenge_score;
    // The player's best league of the season (a defeat at 2 or below
    // lights the game modes' bubble).
    int32_t season_max_league = 0;
    // The player's team in a 3v3 match, as the intro found it.
    int32_t player_team_type = -1;
    // The comparison rows' values (player, opponent): mana, seer spells,
    // returns, tier-2 and tier-3 seconds; and the tier rows' raw frames.
    std::vector<std::pair<int32_t, int32_t>> comparison;
    std::vector<std::pair<int32_t, int32_t>> comparison_frames;
    // The player's hero card (its icon on the result) and the edge the
    // player holds for that hero; the town hall's tier-2 skin and whether it
    // takes the team colour; the basic castle skin's, for a missing picture.
    std::optional<BattleCardItem> hero;
    int32_t hero_edge_id = 0;
    std::string castle_skin;
    bool castle_team_color = false;
    std::string basic_castle_skin;
    // The practice panel: the match deck's card icons in order (an empty
    // entry ends them) and the stage chosen on the practice screen.
    std::vector<std::string> deck_icons;
    int32_t practice_stage = 0;
    int32_t practice_level = 0;
    // The challenge deck's own card pictures (no skin in their place) and
    // its hero's picture.
    std::vector<std::string> challenge_deck_icons;
    std::string challenge_hero_icon;
    // The rank in the player's match profile (a replay's rank count).
    int32_t profile_rank = 0;
  };
  // What the first phase asks of the battle's screens; each may be empty.
  struct Hooks {
    std::function<MatchView()> match_view;
    // The destruction zoom onto a team's main town hall.
    std::function<void(int32_t team_type)> zoom_to_town_hall;
    // The winner's result speech after a surrender (true: the player's).
    std::function<void(bool player_won)> surrender_speech;
    // The game modes' menu button shows its bubble.
    std::function<void()> free_hero_bubble;
    // The tutorial's result steps while it runs (true: the stage was won).
    std::function<void(bool won)> tutorial_result;
    // The battle's screens close: hand, status bar, unlock board, effects.
    std::function<void()> close_battle_screens;
    // OK: the way back to the lobby.
    std::function<void()> confirm;
    // The hero edges a ranked match earned, for their ceremony (the reward
    // stage hands them over).
    std::function<void(const std::vector<UserHonorHeroEdge>& rows)> queue_hero_edges;
    // The shop re-reads its level and discounts after the match's answer.
    std::function<void()> check_update_user_shop;
    // The tutorial's retry: whether the opponent is the computer, the
    // tutorial's battle prepared (its index), and the match cleared.
    std::function<bool()> opponent_is_ai;
    std::function<int32_t()> prepare_tutorial_battle;
    std::function<void()> clear_match;
    // The status bar under the battle input screen (a replay) or under the
    // result (its team emotions reset in a live 3v3 match).
    std::function<void(bool under_battle)> place_status_bar;
    // The replay button: the match server let go, and the match's own log.
    std::function<void()> disconnect;
    std::function<std::shared_ptr<UserMatchLog4>()> last_match_log;
    // The 3v3 room service's entry to the rematch room (code, end tick).
    std::function<void(const std::string&, int64_t)> enter_rematch_room;
    // ---- OK's way back: the lobby's music, the battle camera back to its
    // plain zoom, the 3v3 room service let go, the emotion board and the
    // lobby's end of battle, and the tutorial's next step (main, sub).
    std::function<void()> lobby_music;
    std::function<void()> reset_zoom;
    std::function<void()> leave_team_service;
    std::function<void()> reset_emotion_board;
    std::function<void(int32_t main_step, int32_t sub_step)> tutorial_set_step;
    // A UI sound by id (the sound control's).
    std::function<void(int32_t sound_id)> play_sound;
    // The key refill time this match added (charged since last remembered,
    // which it then remembers); none without a key record.
    std::function<std::optional<int64_t>()> take_key_refill_time;
    // A defeat's reward slot: the member's sync data applied to the player.
    std::function<void(const SyncData& sync)> apply_sync_data;
    // The team-coloured castle picture's material (the castle skin screen's).
    std::function<void(engine::Image& icon)> castle_team_material;
    // The battle statistics screen (not built: unset, the button does nothing).
    std::function<void()> open_battle_info;
    // Banners of newly completed achievements, after `banners` earlier
    // ones; how many completed. Then the daily castle quests' banners from
    // `delay` seconds. Unset: none.
    std::function<int32_t(int32_t banners)> check_achievements;
    std::function<void(float delay)> daily_quest_banners;
    // The ranking screen forgets a remembered rank other than this one, so
    // it reloads (not built: unset).
    std::function<void(int32_t rank)> ranking_rank_changed;
    // The offerwall counts the finished battle and checks the bronze league.
    std::function<void()> count_battle;
    // The challenge screen's best time of the season hero (0 when none),
    // read when a challenge match's second end answer arrives; and its score
    // and rank asked again once a challenge run has ended.
    std::function<int32_t()> challenge_season_highest_score;
    std::function<void()> challenge_score_update;
  };
  static Hooks& hooks();

  // The victory panel (shown for a win) and its title.
  engine::GameObject* tr_win = nullptr;
  engine::Text* txt_match_result_win = nullptr;
  engine::Text* match_result = nullptr;
  engine::Text* txt_time_out = nullptr;
  engine::Text* txt_draw_result = nullptr;
  engine::GameObject* tr_draw_result = nullptr;
  engine::GameObject* point_root = nullptr;
  engine::GameObject* tr_replay_desc = nullptr;
  engine::Image* background_image = nullptr;
  engine::GameObject* background_wait_net_msg = nullptr;
  engine::Button* btn_ok = nullptr;
  // ---- the second phase ----
  engine::Animator* animator = nullptr;
  engine::GameObject* result_win = nullptr;
  engine::GameObject* result_lose = nullptr;
  engine::Text* txt_streak_wins = nullptr;
  engine::Text* txt_add_point = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_rank_point = nullptr;
  // A ranked rank view's gain line and the points panel's animator ("rankup").
  engine::Text* txt_rank_up = nullptr;
  engine::Animator* animator_rank_up = nullptr;
  // The point icons beside the points (win_icon) and the rank (win_icon_rank).
  engine::Image* win_icon = nullptr;
  engine::Image* win_icon_rank = nullptr;
  // The reward line's large icons (0 and 1 plain, 2 and 3 the 3v3 bonus
  // layout), its small icon, its mask effects, and the bonus layout's plus.
  std::array<engine::Image*, 4> icon_big_rewards{};
  engine::Image* icon_reward_small = nullptr;
  std::array<engine::GameObject*, 2> tr_reward_mask_effect{};
  engine::GameObject* tr_icon_gold_reward_add = nullptr;
  engine::GameObject* tr_reward_plus = nullptr;
  // The comparison rows' animator ("valuemove" after a defeat's gauge).
  engine::Animator* animator_lose_tooltip = nullptr;
  // The card-pack row's empty-slot outlines (shown once, at set-up) and
  // the unpack key's roots (hidden at every result; nothing fills them).
  std::vector<engine::GameObject*> tr_reward_empty_icon;
  engine::GameObject* tr_get_key_root = nullptr;
  engine::GameObject* tr_empty_key_root = nullptr;
  // The button bar's base (taller in a live 3v3 result).
  engine::RectTransform* rt_btn_base = nullptr;
  engine::GameObject* pivot_wining_streak = nullptr;
  engine::GameObject* tr_gold_reward = nullptr;
  engine::GameObject* root_noti_gold_get_all = nullptr;
  engine::GameObject* tr_bonus_root = nullptr;
  engine::Text* txt_reward_gold = nullptr;
  engine::Text* txt_reward_gold_title = nullptr;
  engine::Text* txt_reward_bonus = nullptr;
  engine::Text* txt_bonus_info = nullptr;
  engine::GameObject* tr_reward_card_pivot = nullptr;
  engine::Image* gauge_piece_front = nullptr;
  engine::Text* txt_piece_count = nullptr;
  engine::Text* txt_piece_percent = nullptr;
  engine::GameObject* effect_wingauge_pivot = nullptr;
  engine::Image* gauge_league = nullptr;
  engine::Text* txt_next_league_point = nullptr;
  engine::GameObject* root_btns = nullptr;
  // Colours of a gain (0) and a loss (1).
  std::array<engine::Color, 2> color_point{engine::Color{0.47f, 0.86f, 0.35f, 1}, engine::Color{0.92f, 0.35f, 0.32f, 1}};
  int32_t champions_point_font_size = 28;
  float ui_delay_time = 1.0f;
  float count_wait_time = 2.0f;
  // ---- the reward panels, gauges and mode panels ----
  engine::GameObject* tr_reward_gold_pivot = nullptr;
  engine::GameObject* tr_card_reward = nullptr;
  engine::GameObject* root_noti_cardpack_full = nullptr;
  engine::GameObject* tr_effect_card_get_reward = nullptr;
  // The won slot's reward icon (shown when the gauge completes a pack).
  engine::GameObject* reward_icon = nullptr;
  engine::RectTransform* gauge_league_bright = nullptr;
  engine::GameObject* gauge_effect = nullptr;
  engine::GameObject* gauge_effect_deco1 = nullptr;
  engine::GameObject* gauge_effect_dece2 = nullptr;
  engine::GameObject* rankup_effect = nullptr;
  engine::GameObject* effect_rank_win = nullptr;
  engine::GameObject* tr_penalty_guard = nullptr;
  engine::Text* txt_penalty_guard_count = nullptr;
  engine::Text* txt_penalty_guard_x = nullptr;
  engine::Image* icon_penalty_guard = nullptr;
  engine::GameObject* tr_effect_counting = nullptr;
  engine::GameObject* tr_effect_counting_zero = nullptr;
  engine::GameObject* tr_challenge_result = nullptr;
  engine::GameObject* tr_new_record_effect = nullptr;
  engine::Text* txt_challenge_current = nullptr;
  engine::Text* txt_challenge_playtime = nullptr;
  engine::Text* txt_challenge_besttime = nullptr;
  engine::Text* txt_challenge_ranking = nullptr;
  // The challenge deck's pictures; the last shows its hero.
  std::vector<engine::Image*> icons_challenge_actor;
  engine::GameObject* result_3v3 = nullptr;
  engine::Text* txt_result_3v3 = nullptr;
  // Images and texts greyed on a defeat or draw, each kind its own material.
  std::vector<engine::Graphic*> target_graphics;
  // ---- the 3v3 rematch ----
  engine::Button* btn_rematch = nullptr;
  engine::GameObject* tr_btn_rematch = nullptr;
  // Where the tutorial's retry stands (the 3v3 rematch keeps the layout's
  // place, which a defeat's comparison rows fill).
  engine::GameObject* tr_retry_place = nullptr;
  // The rematch button's label and the root of its countdown.
  engine::Text* txt_btn_rematch = nullptr;
  engine::GameObject* tr_rematch_parent = nullptr;
  engine::Text* txt_rematch_reamin_time = nullptr;
  engine::Text* txt_btn_ready = nullptr;
  engine::GameObject* tr_rematch_check = nullptr;
  engine::GameObject* tr_path_effect = nullptr;
  engine::Button* btn_replay = nullptr;
  // A tap on the card-pack gauge toggles its information tooltip.
  engine::GameObject* pick_check_object = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  // ---- defeat tips and comparison rows ----
  engine::Text* txt_tip = nullptr;
  engine::RectTransform* root_tips = nullptr;
  std::array<engine::GameObject*, 2> tr_lose_tooltip_root{};
  std::vector<UIMatchOver_Tooltip_Item*> arr_tooltip_info;
  std::array<engine::Color, 2> clr_gap_value{engine::Color{0.47f, 0.86f, 0.35f, 1}, engine::Color{0.92f, 0.35f, 0.32f, 1}};
  float gauge_time_bright = 1.0f;
  float gauge_time_real = 1.0f;
  // The stand-in clips: seconds between the events a result's clip raises.
  float clip_event_interval = 0.3f;
  // The 3v3 result's team rows (none outside a team match's layout).
  UIMatchOver_WaitingRoom* waiting_room = nullptr;
  // ---- the hero, its edge and the castle ----
  engine::Image* icon_hero1 = nullptr;
  engine::Image* icon_hero2 = nullptr;
  engine::Image* img_hero_frame_lose = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  UICardHeroEdge* ui_hero_edge_chellenge = nullptr;
  engine::Image* icon_castle_icon = nullptr;
  // The slot this match earned (its pack icon is `reward_icon`).
  UIMatchReward_Item* match_reward_slot = nullptr;
  engine::GameObject* tr_effect_card_get = nullptr;
  // The card-pack tooltip's lines.
  engine::Text* txt_rank_piece_reward = nullptr;
  engine::Text* txt_casual_piece_reward = nullptr;
  engine::Text* txt_lose_piece_reward = nullptr;
  engine::Text* txt_info_desc = nullptr;
  // The notice after a won training match.
  engine::GameObject* root_noti_training = nullptr;
  engine::GameObject* rt_interval_top = nullptr;
  // The battle statistics button (not for the tutorial, challenge, practice, 3v3).
  engine::GameObject* tr_btn_battle_info = nullptr;
  // ---- the practice panel ----
  struct UIResultProductCard {
    engine::GameObject* tr_parent = nullptr;
    engine::Image* icon_card = nullptr;
    // A card with a picture shows it; without, the card hides.
    void Setup(const std::string& sprite);
  };
  engine::GameObject* tr_singlemode_viewport = nullptr;
  std::vector<UIResultProductCard> single_product_card;
  engine::Text* txt_single_stage_name = nullptr;
  engine::Text* txt_single_result = nullptr;

  float ui_bg_gray = 1.0f;
  float ui_bg_gray_fade_time = 0.5f;

  void InitSingleton() override;
  ~UIMatchOver() override;

  // ---- the match's calls ----
  void ApplyEndResult(const TcpMapPacket& first_ack, bool is_replay) override;
  void StartShow(const TcpMapPacket& second_ack) override;
  void CheckUpdateUserShop() override;
  int32_t challenge_season_highest_score() const override;
  void SetMvp(int32_t team, std::optional<int32_t> type, std::optional<int32_t> member_id) override;
  void SetRematch(const std::optional<std::string>& code, std::optional<int64_t> end_time_tick,
                  std::optional<int64_t> remain_time_tick) override;
  void OnBtnOk();
  // The battle statistics button.
  void OnBtnBattleInfo();
  // The hero edges on the result (first phase) and the castle's picture.
  void SetupEdge();
  void SetupCastleIcon();
  // The card-pack tooltip's texts (hidden until a tap).
  void SetupPieceTootip();
  // The banners of quests, achievements and daily quests done in the match.
  void CheckQuestProgress();
  void PlayRewardSound();
  // The practice's tips (string group `group`): kept while the language stays.
  void SetupLoseTooltip_SingleMode(int32_t group);
  // The next tip, wrapping after the last; none without tips.
  void OnBtnNextTip(bool play_sound);
  // The device back key: OK once the buttons show, outside the tutorial.
  void OnBtnBackButton();
  // The tutorial's retry against the computer.
  void OnBtnRematch();
  // The button bar's rematch button: after a tutorial battle the retry,
  // after a team match the 3v3 rematch.
  void OnBtnRematchButton();
  // A tutorial battle not won against the computer, with the tutorial
  // still to play, offers the retry.
  bool OffersTutorialRetry(const MatchView& view) const;
  // ---- the match starter's listener (the retry's start) ----
  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t step) override { (void)step; }
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool cancelable) override { (void)cancelable; }
  // Disconnects first, then hands the match's log to the replay's screen.
  void OnBtnReplay();
  // A rematch's start handed to the search screen a frame later.
  void HandOverRematch(TcpMapPacket start);

  // ---- the clips' events ----
  void OnAnimationProcess(int32_t index);
  void ProcessLeagueGauge();
  void PieceFillAmountUpdate(float fill);
  void PieceFillAmountComplete();
  // The challenge's play time: 1234 frames -> "2:03.4".
  static std::string PlayTimeText(int32_t frames);
  // ---- the 3v3 rematch ----
  void UpdateRematchCode(std::string code) { rematch_code_3v3_ = std::move(code); }
  void UpdateRematchEndTick(int64_t tick) { rematch_end_time_tick_ = tick; }
  void UpdateRematchRemainTick(int64_t milliseconds);
  void UpdateMvpMemberID(int32_t team_type, int32_t member_id);
  void UpdateMvpType(int32_t team_type, int32_t mvp_type);
  void UpdateMvpBonusGold(int32_t gold) { mvp_bonus_gold_ = gold; }
  void OnBtnRematch_3v3();
  void HideRematchEffect();
  void Update() override;
  // True when the current touch hits the card-pack gauge.
  bool PickCheckCardPack();
  // Ray-casts so far (they run only on a touch going down).
  int raycast_count() const { return raycast_count_; }
  // One list for every pick check.
  static inline std::vector<engine::RaycastResult> raycast_result;
  bool is_alive_rematch_room() const { return is_alive_rematch_room_; }
  const std::string& rematch_code_3v3() const { return rematch_code_3v3_; }
  // Seconds on the local clock; tests move it.
  std::function<double()> local_clock;

  bool is_win() const { return is_win_; }
  int32_t prev_hero_edge() const { return prev_hero_edge_; }
  int64_t add_key_refill_time() const { return add_key_refill_time_; }
  bool is_draw() const { return is_draw_; }
  bool wait_ok() const { return wait_ok_; }
  int32_t gold_delta() const { return gold_delta_; }
  int32_t card_pack_point() const { return card_pack_point_; }
  bool end_match_process_first() const { return end_match_process_first_; }
  bool recive_second_ack() const { return recive_second_ack_; }
  const std::optional<TcpMapPacket>& match_end_ack_first() const { return match_end_ack_first_; }

 private:
  engine::Routine _ApplyEndResult(bool is_replay);
  engine::Routine FadeBackground();
  engine::Routine _HandOverRematch(TcpMapPacket start);
  void ShowOkWhenDone();
  engine::Routine _StartShow();
  void ResetSecondPhase();
  void SetupPoints(const MatchView& view, bool rank_view);
  // Returns the bonus line's total when it waits for the frame's end, else 0.
  int32_t SetupRewards(const MatchView& view, const ResultNumbers::Member& numbers);
  void SetupCardPack(const MatchView& view, int32_t gain);
  void SetupLeagueGauge(const MatchView& view);
  void ShowBanner(const MatchView& view, bool rank_view);
  engine::Routine CountPoints(const MatchView& view, bool rank_view);
  engine::Routine PlayResultClip(std::vector<int32_t> events, bool league_gauge);
  engine::Routine PieceGauge();
  engine::Routine LeagueSweep(float before, float after, float target, bool has_next);
  void ProcessPieceGauge();
  void CountRankedMatch(const MatchView& view);
  void StartClip(const MatchView& view);
  engine::Routine PieceGaugeLater();
  void ActiveToolTipitem();
  void SetupLoseTooltip(const MatchView& view);
  void CardRewardBlock();
  std::string GoldTitle() const;
  void RewardEvent(bool win);
  void PenaltyGuardShown();
  void PenaltyGuardUsed();
  void SetupMatch_Challenge(const MatchView& view);
  void SetupMatch_3VS3(const MatchView& view);
  void SetupMatch_SingleMode(const MatchView& view);
  void InitGaugeValue();
  void QueueHeroEdges(const ResultNumbers::Member& numbers);
  void SetupRewardSlot(const MatchView& view, const ResultNumbers::Member& numbers);
  void ShowHeroIcons(const MatchView& view);
  void PlayResultSound(int32_t id) const;
  engine::Routine FadeIn(engine::GameObject* root, float seconds);
  void EnableBackButton();
  void RefreshRematchText();
  double Now() const;

  std::optional<TcpMapPacket> match_end_ack_first_;
  std::optional<TcpMapPacket> match_end_ack_second_;
  bool is_win_ = false;
  bool is_draw_ = false;
  bool wait_ok_ = false;
  int32_t league_point_ = 0;
  int32_t league_add_point_ = 0;
  int32_t streak_ = 0;
  int32_t streak_bonus_ = 0;
  int32_t gold_delta_ = 0;
  int32_t ruby_delta_ = 0;
  int32_t card_pack_point_ = 0;
  int32_t card_pack_point_delta_ = 0;
  int32_t penalty_guard_value_ = -1;
  int32_t current_info_slot_index_ = 0;
  int32_t mvp_bonus_gold_ = 0;
  int32_t prev_hero_edge_ = -1;
  int32_t result_rank_ = 0;
  int64_t add_key_refill_time_ = 0;
  MatchView view_;
  std::string rematch_code_3v3_;
  int64_t rematch_end_time_tick_ = -1;
  int64_t rematch_remain_time_tick_ = -1;
  double rematch_deadline_ = 0;
  double rematch_check_time_ = -1;
  bool is_alive_rematch_room_ = false;
  // The rematch button at the retry's place, or back at its own.
  void PlaceRematchButton(bool retry);
  std::optional<Vector3f> rematch_home_;
  int raycast_count_ = 0;
  // The defeat tips survive results; rebuilt only when the language changed.
  std::vector<int32_t> list_defeat_tips_;
  bool tips_built_ = false;
  int32_t cur_tooltip_index_ = 0;
  int32_t str_tip_group_ = 0;
  int32_t tips_language_ = -1;
  std::string rematch_format_;
  std::string rematch_text_;

  bool is_replay_ = false;
  bool end_match_process_first_ = false;
  bool recive_second_ack_ = false;
};
