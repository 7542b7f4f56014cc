#pragma once
// The battle log and the shared-match details popup built by code: the
// log's two tabs, its recycling list of rows (the three row layouts in one
// cell), the no-log message, the loading image and the record button; the
// popup's header, result bases and six player rows in three pairs.

namespace engine {
class GameObject;
}
class UIBattleLog;
class UIBattleLog_Info;

namespace HistorySamples {

struct Screens {
  UIBattleLog* log = nullptr;
  UIBattleLog_Info* info = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace HistorySamples
