#pragma once
// Looks the options screens share.

#include <string>

#include "engine/rendering/Material.h"
#include "refdata/constants/Const.h"

namespace OptionLook {

// The shared grey material by its shader's name, as the other greyed images.
inline std::string GreyMaterial() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : "RTS/Grayscale";
}

}  // namespace OptionLook
