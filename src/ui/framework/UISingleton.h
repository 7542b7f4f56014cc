#pragma once
// Screens that exist once in the scene (the lobby, the shop, the HUD panels,
// the popup factory), reached through their class's `instance()`, and the
// registry the application runs the life-cycle operations over: register
// (`InitSingletons` over the UI root), `InitUserData` after login,
// `PrepareBattle` at the start of every match and replay, and the start-up
// reset.
//
// A registered screen stays registered while it is hidden; one that is
// destroyed leaves the registry and its class's instance, so that nothing
// calls into a dead screen.

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/framework/UIBase.h"

class UISingletonBase : public UIBase {
 public:
  static inline bool singletons_initialized = false;

  // Every screen on root and below it, inactive ones too, parents before
  // children, siblings in order: InitSingleton on each, then the flag.
  static void InitSingletons(engine::GameObject& root);
  // The same collection: startUpSingleton on each; the flag stays.
  static void startupSingletons(engine::GameObject& root);

  virtual void InitSingleton() = 0;
  virtual void InitUserData() = 0;
  virtual void PrepareBattle() = 0;
  virtual void startUpSingleton() = 0;

  ~UISingletonBase() override;
};

class UISingletonFactory {
 public:
  static std::vector<UISingletonBase*>& singleton_list() {
    static std::vector<UISingletonBase*> list;
    return list;
  }
  // Every entry by index, re-reading the count before each step, so entries
  // appended meanwhile are visited too.
  static void forEach(const std::function<void(UISingletonBase&)>& action) {
    auto& list = singleton_list();
    for (size_t i = 0; i < list.size(); ++i) action(*list[i]);
  }
  // Forgets every screen (tests; a fresh interface).
  static void Clear() {
    singleton_list().clear();
    UISingletonBase::singletons_initialized = false;
  }
};

template <class T>
class UISingleton : public UISingletonBase {
 public:
  static T* instance() { return _instance; }

  // Stores this as the class's instance (replacing an earlier one) and
  // appends it to the registry; duplicates are not checked.
  void InitSingleton() override {
    _instance = static_cast<T*>(this);
    _registered = this;
    UISingletonFactory::singleton_list().push_back(this);
  }
  void InitUserData() override {}
  void PrepareBattle() override {}
  void startUpSingleton() override {}

  // Makes `screen` the class's instance again, without registering it anew:
  // a screen set aside while another engine's stood in for it (a battle
  // played in an engine of its own) comes back. The stand-in's end then
  // leaves the instance alone.
  static void Reinstate(T* screen) {
    _instance = screen;
    _registered = screen;
  }

  ~UISingleton() override {
    // Compared as the base: the T part is gone by now.
    if (_registered == this) {
      _instance = nullptr;
      _registered = nullptr;
    }
  }

 private:
  static inline T* _instance = nullptr;
  static inline UISingletonBase* _registered = nullptr;
};
