// Checks shared by the placement and layout builder tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::layout_test {

// A row of a builder's table: the props it is given and the fields its component must hold.
struct FieldsCase {
  std::string name;
  Record props;
  Record fields;
  friend void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.name; }
};

// The node is a component of `kind` whose data is exactly `fields` (named entries compare as a
// set).
inline ::testing::AssertionResult IsComponent(const Node& n, std::string_view kind,
                                              const Record& fields) {
  if (n.kind().name != kind)
    return ::testing::AssertionFailure() << "kind " << n.kind().name << ", wanted " << kind;
  if (n.is_control()) return ::testing::AssertionFailure() << "a control, not a component";
  if (!(n.data() == fields))
    return ::testing::AssertionFailure() << "got\n"
                                         << dump(n) << "wanted fields\n"
                                         << dump(Value(fields));
  return ::testing::AssertionSuccess();
}

}  // namespace ui::layout_test
