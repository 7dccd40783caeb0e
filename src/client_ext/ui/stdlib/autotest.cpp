#include "client_ext/ui/stdlib/autotest.hpp"

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node AutotestTag(const Value& key, const Site& site) {
  TraceScope frame(site);
  if (!((key.is_text() && !key.text().empty()) || key.is_live()))
    throw std::invalid_argument(
        "AutotestTag: the key must be a non-empty text or a live binding, got " + dump_scalar(key) +
        " (at " + repo_relative(site.file_name()) + ":" + std::to_string(site.line()) + ")");
  return kind_root("AutotestTag")({{"key", key}});
}

}  // namespace ui
