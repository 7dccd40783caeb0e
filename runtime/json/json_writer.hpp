// Values as one line of JSON, written into a text as they come: what `to_json` gives, and what
// a report line is written as without being built as a value first (a report of a long list is
// large).
//
//   std::string out;
//   JsonWriter w(out);
//   w.begin_object();
//   w.key("rect");
//   w.begin_list();
//   w.number(4);
//   w.end_list();
//   w.end_object();  // out: {"rect":[4]}
//
// Commas come by themselves; the caller keeps the nesting balanced and gives each value of an
// object its key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/value.hpp"

namespace ui {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void begin_object() { open('{'); }
  // An object left without entries is an empty list, as a record without named entries is.
  void end_object();
  void begin_list() { open('['); }
  void end_list() { close(']'); }
  void key(std::string_view k);

  void text(std::string_view s);
  // Not finite: null.
  void number(double n);
  void flag(bool b);
  // Absent is null. Built-in functions are written as {"$callable": NAME}; other callables,
  // nodes and bindings as texts describing them.
  void value(const Value& v);

 private:
  void open(char c);
  void close(char c);
  // The comma before a value that follows another in its object or list.
  void separate();

  std::string& out_;
  std::vector<bool> started_;  // per open object or list: whether it holds a value yet
  bool keyed_ = false;         // a key was written and waits for its value
};

}  // namespace ui
