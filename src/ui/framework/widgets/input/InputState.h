#pragma once
// A global input mode with a counter of its changes.

#include <cstdint>

class InputState {
 public:
  static constexpr int32_t InputState_Normal = 1;
  static constexpr int32_t InputState_SelectTarget = 2;

  static int32_t state() { return _state; }
  static void set_state(int32_t state) {
    _state = state;
    ++_revision;
  }
  static int32_t revision() { return _revision; }

 private:
  static inline int32_t _state = InputState_Normal;
  static inline int32_t _revision = 0;
};
