#pragma once
// Numbers written as text in graph and configuration files: read the same
// way on every machine, whatever the locale (std::from_chars), with a sign,
// a decimal point and an exponent allowed and blanks around the number
// ignored. A float is read as a double and narrowed, as the files were
// written from doubles.

#include <cstdint>
#include <optional>
#include <string_view>

namespace AIGraphNumber {

// None when the text is not one finite number.
std::optional<float> ParseFloat(std::string_view text);
// None when the text is not one whole number within 32 bits.
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace AIGraphNumber
