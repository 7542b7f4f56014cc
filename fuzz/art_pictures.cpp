// Feeds arbitrary bytes to the sprites' pictures, as an art folder's NAME.png
// and as a downloaded bundle's picture of NAME: the header check refuses what is not a PNG picture or claims more than
// 4096 pixels a side before the picture decoder sees it; what passes is
// decoded or refused by the decoder, never a crash.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSetup.h"
#include "engine/draw/PlaceholderArt.h"

namespace {

SDL_Renderer* Renderer() {
  static SDL_Renderer* renderer = [] {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    return target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
  }();
  return renderer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::SilenceLog();
  if (Renderer() == nullptr) std::abort();
  fuzz_files::Write(fuzz_files::Folder() / "sprite.png", data, size);
  engine::PlaceholderArt art(Renderer());
  art.set_art_folder(fuzz_files::Folder());
  engine::PlaceholderArt bundled(Renderer());
  const auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  bundled.pictures().set_source({[] { return uint64_t{1}; }, [bytes](std::string_view) { return bytes; }});
  for (engine::PlaceholderArt* drawn : {&art, &bundled}) {
    SDL_Texture* texture = drawn->TextureOf("sprite");
    if (texture != nullptr) {
      int w = 0, h = 0;
      if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w > 4096 || h > 4096) std::abort();
    }
  }
  return 0;
}
