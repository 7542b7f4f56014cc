/*
 * Gives a template's links, parameters, sounds and death length by name hash, and carries them
 * over to clones. The lookup maps are built from the authored lists on first use and then kept, so
 * later edits to those lists do not reach them. Cloning first completes the template's parameter
 * and sound maps and shares them, then finds the clone's counterpart of each link by walking the
 * same child indices in both trees. That walk needs a clone whose children and components still
 * stand in the template's order.
 */
#include "actors/templates/ActorData.h"
#include "actors/presentation/TeamColorData.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Messages.h"
#include "foundation/FrameTime.h"
#include "foundation/random/PresentationRandom.h"

namespace {

// The path of child indices from root down to object; false when object is
// not in root's tree.
bool PathTo(const engine::GameObject& root, const engine::GameObject* object, std::vector<int>& path) {
  // Climbs from the object to the root and then reverses the indices. For child 2 of child 0 of
  // the root it collects 2, 0 and leaves {0, 2}; the root itself gives an empty path. After false,
  // the path holds leftovers that must not be used.
  path.clear();
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent()) {
    if (o == &root) {
      std::reverse(path.begin(), path.end());
      return true;
    }
    path.push_back(o->GetSiblingIndex());
  }
  return false;
}

engine::GameObject* Follow(engine::GameObject& root, const std::vector<int>& path) {
  engine::GameObject* o = &root;
  for (int index : path) {
    if (index < 0 || index >= o->childCount()) return nullptr;
    o = o->GetChild(index);
  }
  return o;
}

int ComponentIndex(const engine::GameObject& object, const engine::Component* component) {
  for (int i = 0; i < object.componentCount(); ++i) {
    if (object.GetComponentAt(i) == component) return i;
  }
  return -1;
}

// The child-index path of a rebind, kept per thread: a clone rebinds each of
// its links, and a fresh path each time would allocate as many times.
std::vector<int>& PathBuffer() {
  // The next PathTo on this thread overwrites the buffer, so a path must be followed before
  // another rebind starts.
  thread_local std::vector<int> path;
  return path;
}

engine::GameObject* RebindObject(engine::GameObject* target, const engine::GameObject& source_root,
                                 engine::GameObject& clone_root) {
  std::vector<int>& path = PathBuffer();
  // A target outside the template's tree, such as another template, is shared by the clones and
  // stays as it is.
  if (target == nullptr || !PathTo(source_root, target, path)) return target;
  return Follow(clone_root, path);
}

// The component of the clone that stands where `target` stands in the
// template; `target` itself when it lies outside the template.
engine::Component* RebindComponent(engine::Component* target, const engine::GameObject& source_root,
                                   engine::GameObject& clone_root) {
  if (target == nullptr) return nullptr;
  engine::GameObject* owner = target->gameObject();
  std::vector<int>& path = PathBuffer();
  if (owner == nullptr || !PathTo(source_root, owner, path)) return target;
  engine::GameObject* mirrored = Follow(clone_root, path);
  const int index = ComponentIndex(*owner, target);
  // None when the clone has no matching place, rather than a link that still points into the
  // template. The type at that index is not compared here.
  if (mirrored == nullptr || index < 0 || index >= mirrored->componentCount()) return nullptr;
  return mirrored->GetComponentAt(index);
}

}  // namespace

const engine::AudioClip* AudioData::Pick() const {
  if (clips.empty()) return nullptr;
  if (clips.size() == 1) return clips.front().get();
  // With three clips the range is 0 to 2.9, and cutting off the fraction gives 0, 1 or 2; the last
  // clip's share of the range is slightly smaller (0.9 against 1). A single clip returns earlier
  // and draws no random number.
  const float r = PresentationRandom::Range(0.0f, static_cast<float>(clips.size()) - 1.0f + 0.9f);
  size_t index = static_cast<size_t>(r);
  if (index >= clips.size()) index = clips.size() - 1;
  return clips[index].get();
}

const char* LinkData::type_name() const {
  if (object != nullptr) return "GameObject";
  if (clip != nullptr) return "AudioClip";
  if (component != nullptr) return ActorData::PlainName(typeid(*component));
  return "null";
}

// The returned text belongs to a map of the calling thread: it stays valid as further types are
// added, but not after that thread ends.
const char* ActorData::PlainName(const std::type_info& type) {
  // Demangled once per type and kept for the run: the names are few.
  static thread_local std::map<const std::type_info*, std::string> names;
  auto it = names.find(&type);
  if (it == names.end()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    // Keeps what follows the last "::", so engine::Animator becomes "Animator".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    it = names.emplace(&type, std::move(name)).first;
  }
  return it->second.c_str();
}

float ActorData::dead_animation_length() const {
  if (!_animator_analyzed) AnalyzeAnimator();
  return _dead_animation_length;
}

void ActorData::AnalyzeAnimator() const {
  // Set before the search, so that an animator without a matching clip is not searched again and
  // the length stays 0.
  _animator_analyzed = true;
  _dead_animation_length = 0.0f;
  if (animator == nullptr || !animator->hasController()) return;
  for (const engine::AnimationClip& clip : animator->clips()) {
    // The first match in clip order wins. The test is a case-sensitive search anywhere in the
    // name: "Death" and "dead" match, and so would "Idea".
    if (clip.name.find(dead_animation_name) != std::string::npos ||
        clip.name.find(dead_animation_name2) != std::string::npos) {
      _dead_animation_length = clip.length;
      return;
    }
  }
}

TeamColorData* ActorData::team_color_data() {
  if (_team_color_data != nullptr || _invalid_team_color_data) return _team_color_data;
  // Asked once: an empty name never asks, and a missing asset is
  // remembered as missing.
  _team_color_asset = TeamColorData::Load(team_color_name);
  _team_color_data = _team_color_asset.get();
  _invalid_team_color_data = _team_color_data == nullptr;
  return _team_color_data;
}

void ActorData::OnClonedFrom(const ActorData& source) {
  source.PrepareParamMap();
  source.PrepareAudioDataMap();
  // Called for its side effect: it makes the template work out its length, so that the clone can
  // copy it and need not search its own animator.
  source.dead_animation_length();
  param_map = source.param_map;
  audio_data_map = source.audio_data_map;
  _dead_animation_length = source._dead_animation_length;
  _animator_analyzed = true;
  if (links_bound) return;  // a pooled clone keeps its bound links
  links_bound = true;
  engine::GameObject* clone_root = gameObject();
  const engine::GameObject* source_root = source.gameObject();
  if (clone_root == nullptr || source_root == nullptr) return;
  // Starts from the template's links, because the rebinding below recognises only targets inside
  // the template's tree.
  link_datas = source.link_datas;
  for (LinkData& link : link_datas) {
    link.object = RebindObject(link.object, *source_root, *clone_root);
    link.component = RebindComponent(link.component, *source_root, *clone_root);
  }
  animator = dynamic_cast<engine::Animator*>(RebindComponent(source.animator, *source_root, *clone_root));
  // The map holds pointers to elements of link_datas, which has just been reassigned, so it must
  // be built anew from the clone's list.
  link_data_map.map.clear();
  link_data_map.built = false;
}

bool ActorData::PrepareParamMap() const {
  if (param_map != nullptr) return true;
  if (!has_param_datas) {
    engine::LogWarning("no param datas");
    return false;
  }
  auto map = std::make_shared<std::map<int32_t, float>>();
  // For names with equal hashes the first value stays, without a warning. An authored but empty
  // list gives an empty map, which counts as prepared.
  for (const ParamData& p : _param_datas) map->emplace(engine::NameHash(p.name), p.value);
  param_map = std::move(map);
  return true;
}

bool ActorData::PrepareAudioDataMap() const {
  if (audio_data_map != nullptr) return true;
  if (!has_audio_datas) {
    engine::LogWarning("no audio datas");
    return false;
  }
  auto map = std::make_shared<std::map<int32_t, AudioData>>();
  for (const AudioData& a : audio_datas) map->emplace(engine::NameHash(a.name), a);
  audio_data_map = std::move(map);
  return true;
}

const std::map<int32_t, const LinkData*>& ActorData::link_map() const {
  if (!link_data_map.built) {
    link_data_map.built = true;
    for (const LinkData& link : link_datas) {
      const int32_t key = engine::NameHash(link.name);
      // The first link under a key is kept; later ones are reported and cannot be reached by
      // lookup.
      if (!link_data_map.map.emplace(key, &link).second) {
        engine::LogWarning("same link data exists : key:{0} name:{1}", key, link.name);
      }
    }
  }
  return link_data_map.map;
}

const LinkData* ActorData::FindLinkData(int32_t id) const {
  const auto& map = link_map();
  auto it = map.find(id);
  return it != map.end() ? it->second : nullptr;
}

bool ActorData::ParamExists(int32_t id) const {
  return param_map != nullptr && param_map->find(id) != param_map->end();
}

float ActorData::GetParam(int32_t id) const {
  if (!PrepareParamMap()) return 0.0f;
  auto it = param_map->find(id);
  return it != param_map->end() ? it->second : 0.0f;
}

int ActorData::GetParamRoundFrame(int32_t id) const { return FrameTime::TimeToFrameRound(GetParam(id)); }

const AudioData* ActorData::FindAudioData(int32_t id) const {
  if (!PrepareAudioDataMap()) return nullptr;
  auto it = audio_data_map->find(id);
  // Points into the map shared with clones, so it stays valid while at least one descriptor holds
  // that map.
  return it != audio_data_map->end() ? &it->second : nullptr;
}

const engine::AudioClip* ActorData::PickAudioClip(int32_t id) const {
  const AudioData* data = FindAudioData(id);
  return data != nullptr ? data->Pick() : nullptr;
}

// The link map is emptied along with the links it points into. A death length already worked out
// survives, so it can still be read once the animator is gone.
void ActorData::destroy() {
  _team_color_data = nullptr;
  _team_color_asset.reset();
  animator = nullptr;
  audio_data_map.reset();
  link_datas.clear();
  link_data_map.map.clear();
  link_data_map.built = false;
  _param_datas.clear();
  param_map.reset();
  audio_datas.clear();
}

void ActorData::RegisterMessages() {
  // The static's initialiser runs once, so repeated calls do not register the handlers twice.
  static const bool registered = [] {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<ActorData, const engine::AudioClip*>("PlaySound", &ActorData::PlaySound);
    registry.Register<ActorData, engine::AnimationEvent>("PlaySoundRandom", &ActorData::PlaySoundRandom);
    registry.Register<ActorData, engine::AnimationEvent>("SpawnEffect", &ActorData::SpawnEffect);
    registry.Register<ActorData, std::string>("PlayAudio_Event", &ActorData::PlayAudio_Event);
    return true;
  }();
  (void)registered;
}
