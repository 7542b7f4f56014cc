#include "field/navigation/rvo/CountingAllocator.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {
thread_local int64_t allocations = 0;

thread_local bool splitting = false;
thread_local bool classifying = false;  // the unwinder may allocate itself
thread_local int64_t own_allocations = 0;
thread_local int64_t library_allocations = 0;

// The start of this program's image, as the loader knows it.
const void* ProgramBase() {
  static const void* const base = [] {
    Dl_info info{};
    return dladdr(reinterpret_cast<void*>(&ProgramBase), &info) != 0 ? info.dli_fbase : nullptr;
  }();
  return base;
}

bool IsRuntime(const char* path) {
  for (const char* name : {"libstdc++", "libgcc_s", "libc.so", "libasan", "libubsan"}) {
    if (std::strstr(path, name) != nullptr) return true;
  }
  return false;
}

enum class Origin { kProgram, kLibrary, kRuntime };

Origin OriginOf(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return Origin::kRuntime;
  // The program exports only what the libraries it links refer to: shared
  // template code of the C++ runtime (allocators, containers) and the
  // allocation functions. Such a frame is the runtime working for whoever
  // called it; the program's own functions have no exported name.
  if (info.dli_fbase == ProgramBase()) return info.dli_sname != nullptr ? Origin::kRuntime : Origin::kProgram;
  return IsRuntime(info.dli_fname) ? Origin::kRuntime : Origin::kLibrary;
}

// `caller` called the allocation function. When that is the C++ runtime,
// the frames above it decide: the first caller beyond the runtime.
void Classify(void* caller) {
  Origin origin = OriginOf(caller);
  if (origin == Origin::kRuntime) {
    void* frames[48];
    const int n = backtrace(frames, 48);
    int i = 0;
    while (i < n && frames[i] != caller) ++i;
    // Not found: counted as the program's own, so a test can only err strict.
    origin = Origin::kProgram;
    for (++i; i < n; ++i) {
      const Origin o = OriginOf(frames[i]);
      if (o != Origin::kRuntime) {
        origin = o;
        break;
      }
    }
  }
  ++(origin == Origin::kLibrary ? library_allocations : own_allocations);
}

void Count(void* caller) {
  ++allocations;
  if (splitting && !classifying) {
    classifying = true;
    Classify(caller);
    classifying = false;
  }
}
}  // namespace

namespace rvo_test {
int64_t AllocationCount() { return allocations; }

SplitAllocationCount::SplitAllocationCount() {
  ProgramBase();
  own_allocations = library_allocations = 0;
  // The unwinder loads its library on first use; not part of what is counted.
  void* frame[1];
  backtrace(frame, 1);
  splitting = true;
}
SplitAllocationCount::~SplitAllocationCount() { splitting = false; }
int64_t SplitAllocationCount::Own() const { return own_allocations; }
int64_t SplitAllocationCount::Library() const { return library_allocations; }
}  // namespace rvo_test

// The replaceable global forms; the array forms forward to these by default.
void* operator new(std::size_t size) {
  Count(__builtin_return_address(0));
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Count(__builtin_return_address(0));
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
