#pragma once
// Asking ahead for memory a pass is about to touch. A request changes no
// value and cannot fault, so it is safe on any address; it only lets the
// misses of several objects overlap instead of following one another.

namespace prefetch {

constexpr long kCacheLine = 64;

// Every cache line of [from, to): one request a line from `from`, and one
// for the last byte, whose line the stride misses when `from` is not at a
// line's start. kWrite marks lines about to be written.
template <bool kWrite = false>
inline void Range(const void* from, const void* to) {
  const char* begin = static_cast<const char*>(from);
  const char* end = static_cast<const char*>(to);
  if (!(begin < end)) return;
  for (const char* p = begin; p < end; p += kCacheLine) __builtin_prefetch(p, kWrite ? 1 : 0);
  __builtin_prefetch(end - 1, kWrite ? 1 : 0);
}

}  // namespace prefetch
