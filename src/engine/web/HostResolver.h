#pragma once
// The platform's name resolver: the canonical name of a host, as the system's
// resolver reports it. Blocking; meant for the job service's workers. Tests
// and hosts without a network install their own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when the name cannot be resolved.
using HostResolver = std::function<std::optional<std::string>(std::string_view host)>;

std::optional<std::string> ResolveCanonicalName(std::string_view host);

// Replaces the resolver `ResolveCanonicalName` uses; an empty one restores
// the system's. Install it before any worker resolves.
void SetHostResolver(HostResolver resolver);

}  // namespace engine
