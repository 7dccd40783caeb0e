#include "client_ext/ui/stdlib/order.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

[[noreturn]] void bad_prop(std::string_view rule, const Value& got, const Site& site) {
  throw std::invalid_argument("MoveToLayer: " + std::string(rule) + ", got " + dump_scalar(got) +
                              " (at " + repo_relative(site.file_name()) + ":" +
                              std::to_string(site.line()) + ")");
}

void check_switch(std::string_view key, const Value& v, const Site& site) {
  if (present(v) && !v.is_flag() && !v.is_live())
    bad_prop("`" + std::string(key) + "` must be a flag or a live binding", v, site);
}

}  // namespace

Node MoveToLayer(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& layer = props["layer"];
  if (!((layer.is_text() && !layer.text().empty()) || layer.is_live()))
    bad_prop("`layer` must name the layer control (a non-empty text or a live binding)", layer,
             site);
  // Both switches are handed on as given: a literal false must reach the redirect.
  const Value& enabled = props["enabled"];
  const Value& reset_clip_rect = props["reset_clip_rect"];
  check_switch("enabled", enabled, site);
  check_switch("reset_clip_rect", reset_clip_rect, site);
  return kind_root("MoveToLayer")(
      {{"enabled", enabled}, {"layer", layer}, {"reset_clip_rect", reset_clip_rect}});
}

}  // namespace ui
