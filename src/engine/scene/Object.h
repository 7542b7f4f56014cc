#pragma once
// The base of everything that lives in the scene (objects, their transforms
// and components): an instance id and a life token, so that a `Ref` held
// elsewhere can tell whether its target still exists.

#include <memory>

namespace engine {

class Engine;
class GameObject;

class Object {
 public:
  // The engine's unique id of this object in this run; 0 until the object
  // joins the scene.
  int GetInstanceID() const { return instance_id_; }

  Object& operator=(const Object&) = delete;

 protected:
  Object() : alive_(std::make_shared<bool>(true)) {}
  // A copy is a new object: its own identity and life token.
  Object(const Object&) : Object() {}
  ~Object() { *alive_ = false; }

  void set_instance_id(int id) { instance_id_ = id; }

 private:
  template <typename T>
  friend class Ref;
  friend class Engine;
  friend class GameObject;

  int instance_id_ = 0;
  std::shared_ptr<bool> alive_;
};

// A reference that turns empty when its target is destroyed (at the end of
// the frame in which it was marked for destruction).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target)  // NOLINT(google-explicit-constructor): a pointer converts
      : target_(target),
        alive_(target != nullptr ? static_cast<const Object*>(target)->alive_ : nullptr) {}

  T* get() const { return alive_ != nullptr && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  // Whether this refers to `target` and it is alive; the life token is read
  // only when the address matches.
  bool Refers(const T* target) const { return target_ == target && target != nullptr && get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
