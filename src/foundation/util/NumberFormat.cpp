#include "foundation/util/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace NumberFormat {
namespace {

// A finite number as decimal digits: |v| = 0.d1d2d3... × 10^point, with no
// leading or trailing zero digits (zero has no digits).
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }

  // Multiplies by 10^powers. Zero stays at point 0: a zero with a point
  // would print integer zeros where the format asks for none ("#" of zero
  // is "", "#%" of zero is "%").
  void Shift(int powers) {
    if (!IsZero()) point += powers;
  }

  // Digit i after the decimal point (0-based), '0' where there is none.
  char FractionDigit(int i) const {
    int at = point + i;
    return (at < 0 || at >= static_cast<int>(digits.size())) ? '0' : digits[static_cast<size_t>(at)];
  }

  std::string IntegerDigits() const {
    if (point <= 0 || IsZero()) return {};
    std::string s = digits.substr(0, static_cast<size_t>(point));
    s.resize(static_cast<size_t>(point), '0');
    return s;
  }

  // Keeps `decimals` digits after the point, rounding half away from zero.
  void RoundTo(int decimals) {
    int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
      digits.clear();
      return;
    }
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) point = 0;
  }

  void RoundToSignificant(int count) { RoundTo(count - point); }
};

template <typename Real>
Decimal ToDecimal(Real v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;  // to_chars writes zero as one digit "0e+00"
  } else {
    d.digits.erase(0, lead);
  }
  return d;
}

std::string Grouped(const std::string& integer) {
  std::string out;
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// "F", "N" and "P": fixed decimals, optionally grouped.
std::string Fixed(Decimal d, int decimals, bool grouped) {
  d.RoundTo(decimals);
  std::string integer = d.IntegerDigits();
  if (integer.empty()) integer.push_back('0');
  std::string out = (d.negative && !d.IsZero()) ? "-" : "";
  out += grouped ? Grouped(integer) : integer;
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += d.FractionDigit(i);
  }
  return out;
}

std::string GeneralOf(const Decimal& d) {
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  int exponent = d.point - 1;
  if (exponent < -5 || exponent >= 15) {
    out += d.digits[0];
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  std::string integer = d.IntegerDigits();
  out += integer.empty() ? "0" : integer;
  if (static_cast<int>(d.digits.size()) > d.point) {
    out += '.';
    for (int i = 0; d.point + i < static_cast<int>(d.digits.size()); ++i) out += d.FractionDigit(i);
  }
  return out;
}

// One section of a custom format, split into what it prints around the
// number and how it rounds and pads it.
struct Pattern {
  struct Item {
    enum Kind { kLiteral, kIntegerPlace, kPoint, kFractionPlace } kind;
    std::string text;
  };
  std::vector<Item> items;
  int integer_places = 0;
  int first_integer_zero = -1;  // index among integer places
  int fraction_places = 0;
  int last_fraction_zero = 0;   // fraction digits always shown
  bool grouped = false;
  int scale = 0;                // powers of ten the value is shifted by
};

Pattern Parse(std::string_view f) {
  Pattern p;
  bool seen_point = false;
  int pending_commas = 0;  // commas since the last integer place
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '0' || c == '#') {
      if (seen_point) {
        ++p.fraction_places;
        if (c == '0') p.last_fraction_zero = p.fraction_places;
        p.items.push_back({Pattern::Item::kFractionPlace, {}});
      } else {
        if (pending_commas > 0 && p.integer_places > 0) p.grouped = true;
        pending_commas = 0;
        if (c == '0' && p.first_integer_zero < 0) p.first_integer_zero = p.integer_places;
        ++p.integer_places;
        p.items.push_back({Pattern::Item::kIntegerPlace, {}});
      }
    } else if (c == '.') {
      if (!seen_point) p.items.push_back({Pattern::Item::kPoint, {}});
      if (!seen_point && p.integer_places > 0) p.scale -= 3 * pending_commas;
      seen_point = true;
      pending_commas = 0;
    } else if (c == ',') {
      if (!seen_point) ++pending_commas;
    } else if (c == '%') {
      p.scale += 2;
      p.items.push_back({Pattern::Item::kLiteral, "%"});
    } else if (c == '\\' && i + 1 < f.size()) {
      p.items.push_back({Pattern::Item::kLiteral, std::string(1, f[++i])});
    } else if (c == '\'' || c == '"') {
      size_t end = f.find(c, i + 1);
      if (end == std::string_view::npos) end = f.size();
      p.items.push_back({Pattern::Item::kLiteral, std::string(f.substr(i + 1, end - i - 1))});
      i = end;
    } else {
      p.items.push_back({Pattern::Item::kLiteral, std::string(1, c)});
    }
  }
  if (!seen_point && p.integer_places > 0) p.scale -= 3 * pending_commas;
  return p;
}

// Adds an integer digit and the group separator that follows it.
void PutIntegerDigit(std::string& out, const std::string& integer, size_t index, bool grouped) {
  out += integer[index];
  size_t from_right = integer.size() - 1 - index;
  if (grouped && from_right > 0 && from_right % 3 == 0) out += ',';
}

std::string Render(const Pattern& p, Decimal d, bool with_sign) {
  std::string integer = d.IntegerDigits();
  int min_integer = p.first_integer_zero < 0 ? 0 : p.integer_places - p.first_integer_zero;
  if (static_cast<int>(integer.size()) < min_integer)
    integer.insert(0, static_cast<size_t>(min_integer) - integer.size(), '0');
  int shown_fraction = p.last_fraction_zero;
  for (int i = p.fraction_places; i > shown_fraction; --i)
    if (d.FractionDigit(i - 1) != '0') shown_fraction = i;

  std::string out = (with_sign && d.negative && !d.IsZero()) ? "-" : "";
  int surplus = static_cast<int>(integer.size()) - p.integer_places;  // digits beyond the places
  int place = 0;
  int fraction = 0;
  bool integer_done = false;
  auto finish_integer = [&] {
    if (integer_done) return;
    integer_done = true;
    // With places only after the point the integer digits still print; a
    // section without any places prints no number at all.
    if (p.integer_places == 0 && p.fraction_places > 0)
      for (size_t i = 0; i < integer.size(); ++i) PutIntegerDigit(out, integer, i, p.grouped);
  };
  for (const auto& item : p.items) {
    switch (item.kind) {
      case Pattern::Item::kLiteral:
        out += item.text;
        break;
      case Pattern::Item::kIntegerPlace: {
        if (place == 0)
          for (int i = 0; i < surplus; ++i) PutIntegerDigit(out, integer, static_cast<size_t>(i), p.grouped);
        int index = surplus + place++;
        if (index >= 0) PutIntegerDigit(out, integer, static_cast<size_t>(index), p.grouped);
        break;
      }
      case Pattern::Item::kPoint:
        finish_integer();
        if (shown_fraction > 0) out += '.';
        break;
      case Pattern::Item::kFractionPlace:
        if (fraction < shown_fraction) out += d.FractionDigit(fraction);
        ++fraction;
        break;
    }
  }
  finish_integer();
  return out;
}

std::vector<std::string_view> Sections(std::string_view f) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      out.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(f.substr(start));
  return out;
}

std::string Custom(const Decimal& value, std::string_view format) {
  auto sections = Sections(format);
  auto has = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };
  auto rounded = [](Decimal d, const Pattern& p) {
    d.Shift(p.scale);
    d.RoundTo(p.fraction_places);
    return d;
  };
  // A negative value takes the second section, which writes its own sign.
  size_t section = (value.negative && has(1)) ? 1 : 0;
  Pattern p = Parse(sections[section]);
  Decimal d = rounded(value, p);
  // Zero, and a value that rounds to zero in its section, takes the third
  // section, or else the first (rounded by that one's pattern), unsigned.
  if (d.IsZero()) {
    size_t zero = has(2) ? 2 : 0;
    if (zero != section) {
      section = zero;
      p = Parse(sections[section]);
      d = rounded(value, p);
    }
  }
  return Render(p, d, section == 0);
}

// The precision digits of a standard format such as "F2"; -1 when absent,
// -2 when what follows the letter is not a number (so not a standard format).
int StandardPrecision(std::string_view f) {
  if (f.size() == 1) return -1;
  int n = 0;
  for (char c : f.substr(1)) {
    if (c < '0' || c > '9' || n > 99) return -2;
    n = n * 10 + (c - '0');
  }
  return n;
}

template <typename Real>
std::string FormatReal(Real v, std::string_view format) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  Decimal d = ToDecimal(v);
  if (format.empty()) return GeneralOf(d);
  char kind = static_cast<char>(format[0] & ~0x20);  // upper case
  int precision = (kind >= 'A' && kind <= 'Z') ? StandardPrecision(format) : -2;
  if (precision != -2) {
    switch (kind) {
      case 'F':
        return Fixed(d, precision < 0 ? 2 : precision, false);
      case 'N':
        return Fixed(d, precision < 0 ? 2 : precision, true);
      case 'P':
        d.Shift(2);
        return Fixed(d, precision < 0 ? 2 : precision, true).append("%");
      case 'G':
        if (precision > 0) d.RoundToSignificant(precision);
        return GeneralOf(d);
      case 'R':
        return GeneralOf(d);
      default:
        break;
    }
  }
  return Custom(d, format);
}

}  // namespace

std::string General(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  return GeneralOf(ToDecimal(v));
}

std::string Format(float v, std::string_view format) { return FormatReal(v, format); }

std::string Format(double v, std::string_view format) { return FormatReal(v, format); }

void AppendFixed(std::string& out, float v, int decimals) {
  if (!std::isfinite(v)) {
    out += FormatReal(v, "F");
    return;
  }
  if (decimals < 0) decimals = 0;
  // The shortest digits as ToDecimal takes them, in a buffer of our own.
  char buf[48];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t e = text.find('e');
  char digits[24];
  int count = 0;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits[count++] = c;
  }
  std::string_view exponent = text.substr(e + 1);
  const bool exponent_negative = !exponent.empty() && exponent.front() == '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
  int magnitude = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
  int point = (exponent_negative ? -magnitude : magnitude) + 1;
  while (count > 0 && digits[count - 1] == '0') --count;
  // Rounded half away from zero at the digit after the last one kept.
  const int keep = point + decimals;
  if (keep < count) {
    const bool up = keep >= 0 && digits[keep] >= '5';
    count = keep > 0 ? keep : 0;
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        for (int k = count; k > 0; --k) digits[k] = digits[k - 1];
        digits[0] = '1';
        ++count;
        ++point;
      }
    }
    while (count > 0 && digits[count - 1] == '0') --count;
  }
  if (count == 0) point = 0;
  if (negative && count > 0) out += '-';
  if (point <= 0) {
    out += '0';
  } else {
    for (int k = 0; k < point; ++k) out += k < count ? digits[k] : '0';
  }
  if (decimals == 0) return;
  out += '.';
  for (int i = 0; i < decimals; ++i) {
    const int at = point + i;
    out += at < 0 || at >= count ? '0' : digits[at];
  }
}

}  // namespace NumberFormat
