/*
 * Describes a test setting of four floats and looks rows up by id.
 */
#include "refdata/match/RefUnitTest_Config.h"

#include "refdata/RefRows.h"

const RecordType& RefUnitTest_Config::Type() {
  using Self = RefUnitTest_Config;
  static const RecordType type = RecordType::Of<Self>("RefUnitTest_Config", {
      RECORD_FIELD(id),
      RECORD_FIELD(value1),
      RECORD_FIELD(value2),
      RECORD_FIELD(value3),
      RECORD_FIELD(value4),
  });
  return type;
}

// The result is null for an unknown id, so callers must test it before reading a value.
RefUnitTest_Config* RefUnitTest_Config::GetConfig(int32_t id) { return RefRows::Probe<RefUnitTest_Config>(id); }
