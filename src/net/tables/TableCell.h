#pragma once
// Readings of one table cell by the kind of the field it fills. `cell` is
// null for a cell beyond the end of a short row. Containers where a scalar
// belongs throw TableFormatError (see UpdateInfo.h).

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TableCell {

// A string's content or a number's decimal text; "" for null or missing.
std::string Text(const nlohmann::json* cell);
// A number, or text read as a floating-point number; 0 otherwise.
double Number(const nlohmann::json* cell);
// Number() truncated toward zero (saturating at the int32 range).
int32_t Int32(const nlohmann::json* cell);
// Text() read as a decimal int64; 0 when it is none (so 1e5 and 1.5 give 0).
int64_t Int64(const nlohmann::json* cell);
// Milliseconds since 1970: a JSON number, or text read as an integer.
int64_t Millis(const nlohmann::json* cell);
// true/false as they are; otherwise "true"/"false" in any case, any other
// non-empty text true, empty text or a missing cell false.
bool Bool(const nlohmann::json* cell);
// One reading per item of a list; empty for any other cell.
std::vector<int32_t> Int32List(const nlohmann::json* cell);
std::vector<int64_t> Int64List(const nlohmann::json* cell);
std::vector<std::string> TextList(const nlohmann::json* cell);

}  // namespace TableCell
