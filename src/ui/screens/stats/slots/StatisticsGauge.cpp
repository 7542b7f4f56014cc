/*
 * Sizes bar segments by their share of a total and reads member records without failing on bad
 * keys. DivGauge also writes the amounts, while DivGauge_3v3 sets widths only, using the ratios
 * its data computes. The caller chooses the full length, so bars of several players can be drawn
 * to one scale.
 */
#include "ui/screens/stats/slots/StatisticsGauge.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorPlayerIcon.h"

namespace {

void Width(engine::RectTransform* rect, float width) {
  // The height is read back and kept; only the width changes.
  if (rect != nullptr) rect->SetSize({width, rect->size().y});
}

}  // namespace

namespace MemberKeys {

int32_t Int(const nlohmann::json& member, const char* key) {
  if (!member.is_object()) return 0;
  auto it = member.find(key);
  // A fraction such as 3.5 or a string such as "3" also gives 0, since only integer values are
  // converted.
  return it != member.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

std::string Text(const nlohmann::json& member, const char* key) {
  if (!member.is_object()) return {};
  auto it = member.find(key);
  return it != member.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace MemberKeys

void DivGauge::Setup(const DivData& data, float full_length) const {
  if (txt_title != nullptr) txt_title->set_text(data.name);
  // Summed in 64 bits, so large 32-bit values do not overflow. Values without a segment still
  // count towards the total.
  const int64_t total = std::accumulate(data.values.begin(), data.values.end(), int64_t{0});
  for (size_t i = 0; i < data.values.size() && i < segments.size(); ++i) {
    const float share = total != 0 ? static_cast<float>(data.values[i]) / static_cast<float>(total) : 0.0f;
    Width(segments[i], share * full_length);
    if (i >= amounts.size() || amounts[i] == nullptr) continue;
    // With values 30, 10 and 0 and a length of 200, the widths are 150, 50 and 0, and the last
    // amount is blank. If all values are 0, each amount reads "0" unless the length is 0.
    const bool blank = (data.values[i] == 0 && total != 0) || full_length == 0.0f;
    amounts[i]->set_text(blank ? std::string() : NumberFormat::Format(static_cast<double>(data.values[i]), "N0"));
  }
}

int32_t DivData_3v3::Total() const { return std::accumulate(values.begin(), values.end(), 0); }

float DivData_3v3::GetIndexedRatio(size_t index) const {
  const int32_t total = Total();
  // An index past the end or a zero total gives 0; for values 1 and 3, index 1 gives 0.75.
  return total != 0 && index < values.size() ? static_cast<float>(values[index]) / static_cast<float>(total) : 0.0f;
}

void DivGauge_3v3::Setup(const DivData_3v3& data, float full_length) const {
  for (size_t i = 0; i < data.values.size() && i < trArea.size(); ++i) Width(trArea[i], data.GetIndexedRatio(i) * full_length);
}

void MemberInfo::UpdateMember(const nlohmann::json& member) const {
  if (txt_member_name != nullptr) txt_member_name->set_text(MemberKeys::Text(member, "user_name"));
  if (img_player_icon == nullptr) return;
  const int32_t id = MemberKeys::Int(member, "player_icon");
  // The table is checked before the row is looked up. Without a table, row or sprite, the old icon
  // is cleared.
  auto* row = RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr
                  ? const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(id))
                  : nullptr;
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  img_player_icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
}
