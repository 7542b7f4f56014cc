#pragma once
// Who an effect is shown for: the actor that caused it and its target. A
// pooled record handed to an effect's set-up, which returns it; its fields
// stay readable until the record is taken again.

#include <cstddef>
#include <vector>

class BaseActor;

class Effect_Param {
 public:
  BaseActor* owner = nullptr;
  BaseActor* target = nullptr;

  void Reset() {
    owner = nullptr;
    target = nullptr;
  }
  // A record with both fields cleared.
  static Effect_Param* Pop();
  static Effect_Param* Pop(BaseActor* owner, BaseActor* target);
  // Returns a record to the pool; none is ignored.
  static void Push(Effect_Param* param);
  static size_t free_count();
};
