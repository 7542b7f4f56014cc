#pragma once
// The full-screen loading screen through which a match starts: two doors
// close over the lobby and open on the ship with its tips, a header naming
// the kind of match (or the player's league points for a ranked one), the
// estimated and elapsed waiting time, the start handshake's step and a
// cancel button. It drives the match starter as its listener; a failure
// ends in an error popup and the lobby, a cancel in the lobby at once.
// Once the start record has come it prepares the match session and hands
// over to the intro behind a curtain; after the match it carries the way
// back to the lobby.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "match/online/MatchStarterListener.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/screens/match/search/MatchPreparation.h"
#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class PopupAnimation;
class ShowAnimation;
struct MatchStartMember;
class UISearchOpponent_UserItem;
struct UserMatchLog4;
namespace engine {
class Animator;
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine

class UISearchOpponent : public UISingleton<UISearchOpponent>, public MatchStarterListener {
 public:
  // Header panels: 0 league, 1 mode title, 2 casual special mode, 3 team.
  std::array<engine::GameObject*, 4> tag_play_mode{};
  engine::Text* txt_title_mode = nullptr;
  engine::Text* txt_league_point = nullptr;
  engine::GameObject* img_league_emblem = nullptr;
  engine::GameObject* root_bottom_ui = nullptr;
  engine::GameObject* speech_bubble = nullptr;
  engine::Image* in_fade = nullptr;
  std::vector<engine::GameObject*> tr_bg_obj;
  engine::GameObject* tr_ship = nullptr;
  engine::GameObject* tr_root_cloud = nullptr;
  engine::GameObject* tr_root_team = nullptr;
  // The members' row of a team match.
  std::vector<UISearchOpponent_UserItem*> users_item;
  engine::HorizontalLayoutGroup* layout_users_item = nullptr;
  engine::Text* txt_tooltip = nullptr;
  engine::GameObject* img_tip_base = nullptr;
  engine::Button* btn_next_tip = nullptr;
  engine::Button* btn_cancel = nullptr;
  engine::Text* txt_estimated = nullptr;
  engine::Text* txt_elapsed = nullptr;
  engine::Text* txt_searching = nullptr;
  // The step line's slide-in, and where it ends: read off the slide when a
  // theme loads, lowered under the members' row while a team forms.
  ShowAnimation* animation_searching = nullptr;
  Vector2f local_pos_search{};
  // The casual mode's tooltip; closed when the opponent is found.
  PopupAnimation* popup_tooltip_casual = nullptr;
  engine::RectTransform* door_top = nullptr;
  engine::RectTransform* door_bottom = nullptr;
  engine::GameObject* img_next_tip_icon = nullptr;

  // The seasonal theme (cloud layer, ship, doors) and the ship's frames.
  // The ship's animator sits on this object, so that its clips' events
  // reach `OnAnimationShipSprite` and their paths start at "ship".
  std::vector<std::string> sprites_ship;
  engine::SpriteRenderer* ship_sprite_rednerer = nullptr;
  engine::Animator* animator_ship = nullptr;
  engine::GameObject* current_cloud = nullptr;
  engine::GameObject* current_ship = nullptr;
  engine::GameObject* current_baseUI = nullptr;
  int32_t current_event_id = -1;
  // Where the theme objects come from: the castle bundle's templates by
  // name (none: the battlefield's asset source).
  std::function<engine::GameObject*(std::string_view)> theme_source;

  float ui_move_time_open = 1.0f;
  float ui_move_time_close = 1.0f;
  Vector2f top_start_over, top_start, top_end;
  Vector2f bottom_start, bottom_end, bottom_end_over;
  float match_start_delay = 0.5f;
  float match_start_fade_out_duration = 0.5f;
  float match_start_fade_in_duration = 0.5f;
  float match_start_ui_delay = 0.5f;

  int32_t cur_tooltip_index = 0;
  // Read by the intro: both sides' hero edges.
  int32_t hero_edge = 1;
  // Both sides' honour icons, filled at a replay's start.
  int32_t player_honor_icon = 1;
  int32_t oppnent_honor_icon = 1;
  int32_t oppnent_edge = 1;
  int32_t random_hero_edge = 1;
  int32_t random_oppnent_edge = 1;

  void InitSingleton() override;
  void Update() override;
  void Show() override;

  // ---- entry operations ----
  void StartOpenAnimation(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> dynm_params = nullptr);
  void StartGoBackCastleAnimation();
  // From the result: the next match's start goes straight to its intro
  // (`rematch`: the last match's actors are purged first).
  void RematchAnimation(TcpMapPacket ack, bool rematch);
  // A 3v3 rematch room opened from the result: the search screen over the
  // battle, the members who entered the room in its row, waiting on the
  // team starter's handshake.
  void StartOpenAnimationTeamRematch(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> dynm_params);
  // The tutorial's next battle straight after the last one.
  void StartNextTutorial();
  // The members' row from the 3v3 waiting room's slots (the row shown),
  // or from a rematch's list (its visibility kept).
  void PrePareTeamMemberSlot();
  void PrepareRematchMemberSlot(const std::vector<std::optional<MatchStartMember>>& members);
  // A room's match whose start the room's own handshake delivered.
  void StartOpenAnimation_Friendship(TcpMapPacket ack);
  // A stored match played back; a tutorial match is refused.
  void StartOpenAnimation_Replay(std::shared_ptr<UserMatchLog4> log);
  // Draws both door images or not (their objects stay as they are).
  void SetEnabledBaseUI(bool enabled);
  // For callers that prepare a start themselves (a rematch keeps the type).
  void SetmatchType(int32_t match_type) { _match_type = match_type; }
  void SetTrainingMatchOption(int32_t field, int32_t ai_hero, int32_t ai_bot_id, int32_t ai_difficulty);

  // ---- the start handshake ----
  void RequestMatchAck() override;
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t step) override;
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool cancelable) override;

  // ---- buttons and the intro's calls ----
  void OnCancel();
  void OnNextTip();
  void ReturnToCastle();
  // Starts lifting the curtain; the seconds the lift takes.
  float BattleReady();
  void PlayUIAnimation_Open(float move_time);
  void PlayUIAnimation_Close(float move_time);
  void PlayUIAnimation_Clear(float move_time);
  void PlayUIAnimation_Clear2(float move_time);

  // ---- the seasonal theme and the ship ----
  // 0 normal, 1 Christmas; the theme loaded or any other id does nothing.
  void SetBackground(int32_t event_id);
  // Animation event: the ship shows its frame `index`.
  void OnAnimationShipSprite(int32_t index);
  // The ship's searching loop from its start; "match_find" when found.
  void PlayShipSearching();
  void PlayShipFound();

  int32_t match_type() const { return _match_type; }
  // The tutorial battle a retry from the result plays.
  void set_tutorial_step(int32_t step) { _tutorial_step = step; }
  int32_t tutorial_step() const { return _tutorial_step; }
  int32_t field() const { return _field; }
  bool is_opening() const { return _is_opening; }
  // The screen carries a replay (its way back skips the shop notices).
  bool is_replay() const { return _is_replay; }
  void set_is_replay(bool replay) { _is_replay = replay; }
  int32_t estimated_seconds() const { return _estimated_seconds; }
  int32_t elapsed_seconds() const { return _elapsed_seconds; }
  // The tip list in use (string ids) and the device's sleep setting kept
  // while the search keeps the screen awake.
  const std::vector<int32_t>& tips() const { return *_tips; }

 private:
  engine::Routine _StartOpenAnimation(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> params);
  engine::Routine StartSearch(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> params);
  // `session_made`: a room already made the match's session (its own type
  // kept); otherwise one of the screen's match type is made.
  engine::Routine _OnMatchStart(TcpMapPacket ack, bool session_made = false);
  engine::Routine _StartOpenAnimation_Friendship(TcpMapPacket ack);
  engine::Routine _StartOpenAnimation_Replay(std::shared_ptr<UserMatchLog4> log);
  engine::Routine _RematchAnimation(TcpMapPacket ack, bool rematch);
  engine::Routine _StartNextTutorial();
  engine::Routine _StartOpenAnimationTeamRematch(int32_t mt, int32_t ts);
  engine::Routine _PrepareReply(std::shared_ptr<UserMatchLog4> log);
  engine::Routine _OnMatchStart_Replay(std::shared_ptr<UserMatchLog4> log);
  // The opening's first steps shared by every entry: the doors close over
  // the lobby, the lobby goes and the doors open on the search.
  engine::Routine CloseOverLobby();
  engine::Routine OpenOnSearch();
  engine::Routine _BattleReady();
  engine::Routine _StartGoBackCastleAnimation();
  engine::Routine _HideAfter(float seconds);
  engine::Routine _Fade(float from, float to, float seconds);

  void SetupUI();
  engine::GameObject* LoadTheme(std::string_view name) const;
  void DropTheme();
  void TakeShip(engine::GameObject& ship);
  void TakeBaseUI(engine::GameObject& base);
  void PlayUISoundOnce(int32_t id) const;
  // The opponent found: the start sound, the lobby music faded out and,
  // over the lobby, the ship's found animation with the bubble closed.
  void AnnounceFound();
  void StartBattleMusic();
  void SetupLeaguePanel();
  void SetupReplayLeaguePanel();
  // A ranked start's own record of the player's standing, where it differs
  // from the local one, replaces it in the league panel.
  void ShowServerStanding(const MatchPreparation::Start& start);
  void SetBottomUI();
  // Two members shown sit closer together.
  void SpaceMembersRow();
  void UpdateSearchingTime();
  void ShowTip(int32_t position);
  void ShowTipParts(bool show);
  void EnableTagModeUI(int32_t index);
  void DisableTagModeUI();
  void MoveDoors(Vector2f top_from, Vector2f top_to, Vector2f bottom_from, Vector2f bottom_to, float time);
  void SetCurtain(bool shown, float alpha);
  // A start that cannot be played: the error popup, then the lobby.
  void FailStart(int32_t result);
  void KeepAwake(bool awake);
  void RunReturnNotices();
  float Now() const;

  std::vector<int32_t> _tips_common, _tips_casual, _tips_team;
  const std::vector<int32_t>* _tips = &_tips_common;
  bool _tips_loaded = false;
  int32_t _match_type = 0;
  int32_t _tutorial_step = 0;
  int32_t _field = -1;
  int32_t _ai_hero = -1;
  int32_t _ai_bot_id = 0;
  int32_t _ai_difficulty = 0;
  bool _is_replay = false;
  bool _is_opening = false;
  std::shared_ptr<UserMatchLog4> _match_log;
  int32_t _estimated_seconds = -1;
  int32_t _elapsed_seconds = 0;
  float _start_time = 0;
  float _next_update_time = 0;
  int _saved_sleep = 0;
  bool _awake = false;
  int32_t _tip_kind = 0;
};
