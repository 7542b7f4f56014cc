/*
 * Reads the tutorial script from JSON and checks it strictly, so the director gets either a whole
 * script or an error text. LoadTutorialScript walks the main steps and their sub steps, and small
 * readers fetch one field each into a struct that already holds its defaults. A reader that meets
 * a bad value throws a Refusal, which is caught in one place and turned into a message naming the
 * step. Scene paths are kept as text and hook names are checked against the known signatures.
 */
#include "ui/screens/tutorial/TutorialScriptLoader.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ui/screens/tutorial/TutorialHookList.h"

namespace {

using json = nlohmann::json;

// A refusal on the way; caught once at the top with the step's name.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked as not returning, so code after a failed check can rely on the value being of the right
// type.
[[noreturn]] void Refuse(const std::string& what) { throw Refusal(what); }

// The pointer leads into the parsed document and is valid only as long as that document lives.
// Null means the key is absent; an explicit JSON null comes back as a value.
const json* Field(const json& o, const char* key) {
  const auto it = o.find(key);
  return it == o.end() ? nullptr : &*it;
}

// An absent key leaves `out` at its default, while an explicit null is refused as not an integer.
void ReadInt(const json& o, const char* key, int32_t& out) {
  const json* v = Field(o, key);
  if (v == nullptr) return;
  if (!v->is_number_integer()) Refuse(std::string(key) + " is not an integer");
  // Large unsigned values have to be caught before the conversion to int64_t: 18446744073709551615
  // would turn into -1 there and pass the range check below.
  if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
    Refuse(std::string(key) + " is out of range");
  }
  const int64_t n = v->get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) Refuse(std::string(key) + " is out of range");
  out = static_cast<int32_t>(n);
}

void ReadFloat(const json& o, const char* key, float& out) {
  const json* v = Field(o, key);
  if (v == nullptr) return;
  // Whole numbers are accepted too, so 2 reads as 2.0.
  if (!v->is_number()) Refuse(std::string(key) + " is not a number");
  out = v->get<float>();
}

void ReadBool(const json& o, const char* key, bool& out) {
  const json* v = Field(o, key);
  if (v == nullptr) return;
  if (!v->is_boolean()) Refuse(std::string(key) + " is not true or false");
  out = v->get<bool>();
}

void ReadString(const json& o, const char* key, std::string& out) {
  const json* v = Field(o, key);
  // Unlike the number and bool readers, this one treats null as absent.
  if (v == nullptr || v->is_null()) return;
  if (!v->is_string()) Refuse(std::string(key) + " is not a string");
  out = v->get<std::string>();
}

// Reads an integer and accepts it only from `low` to `high`. The range check is enough because the
// enums read here have no gaps; a new enumerator past the end also needs a higher bound at the
// call in ReadSubStep.
template <class Enum>
void ReadEnum(const json& o, const char* key, Enum& out, int32_t low, int32_t high) {
  int32_t value = static_cast<int32_t>(out);
  ReadInt(o, key, value);
  if (value < low || value > high) Refuse(std::string(key) + " " + std::to_string(value) + " is not a known value");
  out = static_cast<Enum>(value);
}

const char* KindName(TutorialHookArg kind) {
  switch (kind) {
    case TutorialHookArg::None: return "no argument";
    case TutorialHookArg::Int: return "an int";
    case TutorialHookArg::Float: return "a float";
    case TutorialHookArg::Bool: return "a bool";
    case TutorialHookArg::String: return "a string";
  }
  return "?";
}

// One call: {"hook": name} and at most one of "int", "float", "bool", "string".
TutorialHookCall ReadCall(const json& o) {
  // Finds the hook's expected argument kind by name, reads the one argument given, and at the end
  // compares the two kinds.
  if (!o.is_object()) Refuse("a hook call is not an object");
  TutorialHookCall call;
  ReadString(o, "hook", call.name);
  const std::optional<TutorialHookArg> kind = TutorialHookSignature(call.name);
  if (!kind) Refuse("unknown hook \"" + call.name + "\"");
  TutorialHookArg given = TutorialHookArg::None;
  for (const auto& [key, value] : o.items()) {
    if (key == "hook") continue;
    // Stops at the second key besides "hook", whatever its type, so the argument can't be
    // overwritten by a later key.
    if (given != TutorialHookArg::None) Refuse("hook \"" + call.name + "\" has more than one argument");
    // The key decides the kind and the value must fit it: "float" takes 2 as well as 2.5, but
    // "int" refuses 2.0. A misspelled key or a null value ends in the refusal below.
    if (key == "int" && value.is_number_integer()) {
      int32_t n = 0;
      ReadInt(o, "int", n);
      call.argument = n;
      given = TutorialHookArg::Int;
    } else if (key == "float" && value.is_number()) {
      call.argument = value.get<float>();
      given = TutorialHookArg::Float;
    } else if (key == "bool" && value.is_boolean()) {
      call.argument = value.get<bool>();
      given = TutorialHookArg::Bool;
    } else if (key == "string" && value.is_string()) {
      call.argument = value.get<std::string>();
      given = TutorialHookArg::String;
    } else {
      Refuse("hook \"" + call.name + "\" has an argument \"" + key + "\" of an unknown type");
    }
  }
  // Catches a missing argument as well as a wrong one: a hook that takes an int but gets nothing
  // is refused with "takes an int, not no argument".
  if (given != *kind) {
    Refuse("hook \"" + call.name + "\" takes " + KindName(*kind) + ", not " + KindName(given));
  }
  return call;
}

TutorialScriptEvent ReadEvent(const json& o, const char* key) {
  TutorialScriptEvent event;
  const json* v = Field(o, key);
  if (v == nullptr || v->is_null()) return event;
  if (!v->is_array()) Refuse(std::string(key) + " is not a list");
  // Calls keep the order of the list, and one bad call refuses the whole script.
  for (const json& call : *v) event.push_back(ReadCall(call));
  return event;
}

std::vector<Vector2f> ReadPositions(const json& o) {
  std::vector<Vector2f> positions;
  const json* v = Field(o, "array_target_fieldPos");
  if (v == nullptr || v->is_null()) return positions;
  if (!v->is_array()) Refuse("array_target_fieldPos is not a list");
  for (const json& p : *v) {
    // The size is tested before the elements are touched; a valid entry looks like [120, -40].
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      Refuse("array_target_fieldPos holds something other than [x, y]");
    }
    positions.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return positions;
}

// Returns the paths only; the object pointers of the sub step stay empty until the script is
// bound.
std::vector<std::string> ReadPaths(const json& o) {
  std::vector<std::string> paths;
  const json* v = Field(o, "array_active_target");
  if (v == nullptr || v->is_null()) return paths;
  if (!v->is_array()) Refuse("array_active_target is not a list");
  for (const json& p : *v) {
    if (!p.is_string()) Refuse("array_active_target holds something other than a path");
    paths.push_back(p.get<std::string>());
  }
  return paths;
}

// Fields that are absent keep the defaults of TutorialSubStep. Keys not listed here are ignored
// without an error, unlike in a hook call, so a misspelled field name goes unnoticed and its
// default stays.
TutorialSubStep ReadSubStep(const json& o) {
  if (!o.is_object()) Refuse("not an object");
  using S = TutorialSubStep;
  S s;
  ReadString(o, "ref_desc", s.ref_desc);
  ReadEnum(o, "step_type", s.step_type, 0, 2);
  ReadEnum(o, "message_type", s.message_type, -1, 5);
  ReadEnum(o, "prod_type", s.prod_type, -1, 8);
  ReadFloat(o, "start_delay", s.start_delay);
  ReadFloat(o, "end_delay", s.end_delay);
  ReadInt(o, "str_type", s.str_type);
  ReadInt(o, "str_id", s.str_id);
  ReadFloat(o, "circle_fade_scale", s.circle_fade_scale);
  // The JSON key is "tr_target", but the text goes into tr_target_path; the pointer named
  // tr_target stays null at this point.
  ReadString(o, "tr_target", s.tr_target_path);
  s.array_active_target_paths = ReadPaths(o);
  ReadEnum(o, "target_type", s.target_type, 0, S::kLastTargeType);
  ReadBool(o, "target_lock", s.target_lock);
  ReadBool(o, "screen_lock", s.screen_lock);
  ReadBool(o, "next_subStep", s.next_subStep);
  s.array_target_fieldPos = ReadPositions(o);
  s.OnStepStart = ReadEvent(o, "OnStepStart");
  s.OnStepEnd = ReadEvent(o, "OnStepEnd");
  return s;
}

}  // namespace

TutorialScriptLoad LoadTutorialScript(std::string_view json_text) {
  TutorialScriptLoad load;
  // The last argument turns parse exceptions off; broken text gives a discarded value, tested
  // next.
  const json doc = json::parse(json_text.begin(), json_text.end(), nullptr, false);
  if (doc.is_discarded()) {
    load.error = "tutorial script: not JSON";
    return load;
  }
  const json* steps = doc.is_object() ? Field(doc, "main_steps") : nullptr;
  if (steps == nullptr || !steps->is_array()) {
    load.error = "tutorial script: no list \"main_steps\"";
    return load;
  }
  // Declared outside the try block so that the handler can name the place of the failure. Both
  // count from zero.
  size_t main_index = 0;
  size_t sub_index = 0;
  bool in_sub = false;
  try {
    for (; main_index < steps->size(); ++main_index) {
      const json& m = (*steps)[main_index];
      // Reset for each main step, so an error in its own fields is not blamed on the last sub step
      // of the one before.
      in_sub = false;
      if (!m.is_object()) Refuse("not an object");
      TutorialMainStep main;
      ReadString(m, "ref_desc", main.ref_desc);
      ReadInt(m, "main_step", main.main_step);
      const json* subs = Field(m, "sub_step");
      // An empty list is refused as well, so each main step in a loaded script has at least one
      // sub step.
      if (subs == nullptr || !subs->is_array() || subs->empty()) Refuse("no sub steps");
      in_sub = true;
      for (sub_index = 0; sub_index < subs->size(); ++sub_index) main.sub_step.push_back(ReadSubStep((*subs)[sub_index]));
      load.script.push_back(std::move(main));
    }
  } catch (const Refusal& refusal) {
    // A bad str_id in the first sub step of the third main step reads "main step 2, sub step 0:
    // str_id is not an integer".
    load.error = "tutorial script: main step " + std::to_string(main_index) +
                 (in_sub ? ", sub step " + std::to_string(sub_index) : std::string()) + ": " + refusal.what();
    // Drops the main steps already read, so an error never comes with half a script.
    load.script.clear();
    return load;
  }
  // An empty "main_steps" list passes the loop without a refusal and is reported here.
  if (load.script.empty()) load.error = "tutorial script: no main steps";
  return load;
}

TutorialScriptLoad LoadTutorialScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, "tutorial script: cannot read " + path};
  std::ostringstream text;
  // An empty file leaves the text empty, and the parser then reports it as not JSON.
  text << in.rdbuf();
  return LoadTutorialScript(text.str());
}
