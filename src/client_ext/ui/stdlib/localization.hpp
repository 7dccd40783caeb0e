// Load-time translation.
//
// `tr` runs while a prototype module loads, so its text is fixed in the prototype from then on;
// a host installs its translations before the first load. Texts that must follow a change of
// language use the binding language's `tr` instead, which is evaluated live.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// The text of `key` in `context` (no context: the empty one). A translation key object
// translates itself, in `context` when one is given, else in the context it carries. A key the
// host's table does not know yields the key itself and a load diagnostic.
std::string tr(const Value& key, std::string_view context = {}, const Site& site = Site::current());

}  // namespace ui
