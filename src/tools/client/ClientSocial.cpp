/*
 * Hands the platform's sign-in its answers in advance, built from plain ids, so that the account
 * and friend pages are filled without a real social network.
 */
#include "tools/client/ClientSocial.h"

#include <nlohmann/json.hpp>

#include "platform/SignIn.h"

namespace ClientSocial {

void SignIn(const std::string& id, const std::vector<std::string>& friends) {
  if (id.empty()) return;
  platform::SignIn::SetFacebookSignedIn(true);
  platform::SignIn::SetFacebookTokenUserId(id);
  nlohmann::json data = nlohmann::json::array();
  // No picture to show: the friend rows fall back to their default icon.
  for (const std::string& name : friends) {
    // One string serves as both id and name, so a friend must be given by the very id the other
    // client signs in with.
    data.push_back({{"id", name}, {"name", name}, {"installed", true}, {"picture", {{"data", {{"url", ""}}}}}});
  }
  platform::SignIn::SetGraphPage("me/friends?fields=picture,installed,name", "", {{"data", data}});
  platform::SignIn::SetGraphPage("me?fields=picture,name", "", {{"id", id}, {"name", id}, {"picture", {{"data", {{"url", ""}}}}}});
}

void AllowGameServices(const std::string& id) {
  if (!id.empty()) platform::SignIn::SetPrimaryAuthentication(true, true, id, id);
}

}  // namespace ClientSocial
