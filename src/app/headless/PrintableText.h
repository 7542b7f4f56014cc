#pragma once
// Text from outside (file names, table and template strings, log lines) on
// its way to a terminal: a control byte could move the cursor, clear the
// screen or end the line early, so each is shown as \xNN instead, and
// the controls U+0080..U+009F (U+009B acts as ESC [) as \uNNNN. Other
// bytes from 0x80 up pass unchanged (they are how UTF-8 writes letters).

#include <string>
#include <string_view>

std::string EscapeControlBytes(std::string_view text);
