/*
 * Checks that the tag is non-empty text or a live value, then wraps it in an `AutotestTag` node.
 */
#include "client_ext/ui/stdlib/autotest.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node AutotestTag(const Value& key, const Site& site) {
  TraceScope frame(site);
  Checker("AutotestTag", site).required("key", key, non_empty_text().or_live());
  return kind_root("AutotestTag")({{"key", key}});
}

}  // namespace ui
