/*
 * Turns JSON text into scene objects in two stages that meet in ActorTemplateDescription. Parse
 * decodes one text through nested Readers, one for each JSON object, and throws at the first
 * fault. Load parses its sources, resolves links between templates by name, and then lets Build
 * create the objects, so bad input is refused while there is still nothing to undo. Links to
 * templates stay open in Build and are filled in by a later pass, because their targets may not
 * exist yet. ReadDirectory supplies the sources from disk, and LoadDirectory joins it to Load.
 */
#include "actors/templates/ActorTemplateLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/constants/Const.h"

namespace {

using nlohmann::json;

// The error texts below spell these three limits out as 8, 128 and 256, so a changed limit needs
// its messages changed too.
constexpr int kMaxDepth = 8;
constexpr size_t kMaxNameLength = 128;
constexpr size_t kMaxEntries = 256;

// Reads one object's fields, remembering the path for messages and
// refusing keys nobody asked for.
class Reader {
 public:
  // Keeps references to the file name and the JSON value, so both must outlive the Reader; the
  // path is its own copy. A value that is no object fails here, which lets the other methods look
  // up keys without checking again.
  Reader(const std::string& file, std::string path, const json& value) : file_(file), path_(std::move(path)), value_(value) {
    if (!value_.is_object()) Fail("", "expected an object");
  }

  // Being noreturn, it lets callers end a branch with Fail and return nothing. An empty key blames
  // the object itself instead of one of its fields.
  [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
    throw ActorTemplateError(file_, Join(key), what);
  }
  // Builds the dotted path used in messages: path "children[2]" and key "sprite" give
  // "children[2].sprite", while at the root, where the path is empty, the key stands alone.
  std::string Join(const std::string& key) const {
    if (key.empty()) return path_;
    return path_.empty() ? key : path_ + "." + key;
  }

  // Records the key even when it is absent, since Done compares the object against what was asked
  // for. Null means the key is missing; a JSON null comes back as a value and then fails the
  // caller's type check.
  const json* Get(const std::string& key) {
    seen_.push_back(key);
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
  }

  // An optional key that is missing and one given as "" both yield an empty string, so callers
  // can't tell them apart. The length counts bytes, not characters.
  std::string String(const std::string& key, bool required, bool allow_empty = true) {
    const json* v = Get(key);
    if (v == nullptr) {
      if (required) Fail(key, "missing");
      return {};
    }
    if (!v->is_string()) Fail(key, "expected a string");
    std::string s = v->get<std::string>();
    if (s.size() > kMaxNameLength) Fail(key, "longer than 128 bytes");
    if (!allow_empty && s.empty()) Fail(key, "empty");
    return s;
  }

  bool Bool(const std::string& key, bool fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false");
    return v->get<bool>();
  }

  // The range is tested on the double before narrowing, so the cast to float can't overflow. On
  // failure out keeps its old value and the caller reports the field.
  static bool FloatValue(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1.0e6) return false;
    out = static_cast<float>(d);
    return true;
  }

  // The fallback is returned unchecked. With non_negative set, 0 still passes.
  float Float(const std::string& key, float fallback, bool non_negative = false) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    float f = 0.0f;
    if (!FloatValue(*v, f)) Fail(key, "expected a finite number of at most 1e6");
    if (non_negative && f < 0.0f) Fail(key, "negative");
    return f;
  }

  int Int(const std::string& key, int fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    // A number written as 3.0 is refused as well, because the parser stores it as floating point.
    if (!v->is_number_integer()) Fail(key, "expected a whole number");
    const int64_t i = v->get<int64_t>();
    if (i < -32768 || i > 32767) Fail(key, "out of range -32768..32767");
    return static_cast<int>(i);
  }

  // An empty result means the key was absent. That is unambiguous because a present array must
  // have exactly count entries, and the callers ask for 2 or 3.
  std::vector<float> Floats(const std::string& key, size_t count) {
    const json* v = Get(key);
    if (v == nullptr) return {};
    if (!v->is_array() || v->size() != count) Fail(key, "expected an array of " + std::to_string(count) + " numbers");
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
      if (!FloatValue((*v)[i], out[i])) Fail(key, "expected finite numbers of at most 1e6");
    }
    return out;
  }

  Vector2f Vec2(const std::string& key) {
    auto f = Floats(key, 2);
    return f.empty() ? Vector2f{} : Vector2f{f[0], f[1]};
  }

  // The cap on entries also bounds RequireUnique, which compares pairs: 256 entries need at most
  // 32640 comparisons.
  const json* Array(const std::string& key) {
    const json* v = Get(key);
    if (v == nullptr) return nullptr;
    if (!v->is_array()) Fail(key, "expected an array");
    if (v->size() > kMaxEntries) Fail(key, "more than 256 entries");
    return v;
  }

  // Every key of the object must have been asked for.
  void Done() const {
    // Call this after the last field has been read, because a key not yet asked for counts as
    // unknown. A misspelt "raduis" is thus reported instead of silently leaving the default
    // radius.
    for (const auto& item : value_.items()) {
      if (std::find(seen_.begin(), seen_.end(), item.key()) == seen_.end()) Fail(item.key(), "unknown field");
    }
  }

  const std::string& file() const { return file_; }

 private:
  const std::string& file_;
  std::string path_;
  const json& value_;
  std::vector<std::string> seen_;
};

std::string Index(const std::string& key, size_t i) { return key + "[" + std::to_string(i) + "]"; }

// The name must be present and not empty; a missing length becomes 0.
ActorTemplateDescription::Clip ReadClip(const std::string& file, const std::string& path, const json& v) {
  Reader r(file, path, v);
  ActorTemplateDescription::Clip clip;
  clip.name = r.String("name", true, false);
  clip.length = r.Float("length", 0.0f, true);
  r.Done();
  return clip;
}

// Each field is optional, so an empty object still yields a sprite, and Build then adds a renderer
// for it. Leaving out the whole "sprite" key is what gives no renderer.
ActorTemplateDescription::Sprite ReadSprite(const std::string& file, const std::string& path, const json& v) {
  Reader r(file, path, v);
  ActorTemplateDescription::Sprite s;
  s.name = r.String("name", false);
  s.material = r.String("material", false);
  s.sorting_layer = r.String("sorting_layer", false);
  s.order = r.Int("order", 0);
  r.Done();
  return s;
}

// Missing or empty counts as None. The spelling must match exactly, and the closing Fail doesn't
// return, so no value is needed after it.
ActorData::TeamColorType ReadTeamColorType(Reader& r, const std::string& key) {
  const std::string type = r.String(key, false);
  if (type.empty() || type == "None") return ActorData::TeamColorType::None;
  if (type == "Dynamic") return ActorData::TeamColorType::Dynamic;
  if (type == "Static") return ActorData::TeamColorType::Static;
  if (type == "Dynamic_in_Child") return ActorData::TeamColorType::Dynamic_in_Child;
  r.Fail(key, "unknown team colour type '" + type + "'");
}

// Blames the later of two equal names: for a, b, a under "children" the message points at
// "children[2].name". The readers call it after their loop, so a bad field in any entry is
// reported before a repeated name.
template <class T, class Name>
void RequireUnique(const Reader& r, const std::string& key, const std::vector<T>& items, Name name_of) {
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (name_of(items[i]) == name_of(items[j])) r.Fail(Index(key, i) + ".name", "name used twice");
    }
  }
}

// Must run before ReadLinks, which looks up child links in the list filled here. Unique names
// matter because Build keys its child objects by name.
void ReadChildren(Reader& r, ActorTemplateDescription& description) {
  const json* children = r.Array("children");
  if (children == nullptr) return;
  for (size_t i = 0; i < children->size(); ++i) {
    Reader c(r.file(), r.Join(Index("children", i)), (*children)[i]);
    ActorTemplateDescription::Child child;
    child.name = c.String("name", true, false);
    Vector2f p = c.Vec2("position");
    // Files give x and y alone; z is fixed at 0.
    child.position = {p.x, p.y, 0.0f};
    child.active = c.Bool("active", true);
    if (const json* s = c.Get("sprite")) child.sprite = ReadSprite(r.file(), c.Join("sprite"), *s);
    c.Done();
    description.children.push_back(std::move(child));
  }
  RequireUnique(r, "children", description.children, [](const auto& c) { return c.name; });
}

void ReadParams(Reader& r, ActorTemplateDescription& description) {
  const json* params = r.Array("params");
  if (params == nullptr) return;
  for (size_t i = 0; i < params->size(); ++i) {
    Reader p(r.file(), r.Join(Index("params", i)), (*params)[i]);
    ParamData param;
    param.name = p.String("name", true, false);
    param.value = p.Float("value", 0.0f);
    p.Done();
    description.params.push_back(std::move(param));
  }
  RequireUnique(r, "params", description.params, [](const auto& p) { return p.name; });
}

void ReadSounds(Reader& r, ActorTemplateDescription& description) {
  const json* sounds = r.Array("sounds");
  if (sounds == nullptr) return;
  for (size_t i = 0; i < sounds->size(); ++i) {
    Reader s(r.file(), r.Join(Index("sounds", i)), (*sounds)[i]);
    ActorTemplateDescription::Sound sound;
    sound.name = s.String("name", true, false);
    if (const json* clips = s.Array("clips")) {
      for (size_t k = 0; k < clips->size(); ++k) {
        sound.clips.push_back(ReadClip(r.file(), s.Join(Index("clips", k)), (*clips)[k]));
      }
    }
    s.Done();
    description.sounds.push_back(std::move(sound));
  }
  RequireUnique(r, "sounds", description.sounds, [](const auto& s) { return s.name; });
}

// An "animator" object without clips still sets has_animator, so Build adds an Animator with an
// empty clip list.
void ReadAnimator(Reader& r, ActorTemplateDescription& description) {
  const json* animator = r.Get("animator");
  if (animator == nullptr) return;
  Reader a(r.file(), r.Join("animator"), *animator);
  description.has_animator = true;
  if (const json* clips = a.Array("clips")) {
    for (size_t k = 0; k < clips->size(); ++k) {
      auto clip = ReadClip(r.file(), a.Join(Index("clips", k)), (*clips)[k]);
      description.animator_clips.push_back({clip.name, clip.length, {}});
    }
  }
  a.Done();
}

void ReadLinks(Reader& r, ActorTemplateDescription& description) {
  const json* links = r.Array("links");
  if (links == nullptr) return;
  for (size_t i = 0; i < links->size(); ++i) {
    Reader l(r.file(), r.Join(Index("links", i)), (*links)[i]);
    ActorTemplateDescription::Link link;
    link.name = l.String("name", true, false);
    // All three target keys are asked for before the choice is made, so that Done knows them
    // whichever one is used.
    const std::string child = l.String("child", false);
    const std::string target = l.String("template", false);
    const json* clip = l.Get("clip");
    // An empty "child" or "template" counts as not given, whereas "clip" counts as soon as its key
    // exists. With child "shadow" and template "" the sum is 1 and the link is a child link; with
    // both filled it is 2 and the link is refused.
    const int kinds = (child.empty() ? 0 : 1) + (target.empty() ? 0 : 1) + (clip != nullptr ? 1 : 0);
    if (kinds != 1) l.Fail("", "a link names exactly one of child, template or clip");
    if (!child.empty()) {
      link.kind = ActorTemplateDescription::Link::Kind::Child;
      link.target = child;
      // Checked here because the children belong to the same file. A template target may be in
      // another source, so Load checks that one.
      const bool known = std::any_of(description.children.begin(), description.children.end(),
                                     [&child](const auto& c) { return c.name == child; });
      if (!known) l.Fail("child", "no child named '" + child + "'");
    } else if (!target.empty()) {
      link.kind = ActorTemplateDescription::Link::Kind::Template;
      link.target = target;
    } else {
      link.kind = ActorTemplateDescription::Link::Kind::Clip;
      link.clip = ReadClip(r.file(), l.Join("clip"), *clip);
    }
    l.Done();
    description.links.push_back(std::move(link));
  }
  RequireUnique(r, "links", description.links, [](const auto& l) { return l.name; });
}

// The size is tested before any parsing work. Parser exceptions are turned into
// ActorTemplateError, so callers see one error type for bad content.
json ParseJson(const std::string& file, std::string_view text) {
  if (text.size() > ActorTemplateLoader::kMaxFileBytes) throw ActorTemplateError(file, "", "larger than 256 KiB");
  bool too_deep = false;
  // Returning false makes the parser discard values but raises no exception, so the flag carries
  // the result out and is tested after the parse. Once set it stays set, and the rest of the text
  // is discarded too.
  json::parser_callback_t depth_check = [&too_deep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) too_deep = true;
    return !too_deep;
  };
  json value;
  try {
    value = json::parse(text.begin(), text.end(), depth_check);
  } catch (const json::exception& e) {
    throw ActorTemplateError(file, "", std::string("not JSON: ") + e.what());
  }
  if (too_deep) throw ActorTemplateError(file, "", "nested deeper than 8 levels");
  return value;
}

// Compares the whole name, with case, against the list in Const.
bool IsClassName(std::string_view name) {
  return std::find(Const::actor_classes.begin(), Const::actor_classes.end(), name) != Const::actor_classes.end();
}

// Makes a new AudioClip on each call, so two entries with the same clip name don't share one
// object.
std::shared_ptr<engine::AudioClip> MakeClip(const ActorTemplateDescription::Clip& clip) {
  return std::make_shared<engine::AudioClip>(clip.name, clip.length);
}

void ApplySprite(engine::GameObject& object, const ActorTemplateDescription::Sprite& s) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->set_sprite(s.name);
  renderer->set_materialName(s.material);
  // An empty layer name leaves the renderer on the layer it was created with.
  if (!s.sorting_layer.empty()) renderer->set_sortingLayerName(s.sorting_layer);
  renderer->set_sortingOrder(s.order);
}

// Builds the scene object of a checked description; links to templates are wired
// afterwards, once every template of the load exists.
engine::GameObject* Build(const ActorTemplateDescription& description) {
  engine::GameObject* root = engine::GameObject::Create(description.name);
  root->transform().SetLocalScale(description.scale);
  if (description.sprite) ApplySprite(*root, *description.sprite);
  // Lets links find child objects by name. ReadChildren has ruled out repeated names, so no entry
  // overwrites another.
  std::map<std::string, engine::GameObject*> children;
  for (const auto& c : description.children) {
    engine::GameObject* child = engine::GameObject::Create(c.name, root);
    child->transform().SetLocalPosition(c.position);
    if (c.sprite) ApplySprite(*child, *c.sprite);
    child->SetActive(c.active);
    children[c.name] = child;
  }
  root->AddComponent<engine::AudioSource>();
  auto* data = root->AddComponent<ActorData>();
  data->_actor_class = description.actor_class;
  data->is_obstacle = description.is_obstacle;
  data->radius = description.radius;
  data->base_radius = description.base_radius;
  data->status_position = description.status_position;
  data->time_position = description.time_position;
  data->base_position = description.base_position;
  data->col_size_x = description.col_size.x;
  data->col_size_y = description.col_size.y;
  data->team_color_type = description.team_color_type;
  data->team_color_name = description.team_color_name;
  data->_param_datas = description.params;
  for (const auto& s : description.sounds) {
    AudioData audio;
    audio.name = s.name;
    for (const auto& clip : s.clips) audio.clips.push_back(MakeClip(clip));
    data->audio_datas.push_back(std::move(audio));
  }
  if (description.has_animator) {
    auto* animator = root->AddComponent<engine::Animator>();
    animator->set_clips(description.animator_clips);
    data->animator = animator;
  }
  // Adds one LinkData for each described link, in the same order, because Load later addresses
  // them by the same index. A template link gets just its name here.
  for (const auto& l : description.links) {
    LinkData link;
    link.name = l.name;
    // at() finds its entry because ReadLinks accepted only targets that name a child of this
    // description.
    if (l.kind == ActorTemplateDescription::Link::Kind::Child) link.object = children.at(l.target);
    if (l.kind == ActorTemplateDescription::Link::Kind::Clip) link.clip = MakeClip(l.clip);
    data->link_datas.push_back(std::move(link));
  }
  return root;
}

}  // namespace

// The name is stored as given; Load checks its length and uniqueness before calling. The JSON
// value is declared ahead of the Reader that refers to it and so outlives it.
ActorTemplateDescription ActorTemplateLoader::Parse(const std::string& file, std::string_view name, std::string_view text) {
  const json value = ParseJson(file, text);
  Reader r(file, "", value);
  ActorTemplateDescription description;
  description.name = std::string(name);
  description.actor_class = r.String("class", true, false);
  if (!IsClassName(description.actor_class)) r.Fail("class", "unknown class '" + description.actor_class + "'");
  description.is_obstacle = r.Bool("obstacle", false);
  description.radius = r.Float("radius", 15.0f, true);
  description.base_radius = r.Float("base_radius", 1.0f, true);
  description.status_position = r.Vec2("status_position");
  description.time_position = r.Vec2("time_position");
  description.base_position = r.Vec2("base_position");
  description.col_size = r.Vec2("col_size");
  // Without "scale" the description keeps its default of 1, 1, 1.
  if (auto scale = r.Floats("scale", 3); !scale.empty()) description.scale = {scale[0], scale[1], scale[2]};
  if (const json* team = r.Get("team_color")) {
    Reader t(file, "team_color", *team);
    description.team_color_type = ReadTeamColorType(t, "type");
    description.team_color_name = t.String("name", false);
    t.Done();
  }
  if (const json* sprite = r.Get("sprite")) description.sprite = ReadSprite(file, "sprite", *sprite);
  ReadChildren(r, description);
  ReadParams(r, description);
  ReadSounds(r, description);
  ReadAnimator(r, description);
  // Comes after ReadChildren, as child links are checked against the finished list of children.
  ReadLinks(r, description);
  // Comes last because the section readers above ask for their keys through this same Reader; any
  // earlier and "links" would be an unknown field.
  r.Done();
  return description;
}

// Works in passes: parse, check template links, build, wire, register. An error found by the first
// two throws before Build has run, and no sources at all gives 0.
int ActorTemplateLoader::Load(const std::vector<Source>& sources, engine::TemplateCatalogue& catalogue) {
  // Everything is checked before the first object is made.
  std::vector<ActorTemplateDescription> descriptions;
  std::set<std::string> names;
  for (const Source& source : sources) {
    if (source.name.empty() || source.name.size() > kMaxNameLength) {
      throw ActorTemplateError(source.file, "", "a template name of 1 to 128 bytes is needed");
    }
    if (!names.insert(source.name).second) throw ActorTemplateError(source.file, "", "template name used twice");
    descriptions.push_back(Parse(source.file, source.name, source.text));
  }
  // A pass of its own, since a template may link to one that comes later in the list. Descriptions
  // and sources share their index, which is how the message finds the file.
  for (size_t i = 0; i < descriptions.size(); ++i) {
    for (size_t k = 0; k < descriptions[i].links.size(); ++k) {
      const auto& link = descriptions[i].links[k];
      if (link.kind != ActorTemplateDescription::Link::Kind::Template) continue;
      if (names.count(link.target) == 0 && !catalogue.Contains(link.target)) {
        throw ActorTemplateError(sources[i].file, "links[" + std::to_string(k) + "].template",
                                 "no template named '" + link.target + "'");
      }
    }
  }
  // Objects of this load by template name. Names are unique by now, so each description has its
  // own entry. Building them all before wiring lets two templates link to each other, or one to
  // itself.
  std::map<std::string, engine::GameObject*> built;
  for (const auto& description : descriptions) built[description.name] = Build(description);
  for (const auto& description : descriptions) {
    auto* data = built[description.name]->GetComponent<ActorData>();
    for (size_t k = 0; k < description.links.size(); ++k) {
      if (description.links[k].kind != ActorTemplateDescription::Link::Kind::Template) continue;
      // A template of this load wins over one of the same name already in the catalogue. If both
      // hold "Effect/hit", the link gets the new object.
      auto it = built.find(description.links[k].target);
      data->link_datas[k].object = it != built.end() ? it->second : catalogue.Find(description.links[k].target);
    }
  }
  // Registered last, so the catalogue receives objects whose links are already wired.
  for (const auto& description : descriptions) catalogue.Register(description.name, built[description.name]);
  return static_cast<int>(descriptions.size());
}

std::vector<ActorTemplateLoader::Source> ActorTemplateLoader::ReadDirectory(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code the iterator reports trouble through ec instead of throwing. The loop ends
  // on it, and the test below turns it into an ActorTemplateError rather than returning a partial
  // list.
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (ec) throw ActorTemplateError(folder.string(), "", "cannot read the folder: " + ec.message());
  // Directory iteration has no defined order. Sorting makes the load order, and which fault is
  // reported first, the same on each run.
  std::sort(files.begin(), files.end());
  std::vector<Source> sources;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ActorTemplateError(path.string(), "", "cannot be read");
    std::string text;
    char buffer[4096];
    // The last read usually comes up short and fails, yet still delivers bytes, hence the test of
    // gcount. A file of 5000 bytes gives 4096, then 904 from a failed read, then 0, which ends the
    // loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      text.append(buffer, static_cast<size_t>(in.gcount()));
      // Tested after each block, so an oversized file is dropped at most 4096 bytes past the limit
      // instead of being read whole.
      if (text.size() > kMaxFileBytes) throw ActorTemplateError(path.string(), "", "larger than 256 KiB");
    }
    // Below the folder, "Actor/townhall.json" becomes "Actor/townhall". Only the last extension
    // goes, so "a.b.json" keeps "a.b", and generic_string writes forward slashes on every
    // platform.
    std::filesystem::path relative = std::filesystem::relative(path, folder);
    relative.replace_extension();
    sources.push_back({relative.generic_string(), path.string(), std::move(text)});
  }
  return sources;
}

// The whole folder is read before Load starts, so an unreadable file stops the call with the
// catalogue untouched.
int ActorTemplateLoader::LoadDirectory(const std::filesystem::path& folder, engine::TemplateCatalogue& catalogue) {
  return Load(ReadDirectory(folder), catalogue);
}
