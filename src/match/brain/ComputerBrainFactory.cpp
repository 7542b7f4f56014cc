/*
 * Holds the installed factory in one process-wide atomic pointer that installs write and match
 * starts read.
 */
#include "match/brain/ComputerBrainFactory.h"

#include <atomic>

#include "engine/log/Log.h"

namespace {
// Atomic: a program may install from several threads before its matches.
std::atomic<const ComputerBrainFactory*> installed_factory{nullptr};
}  // namespace

const ComputerBrainFactory* ComputerBrainFactory::installed() {
  return installed_factory.load(std::memory_order_acquire);
}

void ComputerBrainFactory::Install(const ComputerBrainFactory* factory) {
  // Pairs with the acquire load in installed(): a thread that sees the pointer also sees
  // everything written to the factory before it was installed.
  installed_factory.store(factory, std::memory_order_release);
}

const ComputerBrainFactory* ComputerBrainFactory::ForMember(int32_t member_id) {
  const ComputerBrainFactory* factory = installed();
  if (factory == nullptr) engine::LogError("match start refused : no computer players installed for member {}", member_id);
  return factory;
}
