#pragma once
// The team-colour values one castle picture is drawn with: its own colour
// and mask, beside the image, so pictures sharing the team-colour material
// never take each other's mask. The drawer reads them from the image.

#include "engine/ui/graphics/ImagePropertyBlock.h"

using TeamColorBlock = engine::ImagePropertyBlock;
