#pragma once
// The sample replace-quest popup built by code, for the sample interface
// root and tests: a dimmed backdrop, a panel with the title, the quest's
// description, the free and the video button (each with its label) and a
// close button; the back key closes it too.

namespace engine {
class GameObject;
}

class UIPopupReplaceQuest;

namespace ReplaceQuestSamples {

// Under `ui_root` (a full-screen rectangle), inactive.
UIPopupReplaceQuest* BuildReplaceQuestPopup(engine::GameObject& ui_root);

}  // namespace ReplaceQuestSamples
