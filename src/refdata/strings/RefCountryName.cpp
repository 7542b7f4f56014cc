#include "refdata/strings/RefCountryName.h"

#include <algorithm>
#include <vector>

#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"

namespace {

// The position of an area in the area order; unlisted areas get the size
// of the list and so come after.
size_t AreaRank(const RefCountryName& row) {
  int32_t key = row.GetKey();
  const auto& areas = Const::RefCountryName_Area_Code;
  auto it = std::find(areas.begin(), areas.end(), key);
  return static_cast<size_t>(it - areas.begin());
}

// The first UTF-16 code unit of a UTF-8 text; 0 for an empty one, which
// then sorts first instead of failing the load.
uint32_t FirstCodeUnit(std::string_view text) {
  if (text.empty()) return 0;
  auto b = [&text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  uint32_t b0 = b(0);
  uint32_t cp = b0;
  if ((b0 >> 5) == 0x6) {
    cp = ((b0 & 0x1Fu) << 6) | (b(1) & 0x3Fu);
  } else if ((b0 >> 4) == 0xE) {
    cp = ((b0 & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
  } else if ((b0 >> 3) == 0x1E) {
    cp = ((b0 & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
  }
  return cp >= 0x10000 ? 0xD800u + ((cp - 0x10000) >> 10) : cp;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;          // continuation byte
    units += (c >> 3) == 0x1E ? 2 : 1;          // four-byte forms need two units
  }
  return units;
}

bool CountryOrderLess(const RefCountryName* a, const RefCountryName* b) {
  if (a->is_area != b->is_area) return a->is_area;
  if (a->is_area) return AreaRank(*a) < AreaRank(*b);  // unlisted areas rank last, among themselves equal
  return FirstCodeUnit(a->name) < FirstCodeUnit(b->name);
}

}  // namespace

const RecordType& RefCountryName::Type() {
  using Self = RefCountryName;
  static const RecordType type = RecordType::Of<Self>("RefCountryName", {
      RECORD_FIELD(code),
      RECORD_FIELD(name),
      RECORD_FIELD(ranking_content_id),
      RECORD_FIELD(sort_index),
      RECORD_FIELD(is_area),
  });
  return type;
}

void RefCountryName::PostLink_Static() {
  std::vector<RefCountryName*> rows;
  RefRows::ForEach<RefCountryName>([&rows](RefCountryName& row) {
    row.is_area = Utf16Length(row.code) > 2;
    rows.push_back(&row);
  });
  std::stable_sort(rows.begin(), rows.end(), CountryOrderLess);
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->sort_index = static_cast<int32_t>(i);
}

std::string RefCountryName::GetName() const { return is_area ? StringManager::FindUIString(name) : name; }

std::string RefCountryName::GetName(std::string_view code) {
  const RefCountryName* row = RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(code));
  return row == nullptr ? std::string("-") : row->GetName();
}

std::optional<std::string> RefCountryName::makeFlagUrl(std::string_view cc) {
  const RefCountryName* row = RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(cc));
  if (row == nullptr || row->ranking_content_id != 0) return Const::makeFlagUrl(cc);
  return std::nullopt;
}
