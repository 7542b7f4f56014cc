/*
 * Once the frame passes the graph's delay frame, zeroes that frame before completing the process,
 * ending the pause.
 */
#include "ai/tactics/AITactic_Delay.h"

#include "ai/graph/AINodeLogic.h"
#include "ai/brain/MatchBrain_AI.h"

bool AITactic_Delay::AnalyzeCustom() {
  if (_logic_owner == nullptr) return false;
  if (_logic_owner->delay_frame() >= _owner->frame()) return false;
  _logic_owner->set_delay_frame(0);
  _logic_owner->CompleteCurProcess();
  return true;
}
