/*
 * Hands out owner and target records from a free list and makes a new one only when the list is
 * empty.
 */
#include "actors/effects/Effect_Param.h"

#include <memory>

namespace {

// Records live for the whole run; the free list keeps its capacity.
struct Pool {
  std::vector<std::unique_ptr<Effect_Param>> all;
  std::vector<Effect_Param*> free;
};

Pool& pool() {
  static Pool p;
  return p;
}

}  // namespace

Effect_Param* Effect_Param::Pop() {
  Pool& p = pool();
  Effect_Param* param = nullptr;
  if (!p.free.empty()) {
    param = p.free.back();
    p.free.pop_back();
  } else {
    p.all.push_back(std::make_unique<Effect_Param>());
    param = p.all.back().get();
    // Room for every record made so far: with three records the list can hold three, and since
    // duplicates are refused, Push never has to allocate.
    p.free.reserve(p.all.size());
  }
  param->Reset();
  return param;
}

Effect_Param* Effect_Param::Pop(BaseActor* owner, BaseActor* target) {
  Effect_Param* param = Pop();
  param->owner = owner;
  param->target = target;
  return param;
}

void Effect_Param::Push(Effect_Param* param) {
  if (param == nullptr) return;
  Pool& p = pool();
  for (Effect_Param* f : p.free) {
    if (f == param) return;  // returned twice: listed once
  }
  p.free.push_back(param);
}

size_t Effect_Param::free_count() { return pool().free.size(); }
