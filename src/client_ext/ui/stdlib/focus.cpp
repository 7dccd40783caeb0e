#include "client_ext/ui/stdlib/focus.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

const Value& switch_prop(const Record& props, std::string_view key, const Site& site) {
  const Value& v = props[key];
  if (present(v) && !v.is_flag() && !v.is_live())
    throw std::invalid_argument("Focus: `" + std::string(key) +
                                "` must be a flag or a live binding, got " + dump_scalar(v) +
                                " (at " + repo_relative(site.file_name()) + ":" +
                                std::to_string(site.line()) + ")");
  return v;
}

}  // namespace

Node Focus(const Record& props, const Site& site) {
  TraceScope frame(site);
  return kind_root("Focus")({
      {"auto_focus", switch_prop(props, "auto_focus", site)},
      {"request_focus", switch_prop(props, "request_focus", site)},
      {"request_blur", switch_prop(props, "request_blur", site)},
  });
}

}  // namespace ui
