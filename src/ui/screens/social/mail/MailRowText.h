#pragma once
// The header and description lines of a mail row, chosen by the mail's
// type. Texts that come with the mail (an operator's answer, a guild's
// name) are returned as they came; the caller sets them as plain text.

#include <optional>
#include <string>

struct UserMail;

struct MailRowText {
  // None for a line the type leaves as it was.
  std::optional<std::string> header;
  std::optional<std::string> description;

  // Guild mails (invitation, banishment, refusal) get their description
  // from the guild's data later (GuildMailDescription).
  static bool IsGuildMail(int32_t type) { return type == 40 || type == 41 || type == 42; }
  static MailRowText Of(const UserMail& mail);
  // The series mark after a title: " (2/3)" when the series has two or more.
  static std::string Series(const UserMail& mail);
};
