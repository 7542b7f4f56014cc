#pragma once
// Keys of a keyboard, by what they are rather than where: printable keys by
// their unshifted ASCII character (letters lower case), the rest from 256 on.

namespace engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = ' ',
  Plus = '+',
  Comma = ',',
  Minus = '-',
  Period = '.',
  Slash = '/',
  Alpha0 = '0',
  Alpha9 = '9',
  Equals = '=',
  A = 'a',
  Q = 'q',
  Z = 'z',
  Delete = 127,
  UpArrow = 256,
  DownArrow,
  LeftArrow,
  RightArrow,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F12 = F1 + 11,
  // One past the last key.
  Count,
};

// A letter or digit key from its character ('a'..'z', '0'..'9'); None for others.
constexpr KeyCode KeyOfChar(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const bool known = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  return known ? static_cast<KeyCode>(c) : KeyCode::None;
}

}  // namespace engine
