// Load-time translation.
//
// `tr` runs while a prototype module loads, long before any client's translations are known, and
// one prototype serves every client. So it keeps the key: the text is looked up in the
// translations of the client that shows it, each time it is shown. A key that client does not
// know shows as itself, with one diagnostic.
#pragma once

#include <string_view>

#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// A translation key object for `key` in `context` (no context: the empty one). Given a key
// object, keeps its key, in `context` when one is given, else in the context it carries.
Value tr(const Value& key, std::string_view context = {}, const Site& site = Site::current());

}  // namespace ui
