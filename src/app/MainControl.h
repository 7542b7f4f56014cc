#pragma once
// The application's root component: the engine's root (timed actions, the
// host of routines that outlive their screens) plus what the interface
// shares: the font tables of the text widgets and the grey-scale material.
// Start-up itself is the root's later work; here it only holds.

#include <memory>
#include <vector>

#include "engine/scene/MainControl.h"
#include "engine/ui/Font.h"

namespace engine {
class Material;
}

class MainControl : public engine::MainControl {
 public:
  // The installed root, or nullptr when the scene has none of this kind.
  static MainControl* instance();
  // Makes this the root every `engine::MainControl::instance()` hands out.
  void InstallAsRoot() { engine::MainControl::Install(this); }

  // Plain interface fonts: 0 the English display face, 1 Korean, 2 the
  // common face, 3 Thai.
  std::vector<std::shared_ptr<engine::Font>> ref_font;
  // Rich-text font assets by language, with and without outline.
  std::vector<std::shared_ptr<engine::Font>> ref_tmp_font;
  std::vector<std::shared_ptr<engine::Font>> ref_tmp_font_no_outline;
  // The material that draws an image in grey (the shared one of Const).
  std::shared_ptr<engine::Material> grayscale_material;
};
