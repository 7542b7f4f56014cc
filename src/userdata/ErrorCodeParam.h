#pragma once
// The parameters of a server error text ("error_params" of a reply): the
// texts and, per text, its kind (NetConst::ErrorCode::ParamType: 0 the text
// as sent, 1 a number of seconds), and the texts built from them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ErrorCodeParam {
  std::vector<std::string> array_param;
  std::vector<int32_t> array_param_type;

  static constexpr std::string_view msgpack_name = "ErrorCodeParam";
  static void MsgPackFields(auto& f) {
    f("array_param", &ErrorCodeParam::array_param);
    f("array_param_type", &ErrorCodeParam::array_param_type);
  }

  int32_t param_count() const { return static_cast<int32_t>(array_param_type.size()); }
  const std::vector<std::string>& list_error_msg() const { return list_error_msg_; }
  // Builds one text per parameter (empty ones left out); arrays of unequal
  // length build none and log.
  void SetupErrorString();
  // Empty past the parameters, for an unknown kind, or for a number of
  // seconds that is no number or below 1.
  std::string GetMessage(int32_t index) const;

 private:
  std::vector<std::string> list_error_msg_;
};
