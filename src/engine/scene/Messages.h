#pragma once
// Messages by handler name: a component class registers its handlers under
// names once (at start-up), and `GameObject::SendMessage` calls the handler
// of that name on each component of an object that has one. A handler takes
// no argument or one; the argument travels as std::any.
//
//   engine::MessageRegistry::Instance().Register<Popup>("OnClose", &Popup::OnClose);
//   object->SendMessage("OnClose");
//
// A handler registered for a base class serves the classes derived from it;
// a handler registered for the component's own class wins over one of a base.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class MessageRegistry {
 public:
  static MessageRegistry& Instance();

  template <typename T>
  void Register(std::string name, void (T::*handler)()) {
    Add(std::move(name), typeid(T), [handler](Component& target, const std::any&) {
      auto* receiver = dynamic_cast<T*>(&target);
      if (receiver == nullptr) return false;
      (receiver->*handler)();
      return true;
    });
  }

  template <typename T, typename Arg>
  void Register(std::string name, void (T::*handler)(Arg)) {
    using Value = std::remove_cvref_t<Arg>;
    std::string label = name;
    Add(std::move(name), typeid(T), [handler, label](Component& target, const std::any& argument) {
      auto* receiver = dynamic_cast<T*>(&target);
      if (receiver == nullptr) return false;
      const Value* value = std::any_cast<Value>(&argument);
      if (value == nullptr) {
        ReportWrongArgument(label, target);
        return true;
      }
      (receiver->*handler)(*value);
      return true;
    });
  }

  // Runs target's handler of that name; false when it has none.
  bool Deliver(Component& target, std::string_view name, const std::any& argument) const;

 private:
  using Call = std::function<bool(Component&, const std::any&)>;
  struct Entry {
    std::type_index type;
    Call call;
  };

  void Add(std::string name, const std::type_info& type, Call call);
  static void ReportWrongArgument(const std::string& name, const Component& target);

  std::map<std::string, std::vector<Entry>, std::less<>> handlers_;
};

}  // namespace engine
