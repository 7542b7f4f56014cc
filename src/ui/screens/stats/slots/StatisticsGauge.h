#pragma once
// The statistics bars' pieces: a bar split into segments in proportion to
// its values (with the amount beside each segment, or one plain segment
// list for the minute rows), one point of a two-line graph and a member of
// a team list.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A bar of named values; each segment's width is its share of the total
// times the bar's length, its amount written beside it ("N0"), or nothing
// when it is 0 while the total is not, or when the length is 0.
struct DivData {
  std::string name;
  std::vector<int32_t> values;
};
struct DivGauge {
  engine::Text* txt_title = nullptr;
  std::vector<engine::RectTransform*> segments;
  std::vector<engine::Text*> amounts;
  void Setup(const DivData& data, float full_length) const;
};

// The minute bar of a team match: segments only.
struct DivData_3v3 {
  std::vector<int32_t> values;
  int32_t Total() const;
  float GetIndexedRatio(size_t index) const;
};
struct DivGauge_3v3 {
  std::vector<engine::RectTransform*> trArea;
  void Setup(const DivData_3v3& data, float full_length) const;
};

struct GraphValues {
  int32_t minites = 0;
  int32_t myValue = 0;
  int32_t opponentValue = 0;
  int32_t maxVal() const { return myValue > opponentValue ? myValue : opponentValue; }
  float GetMyRatio(float max) const { return max > 0.0f ? static_cast<float>(myValue) / max : 0.0f; }
  float GetOpponentRatio(float max) const { return max > 0.0f ? static_cast<float>(opponentValue) / max : 0.0f; }
};

struct MemberInfo {
  engine::Text* txt_member_name = nullptr;
  engine::Image* img_player_icon = nullptr;
  void UpdateMember(const nlohmann::json& member) const;
};

// A member record's value, or the default when the key is missing or holds
// another kind of value.
namespace MemberKeys {
int32_t Int(const nlohmann::json& member, const char* key);
std::string Text(const nlohmann::json& member, const char* key);
}  // namespace MemberKeys
