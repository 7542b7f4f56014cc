/*
 * Turns a single JSON cell into a plain C++ value, falling back to a default where a scalar does
 * not fit. The scalar readings refuse lists and objects through RequireScalar, then branch on the
 * JSON kind; text meant as a number goes through ParseWhole, which accepts it only as one complete
 * number. The list readings apply a scalar reading to each item in order. No state is kept between
 * calls, so they may come in any order.
 */
#include "net/tables/TableCell.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "net/tables/UpdateInfo.h"

namespace TableCell {
namespace {

void RequireScalar(const nlohmann::json* cell) {
  if (cell != nullptr && cell->is_structured()) throw TableFormatError("table cell: a list or table where a value belongs");
}

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Text that is wholly a number of type T (an optional leading '+' allowed).
template <class T>
bool ParseWhole(std::string_view s, T& out) {
  s = Trim(s);
  // from_chars takes no leading '+', so one is dropped here; "+-5" keeps its plus and is therefore
  // refused.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both checks matter: "12ab" yields 12 but stops short of the end, and an overflowing number
  // sets ec.
  return ec == std::errc() && end == s.data() + s.size();
}

int64_t IntegerOf(const nlohmann::json& cell) {
  if (cell.is_number_unsigned()) {
    auto u = cell.get<uint64_t>();
    // A value above the int64 maximum gives 0 instead of wrapping negative: 9223372036854775808
    // reads as 0.
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : static_cast<int64_t>(u);
  }
  return cell.get<int64_t>();
}

int64_t TruncateToInt64(double d) {
  if (std::isnan(d)) return 0;
  // The bound is 2^63; casting a double from there on is undefined, so both ends saturate before
  // the cast.
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

}  // namespace

std::string Text(const nlohmann::json* cell) {
  RequireScalar(cell);
  if (cell == nullptr || cell->is_null()) return {};
  if (cell->is_string()) return cell->get_ref<const std::string&>();
  if (cell->is_boolean()) return cell->get<bool>() ? "true" : "false";
  return cell->dump();
}

double Number(const nlohmann::json* cell) {
  RequireScalar(cell);
  if (cell == nullptr) return 0.0;
  if (cell->is_number()) return cell->get<double>();
  if (cell->is_string()) {
    double d = 0.0;
    return ParseWhole(cell->get_ref<const std::string&>(), d) ? d : 0.0;
  }
  return 0.0;
}

// The JSON number 3000000000 wraps to -1294967296, while the text "3000000000" goes through Number
// and saturates at 2147483647.
int32_t Int32(const nlohmann::json* cell) {
  if (cell != nullptr && cell->is_number_integer()) {
    // Whole numbers keep their low 32 bits, as an integer cast does.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(IntegerOf(*cell))));
  }
  double d = Number(cell);
  if (std::isnan(d)) return 0;
  if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

int64_t Int64(const nlohmann::json* cell) {
  RequireScalar(cell);
  if (cell == nullptr) return 0;
  if (cell->is_number_integer()) return IntegerOf(*cell);
  if (!cell->is_string()) return 0;
  int64_t v = 0;
  return ParseWhole(cell->get_ref<const std::string&>(), v) ? v : 0;
}

int64_t Millis(const nlohmann::json* cell) {
  RequireScalar(cell);
  if (cell == nullptr) return 0;
  if (cell->is_number_integer()) return IntegerOf(*cell);
  if (cell->is_number_float()) return TruncateToInt64(cell->get<double>());
  return Int64(cell);
}

// A number is judged by its text, so 0 becomes "0", which is not empty, and reads as true.
bool Bool(const nlohmann::json* cell) {
  RequireScalar(cell);
  if (cell != nullptr && cell->is_boolean()) return cell->get<bool>();
  std::string text = Text(cell);
  if (text.empty()) return false;
  if (text.size() == 5) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "false") return false;
  }
  return true;
}

// A cell that is no list gives an empty result without throwing, but a list or object among the
// items throws through Int32.
std::vector<int32_t> Int32List(const nlohmann::json* cell) {
  std::vector<int32_t> out;
  if (cell == nullptr || !cell->is_array()) return out;
  out.reserve(cell->size());
  for (const auto& item : *cell) out.push_back(Int32(&item));
  return out;
}

std::vector<int64_t> Int64List(const nlohmann::json* cell) {
  std::vector<int64_t> out;
  if (cell == nullptr || !cell->is_array()) return out;
  out.reserve(cell->size());
  for (const auto& item : *cell) {
    RequireScalar(&item);
    // Int64 alone would give 0 for a float item; truncating it first makes 2.7 read as 2.
    out.push_back(item.is_number_float() ? TruncateToInt64(item.get<double>()) : Int64(&item));
  }
  return out;
}

std::vector<std::string> TextList(const nlohmann::json* cell) {
  std::vector<std::string> out;
  if (cell == nullptr || !cell->is_array()) return out;
  out.reserve(cell->size());
  for (const auto& item : *cell) out.push_back(Text(&item));
  return out;
}

}  // namespace TableCell
