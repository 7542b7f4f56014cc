#pragma once
// The root's return to start-up as the assembled client's screens take it:
// a battle or replay on screen is cleared and its screens put away, the
// screens a match leaves open are hidden, a live 3v3 waiting room is left,
// and the lobby castle takes the field's touches again without its blur.

struct MainControlHooks;

namespace ReturnHooks {

void Fill(MainControlHooks& hooks);

}  // namespace ReturnHooks
