/*
 * Cuts the scheme and host out of a URL and lowers their case, so that two URLs can be compared by
 * plain string equality. Port, path, query and fragment are dropped without being checked.
 */
#include "net/client/GameServerUrl.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool IsSchemeText(std::string_view scheme) {
  return !scheme.empty() && std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

}  // namespace

std::optional<GameServerUrl> GameServerUrl::Split(std::string_view url) {
  size_t separator = url.find("://");
  if (separator == std::string_view::npos || !IsSchemeText(url.substr(0, separator))) return std::nullopt;
  std::string_view rest = url.substr(separator + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // A bracketed IPv6 host has colons of its own, so it ends at the bracket, which stays in the
    // host.
    host = authority.substr(0, close + 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) return std::nullopt;
  return GameServerUrl{Lower(url.substr(0, separator)), Lower(host)};
}
