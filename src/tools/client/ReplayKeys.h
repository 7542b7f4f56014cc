#pragma once
// The window's keys over a watched replay press the replay screen's own
// buttons, so they act as a click would (and not while a button is off):
// Space pause, + or - the speed (one press per key; the speeds go round),
// Q or closing the window the close button, which ends the watch.

namespace engine {
struct WindowControls;
}
class UIReplay;

void PressReplayButtons(UIReplay& screen, const engine::WindowControls& controls);
