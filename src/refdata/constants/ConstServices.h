#pragma once
// What the constant tables ask of parts of the program that sit above them or
// are built later: the device locale and CDN addresses of the application
// shell, the application version, two configuration tables and the localised
// string table. Each service has a do-nothing default, so the constants work
// (and are tested) with none of those parts present; the owners install their
// own implementations at start-up. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class ConstServices {
 public:
  struct Hooks {
    // The device's system country code ("KR", "CN", ...). Default: "".
    std::function<std::string()> system_cc;
    // The CDN address of a country flag picture on the primary (true) or
    // secondary CDN base. Default: "{base}/flags/{cc}.png" with an empty base.
    std::function<std::string(bool primary, std::string_view cc)> makeURL_Flag;
    // The application version text. Default: "".
    std::function<std::string()> app_version;
    // The client configuration number of a setting name. Default: 0.
    std::function<float(std::string_view name)> client_config_float;
    // The shop configuration int under a hashed key. Default: 0.
    std::function<int32_t(int32_t key)> shop_config_int;
    // The localised text of a string category and id. Default: "".
    std::function<std::string(int32_t type, int32_t id)> find_string;
  };

  // Installs the non-empty members of `hooks`; the others keep what they were,
  // so each owner installs only its own services.
  static void Install(Hooks hooks);
  // Back to the defaults of every service.
  static void Reset();

  static std::string system_cc();
  static std::string makeURL_Flag(bool primary, std::string_view cc);
  static std::string app_version();
  static float client_config_float(std::string_view name);
  static int32_t shop_config_int(int32_t key);
  static std::string find_string(int32_t type, int32_t id);

  // The flag address form: "{0}/{1}" of a CDN base and "flags/{0}.png".
  static std::string FlagUrl(std::string_view cdn_base, std::string_view cc);
};
