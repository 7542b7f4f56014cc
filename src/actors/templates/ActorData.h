#pragma once
// The descriptor every actor and effect template carries: the class that
// runs a clone, the authored layout values, and named access (by the
// engine's name hash) to what the template refers to: links to its own
// children, other templates and sound clips; float parameters; sound lists;
// and the length of its death animation, read from the animator's clips.
//
// Clones share their template's parameter and sound maps and death length;
// their links are their own, pointing at the clone's own children.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "foundation/maths/FloatVector.h"

class TeamColorData;

// A named link: a scene object or component (of the template's own tree or
// another template) or a sound clip, or nothing.
struct LinkData {
  std::string name;
  engine::GameObject* object = nullptr;
  engine::Component* component = nullptr;
  std::shared_ptr<engine::AudioClip> clip;

  bool empty() const { return object == nullptr && component == nullptr && clip == nullptr; }
  // The linked thing as a T, or none when it is something else.
  template <class T>
  T* as() const {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return object;
    } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
      return clip.get();
    } else {
      static_assert(std::is_base_of_v<engine::Component, T>, "links hold objects, components or clips");
      return dynamic_cast<T*>(component);
    }
  }
  const char* type_name() const;
};

struct ParamData {
  std::string name;
  float value = 0.0f;
};

struct AudioData {
  std::string name;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  // None without clips, the clip itself with one, else one chosen by the
  // engine's global random source (sound choice is presentation).
  const engine::AudioClip* Pick() const;
};

class ActorData : public engine::Component {
 public:
  enum class TeamColorType : int { None = 0, Dynamic = 1, Static = 2, Dynamic_in_Child = 3 };

  static constexpr std::string_view dead_animation_name = "Dea";
  static constexpr std::string_view dead_animation_name2 = "dea";

  ActorData() = default;
  ActorData(const ActorData& other) = default;

  // --- Authored ---
  // Looked up in the fixed actor class table; data can only name classes
  // the program knows.
  std::string _actor_class = "TownHall";
  engine::Animator* animator = nullptr;
  float radius = 15.0f;
  // Copied into the actor's navigation agent at set-up.
  bool is_obstacle = false;
  Vector2f status_position;
  Vector2f time_position;
  Vector2f base_position;
  float base_radius = 1.0f;
  float col_size_x = 0.0f;
  float col_size_y = 0.0f;
  TeamColorType team_color_type = TeamColorType::None;
  std::string team_color_name;
  float next_idle_time = 0.0f;
  std::vector<LinkData> link_datas;
  std::vector<ParamData> _param_datas;
  std::vector<AudioData> audio_datas;
  // Whether the template authored the arrays at all (a missing array is
  // not an empty one: the maps then warn).
  bool has_param_datas = true;
  bool has_audio_datas = true;

  const std::string& actor_class() const { return _actor_class; }
  void set_actor_class(std::string name) { _actor_class = std::move(name); }

  // --- Death animation ---
  // Seconds; analysed from the animator on first use (0 without animator,
  // controller or a clip whose name contains "Dea" or "dea").
  float dead_animation_length() const;

  // None: team-colour assets come with the asset bundles, which this build
  // does not load. A missing name never triggers a load.
  TeamColorData* team_color_data();

  // A fresh clone takes its template's shared maps and death length, and
  // binds its links and animator to its own children.
  void OnClonedFrom(const ActorData& source);

  bool PrepareParamMap() const;
  bool PrepareAudioDataMap() const;

  // --- Links ---
  const LinkData* FindLinkData(int32_t id) const;
  template <class T>
  T* FindLink(int32_t id) const;
  template <class T>
  T* FindLink(std::string_view name) const;
  template <class T>
  T* FindLinkFromGameObject(int32_t id) const;
  template <class T>
  T* FindLinkFromGameObject(std::string_view name) const;
  ActorData* FindLinkActorData(int32_t id) const { return FindLinkFromGameObject<ActorData>(id); }
  ActorData* FindLinkActorData(std::string_view name) const { return FindLinkFromGameObject<ActorData>(name); }
  ActorData* FindLinkActorData_ApplyFog(std::string_view name) const { return FindLinkActorData(name); }

  // --- Parameters ---
  bool ParamExists(int32_t id) const;
  // 0 without parameters or without this one.
  float GetParam(int32_t id) const;
  // The parameter as seconds, in frames rounded half to even.
  int GetParamRoundFrame(int32_t id) const;

  // --- Sounds ---
  const AudioData* FindAudioData(int32_t id) const;
  const engine::AudioClip* PickAudioClip(int32_t id) const;
  const engine::AudioClip* PickAudioClip(std::string_view name) const {
    return PickAudioClip(engine::NameHash(name));
  }

  // Animation events relayed to a descriptor whose object has no actor to
  // take them end here.
  void PlaySound(const engine::AudioClip* clip) { (void)clip; }
  void PlaySoundRandom(engine::AnimationEvent event) { (void)event; }
  void SpawnEffect(engine::AnimationEvent event) { (void)event; }
  void PlayAudio_Event(std::string name) { (void)name; }

  // Drops what the descriptor refers to (the actor is destroyed for good).
  void destroy();

  // Registers the descriptor's animation-event handlers with the engine's
  // message registry (once).
  static void RegisterMessages();

  // The class name without namespaces.
  static const char* PlainName(const std::type_info& type);

 private:
  const std::map<int32_t, const LinkData*>& link_map() const;
  void AnalyzeAnimator() const;

  // Built on first use; the parameter and sound maps are shared with clones.
  mutable std::shared_ptr<const std::map<int32_t, float>> param_map;
  mutable std::shared_ptr<const std::map<int32_t, AudioData>> audio_data_map;
  // Points into this descriptor's own links, so a copy starts without it.
  struct LinkMap {
    LinkMap() = default;
    LinkMap(const LinkMap&) {}
    LinkMap& operator=(const LinkMap&) { return *this; }
    std::map<int32_t, const LinkData*> map;
    bool built = false;
  };
  mutable LinkMap link_data_map;
  mutable bool _animator_analyzed = false;
  mutable float _dead_animation_length = 1.0f;
  bool _invalid_team_color_data = false;
  TeamColorData* _team_color_data = nullptr;
  // The loaded asset (shared by every actor whose descriptor names it).
  std::shared_ptr<TeamColorData> _team_color_asset;
  bool links_bound = false;
};

template <class T>
T* ActorData::FindLink(int32_t id) const {
  const LinkData* link = FindLinkData(id);
  if (link == nullptr || link->empty()) return nullptr;
  if (T* typed = link->template as<T>()) return typed;
  engine::Log("wrong link data type : name - {0} type - {1}  desired - {2}", id, link->type_name(),
              PlainName(typeid(T)));
  return nullptr;
}

template <class T>
T* ActorData::FindLink(std::string_view name) const {
  const LinkData* link = FindLinkData(engine::NameHash(name));
  if (link == nullptr) return nullptr;
  if (link->empty()) {
    engine::LogWarning("link data is null : type[{0}] name[{1}]", PlainName(typeid(T)), name);
    return nullptr;
  }
  if (T* typed = link->template as<T>()) return typed;
  engine::LogWarning("wrong link data type : name - {0} type - {1}  desired - {2}", name, link->type_name(),
                     PlainName(typeid(T)));
  return nullptr;
}

template <class T>
T* ActorData::FindLinkFromGameObject(int32_t id) const {
  auto* object = FindLink<engine::GameObject>(id);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* ActorData::FindLinkFromGameObject(std::string_view name) const {
  auto* object = FindLink<engine::GameObject>(name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
