#pragma once
// What the match shows: the battle screen, the sync-wait overlay, notices
// and the floating mana gain. Presentation never feeds back into the
// simulation; the screens install their own, the default shows nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;
class MatchBrain;
class RefActor;
class RefSingleModeScript;

class MatchPresentation {
 public:
  virtual ~MatchPresentation() = default;

  static MatchPresentation& current() { return installed_ != nullptr ? *installed_ : default_presentation(); }
  static void Install(MatchPresentation* p) { installed_ = p; }

  // Every screen prepares for the battle; the battle screen is shown.
  virtual void PrepareBattle() {}
  virtual void ShowWaitSync(bool visible) { (void)visible; }
  virtual void ShowNotice(std::string_view text) { (void)text; }
  // The local player's town hall shows a mana gain.
  virtual void ShowManaGain(const MatchBrain& brain, float amount) { (void)brain, (void)amount; }
  // A unit of the local player took mana from a mine: a floating gain at
  // `at` (the struck mine's outline) on the battle board.
  virtual void ShowMineManaTaken(const BaseActor& unit, Vector3f at, float amount) {
    (void)unit, (void)at, (void)amount;
  }
  // The local player's units a carrier just put down: their level and the
  // carried kind's name float over them for a moment.
  virtual void SpawnUnitName(int32_t level, const std::string& name, std::span<BaseActor* const> spawned) {
    (void)level, (void)name, (void)spawned;
  }
  // A practice match's scripted tip line for the local player.
  virtual void ShowSingleModeScript(const RefSingleModeScript& line) { (void)line; }
  // The local player's hero is alive again.
  virtual void PlayHeroRespawn(const MatchBrain& brain) { (void)brain; }
  // ---- match end ----
  // An in-screen notice: type 0 information, 1 warning; icon -1 for none.
  // Title and text are UI string codes (an empty one: none), except that a
  // title with a text fills the title's line with the text as it stands (a
  // member's name).
  virtual void Noti(int32_t type, int32_t icon, std::string_view title, std::string_view text) {
    (void)type, (void)icon, (void)title, (void)text;
  }
  // A notice of several lines: the title a UI string code filled with
  // `arg`; icon 0 or 1 the town hall of tier 2 or of a later tier.
  virtual void Multi(int32_t type, int32_t icon, std::string_view title, std::string_view arg) {
    (void)type, (void)icon, (void)title, (void)arg;
  }
  // A UI sound by its id.
  virtual void PlayUISound(int32_t sound_id) { (void)sound_id; }
  // The local player cast the spell of a deck slot (the random spell shows its next one).
  virtual void OnDropUseCardItem(int32_t slot_index) { (void)slot_index; }
  // The local player lacks mana (0: the hand shakes its mine) or room for
  // population (1: its camp); told beside the warning, drawing only.
  virtual void StartAttentionEffect(int32_t type) { (void)type; }
  // One of an actor's own sounds, by its key (a card's join call).
  virtual void PlayActorAudio(const RefActor* ref_actor, int32_t sound_id) { (void)ref_actor, (void)sound_id; }
  virtual void ShowSuddenDeath() {}
  // A random card came into a member's deck (a replay's panel marks it),
  // and a replay played its final frame.
  virtual void OnAddDeckItemRandomCard(int32_t team_type, int32_t slot_index) { (void)team_type, (void)slot_index; }
  virtual void OnReplayEnd() {}
  // The card hand redraws after a tier change of the player's team.
  virtual void RefreshCardHandTier() {}
  // The match ended in an error: the disconnection popup with the title and
  // the text (UI string codes, the text formatted with `arg` when given).
  // `confirm` runs when the player confirms it.
  virtual void ShowAbortPopup(std::string_view title, std::string_view text, std::optional<int32_t> arg,
                              std::function<void()> confirm) {
    (void)title, (void)text, (void)arg, (void)confirm;
  }
  // After the player confirmed the abort popup: back to the lobby once the
  // popup has closed, or, while the tutorial has steps left (its step set
  // back to 3 already), the screens' way into a new tutorial match, which
  // asks the match starter for it.
  virtual void GoBackCastleAfterAbort() {}
  virtual void StartTutorialRematch() {}
  // A card entered a deck: the application warms its actor's assets.
  virtual void PrecacheActor(const RefActor* ref_actor) { (void)ref_actor; }
  // ---- end of match end ----
  // ---- team matches ----
  // A member's emotion, or unit emoticon, in the area of the player's team
  // (`is_mine`: the local player's own) or of the other team.
  virtual void ShowTeamEmotion(const MatchBrain& brain, int32_t emotion_id, bool player_team, bool is_mine) {
    (void)brain, (void)emotion_id, (void)player_team, (void)is_mine;
  }
  virtual void ShowTeamUnitEmoticon(const MatchBrain& brain, int32_t icon_id, bool player_team, bool is_mine) {
    (void)brain, (void)icon_id, (void)player_team, (void)is_mine;
  }
  // A team ping at a field position, for a focus-map order of a member of
  // the local player's team; flag 1 or 2 as the order carried.
  virtual void SpawnPing(RVO::Vector2 pos, int32_t flag) { (void)pos, (void)flag; }
  // ---- end of team matches ----
  // ---- 1v1 expressions ----
  // A player's preset emotion (1 to 8), or unit emoticon by its id, over
  // that player's town hall (the other side's already left out when blocked).
  virtual void ShowEmotion(const MatchBrain& brain, int32_t emotion_id) { (void)brain, (void)emotion_id; }
  virtual void ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id) { (void)brain, (void)icon_id; }
  // ---- end of 1v1 expressions ----
  // ---- connection watch ----
  // The network-error screen shows the session's connection state; a
  // running reconnection redraws it with its attempt number.
  virtual void ShowNetworkError(int32_t match_status) { (void)match_status; }
  virtual void RefreshNetworkError(int32_t try_count) { (void)try_count; }
  // The camera's radial blur is hidden before the abort popup.
  virtual void HideRadialBlur() {}
  // ---- end of connection watch ----

 private:
  static MatchPresentation& default_presentation() {
    static MatchPresentation p;
    return p;
  }
  static inline MatchPresentation* installed_ = nullptr;
};
