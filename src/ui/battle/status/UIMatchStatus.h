#pragma once
// The bar across the top of the battle: the remaining match time (urgent
// under a minute), the challenge run's elapsed time, and from the start of
// sudden death its own look with both town halls' hit points. It reads the
// match and never writes to it; the debug win buttons act only on this
// client's own computer opponent.
//
// Text is redrawn only when what it shows changes, so idle frames allocate
// nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MatchBrain;
class UIEmotionBubble;
class UIEmotion_Item;
class UIOpponentDeck;
class UIOpponentDeckMulti;
class UIQuestMiniInfo;
class EmoticonInfo;
class UINetAntenna;

class UIMatchStatus : public UISingleton<UIMatchStatus> {
 public:
  static constexpr int32_t kChallengeMatchType = 8;
  static constexpr float kRefreshSeconds = 1.0f;
  static constexpr float kChallengeRefreshSeconds = 0.1f;

  // Set in the scene. The bar's root, which the recording options hide.
  engine::GameObject* pivot_top = nullptr;
  engine::GameObject* root_timer = nullptr;
  engine::GameObject* root_timer_sudden_death = nullptr;
  engine::GameObject* base_challenge_time = nullptr;
  engine::Text* txt_remain_time = nullptr;
  engine::Text* txt_challenge_time = nullptr;
  engine::Text* txt_challenge_time_frame = nullptr;
  engine::Text* txt_title_sudden_death = nullptr;
  engine::Text* opponent_score = nullptr;
  engine::Text* player_score = nullptr;
  engine::Image* opponent_gauge = nullptr;
  engine::Image* player_gauge = nullptr;
  engine::Animator* timer_animator = nullptr;
  engine::Animator* timer_animator_sudden_death = nullptr;
  engine::Animator* ui_animator = nullptr;
  engine::GameObject* btn_win = nullptr;
  engine::GameObject* btn_mode_win = nullptr;
  // The opponent's deck of a 1v1 match, bound at every preparation.
  UIOpponentDeck* opponent_deck = nullptr;
  UINetAntenna* opponent_antenna = nullptr;
  // The player's own connection: latency text (red from 400 ms), network type.
  engine::Text* txt_my_ping = nullptr;
  engine::Text* txt_net_type = nullptr;
  // The opponent's name on the bar; the tutorial hides its block (the name
  // with the profile icon) in its first stages.
  engine::Text* opponent_name = nullptr;
  // The opponent's points, rank or "Master" (ranked matches).
  engine::Text* opponent_trophy = nullptr;
  // The 1v1 expressions over the town halls: [0] the player's, [1] the
  // opponent's; built on the battlefield by BuildEmotions.
  UIEmotionBubble* emotion_bubble[2] = {nullptr, nullptr};
  UIEmotion_Item* unit_emoticon[2] = {nullptr, nullptr};
  // The 3v3 rows of team bubbles, shown in team matches only: the player's
  // team (entry [2] the local player's own, [0] and [1] the mates in team
  // order) and the other team (in its team order).
  static constexpr int32_t kTeamBubbles = 3;
  engine::GameObject* rt_root_emotion_player = nullptr;
  engine::GameObject* rt_root_emotion_opponent = nullptr;
  UIEmotionBubble* emotion_bubble_player_team[kTeamBubbles] = {};
  UIEmotionBubble* emotion_bubble_opponent_team[kTeamBubbles] = {};
  UIEmotion_Item* unit_emoticon_player_team[kTeamBubbles] = {};
  UIEmotion_Item* unit_emoticon_opponent_team[kTeamBubbles] = {};
  // The three opponents' decks of a 3v3 match (the 1v1 view hides there).
  UIOpponentDeckMulti* opponent_deck_multi = nullptr;
  // The opponent deck's root and the guild emblem move right by this much
  // on a narrow screen (width / height below 0.56).
  engine::GameObject* tr_oppoent_deck = nullptr;
  engine::GameObject* icon_guild_back_root = nullptr;
  float move_opponent_deck = 40.0f;
  // Practice waves: the counter, its gauge and the next-wave notice; the
  // challenge's next and previous unit of the opponent.
  engine::Text* txt_wave_num = nullptr;
  engine::Text* txt_wave_noti = nullptr;
  engine::GameObject* tr_wave_noti = nullptr;
  engine::Image* gauge_wave_base = nullptr;
  engine::Image* gauge_wave = nullptr;
  engine::GameObject* tr_challenge_next_root = nullptr;
  engine::Image* icon_next_unit = nullptr;
  engine::Image* icon_old_unit = nullptr;
  engine::Animator* challenge_next_ani = nullptr;
  engine::Animator* challenge_wave_animator = nullptr;
  // The opponent's league and guild (emblem background, symbol, name).
  engine::Image* opponent_league_icon = nullptr;
  engine::Image* icon_guild_back = nullptr;
  engine::Image* icon_guild_symbol = nullptr;
  engine::Text* txt_guild_name = nullptr;
  // The quest button and the quest list it opens and closes.
  engine::GameObject* btn_quest = nullptr;
  UIQuestMiniInfo* quest_mini_info = nullptr;
  // The battle menu's button (the battle screen hands over the menu's own).
  engine::GameObject* btn_menu = nullptr;
  // The team score, hidden whenever the bar shows; the screen-recording
  // indicator, which the application shell shows while the screen is
  // recorded and each show hides.
  engine::Text* txt_team_score = nullptr;
  engine::GameObject* image_recoding_state = nullptr;

  // The bar with its parts across the top of a battle canvas.
  static UIMatchStatus* Build(engine::GameObject& canvas);

  // The bubbles and emoticons, on the battlefield where the halls are.
  void BuildEmotions(engine::GameObject& field);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // The debug win: the opponent surrenders, only in debug builds, with the
  // server's skip_tutorial set and when the opponent is this client's own
  // computer player (a remote member's brain is never touched).
  void OnClickWin();
  void OnClickQuest();
  // A 1v1 player's line for 3 s, or emoticon for 2 s, over its hall (the
  // match leaves out what the block option hides).
  void ShowEmotion(const MatchBrain& brain, int32_t emotion_id);
  void ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id);
  void HideEmotions();
  // Town-hall hit points redrawn (the hall destroyed in sudden death).
  void RefreshHallScores();

  // ---- 3v3 expressions ----
  // A member's place in its row: among the player's team without the local
  // player (0 or 1), or in the other team's order (0 to 2); -1 when absent.
  static int32_t GetPlayerTeamIndex(const MatchBrain& brain, int32_t member_id);
  static int32_t GetOpponentUIIndex(const MatchBrain& brain, int32_t member_id);
  void SetupEmotion_PlayerTeam(const MatchBrain& brain, int32_t emotion_id, int32_t member_id, bool is_mine);
  void SetupEmotion_OpponentTeam(const MatchBrain& brain, int32_t emotion_id, int32_t member_id, bool match_end);
  void SetupUnitEmotion_PlayerTeam(const MatchBrain& brain, EmoticonInfo* info, int32_t member_id,
                                   bool is_mine);
  void SetupUnitEmotion_OpponentTeam(const MatchBrain& brain, EmoticonInfo* info, int32_t member_id);
  void ResetTeamEmotion();
  // A card taken for deployment closes the player's 1v1 bubble `index`, or
  // every open team bubble.
  void HideEmotionBubble(int32_t index);
  void HideEmotionBubbleTeamMatch();
  // The team rows, under the bar.
  void BuildTeamEmotions();
  // The narrow-screen layout, for a screen of that width over height.
  void ApplyNarrowLayout(float aspect);

  // ---- animation, popups and result speech ----
  // The intro, the result and the match drive the bar's animation.
  void PlayUIAnimation(int32_t index);
  // The bar's animation events (3 also when a hall falls in sudden death).
  void OnAnimationProcess(int32_t index);
  // The unlock board hides the emotion and quest buttons while it is open;
  // not during the name intro or the sudden-death switch.
  void ShowLeftSideBtn(bool b);
  void Show() override;
  // The result closes the menu, the quest list, the emotion board and tips.
  void HidePopups();
  // The loser's line 8 for a second in its bubble.
  void ShowBattleResultEmotion(const MatchBrain* winner);
  void ShowTutorialResultEmotion(int32_t stage_index);
  bool product_start_game() const { return product_start_game_; }
  bool changing_sudden_time() const { return changing_sudden_time_; }
  // Hooks of screens built later (the intro's next step, the offerwall's
  // battle count); none: nothing happens.
  static inline std::function<void(int32_t)> match_start_animation;
  static inline std::function<void()> count_battle_start;

  // ---- practice and challenge ----
  static constexpr int32_t kSingleMatchType = 9;
  static constexpr float kWaveGaugeSeconds = 1.0f;
  static constexpr float kWaveNoticeSeconds = 2.0f;
  // The frame at which the next practice wave is announced; 0 for none.
  int32_t show_next_wave_noti() const { return show_next_wave_noti_; }
  int32_t next_wave_noti_pre_time() const { return next_wave_noti_pre_time_; }
  float wave_gauge_target() const { return wave_gauge_to_; }

  MatchBrain* player() const { return player_; }
  MatchBrain* opponent() const { return opponent_; }
  bool sudden_death_shown() const { return sudden_death_mode_; }
  float player_percent() const { return pre_player_percent_; }
  float opponent_percent() const { return pre_opponent_percent_; }
  // How many times the bar switched to sudden death since its preparation.
  int32_t sudden_death_switches() const { return sudden_death_switches_; }

 private:
  void ShowButtons();
  void UpdateRemainTime();
  int32_t OpponentAntennaLevel() const;
  void UpdateOwnNet();
  void DrawOpponentTrophy(int32_t match_type);
  void UpdateChallengeTime();
  void UpdateSuddenDeath();
  void SwitchToSuddenDeath();
  void ShowScores(bool show);
  void PrepareModes(int32_t match_type);
  void PrepareQuests();
  void UpdateModes(int32_t frame);
  void UpdateSingleModeWave();
  void ShowWaveNotice();
  void StepWaveGauge(float delta);
  void UpdateChallengeNextUnit();
  void SetupGuildInfo(int32_t match_type);
  void DrawOpponentLeague();
  static void SetText(engine::Text* label, std::string text);
  static bool TestWinAllowed(const MatchBrain* opponent);
  float Now() const;

  MatchBrain* player_ = nullptr;
  MatchBrain* opponent_ = nullptr;
  float next_update_time_ = 0.0f;
  float next_update_challenge_time_ = 0.0f;
  bool sudden_death_mode_ = false;
  int32_t sudden_death_switches_ = 0;
  int32_t last_remain_ = -1;
  int32_t opponent_hall_revision_ = -1;
  float last_hall_hp_[2] = {-1.0f, -1.0f};
  float pre_player_percent_ = 1.0f;
  float pre_opponent_percent_ = 1.0f;
  // Practice and challenge bookkeeping (-1: nothing seen since preparation).
  int32_t opponent_wave_revision_ = -1;
  int32_t singlemode_main_wave_ = -1;
  int32_t singlemode_sub_wave_ = -1;
  int32_t challenge_wave_revision_ = -1;
  int32_t show_next_wave_noti_ = 0;
  int32_t next_wave_noti_pre_time_ = 2;
  float wave_noti_hide_time_ = 0.0f;
  float wave_gauge_from_ = 0.0f;
  float wave_gauge_to_ = 0.0f;
  float wave_gauge_elapsed_ = -1.0f;
  bool product_start_game_ = false;
  bool changing_sudden_time_ = false;
};
