#pragma once
// The outside pages the side menu opens: the community chat server (its
// address is a localized text, so it comes with downloaded tables) and the
// studio's video channel. An address opens only when it is https and its
// host is one of the configured hosts; any other is logged and refused, so
// a changed text cannot send the player to a page of its choosing.

#include <string>
#include <string_view>
#include <vector>

namespace SideMenuLinks {

// Settings of the build.
inline std::vector<std::string> allowed_hosts = {"discord.gg", "discord.com", "www.youtube.com", "youtube.com"};
inline std::string video_channel_url = "https://www.youtube.com/@ordovane";

// The host of an https address (lower case); empty when the address is not
// https, names a user or has no host.
std::string HttpsHost(std::string_view url);
bool Allowed(std::string_view url);
// Opens the address when allowed; true when opened.
bool Open(const std::string& url);

}  // namespace SideMenuLinks
