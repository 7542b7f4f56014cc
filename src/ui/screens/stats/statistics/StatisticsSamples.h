#pragma once
// The battle statistics screen and its per-member popup built by code: the
// duel and team headers, the scrolled list with the unit-row and line-graph
// templates, the fixed mana, tier-up and 3v3 card panels, and the popup's
// three pages of member slots.

namespace engine {
class GameObject;
}
class UIBattleStatistics;
class UIBattleStatisticsPopup;

namespace StatisticsSamples {

struct Screens {
  UIBattleStatistics* statistics = nullptr;
  UIBattleStatisticsPopup* popup = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace StatisticsSamples
