#pragma once
// Standard base64 (with '=' padding, no line breaks) to bytes, for payload
// cells of tables; none when the text is not such base64.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
