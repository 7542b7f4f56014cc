/*
 * Fills the mutable rendering ids and the actor class registry declared in the header, and
 * computes a few values from configuration. Init runs four steps that write separate variables, so
 * none reads another's result. Before it runs, the ids are 0 and the registry is empty, while
 * GetActorClassNames already works because it reads the constant table. The remaining functions
 * keep no state here and ask ConstServices on each call.
 */
#include "refdata/constants/Const.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/util/Util.h"
#include "refdata/constants/ConstServices.h"

namespace Const {
namespace {

// The function-local static is built on first use, so a caller running during static
// initialisation still gets a constructed map. std::less<> allows lookup by string_view without
// building a std::string.
std::map<std::string, ActorClass, std::less<>>& ClassMap() {
  static std::map<std::string, ActorClass, std::less<>> map;
  return map;
}

void ResolveShaderProperties() {
  using engine::RenderIds;
  Material_TeamColor = RenderIds::PropertyToID("_TeamColor");
  Material_TeamMask = RenderIds::PropertyToID("_TeamMask");
  Material_MainTex = RenderIds::PropertyToID("_MainTex");
  Material_AlphaTex = RenderIds::PropertyToID("_AlphaTex");
  Material_TintColor = RenderIds::PropertyToID("_Color");
  Material_FogMask = RenderIds::PropertyToID("_FogMask");
  Material_FogTrans = RenderIds::PropertyToID("_FogTrans");
  Material_EnableExternalAlpha = RenderIds::PropertyToID("_EnableExternalAlpha");
  Material_Alpha = RenderIds::PropertyToID("_Alpha");
  Material_Amount = RenderIds::PropertyToID("_Amount");
}

void RegisterActorClasses() {
  auto& map = ClassMap();
  // Clearing destroys the old entries, so a pointer or iterator into the map does not survive a
  // repeated Init.
  map.clear();
  for (size_t i = 0; i < actor_classes.size(); ++i) {
    // The key is an owned copy, while the entry's name views the literal in actor_classes. The
    // index is the table position: "TownHall" gets 0, "TownHall_Orc" 1.
    map.emplace(std::string(actor_classes[i]), ActorClass{actor_classes[i], static_cast<int32_t>(i)});
  }
}

void CreateMaterials() {
  Material_Grayscale = engine::RenderIds::CreateMaterial("RTS/Grayscale");
  // Copies the pointer, not the material, so a property changed through one name shows through the
  // other.
  Material_GrayverodIext = Material_Grayscale;
  Material_Grayscale_Bright = engine::RenderIds::CreateMaterial("RTS/Grayscale_Bright");
}

// A layer whose name is none of these is ignored; a name the engine does not
// have leaves its id as it was.
void ResolveSortingLayers() {
  const std::pair<std::string_view, int32_t*> wanted[] = {
      {"Effect", &SortingLayer_Effect},
      {"Default", &SortingLayer_Default},
      {"Shadow_Effect", &SortingLayer_ShadowEffect},
      {"Actor", &SortingLayer_Actor},
      {"Actor_Attachment", &SortingLayer_Actor_Attachment},
      {"Actor_Attachment_2", &SortingLayer_Actor_Attachment2},
      {"UI", &SortingLayer_UI},
      {"Shadow", &SortingLayer_Shadow},
  };
  for (const engine::SortingLayer& layer : engine::RenderIds::SortingLayers()) {
    for (const auto& [name, id] : wanted) {
      if (layer.name == name) *id = layer.id;
    }
  }
}

// A float setting read as an int, truncated toward zero. NaN reads as 0 and
// values beyond the int range as its ends, so a malformed setting cannot
// produce an undefined conversion.
int32_t TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2147483648.0f is exactly 2^31; the int maximum has no exact float. The lower test is strict
  // because -2^31 itself converts.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Length in UTF-16 code units of a UTF-8 text: one per code point, two for a
// code point outside the basic plane.
size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing; a lead byte from 0xF0 up starts a four-byte
    // sequence and adds 2. "TW" gives 2.
    if ((b & 0xC0u) != 0x80u) units += (b >= 0xF0u) ? 2 : 1;
  }
  return units;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

constexpr int32_t kBeginnerPackageStepSequenceGoal =
    Util::MakeHashCode("beginner_package_step_sequence_goal");

}  // namespace

const std::map<std::string, ActorClass, std::less<>>& actor_class_map() { return ClassMap(); }

void Init() {
  ResolveShaderProperties();
  RegisterActorClasses();
  CreateMaterials();
  ResolveSortingLayers();
}

std::vector<std::string> GetActorClassNames() {
  return {actor_classes.begin(), actor_classes.end()};
}

int32_t PrefID_AssetBundleCRC(std::string_view bundle_name) {
  return Util::MakeHashCode(
      fmt::format("asset_bundle_{0}_{1}", ConstServices::app_version(), bundle_name));
}

int32_t RankedMatch_PlayCount_Compare_Value() {
  int32_t link_count =
      TruncateToInt(ConstServices::client_config_float("request_link_account_battle_count"));
  int32_t step_goal = ConstServices::shop_config_int(kBeginnerPackageStepSequenceGoal);
  // The literal 3 is the floor: settings of 5.9 and 4 give 5, while NaN and 0 give 3.
  return std::max({link_count, 3, step_goal});
}

std::optional<std::string> makeFlagUrl(std::optional<std::string_view> cc) {
  if (!cc || cc->empty() || Utf16Length(*cc) > 2) return std::nullopt;
  if (ConstServices::system_cc() == "CN" && *cc == "TW") {
    return ConstServices::makeURL_Flag(true, "tw_cn");
  }
  return ConstServices::makeURL_Flag(true, AsciiLower(*cc));
}

}  // namespace Const
