#pragma once
// The parameters of a server error text ("error_params" of a reply): the
// texts and, per text, its kind (NetConst::ErrorCode::ParamType).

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
};
