#pragma once
// The in-match screen: every frame it turns the touches on the battlefield
// into camera gestures and the local player's inputs (UIBattle.Input.cpp),
// and it owns the placement rules those inputs use: which card may be
// picked up, where a footprint may stand, the nearest legal cell, a drop
// ship's start row, the placement preview and the mine-slot hints while a
// mine or camp card is held (UIBattle.Placement.cpp).
//
// It writes to the match only through the local player's input operations
// (TrySpawnCard, ControlHero) and the surrender; everything else it holds is
// view state of this client.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "ui/framework/UISingleton.h"

class DominationData;
class DominationMinePosition;
class MatchBrain;
class MatchCard;
class MatchFog;
class MatchHeroSkill;
class UIActorPreview;
class UICardDrag;
class UIHeroSkillTarget;

class UIBattle : public UISingleton<UIBattle> {
 public:
  static constexpr int32_t snap_to_safe_size = 10;
  // Finger travel that makes a one-finger scroll, pixels, and the game time
  // after the touch-down within which it may start.
  static constexpr float kScrollStartDistance = 10.0f;
  static constexpr float kScrollDecisionSeconds = 0.2f;
  // Zoom units per second of the ease back to the rest zoom.
  static constexpr float kZoomRestoreSpeed = 3.0f;
  static constexpr float kZoomButtonRestoreDelay = 3.0f;
  static constexpr int32_t kBarracksId = 2;
  static constexpr int32_t kMineId = 3;
  static constexpr int32_t kCampId = 5;

  // Set in the scene.
  UIActorPreview* actor_preview = nullptr;
  UICardDrag* card_drag = nullptr;
  UIHeroSkillTarget* hero_skill_target = nullptr;
  int32_t casual_match_mode = 1;

  int32_t team_type() const;
  void InitSingleton() override;
  void PrepareBattle() override;
  void Show() override;
  void Hide() override;
  void Update() override;

  void SurrenderProcess();
  void OnClickReturn();
  void SetEndZoom(Vector2f center);
  void SetMatchResultMode(bool b);

  // ---- placement rules (UIBattle.Placement.cpp) ----
  bool CanDrag_Card(const MatchCard* card) const;
  bool CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit) const;
  bool CanSpawn_Mine_By_Camp(int32_t x, int32_t y, const std::vector<uint8_t>& fog) const;
  bool SnapToSafeDomination(int32_t domination_type, IntVector2& cell, RVO::Vector2& field_pos) const;
  bool FindSafeDropShipSpawnPosition(IntVector2& cell, RVO::Vector2& field_pos) const;
  static Vector2f FilterHeroSkillTargetPosition(RVO::Vector2 pos) { return static_cast<Vector2f>(pos); }
  void ValidatePreview(RVO::Vector2 pos, bool force_update);
  void ShowAvailableMinePositions();
  void HideAvailableMinePositions();
  void Update_ShowAvaiableMinePositions_By_Camp(int32_t x, int32_t y, bool enable);
  void ResetSelectedCard();
  void ResetSelectedSkill();
  void ResetTouchDown();

  // ---- touch input (UIBattle.Input.cpp) ----
  void ProcessInput_Normal();
  void BeginDrag_Card(MatchCard* card, Vector2f sc_pos);
  void OnDrag_Card(Vector2f sc_pos, bool test_hit_ui);
  void EndDrag_Card();
  // A touch on the field or a hero slot closes the unlock board and the
  // game menu.
  void HidePopupWindows();

  // What the screen holds now, for the hand and the overlays.
  MatchCard* cur_card() const { return _cur_card; }
  MatchHeroSkill* cur_hero_skill() const { return _cur_hero_skill; }
  bool drag_card() const { return _drag_card; }
  const std::vector<DominationMinePosition*>& available_mine_list() const { return _available_mine_list; }
  const std::vector<DominationMinePosition*>& available_mine_list_by_camp() const {
    return _available_mine_list_by_camp;
  }
  const std::vector<DominationMinePosition*>& none_available_mine_list() const { return _none_available_mine_list; }
  // The key of the last alarm the screen raised, for the notice shown.
  std::string_view last_alarm() const { return last_alarm_; }

 private:
  // Placement helpers.
  bool CellQualifies(int32_t domination_type, int32_t x, int32_t y, int32_t px, int32_t py, bool is_air_unit,
                     int32_t& mine_field) const;
  bool CarrierAccepts(int32_t px, int32_t py) const;
  bool CurrentCardMovesPreview(RVO::Vector2 pos, IntVector2 cell, bool force);

  // Input stages and their steps.
  bool InputGateOpen() const;
  bool TutorialLockApplies() const;
  bool CameraGestures();
  void PinchStep();
  void OneFingerScroll();
  void RestoreZoom();
  void TouchDown();
  void TouchDownOnSlot(bool hit);
  void TouchDrag();
  void RepeatDeploy();
  void TouchUp();
  void DeployOnTouchUp();
  void HeroOrderOnTouchUp(MatchHeroSkill& skill);
  void CleanUp();
  MatchHeroSkill* PendingSkill() const;
  void AimPendingSkill();
  void HidePreview();
  void HideSkillTarget();
  void SetUpSkillTarget(int32_t target_type);
  void ShowCardArea();
  void Alarm(std::string_view key);
  void DeselectAll();
  float RealTime() const;
  float GameTime() const;

  MatchBrain* _player_brain = nullptr;
  DominationData* _domination = nullptr;
  MatchFog* _match_fog = nullptr;
  float _drag_spawn_interval = 0.3f;

  float _next_spawn_time = 0.0f;
  IntVector2 _last_cell_pos;
  RVO::Vector2 _last_field_pos;
  bool _down = false;
  bool _down_card_item = false;
  bool _down_hero_skill = false;
  MatchHeroSkill* _down_hero_skill_item = nullptr;
  Vector2f _down_sc_pos{};
  bool _scroll_field = false;
  float _scroll_threshold = 36.0f;
  float _scroll_threshold_time = 0.2f;
  bool _zoom = false;
  float _zoom_start_distance = 1.0f;
  float _zoom_start = 1.0f;
  bool _drag_card = false;
  bool _check_drag = false;
  Vector2f _check_drag_pos{};
  MatchCard* _cur_card = nullptr;
  MatchHeroSkill* _cur_hero_skill = nullptr;
  float _try_spawn_count = 1.0f;
  float _restore_zoom_time = 0.0f;
  Vector2f _last_zoom_center{};
  Vector2f _last_scroll_pos{};
  float _touch_down_time = 0.0f;
  bool _touch_drag_mode = false;

  std::vector<DominationMinePosition*> _available_mine_list;
  std::vector<DominationMinePosition*> _available_mine_list_by_camp;
  std::vector<DominationMinePosition*> _none_available_mine_list;
  // Scratch lists of the camp's mine-slot update, kept for their storage.
  std::vector<DominationMinePosition*> to_camp_;
  std::vector<DominationMinePosition*> from_camp_;
  std::string_view last_alarm_;
  // The sleep time-out the device had before the battle asked for none.
  int saved_sleep_timeout_ = 0;
  bool sleep_saved_ = false;

  // The local player's building fog with a camp's reveal added; reused.
  static inline std::vector<uint8_t> temp_fog_data;
};
