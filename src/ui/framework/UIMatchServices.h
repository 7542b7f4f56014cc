#pragma once
// What the interface does for the match: the sound player behind the
// actors' and the match's sounds, the registry's battle preparation and the
// disconnection popup. Installed by the root (or a test); nothing here
// feeds back into the simulation.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "actors/BattleServices.h"
#include "engine/scene/Object.h"
#include "match/services/MatchPresentation.h"

// The sound part of the battle services; the battle screen extends it.
class UIBattleServices : public BattleServices {
 public:
  void PlayUISound(int32_t sound_id, float volume) override;
  void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f position,
                               float delay) override;
  bool CanPlayEffect(const engine::AudioClip& clip, int limit_count) override;
  float GetMaxSfxVolume() override;
  void SetMaxSfxVolume(float volume) override;
  void SetSpatialBlend(engine::AudioSource& source, Vector2f viewport) override;

  // The local statistics go to the mission collector (none in a replay).
  void AddInfo_DeployUnit(int ref_id, int team_type) override;
  void AddInfo_Killed_Unit(int ref_id, bool by_hero) override;
  void AddInfo_Hero_Deploy(int team_type) override;
  void AddInfo_Hero_Attack(int team_type) override;
  void AddInfo_Hero_AttackHero(int team_type) override;
  void AddInfo_Kill_ChallengeBoss() override;
  void AddInfo_CampInfo(int kind) override;
  void AddInfo_MineInfo(int kind) override;
  void AddInfo_Hero_UseSkill(int team_type, const std::vector<int>* targets) override;
  // The challenge hall's next-wave countdown and its flash as it sends a
  // unit, on the battlefield.
  void ShowNextWaveCountdown(const BaseActor& hall, int32_t wave_frame, bool boss) override;
  void PlaySpawnUnitEffect(const BaseActor& hall) override;
  // The hero skill button of the card hand.
  void HideHeroSkillReady() override;
  void StartHeroSkillAnimation(float delay) override;
  // The battle debug overlay's rising texts.
  void BattleDebugSpawn(const BaseActor& issuer, std::string_view text) override;
  // A whole number over the actor (none for 0).
  void BattleDebugDamage(const BaseActor& issuer, IntFloat damage) override;
};

class UIPopup;

class UIMatchPresentation : public MatchPresentation {
 public:
  // Every registered screen, in registration order.
  void PrepareBattle() override;
  void PlayUISound(int32_t sound_id) override;
  // The rules' refusals of a play (mana, population, builders ...): the
  // warning toast of the key's localized text.
  void ShowNotice(std::string_view text) override;
  // The match's own notices on the notice layer: a text code alone (a
  // member gone or back) as a single line, a title code alone (the mana
  // boosts, the time left) as the one-line notice, a title code with a text
  // (a team member's name) as the title's line filled with the text.
  void Noti(int32_t type, int32_t icon, std::string_view title, std::string_view text) override;
  void Multi(int32_t type, int32_t icon, std::string_view title, std::string_view arg) override;
  // To the card hand.
  void OnDropUseCardItem(int32_t slot_index) override;
  void StartAttentionEffect(int32_t type) override;
  void RefreshCardHandTier() override;
  void OnAddDeckItemRandomCard(int32_t team_type, int32_t slot_index) override;
  void OnReplayEnd() override;
  // The battle's ping root, when the battle screen is up.
  void SpawnPing(RVO::Vector2 pos, int32_t flag) override;
  // The battle's mana-gain texts: over the town hall, at a plunderer's hit.
  void ShowManaGain(const MatchBrain& brain, float amount) override;
  void ShowMineManaTaken(const BaseActor& unit, Vector3f at, float amount) override;
  // The status bar's bubbles over the 1v1 town halls.
  void ShowEmotion(const MatchBrain& brain, int32_t emotion_id) override;
  void ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id) override;
  // The level and name over the local player's dropped units.
  void SpawnUnitName(int32_t level, const std::string& name, std::span<BaseActor* const> spawned) override;
  // The practice tips panel.
  void ShowSingleModeScript(const RefSingleModeScript& line) override;
  // The status bar's 3v3 team rows.
  void ShowTeamEmotion(const MatchBrain& brain, int32_t emotion_id, bool player_team, bool is_mine) override;
  void ShowTeamUnitEmoticon(const MatchBrain& brain, int32_t icon_id, bool player_team, bool is_mine) override;
  // The battle's broken-connection panel, which follows the match's status.
  void ShowNetworkError(int32_t match_status) override;
  void RefreshNetworkError(int32_t try_count) override;
  // The catch-up overlay after a reconnection.
  void ShowWaitSync(bool visible) override;
  // The disconnection popup (kind 4) with the title and text codes.
  void ShowAbortPopup(std::string_view title, std::string_view text, std::optional<int32_t> arg,
                      std::function<void()> confirm) override;
  // The ways back after the popup, on the application's root.
  void GoBackCastleAfterAbort() override;
  void StartTutorialRematch() override;

 private:
  engine::Ref<UIPopup> abort_popup_;
};
