#pragma once
// The screen that launches icons flying from one element to another, each
// copied from its hidden template.

#include <functional>

#include "ui/framework/UISingleton.h"

class MoveIcon;

namespace engine {
class Transform;
}

namespace RTS::UI {

class UIMoveIconRoot : public UISingleton<UIMoveIconRoot> {
 public:
  MoveIcon* icon_source = nullptr;

  void InitSingleton() override;
  MoveIcon* SpawnMoveIcon(engine::Transform* tr_start, engine::Transform* tr_end, std::function<void()> move_complete,
                          bool start_ui_hide, bool end_ui_show_complete);
};

}  // namespace RTS::UI
