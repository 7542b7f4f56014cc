/*
 * Keeps, for each message name, a list with one entry per registered class, and delivers a message
 * by searching that list. An entry for the target's exact class is called alone; without one, the
 * entries are tried in registration order until one accepts the target.
 */
#include "engine/scene/Messages.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

MessageRegistry& MessageRegistry::Instance() {
  static MessageRegistry registry;
  return registry;
}

void MessageRegistry::Add(std::string name, const std::type_info& type, Call call) {
  auto& entries = handlers_[std::move(name)];
  for (Entry& entry : entries) {
    if (entry.type == std::type_index(type)) {
      entry.call = std::move(call);  // registering again replaces
      return;
    }
  }
  entries.push_back({std::type_index(type), std::move(call)});
}

void MessageRegistry::ReportWrongArgument(const std::string& name, const Component& target) {
  LogError("message {} to {}: missing or wrong argument", name, target.name());
}

bool MessageRegistry::Deliver(Component& target, std::string_view name,
                              const std::any& argument) const {
  auto found = handlers_.find(name);
  if (found == handlers_.end()) return false;
  const std::type_index own(typeid(target));
  const Entry* chosen = nullptr;
  for (const Entry& entry : found->second) {
    if (entry.type == own) chosen = &entry;
  }
  try {
    if (chosen != nullptr) return chosen->call(target, argument);
    // An entry returns false when the target is not of its class, so among several base classes
    // the one registered first gets the message, even if another is nearer.
    for (const Entry& entry : found->second) {
      if (entry.call(target, argument)) return true;
    }
  } catch (const std::exception& e) {
    LogError("message {} to {} failed: {}", name, target.name(), e.what());
    // A handler that threw still counts as having received the message.
    return true;
  }
  return false;
}

}  // namespace engine
