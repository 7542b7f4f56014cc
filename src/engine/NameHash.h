#pragma once
// The engine's string-to-id hash of names: animation parameters, states and
// triggers, sound names, link names and shader properties are all addressed
// by the id of their name. Every part of the program that turns a name into
// such an id goes through this one function, so an id computed by an actor
// equals the one the animation, sound or material code computes.
//
// The hash is FNV-1a, 32 bits, over the UTF-8 bytes of the name (offset basis
// 2166136261, prime 16777619), taken as a signed 32-bit integer. It depends on
// nothing but the bytes, so ids are the same on every run and every machine,
// and it is constexpr so that named ids can be compile-time constants.
// Names are case- and space-sensitive: "Hit" and "hit" are different ids.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int32_t NameHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint32_t>(static_cast<unsigned char>(c));
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

}  // namespace engine
