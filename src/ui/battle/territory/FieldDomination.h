#pragma once
// The territory view of the local side: the area where the card being
// dragged may be deployed (one renderer per kind, at most one shown, fading
// in and out) and the map's mine slots. It reads the match and changes
// visuals only.
//
// The battlefield resets the view when it is purged, which happens before
// the match has set up its territory grid; the slots and the renderers are
// therefore set up at the first fog notice after the reset (the one that
// ends the match start), when the grid is the match's own.

#include <array>
#include <vector>

#include "engine/scene/Component.h"

class DominationMinePosition;
class DominationRenderer;
class MatchCard;
class Mine;

namespace engine {
class GameObject;
}

class FieldDomination : public engine::Component {
 public:
  static constexpr int kRenderTypes = 4;
  static constexpr int kWarmUpSlots = 6;
  static constexpr int kCampCardId = 5;

  static FieldDomination* instance() { return _instance; }

  // An engine's shutdown runs no OnDestroy: the instance goes with the object.
  ~FieldDomination() override;
  void OnDestroy() override;

  virtual void Reset();
  void ResetForTutorial();
  virtual void Clear();
  virtual void doStep();
  // The match fog was rebuilt: takes the grid after a reset.
  virtual void OnMatchFogUpdated();
  // A territory build is in flight.
  virtual bool IsUpdating() const;

  void ShowArea(int render_type);
  void ShowArea(const MatchCard& card);
  void ShowAreaMaxAlpha(int render_type);
  void HideArea();
  void BlinkArea();
  void OnOccupied(Mine* mine);
  void OnUnoccupied(Mine* mine);
  void GetNoneOccupiedMineList(std::vector<DominationMinePosition*>& list) const;
  void ShowEnableEffect(bool show, int type);
  void WarmUpMinePositions();

  int cur_render_type() const { return _cur_render_type; }
  const std::vector<DominationMinePosition*>& mine_list() const { return _mine_list; }

  // Set in the scene: one renderer per render type, in render-type order.
  std::array<DominationRenderer*, kRenderTypes> renderers{};
  // The application's root component, which runs the blink; none runs it here.
  engine::Component* routine_host = nullptr;

 private:
  void DoReset();
  void ResetRenderers();
  void UpdateMinePositions();
  void RemoveAllMinePositions();
  DominationMinePosition* MakeSlot();
  DominationMinePosition* FindSlot(const Mine& mine) const;
  DominationRenderer* Current() const;

  static inline FieldDomination* _instance = nullptr;

  std::vector<DominationMinePosition*> _mine_list;
  // Slot objects not in use, hidden, for the next reset.
  std::vector<DominationMinePosition*> _free_slots;
  int _cur_render_type = -1;
  bool _reset_pending = false;
};
