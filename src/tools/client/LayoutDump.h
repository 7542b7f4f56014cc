#pragma once
// Where the client draws what a person can press, for whoever drives its
// window from outside (the person test clicks with X input events): a text
// file with one line per control, "NAME X Y", the centre of the control in
// window pixels (x right, y down). A control is an active object the
// pointer can hit (a raycast target); NAME is its path from its root, with
// "#2", "#3" ... after a path met again in scene order.
// Over a battle the hand's slots follow by what they offer ("hand.3.unit",
// "hand.0.empty", "hand.8.mine", "hand.11.skill", "hand.upgrade"; a card
// still unlocking or a skill cooling down ends in ".waiting"), the open
// unlock board's cards by kind ("unlock.0.unit", "unlock.4.spell"), and
// anywhere the buttons of the popup in front with their labels ("popup.0
// Yes"). Then a battle's field points: "field.own" and "field.own2"
// (open cells of the player's side), "field.front" (the far end of the
// player's side), "field.mine" (a free mine slot the player may build on),
// or while there is none "field.camp" (where a camp would open one), and
// "field.enemy" (the opponent's hall); and "mana N" at the mana's label,
// N the player's whole mana. While a tutorial step waits for a touch, by
// the director's stage and sub step: "tutorial.3.1.highlight" (the centre
// of its highlight), "tutorial.3.4.field" (where a player taps a highlight
// on the battlefield, on the own side) or "tutorial.3.0.lock" (the whole
// screen locked). The file is written whole to a
// temporary name and renamed, so a reader never sees half of it.

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace LayoutDump {

// The lines for the engine's current frame, at `scale` window pixels per
// screen pixel.
std::string Lines(const engine::Engine& engine, float scale);
// False when the file cannot be written.
bool Write(const engine::Engine& engine, float scale, const std::filesystem::path& file);

}  // namespace LayoutDump
