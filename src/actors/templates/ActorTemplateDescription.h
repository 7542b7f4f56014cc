#pragma once
// The decoded form of one actor or effect template file, before any scene
// object exists: what ActorTemplateLoader checks and then builds.

#include <optional>
#include <string>
#include <vector>

#include "actors/templates/ActorData.h"
#include "engine/animation/AnimationClip.h"
#include "foundation/maths/FloatVector.h"

struct ActorTemplateDescription {
  struct Sprite {
    std::string name;
    std::string material;
    std::string sorting_layer;
    int order = 0;
  };
  struct Child {
    std::string name;
    Vector3f position;
    bool active = true;
    std::optional<Sprite> sprite;
  };
  struct Clip {
    std::string name;
    float length = 0.0f;
  };
  struct Sound {
    std::string name;
    std::vector<Clip> clips;
  };
  struct Link {
    enum class Kind { Child, Template, Clip };
    std::string name;
    Kind kind = Kind::Child;
    std::string target;  // the child's or template's name
    Clip clip;
  };

  std::string name;  // the catalogue name, the file's path without ".json"
  std::string actor_class;
  bool is_obstacle = false;
  float radius = 15.0f;
  float base_radius = 1.0f;
  Vector2f status_position;
  Vector2f time_position;
  Vector2f base_position;
  Vector2f col_size;
  Vector3f scale{1.0f, 1.0f, 1.0f};
  ActorData::TeamColorType team_color_type = ActorData::TeamColorType::None;
  std::string team_color_name;
  std::optional<Sprite> sprite;
  std::vector<Child> children;
  std::vector<ParamData> params;
  std::vector<Sound> sounds;
  bool has_animator = false;
  std::vector<engine::AnimationClip> animator_clips;
  std::vector<Link> links;
};
