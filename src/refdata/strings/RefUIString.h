#pragma once
// A localized interface text under the 31-hash of its code name.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/strings/RefLocalizedText.h"

class RefUIString : public RefLocalizedText {
 public:
  int32_t id = 0;
  // Only the tools need it; it is dropped once loaded to save memory.
  std::string category;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
  void PostLink() override;

  // The row of that code-name hash, or none (no log).
  static RefUIString* FindString(int32_t id);
};
