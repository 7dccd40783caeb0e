/*
 * Appends JSON straight to the caller's string. Keys and values share one comma check, which reads
 * a stack holding one flag per open object or list, plus a mark that a key leaves for its value.
 * Kinds that JSON lacks become small objects whose first key starts with a dollar sign, or quoted
 * descriptions.
 */
#include "runtime/json/json_writer.hpp"

#include <cmath>
#include <cstdio>

#include "runtime/client/builtins.hpp"
#include "runtime/client/transforms.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui {

void JsonWriter::separate() {
  // The key already made the comma check for its entry, so its value only uses up the mark: a then
  // 1, b then 2 gives {"a":1,"b":2}.
  if (keyed_) {
    keyed_ = false;
    return;
  }
  if (started_.empty()) return;
  if (started_.back()) out_ += ',';
  started_.back() = true;
}

void JsonWriter::open(char c) {
  separate();
  out_ += c;
  started_.push_back(false);
}

void JsonWriter::close(char c) {
  // Needs a matching open before it: popping an empty stack is undefined.
  started_.pop_back();
  out_ += c;
}

void JsonWriter::end_object() {
  if (started_.back()) return close('}');
  // Nothing was written since the opening brace, so it is still the last character and can be
  // swapped: {} becomes [].
  out_.back() = '[';
  close(']');
}

void JsonWriter::key(std::string_view k) {
  separate();
  append_quoted(out_, k);
  out_ += ':';
  keyed_ = true;
}

void JsonWriter::text(std::string_view s) {
  separate();
  append_quoted(out_, s);
}

void JsonWriter::number(double n) {
  separate();
  if (!std::isfinite(n))
    out_ += "null";
  else
    append_number_text(out_, n);
}

void JsonWriter::flag(bool b) {
  separate();
  out_ += b ? "true" : "false";
}

void JsonWriter::value(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Flag:
      return flag(v.flag());
    case ValueKind::Number:
      return number(v.number());
    case ValueKind::Text:
      return text(v.text());
    case ValueKind::Record: {
      const Record& r = v.record();
      // One named entry is enough to make an object, written from the named entries alone.
      if (r.named().empty()) {
        begin_list();
        for (const Value& e : r.positional()) value(e);
        return end_list();
      }
      begin_object();
      for (const auto& [k, e] : r.named()) {
        key(k);
        value(e);
      }
      return end_object();
    }
    default:
      break;
  }
  // The kinds returned above make this check themselves; a second one would put a stray comma
  // before the value. The tagged objects below are written whole, so they never touch the stack.
  separate();
  switch (v.kind()) {
    case ValueKind::Absent:
      out_ += "null";
      return;
    case ValueKind::Enum:
      out_ += "{\"$enum\":";
      append_quoted(out_, v.enum_value().describe());
      out_ += '}';
      return;
    case ValueKind::TrKey:
      out_ += "{\"$tr\":";
      append_quoted(out_, v.tr_key().key);
      if (!v.tr_key().context.empty()) {
        out_ += ",\"context\":";
        append_quoted(out_, v.tr_key().context);
      }
      out_ += '}';
      return;
    case ValueKind::ProtoRef:
      out_ += "{\"$prototype\":";
      append_quoted(out_, v.text());
      out_ += '}';
      return;
    case ValueKind::Handle: {
      const HandleData& h = v.handle();
      out_ += "{\"$" + h.type + "\":";
      append_quoted(out_, h.name);
      if (h.world != kTransformDefaultWorld) {
        out_ += ",\"world\":";
        append_quoted(out_, h.world);
      }
      out_ += '}';
      return;
    }
    case ValueKind::Vec2:
      out_ += "{\"$vec2\":[";
      append_number_text(out_, v.vec2().x);
      out_ += ',';
      append_number_text(out_, v.vec2().y);
      out_ += "]}";
      return;
    case ValueKind::Color: {
      // Holds 0x, eight hex digits and the terminator: 11 of 16 bytes.
      char buf[16];
      std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v.color().to_rgba()));
      out_ += "{\"$color\":\"";
      out_ += buf;
      out_ += "\"}";
      return;
    }
    case ValueKind::Callable:
      if (builtin_function(v.callable().name)) {
        out_ += "{\"$callable\":";
        append_quoted(out_, v.callable().name);
        out_ += '}';
        return;
      }
      append_quoted(out_, dump_scalar(v));
      return;
    default:
      append_quoted(out_, dump_scalar(v));
      return;
  }
}

}  // namespace ui
