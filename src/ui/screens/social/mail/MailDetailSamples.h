#pragma once
// The guild mail detail built by code.

namespace engine {
class GameObject;
}

class UIMailDetail;

namespace SocialSamples {

UIMailDetail* BuildMailDetail(engine::GameObject& ui_root);

}  // namespace SocialSamples
