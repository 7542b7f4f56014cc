#pragma once
// The sprites' pictures the opened shared bundles hold (entries
// "picture/NAME"), as the drawing asks for them: each is read from its
// bundle once and then kept in the shared cache. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bundle_pictures {

// The shared bundles open now (0 before the manager exists): more pictures
// may be found each time it grows.
uint64_t OpenedBundles();
// The PNG bytes of the sprite's picture; null, with nothing logged, when no
// open shared bundle holds one.
std::shared_ptr<const std::string> Find(std::string_view sprite);

}  // namespace bundle_pictures
