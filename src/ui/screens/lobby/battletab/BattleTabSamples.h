#pragma once
// The second battle tab and its match-mode popup built by code, for the
// client's scene and tests: the league header at the top, the reward slots
// and key row under it, the quest slots, the hero portrait with its skill
// button and edge, the hero strip, the mode switch with the 3v3 badge, and
// the start button; each wired to its operation. Not yet registered.

namespace engine {
class GameObject;
}

class UIMain_Battle;
class UIQuestInfo_Item;
class UISelectMatchMode;

namespace BattleTabSamples {

// Under the lobby's page area, over the battle page, hidden until shown.
UIMain_Battle* Build(engine::GameObject& page_root);
// A full-screen layer under `ui_root`, below its popups.
UISelectMatchMode* BuildSelectMatchMode(engine::GameObject& ui_root);
// The lobby's entries of both screens ("UIMain_Battle", "UISelectMatchMode").
void InstallHooks(UIMain_Battle& tab, UISelectMatchMode& popup);
// The quest row a notice banner shows, filling the banner's quest view:
// portrait, name and goal, progress gauge, reward and the complete mark.
UIQuestInfo_Item* BuildBannerQuestItem(engine::GameObject& view);

}  // namespace BattleTabSamples
