#pragma once
// The interface's texts carry the text package's rich-text tags ("<size=14>",
// "<color=#ff0>", "</b>"). The stand-in draws every character in one size and
// colour, so before drawing it takes the tags it knows out of the text; a '<'
// that opens no known tag ("<3", "a < b") stays a character.

#include <string>
#include <string_view>

namespace engine {

// `text` without its known tags, into `out` (cleared first, its room kept).
void StripRichTextTags(std::string_view text, std::string& out);

}  // namespace engine
