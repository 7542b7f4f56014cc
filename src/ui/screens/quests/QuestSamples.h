#pragma once
// The code-built layouts of the quest screens: the daily quest popup with
// its castle-row template and three quest-slot rows, the quest detail, the
// attendance board with its slot templates, and the quest layer over the
// castle with its row and bubble templates. For tests and the sample
// client; not yet registered.

namespace engine {
class GameObject;
}
class UIActorQuestRoot;
class UIDailyQuest;
class UIEventReward;
class UIEventReward2;
class UIQuestInfoDetail_2;

namespace QuestSamples {

struct Screens {
  UIDailyQuest* daily = nullptr;
  UIQuestInfoDetail_2* detail = nullptr;
  UIEventReward2* attendance = nullptr;
  UIEventReward* older_attendance = nullptr;
  UIActorQuestRoot* bubbles = nullptr;
};

// The popups go below the overlays of `ui_root`; the quest layer is placed
// under `castle_layer` (the ui root when none).
Screens Build(engine::GameObject& ui_root, engine::GameObject* castle_layer = nullptr);

}  // namespace QuestSamples
