#pragma once
// A client setting, a number and a text, under the 31-hash of its name.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefClientConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float n_value = 0.0f;
  std::string s_value;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
  // Once the table is loaded the constant tables read their settings here.
  void PostLink_Static() override { InstallServices(); }

  // The setting of that name (the manager warns when it is missing).
  static const RefClientConfig* GetConfig(std::string_view name);
  // 0 when the setting is missing.
  static float GetFloat(std::string_view name);
  // "" when the setting is missing.
  static std::string GetString(std::string_view name);

  // Serves the client-configuration numbers of the constant tables.
  static void InstallServices();
};
