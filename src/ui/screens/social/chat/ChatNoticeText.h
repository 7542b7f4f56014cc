#pragma once
// The line a guild event shows in the chat: who joined, was promoted or
// demoted, handed the guild on, left, was refused or banished.

#include <optional>
#include <string>

class GuildMessage;

// The event's text; none when the event shows no line (the master's own
// join), empty for an event kind without a text.
std::optional<std::string> ChatNoticeText(const GuildMessage& message);
