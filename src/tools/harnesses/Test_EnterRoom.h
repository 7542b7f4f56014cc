#pragma once
// A developer's way into a team match's waiting room by its number, on the
// match server the scene names.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

class Test_EnterRoom : public engine::Component {
 public:
  static constexpr int32_t kTeamMatch = 12;

  engine::InputField* input_field_room_id = nullptr;
  std::string server_addr;
  int32_t server_port = 0;

  // Reads the field as a room number, empties it and enters that room;
  // text that is not a whole number enters nothing.
  void OnBtnEnterRoom();
};
