#pragma once
// Loads actor and effect templates from files of our own JSON format into
// the engine's named templates. One file per template; its catalogue name is
// its path below the template folder without ".json" ("Actor/townhall"),
// the name reference rows give in `actor_data`.
//
// The files are outside data: every field is checked (type, range, unknown
// keys, unique names, classes among the registered class names, links to
// children of the same file or to templates that exist) and the first fault
// throws ActorTemplateError naming the file and the field. A load registers
// all of its templates or none.
//
// Format (every key but "class" optional):
//   { "class": "Character", "obstacle": false, "radius": 15, "base_radius": 1,
//     "status_position": [x, y], "time_position": [x, y], "base_position": [x, y],
//     "col_size": [x, y], "scale": [x, y, z],
//     "team_color": { "type": "None|Dynamic|Static|Dynamic_in_Child", "name": "" },
//     "sprite": { "name": "", "material": "", "sorting_layer": "", "order": 0 },
//     "children": [ { "name": "shadow", "position": [x, y], "active": true, "sprite": {...} } ],
//     "params": [ { "name": "duration_time", "value": 1.5 } ],
//     "sounds": [ { "name": "deploy", "clips": [ { "name": "deploy_1", "length": 0.5 } ] } ],
//     "animator": { "clips": [ { "name": "Dead", "length": 0.8 } ] },
//     "links": [ { "name": "shadow", "child": "shadow" },
//                { "name": "hit_effect", "template": "Effect/hit" },
//                { "name": "attack", "clip": { "name": "sfx", "length": 0.3 } } ] }

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "actors/templates/ActorTemplateDescription.h"

namespace engine {
class TemplateCatalogue;
}

class ActorTemplateError : public std::runtime_error {
 public:
  ActorTemplateError(const std::string& file, const std::string& field, const std::string& what)
      : std::runtime_error(file + ": " + (field.empty() ? std::string() : "field '" + field + "': ") + what),
        file_(file),
        field_(field) {}
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

class ActorTemplateLoader {
 public:
  // Files larger than this are refused before parsing.
  static constexpr size_t kMaxFileBytes = 256 * 1024;

  struct Source {
    std::string name;  // catalogue name
    std::string file;  // for messages
    std::string text;
  };

  // Decodes and checks one file on its own (links to other templates are
  // checked by the load).
  static ActorTemplateDescription Parse(const std::string& file, std::string_view name, std::string_view text);

  // Checks every source, the links between them and to the catalogue's
  // templates, then builds and registers them all; returns how many.
  static int Load(const std::vector<Source>& sources, engine::TemplateCatalogue& catalogue);
  // Every "*.json" below folder, in path order.
  static int LoadDirectory(const std::filesystem::path& folder, engine::TemplateCatalogue& catalogue);
  // The sample catalogue shipped in data/templates.
  static std::vector<Source> ReadDirectory(const std::filesystem::path& folder);
};
