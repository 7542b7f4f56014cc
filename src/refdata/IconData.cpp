/*
 * Sends sprite look-ups through one replaceable provider function, and answers null while none is
 * installed.
 */
#include "refdata/IconData.h"

#include <utility>

namespace {
IconData::Provider& provider() {
  static IconData::Provider p;
  return p;
}
}  // namespace

void IconData::Install(Provider p) { provider() = std::move(p); }

std::shared_ptr<const IconSprite> IconData::GetSprite(std::string_view name) {
  const auto& p = provider();
  return p ? p(name) : nullptr;
}
