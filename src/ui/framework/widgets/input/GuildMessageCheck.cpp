/*
 * Trims a chat or mail text, measures it and masks forbidden words, working on the caller's string
 * in place. The string is already trimmed when a text is refused, but masking happens after
 * acceptance only.
 */
#include "ui/framework/widgets/input/GuildMessageCheck.h"

#include "foundation/util/Utf16.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"

namespace GuildMessageCheck {

namespace {
bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}
}  // namespace

std::string Trim(const std::string& text) {
  // Trimming runs on UTF-16 units, so a space that takes several UTF-8 bytes, such as U+3000, is
  // compared as one value.
  const std::u16string units = Utf16::ToUtf16(text);
  size_t begin = 0, end = units.size();
  while (begin < end && IsSpace(units[begin])) ++begin;
  while (end > begin && IsSpace(units[end - 1])) --end;
  return Utf16::ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

bool CheckMessage(std::string& message, int min_count) {
  message = Trim(message);
  // The length counts UTF-16 units after trimming: "  ab " has 2, so a minimum of 3 refuses it.
  if (static_cast<int>(Utf16::ToUtf16(message).size()) < min_count) {
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn, StringManager::FindUIString("MAIL_HELP_INPUT_ERROR_EMPTY_MESSAGE"));
    }
    return false;
  }
  message = RefBlackListManager::containsBlacklist_change(message);
  return true;
}

}  // namespace GuildMessageCheck
