#pragma once
// The skin preview's scene: the game's own screens built as their samples
// build them, under one interface root, with the preview's component, its
// three drop-downs and a placer per screen context that puts the chosen
// skin in that screen's hero slots. A context whose screen is not built
// here keeps no placer (the preview logs that it placed nothing).

#include <string>

namespace engine {
class Engine;
class GameObject;
}
class UISkinWorkBase;

namespace PreviewScene {

struct Built {
  engine::GameObject* ui_root = nullptr;
  UISkinWorkBase* work = nullptr;
};

// Over the whole screen of `engine`; the preview is not started
// (SkinWork_MainControle does that once the reference data is in).
Built Build(engine::Engine& engine);

}  // namespace PreviewScene
