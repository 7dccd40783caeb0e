#include "runtime/expr/format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace ui {

namespace {

constexpr int kMaxPrecision = 20;

bool append_non_finite(std::string& out, double n) {
  if (std::isnan(n)) {
    out += "nan";
    return true;
  }
  if (std::isinf(n)) {
    out += n < 0 ? "-inf" : "inf";
    return true;
  }
  return false;
}

// The decimal digits of |n| in its shortest round-trip form, and the position of the decimal
// point relative to the first digit (digits "125", point 1 means 1.25).
struct Decimal {
  char digits[32];
  int count = 0;
  int point = 0;
};

Decimal decimal_of(double n) {
  Decimal d;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(n), std::chars_format::scientific);
  // Form: D[.DDD]e[+-]XX
  const char* p = buf;
  const char* end = r.ptr;
  while (p < end && *p != 'e') {
    if (*p != '.') d.digits[d.count++] = *p;
    ++p;
  }
  int exp = 0;
  if (p < end) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; p < end; ++p) exp = exp * 10 + (*p - '0');
    if (negative) exp = -exp;
  }
  d.point = exp + 1;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 1 && d.digits[0] == '0') d.point = 1;
  return d;
}

void append_grouped(std::string& out, std::string_view integer, std::string_view sep, bool group) {
  if (!group || integer.size() <= 3) {
    out += integer;
    return;
  }
  std::size_t first = integer.size() % 3;
  if (first == 0) first = 3;
  out += integer.substr(0, first);
  for (std::size_t i = first; i < integer.size(); i += 3) {
    out += sep;
    out += integer.substr(i, 3);
  }
}

void append_fixed_digits(std::string& out, std::string_view all, std::size_t len_int, int precision,
                         bool negative, bool sign, bool group, std::string_view sep) {
  if (negative)
    out += '-';
  else if (sign)
    out += '+';
  append_grouped(out, all.substr(0, len_int), sep, group);
  if (precision > 0) {
    out += '.';
    out += all.substr(len_int);
  }
}

// The common case without working out the shortest decimal form: |n| scaled by 10^precision,
// when it is well inside the range of exact integers and clear of a rounding tie, rounds the
// same as the shortest form does (the two differ by a few units in the last place at most).
bool append_fixed_scaled(std::string& out, double n, int precision, bool sign, bool group,
                         std::string_view sep) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                       1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                       1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
  static_assert(std::size(kPowers) == kMaxPrecision + 1);
  if (precision < 0 || precision > kMaxPrecision) return false;
  const double m = std::fabs(n) * kPowers[precision];
  if (!(m < 1e15)) return false;
  const double whole = std::floor(m);
  const double fraction = m - whole;
  if (std::fabs(fraction - 0.5) <= m * 0x1p-48) return false;
  const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  char buf[48];
  char* const start = buf + kMaxPrecision + 1;  // room for leading zeros
  const auto r = std::to_chars(start, buf + sizeof buf, rounded);
  char* first = start;
  const auto p = static_cast<std::ptrdiff_t>(precision);
  while (r.ptr - first <= p) *--first = '0';  // at least one integer digit
  const std::string_view all(first, static_cast<std::size_t>(r.ptr - first));
  append_fixed_digits(out, all, all.size() - static_cast<std::size_t>(precision), precision,
                      std::signbit(n) && rounded != 0, sign, group, sep);
  return true;
}

// Fixed notation with `precision` decimals, rounding the shortest decimal form half away from
// zero, so that 0.125 reads "0.13" and 2.5 reads "3" as a person would round them.
void append_fixed(std::string& out, double n, int precision, bool sign, bool group,
                  std::string_view sep) {
  if (append_fixed_scaled(out, n, precision, sign, group, sep)) return;
  const Decimal d = decimal_of(n);
  // The integer part's digits and the kept decimals, one place left free in front for a carry;
  // on the stack unless a spec asks for more decimals than a pattern can.
  const int int_digits = d.point > 0 ? d.point : 0;
  const std::size_t needed =
      2 + static_cast<std::size_t>(int_digits) + static_cast<std::size_t>(precision);
  char local[1 + 309 + kMaxPrecision + 1];  // a finite double has at most 309 integer digits
  std::string spill;
  char* buf = local;
  if (needed > sizeof local) {
    spill.resize(needed);
    buf = spill.data();
  }
  char* const digits = buf + 1;
  int len = 0;
  for (int i = 0; i < int_digits; ++i) digits[len++] = i < d.count ? d.digits[i] : '0';
  if (len == 0) digits[len++] = '0';
  int len_int = len;
  for (int k = 0; k < precision; ++k) {
    const int idx = d.point + k;  // digit index for the k-th decimal
    digits[len++] = (idx >= 0 && idx < d.count) ? d.digits[idx] : '0';
  }
  char* first = digits;
  const int next = d.point + precision;  // first dropped digit
  if (next >= 0 && next < d.count && d.digits[next] >= '5') {
    int i = len - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      *--first = '1';
      ++len;
      ++len_int;
    } else {
      ++digits[i];
    }
  }
  bool zero = true;
  for (int i = 0; i < len; ++i)
    if (first[i] != '0') zero = false;
  append_fixed_digits(out, std::string_view(first, static_cast<std::size_t>(len)),
                      static_cast<std::size_t>(len_int), precision, std::signbit(n) && !zero, sign,
                      group, sep);
}

bool is_integral(double n) {
  return n == std::floor(n) && std::fabs(n) < 1e300;
}

}  // namespace

void append_number_text(std::string& out, double n) {
  if (append_non_finite(out, n)) return;
  if (n == 0) {
    out += '0';
    return;
  }
  char buf[512];
  std::to_chars_result r;
  // A whole number that a 64-bit integer holds exactly has the same digits written as one,
  // which is much quicker.
  if (std::fabs(n) < 1e18 && n == std::floor(n))
    r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(n));
  else if (is_integral(n) && std::fabs(n) < 1e21)
    r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, 0);
  else
    r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

std::string number_text(double n) {
  std::string s;
  append_number_text(s, n);
  return s;
}

void append_number(std::string& out, double n, const NumberSpec& spec,
                   std::string_view grouping_separator) {
  if (std::isnan(n)) {
    out += "nan";
    return;
  }
  if (std::isinf(n)) {
    if (n > 0 && spec.sign) out += '+';
    out += n < 0 ? "-inf" : "inf";
    return;
  }
  if (spec.precision >= 0) {
    append_fixed(out, n, spec.precision, spec.sign, spec.group, grouping_separator);
    return;
  }
  std::string plain = number_text(n);
  std::string_view body(plain);
  const bool negative = !body.empty() && body[0] == '-';
  if (negative) {
    out += '-';
    body.remove_prefix(1);
  } else if (spec.sign) {
    out += '+';
  }
  const std::size_t stop = body.find_first_not_of("0123456789");
  if (stop != std::string_view::npos && body[stop] == 'e') {
    out += body;  // exponent form: grouping does not apply
    return;
  }
  append_grouped(out, body.substr(0, stop), grouping_separator, spec.group);
  if (stop != std::string_view::npos) out += body.substr(stop);
}

std::optional<FormatPattern> parse_pattern(std::string_view pattern, std::string& error) {
  FormatPattern out;
  std::string literal;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        literal += '}';
        i += 2;
        continue;
      }
      error = "unmatched \"}\" at position " + std::to_string(i);
      return std::nullopt;
    }
    if (c != '{') {
      literal += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      literal += '{';
      i += 2;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      error = "unclosed \"{\" at position " + std::to_string(i);
      return std::nullopt;
    }
    std::string_view body = pattern.substr(i + 1, close - i - 1);
    NumberSpec spec;
    if (!body.empty()) {
      if (body[0] != ':') {
        error = "placeholder \"{" + std::string(body) + "}\" at position " + std::to_string(i) +
                ": only \"{}\" and \"{:spec}\" are known";
        return std::nullopt;
      }
      std::string_view s = body.substr(1);
      if (!s.empty()) spec.plain = false;
      if (!s.empty() && s[0] == '+') {
        spec.sign = true;
        s.remove_prefix(1);
      }
      if (!s.empty() && s[0] == '.') {
        std::size_t k = 1;
        int prec = 0;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9' && prec <= kMaxPrecision) {
          prec = prec * 10 + (s[k] - '0');
          ++k;
        }
        if (k == 1 || k >= s.size() || s[k] != 'f' || prec > kMaxPrecision) {
          error = "format spec \"" + std::string(body) + "\" at position " + std::to_string(i) +
                  ": expected \".Nf\" with N from 0 to " + std::to_string(kMaxPrecision);
          return std::nullopt;
        }
        spec.precision = prec;
        s.remove_prefix(k + 1);
      }
      if (!s.empty() && s[0] == 'n') {
        spec.group = true;
        s.remove_prefix(1);
      }
      if (!s.empty()) {
        error = "format spec \"" + std::string(body) + "\" at position " + std::to_string(i) +
                ": unknown \"" + std::string(s) + "\"";
        return std::nullopt;
      }
    }
    FormatPiece piece;
    piece.literal = std::move(literal);
    literal.clear();
    piece.placeholder = true;
    piece.spec = spec;
    out.pieces.push_back(std::move(piece));
    ++out.placeholders;
    i = close + 1;
  }
  if (!literal.empty() || out.pieces.empty()) {
    FormatPiece tail;
    tail.literal = std::move(literal);
    out.pieces.push_back(std::move(tail));
  }
  return out;
}

}  // namespace ui
