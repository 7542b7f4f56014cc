#pragma once
// The battle page's penalty-guard information: for each league group whose
// first level grants guards at the daily date change, the league's small
// emblem and how many it grants. Any touch anywhere closes it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIPenaltyGuard_Item : public engine::Component {
 public:
  engine::Image* icon_league = nullptr;
  engine::Text* txt_count = nullptr;
  // A pooled copy takes its own emblem and label.
  void Awake() override;
  void Setup(int32_t league_id);
};

class UIPenaltyGuardInfo : public UISingleton<UIPenaltyGuardInfo> {
 public:
  // Narrower screens than this show the popup smaller.
  static constexpr float kNarrowAspect = 0.56f;
  static constexpr float kNarrowScale = 0.838f;

  engine::GameObject* contents_root = nullptr;
  UIPenaltyGuard_Item* source_league_set = nullptr;

  void InitSingleton() override;
  void InitUserData() override { Setup(); }
  void Setup();
  // Shows the popup and follows the next touch anywhere.
  void ShowPenaltyGuard();
  void OnTouchEvent(uint32_t type);
  void OnDisable() override;

  const std::vector<UIPenaltyGuard_Item*>& rows() const { return _list_guard_item; }

 private:
  void Unregister();
  std::vector<UIPenaltyGuard_Item*> _list_guard_item;
};
