#pragma once
// Counts heap allocations while `g_counting` is set, so a benchmark can show
// that warm frames allocate nothing. It replaces the global operator new and
// delete: include it in exactly one source file of a benchmark program.

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
// When set, only that thread's allocations count: a test whose loopback
// server answers on threads of its own counts the client's frames alone.
std::atomic<std::thread::id> g_counted_thread{};

inline bool CountsThisAllocation() {
  if (!g_counting.load(std::memory_order_relaxed)) return false;
  const std::thread::id only = g_counted_thread.load(std::memory_order_relaxed);
  return only == std::thread::id{} || only == std::this_thread::get_id();
}

[[gnu::noinline]] void* CountedAllocate(std::size_t n) {
  if (CountsThisAllocation()) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
[[gnu::noinline]] void Release(void* p) { std::free(p); }
// Over-aligned types (objects laid out on cache lines) count the same.
[[gnu::noinline]] void* CountedAllocateAligned(std::size_t n, std::align_val_t align) {
  if (CountsThisAllocation()) g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, n == 0 ? a : (n + a - 1) / a * a);
}

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = CountedAllocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = CountedAllocateAligned(n, a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
