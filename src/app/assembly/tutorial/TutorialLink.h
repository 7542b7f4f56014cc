#pragma once
// Joins the tutorial to the client: builds its director and touch lock with
// the script of the package's data, answers the lobby's questions about it
// ("UITutorial_TEST.IsRemainTutorialStep" and the rest) and takes the
// lobby's, the match screens' and the castle's calls; the battle input asks
// its touch lock through the battle HUD's hooks, and the match side reads
// its stage through the tutorial director seam.

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace TutorialLink {

void Install(engine::GameObject& ui_root, const std::string& package_data_path);
void Uninstall();
// The return to the start-up screens: the tutorial's interface cleared while it runs.
void ClearTutorialUI();

}  // namespace TutorialLink
