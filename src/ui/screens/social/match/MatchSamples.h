#pragma once
// The guild-ship confirm built by code.

namespace engine {
class GameObject;
}

class UIGuildshipMatch_Confirm;

namespace SocialSamples {

UIGuildshipMatch_Confirm* BuildGuildshipConfirm(engine::GameObject& ui_root);

}  // namespace SocialSamples
