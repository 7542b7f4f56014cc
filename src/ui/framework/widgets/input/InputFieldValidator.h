#pragma once
// The character filter of the text input fields: characters outside the
// Basic Multilingual Plane (emoji and the like, written as UTF-16 surrogate
// pairs) are refused one unit at a time; everything else passes.

#include <string>

namespace InputFieldValidator {

// 0 (refused) for a high or low surrogate, else ch.
inline char16_t normalValidate(const std::string& text, int charIndex, char16_t ch) {
  (void)text;
  (void)charIndex;
  return ch >= 0xD800 && ch <= 0xDFFF ? char16_t{0} : ch;
}

}  // namespace InputFieldValidator
