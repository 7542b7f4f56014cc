#pragma once
// The sizes of the stand-in art's sprites in world units, from a table of
// their own (data/art/placeholders.json):
//
//   { "default": [16, 16],
//     "names": { "building_townhall": [56, 60] },
//     "prefixes": { "unit_": [12, 18] } }
//
// A sprite takes its whole name's size, else its longest listed prefix's,
// else the default. Every part is optional; a size is two positive numbers.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/maths/FloatVector.h"

namespace engine {

class PlaceholderSizes {
 public:
  // Reads a table; false with the reason in `error` for text that is not of
  // the form above, and then the sizes stay as they were.
  bool Parse(std::string_view json_text, std::string& error);
  bool Load(const std::filesystem::path& file, std::string& error);

  Vector2f SizeOf(std::string_view sprite) const;

 private:
  Vector2f default_size_{16.0f, 16.0f};
  std::map<std::string, Vector2f, std::less<>> names_;
  std::map<std::string, Vector2f, std::less<>> prefixes_;
};

}  // namespace engine
