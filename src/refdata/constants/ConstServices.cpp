/*
 * Keeps one process-wide set of callbacks and forwards each service call to it. The set starts as
 * the defaults, so a call made before any Install still finds a callable target. Install overlays
 * the services it is given and Reset drops them all.
 */
#include "refdata/constants/ConstServices.h"

#include <fmt/format.h>

#include <utility>

namespace {

ConstServices::Hooks Defaults() {
  ConstServices::Hooks h;
  h.system_cc = [] { return std::string(); };
  // With the empty base, "KR" gives "/flags/KR.png"; the `primary` flag has no effect here.
  h.makeURL_Flag = [](bool, std::string_view cc) { return ConstServices::FlagUrl("", cc); };
  h.app_version = [] { return std::string(); };
  h.client_config_float = [](std::string_view) { return 0.0f; };
  h.shop_config_int = [](int32_t) { return int32_t{0}; };
  h.find_string = [](int32_t, int32_t) { return std::string(); };
  return h;
}

ConstServices::Hooks& Current() {
  // Built on the first call, so use from another file's static initialiser still finds the
  // defaults in place.
  static ConstServices::Hooks hooks = Defaults();
  return hooks;
}

template <typename F>
void Replace(F& current, F& given) {
  // An empty std::function throws when called, so skipping it keeps every slot callable. It also
  // means Install cannot clear a single service.
  if (given) current = std::move(given);
}

}  // namespace

void ConstServices::Install(Hooks hooks) {
  Hooks& c = Current();
  Replace(c.system_cc, hooks.system_cc);
  Replace(c.makeURL_Flag, hooks.makeURL_Flag);
  Replace(c.app_version, hooks.app_version);
  Replace(c.client_config_float, hooks.client_config_float);
  Replace(c.shop_config_int, hooks.shop_config_int);
  Replace(c.find_string, hooks.find_string);
}

void ConstServices::Reset() { Current() = Defaults(); }

std::string ConstServices::system_cc() { return Current().system_cc(); }

std::string ConstServices::makeURL_Flag(bool primary, std::string_view cc) {
  return Current().makeURL_Flag(primary, cc);
}

std::string ConstServices::app_version() { return Current().app_version(); }

float ConstServices::client_config_float(std::string_view name) {
  return Current().client_config_float(name);
}

int32_t ConstServices::shop_config_int(int32_t key) { return Current().shop_config_int(key); }

std::string ConstServices::find_string(int32_t type, int32_t id) {
  return Current().find_string(type, id);
}

std::string ConstServices::FlagUrl(std::string_view cdn_base, std::string_view cc) {
  return fmt::format("{0}/{1}", cdn_base, fmt::format("flags/{0}.png", cc));
}
