#pragma once
// The tutorial's targets and questions on lobby screens of other features
// (the battle page's panels, the winner card packs and their reveal, the
// castle's left menu button, the deck and the card screen, the quest
// detail): the assembly reaches them so the tutorial folder never does.

#include <optional>
#include <string_view>

#include "ui/screens/tutorial/TutorialScript.h"

namespace engine {
class Transform;
}  // namespace engine

namespace TutorialLobbyTargets {

// The object of a lobby target type; null for a type it does not hold or a
// screen or element not there (the search logs it).
engine::Transform* Find(TutorialSubStep::TargeType type, const TutorialSubStep& step);
// The director's waits on those screens ("MainBattle_Milestone.HasTutorialTarget",
// "UIWinnerCardpack.FirstSlotInfoShown", "UIMainBattle.InPlace"); none for another name.
std::optional<int> Ask(std::string_view name);

}  // namespace TutorialLobbyTargets
