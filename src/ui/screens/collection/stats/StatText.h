#pragma once
// Reading the parts of a stat value. The parts are the builder's own number
// texts, so they are read in the invariant form ('.' decimals) whatever the
// device's language, and a part that is no number reads as none instead of
// failing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StatText {

std::optional<double> Number(std::string_view text);
// `text` cut at every `sep` (an empty text gives one empty part).
std::vector<std::string> Split(std::string_view text, char sep);

}  // namespace StatText
