#pragma once
// The message check of the guild page, shared by the text input popup: the
// text is trimmed of surrounding white space; shorter than the minimum, a
// warning notice says so and the text is refused; otherwise forbidden words
// are masked in place.

#include <string>

namespace GuildMessageCheck {

// True, with the trimmed and masked text in `message`, when accepted.
bool CheckMessage(std::string& message, int min_count);
// The text without surrounding white space (spaces, tabs, line breaks,
// the ideographic space).
std::string Trim(const std::string& text);

}  // namespace GuildMessageCheck
