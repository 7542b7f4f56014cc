#pragma once
// Numbers as text in the C# numeric formats the game's texts are written
// with: standard ("F2", "N0", "P1", "G") and custom ("0.##", "#.#", "#%",
// "#,##0", sections split by ';'). Display only.
//
// A float is taken at its shortest round-trip decimal digits, so 1.005f
// reads as 1.005 rather than its binary value 1.00499999..., and rounding to
// a number of decimals goes half away from zero. A '#' place prints no digit
// of zero ("#.#" gives "" for 0 as it gives ".5" for 0.5), and a value that
// rounds to zero prints unsigned, by the zero section or else the first.

#include <string>
#include <string_view>

namespace NumberFormat {

std::string Format(float v, std::string_view format);
// The same at double precision: whole numbers stay exact up to 2^53.
std::string Format(double v, std::string_view format);

// Appends what Format(v, "F<decimals>") gives, without building a string of
// its own: a text written every frame stops allocating once warm.
void AppendFixed(std::string& out, float v, int decimals);

// The default text of a float: shortest round-trip digits, "E+XX" notation
// only for very large or small magnitudes ("3", "-4", "1.2345", "1E+20").
std::string General(float v);

}  // namespace NumberFormat
