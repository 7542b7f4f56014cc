/*
 * Resolves a name to its shown form, with a text look-up only for names led by '#'.
 */
#include "refdata/strings/PlayerName.h"

#include "refdata/strings/StringManager.h"

std::string ShownPlayerName(std::string_view name) {
  if (name.empty() || name.front() != '#') return std::string(name);
  const std::string_view code = name.substr(1);
  std::string text = StringManager::FindUIString(code);
  return text.empty() ? std::string(code) : text;
}
