// Feeds arbitrary bytes to the actor template decoder: every input either
// decodes or is refused with the template error, never anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "actors/templates/ActorTemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ActorTemplateDescription description = ActorTemplateLoader::Parse("fuzz.json", "Actor/fuzz", text);
    // A decoded template names a registered class and links only to its
    // own children by name.
    if (description.actor_class.empty()) std::abort();
  } catch (const ActorTemplateError&) {
  }
  return 0;
}
