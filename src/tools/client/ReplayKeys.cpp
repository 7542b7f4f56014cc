/*
 * Turns the window's replay controls into clicks on the replay screen's buttons: one speed click
 * per step of speed_change whatever its sign, and none where a button is null.
 */
#include "tools/client/ReplayKeys.h"

#include <cstdlib>

#include "engine/draw/Window.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/replay/UIReplay.h"

namespace {

void Press(engine::Button* button) {
  if (button != nullptr) button->Click();
}

}  // namespace

void PressReplayButtons(UIReplay& screen, const engine::WindowControls& controls) {
  if (controls.toggle_pause) Press(screen.btn_pause);
  for (int i = 0; i < std::abs(controls.speed_change); ++i) Press(screen.btn_timescale);
  if (controls.quit) Press(screen.btn_close);
}
