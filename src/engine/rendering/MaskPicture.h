#pragma once
// What a mask texture shows: the picture an image drew into it and where on
// the screen (a render of a camera whose canvas held only that image). The
// drawer cuts what the texture masks by that picture's alpha. A texture
// keeps its picture while it lives; a texture with none masks nothing away.

#include <memory>
#include <string>

#include "foundation/maths/FloatVector.h"

namespace engine {

class RenderTexture;
class Texture;

struct MaskPicture {
  std::string sprite;
  // The picture's screen rectangle, in screen points (y up), as a camera's
  // WorldToScreenPoint gives them.
  Vector2f low{};
  Vector2f high{};
};

namespace MaskPictures {

void Record(const std::shared_ptr<RenderTexture>& texture, MaskPicture picture);
// The picture of a live texture, or null.
const MaskPicture* Of(const Texture* texture);

}  // namespace MaskPictures
}  // namespace engine
