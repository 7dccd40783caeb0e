#include "runtime/expr/format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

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
  int exp = 0;
  while (p < end && *p != 'e') {
    if (*p != '.') d.digits[d.count++] = *p;
    ++p;
  }
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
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

// Fixed notation with `precision` decimals, rounding the shortest decimal form half away from
// zero, so that 0.125 reads "0.13" and 2.5 reads "3" as a person would round them.
void append_fixed(std::string& out, double n, int precision, bool sign, bool group,
                  std::string_view sep) {
  const Decimal d = decimal_of(n);
  // Digits of the integer part and the kept decimals, as one string.
  std::string digits;
  const int int_digits = d.point > 0 ? d.point : 0;
  for (int i = 0; i < int_digits; ++i) digits += i < d.count ? d.digits[i] : '0';
  if (digits.empty()) digits = "0";
  const int int_len = static_cast<int>(digits.size());
  for (int k = 0; k < precision; ++k) {
    const int idx = d.point + k;  // digit index for the k-th decimal
    digits += (idx >= 0 && idx < d.count) ? d.digits[idx] : '0';
  }
  const int next = d.point + precision;  // first dropped digit
  const bool round_up = next >= 0 && next < d.count && d.digits[next] >= '5';
  int len_int = int_len;
  if (round_up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++len_int;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  bool zero = true;
  for (char c : digits)
    if (c != '0') zero = false;
  const bool negative = std::signbit(n) && !zero;
  if (negative)
    out += '-';
  else if (sign)
    out += '+';
  std::string_view all(digits);
  append_grouped(out, all.substr(0, static_cast<std::size_t>(len_int)), sep, group);
  if (precision > 0) {
    out += '.';
    out += all.substr(static_cast<std::size_t>(len_int));
  }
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
  if (is_integral(n) && std::fabs(n) < 1e21)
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
