#pragma once
// The map tooltip built by code: a framed minimap that stands above the
// point it is placed at.

namespace engine {
class GameObject;
}
class UIMatchMapInfo;

namespace MapInfoSamples {

// Under `ui_root`, below its popups and locks; not yet registered.
UIMatchMapInfo* Build(engine::GameObject& ui_root);

}  // namespace MapInfoSamples
