#pragma once
// The stored-replays browser and its filter popup built by code: the
// browser's league arrows, hero filter, option and close buttons and its
// list of rows; the popup's four conditions with their arrows.

namespace engine {
class GameObject;
}
class UIBestReplay;
class UIBestReplay_Option;

namespace ReplayBrowserSamples {

struct Screens {
  UIBestReplay* browser = nullptr;
  UIBestReplay_Option* option = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace ReplayBrowserSamples
