#pragma once
// Standard base64 (with '=' padding, no line breaks): payload cells of
// tables, the stored device preferences.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// None when the text is not such base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
std::string EncodeBase64(std::span<const uint8_t> bytes);
