#pragma once
// A row of the guild chat until the chat cells exist: the message of its
// row as plain text (the writer's name, then the line), never interpreted;
// a row whose message has no cell hides, one of an unknown kind stays empty.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class UISocial_ChatLine : public engine::Component {
 public:
  engine::Text* txt_line = nullptr;

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
};
