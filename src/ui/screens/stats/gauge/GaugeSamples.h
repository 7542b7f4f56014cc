#pragma once
// The challenge play-time gauge built by code: an 800-wide gauge with its
// fill, flares and a reward item template.

namespace engine {
class GameObject;
}

class UIGauge_Board;

namespace GaugeSamples {

UIGauge_Board* BuildGauge(engine::GameObject& parent);

}  // namespace GaugeSamples
