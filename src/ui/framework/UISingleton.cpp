/*
 * Runs a start-up step over the screens collected under a root, and unregisters a screen on its
 * destruction.
 */
#include "ui/framework/UISingleton.h"

#include <algorithm>

void UISingletonBase::InitSingletons(engine::GameObject& root) {
  for (UISingletonBase* screen : root.GetComponentsInChildren<UISingletonBase>(true)) screen->InitSingleton();
  singletons_initialized = true;
}

void UISingletonBase::startupSingletons(engine::GameObject& root) {
  for (UISingletonBase* screen : root.GetComponentsInChildren<UISingletonBase>(true)) screen->startUpSingleton();
}

UISingletonBase::~UISingletonBase() {
  auto& list = UISingletonFactory::singleton_list();
  // Takes out all entries of this screen, as registering twice leaves two.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
