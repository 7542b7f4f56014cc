/*
 * Looks up a host's canonical name through the installed resolver, or through getaddrinfo when
 * none is installed.
 */
#include "engine/web/HostResolver.h"

#include <netdb.h>
#include <sys/socket.h>

#include <mutex>

namespace engine {
namespace {

std::mutex resolver_lock;
HostResolver installed;

std::optional<std::string> SystemCanonicalName(std::string_view host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // Without this flag ai_canonname stays null and every lookup would end as nullopt.
  hints.ai_flags = AI_CANONNAME;
  addrinfo* found = nullptr;
  if (getaddrinfo(std::string(host).c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  // Copied before freeaddrinfo releases the list that owns it.
  std::string name = found->ai_canonname != nullptr ? found->ai_canonname : "";
  freeaddrinfo(found);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> ResolveCanonicalName(std::string_view host) {
  HostResolver resolver;
  {
    std::lock_guard<std::mutex> hold(resolver_lock);
    // Copied under the lock but called outside it, so a slow lookup holds up no other thread.
    resolver = installed;
  }
  return resolver ? resolver(host) : SystemCanonicalName(host);
}

void SetHostResolver(HostResolver resolver) {
  std::lock_guard<std::mutex> hold(resolver_lock);
  installed = std::move(resolver);
}

}  // namespace engine
