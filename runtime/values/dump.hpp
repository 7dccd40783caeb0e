// A stable, readable text form of values and declaration trees, for `uiproto dump`, golden
// files and test messages.
//
//   control
//     name: "invisible"
//     - Control
//     - Visibility
//         visible: false
//
// A node prints its kind; named entries follow in insertion order as `key: value`, positional
// entries as `- value`; nested nodes and records indent below their line. Scalars print as they
// are written in declarations: bind("..."), state_var("..."), rgba(0xRRGGBBAA), vec2(x, y),
// Type.MEMBER, prototype("key").
#pragma once

#include <string>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui {

struct DumpOptions {
  bool traces = false;  // append each node's declaration trace (empty outside debug runs)
};

std::string dump(const Node& node, DumpOptions options = {});
std::string dump(const Value& value, DumpOptions options = {});
// One value on one line; nested nodes and records print as a summary.
std::string dump_scalar(const Value& value);
// A text in double quotes with JSON's escapes, as dumps and JSON output write it; always valid
// UTF-8 (an ill-formed byte becomes U+FFFD).
std::string quoted(std::string_view s);
void append_quoted(std::string& out, std::string_view s);
// Numbers as declarations write them: integral values without a decimal point, others in the
// shortest form that reads back.
std::string format_number(double n);

}  // namespace ui
