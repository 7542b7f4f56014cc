/*
 * Decides which web addresses may leave the game and opens those. Open asks Allowed, which looks
 * up the host that HttpsHost cuts out of the address in the configured list. An address that
 * cannot be parsed gives an empty host, and an empty host is refused.
 */
#include "ui/screens/lobby/sidemenu/SideMenuLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace SideMenuLinks {

std::string HttpsHost(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return {};
  std::string scheme(url.substr(0, kScheme.size()));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != kScheme) return {};
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // "user@host" would show one host and open another.
  if (authority.find('@') != std::string_view::npos || authority.find('\\') != std::string_view::npos) return {};
  std::string host(authority.substr(0, authority.find(':')));
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

bool Allowed(std::string_view url) {
  const std::string host = HttpsHost(url);
  return !host.empty() && std::find(allowed_hosts.begin(), allowed_hosts.end(), host) != allowed_hosts.end();
}

bool Open(const std::string& url) {
  if (!Allowed(url)) {
    engine::LogError("side menu refused to open address : {0}", url);
    return false;
  }
  engine::Application::OpenURL(url);
  return true;
}

}  // namespace SideMenuLinks
