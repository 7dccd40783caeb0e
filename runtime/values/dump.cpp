/*
 * Renders values and node trees as indented text. dump_into writes the header of a node or record
 * and passes its entries to dump_body, which calls dump_into again for nested ones; indentation
 * grows with each level. Other values end the recursion in dump_scalar, which quotes texts through
 * append_quoted and prints numbers through format_number.
 */
#include "runtime/values/dump.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/values/record.hpp"
#include "runtime/values/utf8.hpp"

namespace ui {

namespace {

// The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative. Bytes
// from 0x80 up are refused here so that append_quoted can check them as UTF-8.
bool plain_in_quotes(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
}

}  // namespace

void append_quoted(std::string& out, std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Characters that stand for themselves go in whole runs.
    std::size_t end = i;
    while (end < s.size() && plain_in_quotes(s[end])) ++end;
    if (end > i) {
      out.append(s.data() + i, end - i);
      // Stops one short because the loop's own increment follows: in ab"c the run ends at 2, i
      // becomes 1, and the next pass starts on the quote.
      i = end - 1;
      continue;
    }
    const char c = s[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // What is written is valid UTF-8, whatever the text held: an ill-formed byte becomes
      // U+FFFD, as on screen.
      const std::size_t n = utf8_sequence_length(s, i);
      // Zero marks an ill-formed sequence. Only the one byte is consumed then, so decoding resumes
      // at the next byte and each bad byte gets its own replacement character.
      if (n == 0) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(s.substr(i, n));
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          // High digit first: byte 0x1F yields 1 and then f, completing the four digits JSON
          // requires.
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string quoted(std::string_view s) {
  std::string out;
  append_quoted(out, s);
  return out;
}

std::string format_number(double n) {
  if (std::isnan(n)) return "nan";
  if (std::isinf(n)) return n < 0 ? "-inf" : "inf";
  // Negative zero compares equal to 0, and to_chars would print it as "-0".
  if (n == 0) return "0";  // also -0
  char buf[64];
  // Without a format or precision, to_chars gives the shortest text that reads back to the same
  // double, independent of locale: 3.0 becomes 3 and 0.1 stays 0.1. That needs far fewer than 64
  // characters, so the error code is not checked.
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}

namespace {

bool nested(const Value& v) {
  return v.is_node() || v.is_record();
}

void dump_into(std::string& out, const Value& v, int indent, const DumpOptions& opt);

void dump_body(std::string& out, const Record& r, int indent, const DumpOptions& opt) {
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  for (const auto& [k, v] : r.named()) {
    out += pad + k + ":";
    if (nested(v)) {
      // The key's line ends right after the colon, and the nested header starts four columns
      // deeper, leaving its entries at six.
      out += "\n";
      dump_into(out, v, indent + 4, opt);
    } else {
      out += " " + dump_scalar(v) + "\n";
    }
  }
  for (const Value& v : r.positional()) {
    out += pad + "- ";
    if (nested(v)) {
      // The nested item's header goes on the dash line; its body indents under it.
      std::string sub;
      dump_into(sub, v, indent + 2, opt);
      // Cuts the header's own padding, since the dash prefix already fills those columns. At
      // indent 4, the pad and "- " take 6 columns and sub starts with 6 spaces; later lines keep
      // their full indentation.
      out += sub.substr(static_cast<std::size_t>(indent + 2));
    } else {
      out += dump_scalar(v) + "\n";
    }
  }
}

void dump_into(std::string& out, const Value& v, int indent, const DumpOptions& opt) {
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  if (v.is_node()) {
    const Node n = v.node();
    out += pad + std::string(n.kind().name);
    if (opt.traces && !n.trace().empty()) out += "  @ " + format_trace(n.trace());
    out += "\n";
    dump_body(out, n.data(), indent + 2, opt);
  } else if (v.is_record()) {
    const Record& r = v.record();
    // A record without named entries is labelled a list, so one with no entries at all prints as
    // "list (empty)".
    out += pad + (r.named().empty() ? "list" : "record") + (r.empty() ? " (empty)" : "") + "\n";
    dump_body(out, r, indent + 2, opt);
  } else {
    out += pad + dump_scalar(v) + "\n";
  }
}

}  // namespace

std::string dump_scalar(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Absent:
      return "absent";
    case ValueKind::Flag:
      return v.flag() ? "true" : "false";
    case ValueKind::Number:
      return format_number(v.number());
    case ValueKind::Text:
      return quoted(v.text());
    case ValueKind::Record:
      // Only counts entries, named plus positional, to stay on one line; dump_into expands records
      // itself and never comes here for them.
      return "record(" +
             std::to_string(v.record().named().size() + v.record().positional().size()) +
             " entries)";
    case ValueKind::Node:
      return std::string(v.node().kind().name) + "(...)";
    case ValueKind::Binding: {
      const Expression& e = v.expression();
      const char* fn = e.mode == BindingMode::TwoWay      ? "bind_two_way"
                       : e.mode == BindingMode::WriteBack ? "bind_write_back"
                                                          : "bind";
      return std::string(fn) + "(" + quoted(e.text) + ")";
    }
    case ValueKind::ExprObject:
      return "expr(" + quoted(v.expression().text) + ")";
    case ValueKind::StateVar:
      return "state_var(" + quoted(v.text()) + ")";
    case ValueKind::Callable:
      return "callable(" + v.callable().name + ")";
    case ValueKind::TrKey: {
      const TrKeyData& t = v.tr_key();
      return "tr_key(" + quoted(t.key) + (t.context.empty() ? "" : ", " + quoted(t.context)) + ")";
    }
    case ValueKind::Color: {
      char buf[32];
      // Eight zero-padded hex digits keep the width fixed, and the whole text fits the buffer with
      // room for the terminator.
      std::snprintf(buf, sizeof buf, "rgba(0x%08X)", v.color().to_rgba());
      return buf;
    }
    case ValueKind::Vec2:
      return "vec2(" + format_number(v.vec2().x) + ", " + format_number(v.vec2().y) + ")";
    case ValueKind::Enum:
      return v.enum_value().describe();
    case ValueKind::ProtoRef:
      return "prototype(" + quoted(v.text()) + ")";
    case ValueKind::Handle: {
      const HandleData& h = v.handle();
      return h.type + "(" + quoted(h.world) + ", " + quoted(h.name) + ")";
    }
  }
  // Reached only by a kind that no case above handles.
  return "?";
}

std::string dump(const Value& value, DumpOptions options) {
  std::string out;
  dump_into(out, value, 0, options);
  return out;
}

// Wraps the node in a Value so both overloads share one path.
std::string dump(const Node& node, DumpOptions options) {
  return dump(Value(node), options);
}

}  // namespace ui
