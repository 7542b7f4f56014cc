#pragma once
// What the actors tell the screens, sounds and local statistics above them,
// and what they ask of the local viewer. The simulation may not include
// those layers, so it calls this narrow interface; the application installs
// its implementation at start-up and headless runs keep the defaults: they
// do nothing, and the viewer is the match's own local player. Nothing called
// here may feed back into the simulation: every answer serves presentation
// or local records only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"

class ActorData;
class BaseActor;

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

class BattleServices {
 public:
  virtual ~BattleServices() = default;

  // The installed services (the do-nothing ones until something is set).
  static BattleServices& instance() {
    static BattleServices none;
    return _installed != nullptr ? *_installed : none;
  }
  // Installs services; none goes back to the defaults. The caller keeps ownership.
  static void Install(BattleServices* services) { _installed = services; }

  // --- The local viewer (for what is shown only) ---
  // The team the battle is shown to; none without a local player.
  virtual std::optional<int> viewer_team();
  // The fog of war is drawn (off: the viewer sees what either side sees).
  virtual bool fog_drawn();
  // The board is shown turned half round, the viewer's side at the bottom.
  virtual bool board_mirrored();

  // --- Sound control ---
  virtual void PlayUISound(int32_t sound_id, float volume) { (void)sound_id, (void)volume; }
  // The same after `delay` seconds of engine time.
  virtual void PlayUISound_Delayed(int32_t sound_id, float delay) { (void)sound_id, (void)delay; }
  // The clip as an effect sound at a shown position of the board after
  // `delay` seconds of engine time (at most two of it at once).
  virtual void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f position,
                                       float delay) {
    (void)clip, (void)position, (void)delay;
  }
  // At most `limit_count` starts of the clip while the first one plays.
  virtual bool CanPlayEffect(const engine::AudioClip& clip, int limit_count) {
    (void)clip, (void)limit_count;
    return true;
  }
  virtual float GetMaxSfxVolume() { return 1.0f; }
  // Sets the effects' maximum volume (a scripted opening mutes its placements).
  virtual void SetMaxSfxVolume(float volume) { (void)volume; }
  // Mutes the source off screen; the viewport position is the actor's.
  virtual void SetSpatialBlend(engine::AudioSource& source, Vector2f viewport) { (void)source, (void)viewport; }

  // --- Battle screen (may be absent: all templates none) ---
  // The gauges and markers over units: the deploy delay, the gather and
  // return arrows, and the flag at the local player's gather point.
  virtual ActorData* effect_unit_delay() { return nullptr; }
  virtual ActorData* effect_gather_unit() { return nullptr; }
  virtual ActorData* effect_return_unit() { return nullptr; }
  virtual ActorData* effect_return_complete() { return nullptr; }
  virtual ActorData* effect_gather_position() { return nullptr; }
  // The progress gauges over buildings: construction, a town hall's upgrade,
  // a sub town hall's occupation.
  virtual ActorData* effect_unit_delay_building() { return nullptr; }
  virtual ActorData* effect_unit_delay_townhall() { return nullptr; }
  virtual ActorData* effect_unit_delay_townhall_sub() { return nullptr; }
  // The local player's card hand slot holding the card of this reference
  // id (an upgrade card marks it for the rest of the match), none without one.
  virtual engine::Transform* card_hand_slot(int card_ref_id) {
    (void)card_ref_id;
    return nullptr;
  }
  // A notice on the battle screen; the text is a UI string code.
  virtual void ShowNotice(std::string_view text) { (void)text; }
  // A unit of the local player took mana from a mine: a floating gain at
  // `at` (the struck mine's outline) on the battle board.
  virtual void ShowMineManaTaken(const BaseActor& unit, Vector3f at, float amount) {
    (void)unit, (void)at, (void)amount;
  }
  // A floating debug text at the actor (battle-debug option).
  virtual void BattleDebugSpawn(const BaseActor& issuer, std::string_view text) { (void)issuer, (void)text; }
  // Damage an actor took, for the battle-debug option's rising text (the
  // view rounds and writes it; the simulation hands the amount over only).
  virtual void BattleDebugDamage(const BaseActor& issuer, IntFloat damage) { (void)issuer, (void)damage; }

  // --- Local play statistics (never part of the match) ---
  virtual void AddInfo_DeployUnit(int ref_id, int team_type) { (void)ref_id, (void)team_type; }
  virtual void AddInfo_Killed_Unit(int ref_id, bool by_hero) { (void)ref_id, (void)by_hero; }
  virtual void AddInfo_Hero_Deploy(int team_type) { (void)team_type; }
  virtual void AddInfo_Hero_Attack(int team_type) { (void)team_type; }
  virtual void AddInfo_Hero_AttackHero(int team_type) { (void)team_type; }
  virtual void AddInfo_Kill_ChallengeBoss() {}
  // A camp built (1) or an opponent's camp destroyed (2), in normal matches.
  virtual void AddInfo_CampInfo(int kind) { (void)kind; }
  // A mine of the local player activated (1) or an opponent's mine
  // destroyed (2), in ranked matches.
  virtual void AddInfo_MineInfo(int kind) { (void)kind; }
  // One hero skill use with the reference ids it hit (none: no targets).
  virtual void AddInfo_Hero_UseSkill(int team_type, const std::vector<int>* targets) {
    (void)team_type, (void)targets;
  }

  // --- The local player's hero skill button ---
  // Its ready glow goes (the skill was used).
  virtual void HideHeroSkillReady() {}
  // Its "active" animation plays and its ready glow shows, `delay` seconds
  // of real time from now.
  virtual void StartHeroSkillAnimation(float delay) { (void)delay; }

  // --- The challenge's orc hall ---
  // The countdown over the hall to the frame of the next wave (boss style
  // for a boss wave), and the flash of the hall sending a unit.
  virtual void ShowNextWaveCountdown(const BaseActor& hall, int32_t wave_frame, bool boss) {
    (void)hall, (void)wave_frame, (void)boss;
  }
  virtual void PlaySpawnUnitEffect(const BaseActor& hall) { (void)hall; }

 private:
  static inline BattleServices* _installed = nullptr;
};
