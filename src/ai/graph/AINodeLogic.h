#pragma once
// One behaviour graph of the computer player. Its process nodes hand
// tactics to the brain and wait until the brain reports the process over.
// The graph interpreter fills this in; for now a graph only keeps its
// pause and hears of its process' end.

#include <cstdint>

class AINodeLogic {
 public:
  virtual ~AINodeLogic() = default;
  // The tactic the current process node handed over gave up or made its
  // command: the graph moves on.
  virtual void CompleteCurProcess() { ++_completed_processes; }

  int32_t delay_frame() const { return _delay_frame; }
  void set_delay_frame(int32_t v) { _delay_frame = v; }
  int32_t completed_processes() const { return _completed_processes; }

 protected:
  int32_t _delay_frame = 0;
  int32_t _completed_processes = 0;
};
