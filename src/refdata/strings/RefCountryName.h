#pragma once
// A country or area, keyed by the 31-hash of its code. Codes longer than two
// characters are areas, whose name is the code name of a localized
// interface text. Linking puts areas first, then countries by name.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefCountryName : public RefDataItem {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return Util::MakeHashCode(code); }
  // Sets the area flags and the country order.
  void PostLink_Static() override;

  std::string code;
  std::string name;
  int32_t ranking_content_id = 0;
  // Set when the table is linked (country order, area flag).
  int32_t sort_index = 0;
  bool is_area = false;

  // The shown name: the area's localized text or the country's name.
  std::string GetName() const;
  // The shown name of a code; "-" when there is no row.
  static std::string GetName(std::string_view code);
  // The flag picture address of a code; none for a country that shows no
  // flag. Unknown codes get the default address.
  static std::optional<std::string> makeFlagUrl(std::string_view cc);
};
