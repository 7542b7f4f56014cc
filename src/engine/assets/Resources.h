#pragma once
// The application's built-in resources: objects shipped with the program
// under a path ("Gen/SpritePack/SpritePackMap"). The host enters them at
// start-up (tests enter their own); loading never touches the disk.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class Resources {
 public:
  template <typename T>
  static void Add(std::string path, std::shared_ptr<T> object) {
    Store().insert_or_assign(std::move(path), Entry{std::move(object), typeid(T)});
  }

  // The resource at path as a T; nullptr when there is none or it is not a T.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto found = Store().find(path);
    if (found == Store().end() || found->second.type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(found->second.object);
  }

  static void Clear() { Store().clear(); }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    std::type_index type;
  };
  static std::map<std::string, Entry, std::less<>>& Store() {
    static std::map<std::string, Entry, std::less<>> store;
    return store;
  }
};

}  // namespace engine
