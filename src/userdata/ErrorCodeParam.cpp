/*
 * Turns the parameters of a server error into display texts, matching each text with the kind at
 * the same index.
 */
#include "userdata/ErrorCodeParam.h"

#include <charconv>

#include "engine/log/Log.h"
#include "refdata/strings/StringManager.h"

void ErrorCodeParam::SetupErrorString() {
  if (array_param.size() != array_param_type.size()) {
    engine::LogError("SetupErrorString Error");
    return;
  }
  for (int32_t i = 0; i < param_count(); ++i) {
    std::string text = GetMessage(i);
    // Empty texts are skipped, so a position in the list need not match the parameter's index.
    if (!text.empty()) list_error_msg_.push_back(std::move(text));
  }
}

std::string ErrorCodeParam::GetMessage(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= array_param.size() ||
      static_cast<size_t>(index) >= array_param_type.size()) {
    return {};
  }
  const std::string& param = array_param[static_cast<size_t>(index)];
  switch (array_param_type[static_cast<size_t>(index)]) {
    case 0:
      return param;
    case 1: {
      int32_t seconds = 0;
      auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), seconds);
      // The whole text must be the number: "90" passes, "90s" stops early and is refused, as are
      // "0" and a value too big for 32 bits.
      if (error != std::errc() || end != param.data() + param.size() || seconds < 1) return {};
      return StringManager::MakeTimeSpanString(seconds);
    }
    default:
      return {};
  }
}
