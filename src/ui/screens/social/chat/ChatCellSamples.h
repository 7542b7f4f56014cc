#pragma once
// The guild chat's row and its named cell templates, built by code: a chat
// line of the player and of others, an emoticon of each, a guild event and
// a join request. The templates sit inactive under `templates`.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}

namespace SocialSamples {

// The row template of the chat list (an owner with its link table).
engine::GameObject* BuildChatRow(engine::GameObject& list, engine::GameObject& templates, float width);

}  // namespace SocialSamples

class UISelectEmoticon;

namespace SocialSamples {

// The emoticon choice: a popup with a list of rows of four emoticons, the
// wardrobe and close buttons.
UISelectEmoticon* BuildSelectEmoticon(engine::GameObject& ui_root);

}  // namespace SocialSamples
