#include "engine/rendering/MaskPicture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/rendering/RenderTexture.h"

namespace engine::MaskPictures {
namespace {

struct Entry {
  std::weak_ptr<RenderTexture> texture;
  MaskPicture picture;
};

// Main thread only, as the textures are. Gone textures drop out at the next
// record, so the table holds about as many entries as live masks.
std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}

}  // namespace

void Record(const std::shared_ptr<RenderTexture>& texture, MaskPicture picture) {
  if (texture == nullptr) return;
  std::vector<Entry>& table = Table();
  std::erase_if(table, [&](const Entry& e) { return e.texture.expired() || e.texture.lock() == texture; });
  table.push_back({texture, std::move(picture)});
}

const MaskPicture* Of(const Texture* texture) {
  if (texture == nullptr) return nullptr;
  for (const Entry& e : Table()) {
    const std::shared_ptr<RenderTexture> held = e.texture.lock();
    if (held != nullptr && held.get() == texture) return held->alive() ? &e.picture : nullptr;
  }
  return nullptr;
}

}  // namespace engine::MaskPictures
