#pragma once
// The versus screen that opens every match and every replay: the two
// players' cards (or the two 3v3 columns), the league badge between them,
// then the intro's timeline, which moves the camera onto the player's town
// hall, brings in the status bar and the card hand, and hides the screen.
// The screen reads the start record or the stored log; the match itself is
// started only through the hooks (the match manager's start, the replay's).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/framework/UISingleton.h"
#include "userdata/match/MatchStartMember.h"

class HeroSkin_Pivot;
class QWebImage;
class UICardHeroEdge;
class UIMatchStart_UserItem;
struct UserMatchLog4;
namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIMatchStart : public UISingleton<UIMatchStart> {
 public:
  // What the intro asks of the match and the screens around it; each may be empty.
  struct Hooks {
    std::function<int32_t()> match_type;
    std::function<int32_t()> own_client_id;
    std::function<bool()> tutorial_remains;
    // The match manager's start with the stored record; the replay's playback.
    std::function<void(const TcpMapPacket&)> start_game;
    std::function<void()> start_replay;
    std::function<void()> show_field;
    // The camera's replay mode (the replay controls' room at the bottom).
    std::function<void(bool)> camera_replay;
    // The status bar's and the card hand's intro animations by index.
    std::function<void(int32_t)> status_bar_animation;
    std::function<void(int32_t)> card_deck_animation;
    // The camera onto the player's town hall (event 1) and the opening slide.
    std::function<void()> zoom_to_player_hall;
    std::function<bool()> slide_to_player_hall;
    std::function<void()> advance_tutorial;
    // The community widget floats over the lobby only.
    std::function<void()> stop_community_widget;
    // The practice stage the player chose: stage, level and its units' icons.
    struct Practice {
      int32_t stage_id = 0;
      int32_t level_id = 0;
      std::vector<std::string> unit_icons;
    };
    std::function<std::optional<Practice>()> practice_stage;
  };
  static Hooks& hooks();

  // One side's widgets of the two-sided layout.
  struct Side {
    engine::Text* name = nullptr;
    engine::Text* guild_name = nullptr;
    engine::Text* point = nullptr;
    engine::Image* point_icon = nullptr;
    engine::Image* hero_icon = nullptr;
    engine::Image* honor_icon = nullptr;
    engine::GameObject* tr_user_grade = nullptr;
    engine::Text* user_grade = nullptr;
    engine::Image* grade_icon = nullptr;
    engine::GameObject* random_portrait = nullptr;
    UICardHeroEdge* edge = nullptr;
    // The hero's model; the random portrait stands in when there is none.
    HeroSkin_Pivot* hero_skin = nullptr;
    // Flags: the player has one, the opponent one per kind of match.
    QWebImage* flag = nullptr;
    QWebImage* flag_casual = nullptr;
  };
  // The model holders' screen types of the two sides.
  static constexpr int kPlayerSkinUIType = 8;
  static constexpr int kOpponentSkinUIType = 9;
  // The opponent of a challenge: the challenge's own actor.
  static constexpr int32_t kChallengeActor = 500;

  engine::GameObject* tr_normal_match_pivot = nullptr;
  engine::GameObject* tr_team_match_pivot = nullptr;
  Side player;
  Side opponent;
  engine::Image* league_icon = nullptr;
  engine::Image* league_icon_sword_l = nullptr;
  engine::Image* league_icon_sword_r = nullptr;
  engine::Text* stage_name = nullptr;
  std::vector<engine::Image*> icon_single_mode_enermy;
  std::vector<UIMatchStart_UserItem*> player_team;
  std::vector<UIMatchStart_UserItem*> opponent_team;
  engine::Animator* animator = nullptr;

  float slide_move_time = 3.0f;
  int32_t champions_font_size = 28;
  // The stand-in timeline: seconds from the start trigger to event 1, from
  // event 1 to the fight (if the status bar does not call it), from the
  // fight to event 2 and from event 2 to the end.
  float event1_time = 0.6f;
  float fight_wait_time = 0.8f;
  float event2_time = 0.3f;
  float end_time = 0.7f;

  void InitSingleton() override;
  void Update() override;

  using UISingleton<UIMatchStart>::Show;
  void Show(const TcpMapPacket& match_start);
  void ShowReplay(std::shared_ptr<const UserMatchLog4> match_log);
  void PlayUIAnimation(int32_t index);
  void OnAnimationProcess(int32_t index);
  void OnAnimationEnd();
  void SetupUserGrade_Single(int32_t player_grade, int32_t opponent_grade);

  int32_t player_team_type() const { return _player_team_type; }
  const std::shared_ptr<const UserMatchLog4>& match_log() const { return _match_log; }
  bool is_direct_replay() const { return _is_direct_replay; }
  void set_is_direct_replay(bool v) { _is_direct_replay = v; }
  bool is_replay() const { return _is_replay; }
  // The live record's members (none in a replay or before a match).
  const std::optional<std::vector<MatchStartMember>>& start_members() const { return _start_members; }

  // The point text of a side: "Master" for an operator, the rank for a
  // league shown by rank ("-" for rank 0), else the points.
  struct PointText {
    std::string text;
    int32_t colour = 0;  // 0 points, 1 rank, 2 operator (gold)
  };
  static PointText PointTextOf(const BattleUserData& user, int32_t user_grade, int32_t font_size);
  // The badge's league: row 1's when it has more points, else row 0's.
  static int32_t BadgeLeague(int32_t point0, int32_t point1, int32_t league0, int32_t league1);
  // True for a grade an operator account row names.
  static bool IsOperatorGrade(int32_t user_grade);

 private:
  void SetupUI(const std::vector<MatchStartMember>& members);
  void SetupUI_TeamMatch(const std::vector<MatchStartMember>& members);
  void SetupUI_Replay(const UserMatchLog4& log);
  void SetupUI_TeamMatch_Replay(const UserMatchLog4& log);
  void SetupUI_Players(const MatchStartMember& me, const MatchStartMember& them);
  void SetupPoint(Side& side, const MatchStartMember& m, bool ranked);
  void SetupFlags(int32_t match_type, const BattleUserData& me, const BattleUserData& them);
  void SetupOpponentName(int32_t match_type, const MatchStartMember& them);
  void SetupGuilds(int32_t match_type, const BattleGuildData& mine, const BattleGuildData& theirs);
  void SetupUI_League(int32_t point0, int32_t point1, int32_t league0, int32_t league1);
  void SetupHonorIcon(int32_t match_type, int32_t player_icon, int32_t opponent_icon);
  void SetupHeroPortrait(const MatchStartMember& me, const MatchStartMember& them);
  static void SetupPortrait(Side& side, const MatchStartMember& m, int ui_type);
  static void HidePortrait(Side& side);
  static void SetGrade(Side& side, int32_t grade);
  void ShowLayout(bool team);
  void ResetTriggers();
  int32_t MatchType() const;
  bool TutorialRemains() const;
  engine::Routine IntroRoutine();

  std::optional<TcpMapPacket> _match_start;
  std::optional<std::vector<MatchStartMember>> _start_members;
  std::shared_ptr<const UserMatchLog4> _match_log;
  bool _init = false;
  bool _is_replay = false;
  bool _is_direct_replay = false;
  bool _fight = false;
  int32_t _player_team_type = -1;
  int32_t _player_user_grade = 0;
  int32_t _opponent_user_grade = 0;
};
