#pragma once
// One pooled object of any type, with its exact run-time type, so that a job
// can collect everything it took in one list and hand the list back to the
// pool registry, each object to the pool of its own type.

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

struct PooledObject {
  void* object = nullptr;  // the most-derived object
  std::type_index type = typeid(void);
  // Deletes the object when no pool takes it back (as the pointer it was
  // handed in as, so a virtual destructor does the rest).
  void* handed_in = nullptr;
  void (*destroy)(void*) = nullptr;

  template <class T>
  static PooledObject Of(T* o) {
    auto destroy = [](void* p) { delete static_cast<T*>(p); };
    if constexpr (std::is_polymorphic_v<T>) {
      return {dynamic_cast<void*>(o), typeid(*o), o, destroy};
    } else {
      return {o, typeid(T), o, destroy};
    }
  }

  void Destroy() const {
    if (destroy != nullptr) destroy(handed_in);
  }

  // The object as a T; it must be exactly a T.
  template <class T>
  T* As() const {
    if (type != typeid(T)) throw std::bad_cast();
    return static_cast<T*>(object);
  }
};

using PooledObjectList = std::vector<PooledObject>;
