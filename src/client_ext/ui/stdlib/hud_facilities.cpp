/*
 * Builds the nodes that tie a HUD control to the state of a world. Each factory checks its props
 * and passes them to the kind root of its own name, with nothing kept between calls. Two rules are
 * defined locally: a text or number for achievements, and a three-number point for damage markers.
 */
#include "client_ext/ui/stdlib/hud_facilities.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

namespace {

Rule text_or_number() {
  // Only the kind of a text is tested, so an empty one is accepted; numbers follow the shared
  // `number()` rule.
  return Rule("a text or a number",
              [](const Value& v) { return v.is_text() || number().accepts(v); });
}

}  // namespace

Node AimReticle(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("AimReticle", props, site);
  // `size` covers the four indicator props and `angle` the two reload angles, so an edit to either
  // rule reaches its whole group.
  const Rule size = vector().or_live();
  const Rule angle = number().or_live();
  return kind_root("AimReticle")({
      {"world", check.when_present("world", world_name())},
      {"reload_indicator_size", check.when_present("reload_indicator_size", size)},
      {"cooldown_indicator_size", check.when_present("cooldown_indicator_size", size)},
      {"autofire_indicator_size", check.when_present("autofire_indicator_size", size)},
      {"miss_indicator_size", check.when_present("miss_indicator_size", size)},
      {"reload_angle_start", check.when_present("reload_angle_start", angle)},
      {"reload_angle_end", check.when_present("reload_angle_end", angle)},
  });
}

Node HitDirectionMarker(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("HitDirectionMarker", props, site);
  return kind_root("HitDirectionMarker")({
      {"azimuth", check.required("azimuth", number().or_live())},
      {"world", check.when_present("world", world_name())},
      {"update_angle", check.when_present("update_angle", flag().or_live())},
  });
}

Node DamageMarker(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DamageMarker", props, site);
  // `.or_live()` wraps the finished rule, so a live value can stand for the whole point, while
  // each coordinate inside a list must satisfy plain `number()`.
  const Rule point = Rule("a world point [x, y, z]", [](const Value& v) {
                       // Coordinates count by position, so a record with any named entry, such as
                       // `x`, is refused.
                       if (!v.is_record() || !v.record().named().empty()) return false;
                       const auto& xyz = v.record().positional();
                       // The size test must stay first because it guards the indexing: for [1, 2]
                       // the chain stops there and `xyz[2]` is never read. [1, 2, 3, 4] fails at
                       // the same test.
                       return xyz.size() == 3 && number().accepts(xyz[0]) &&
                              number().accepts(xyz[1]) && number().accepts(xyz[2]);
                     }).or_live();
  // No prop is required here, not even the two points.
  return kind_root("DamageMarker")({
      {"world", check.when_present("world", world_name())},
      {"initial_avatar_position", check.when_present("initial_avatar_position", point)},
      {"initial_hit_position", check.when_present("initial_hit_position", point)},
      {"cross_scale", check.when_present("cross_scale", number().or_live())},
      {"sort_index", check.when_present("sort_index", number().or_live())},
      {"equipment_destroyed", check.when_present("equipment_destroyed", flag().or_live())},
      {"color", check.when_present("color", color().or_live())},
  });
}

Node AchievementHook(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("AchievementHook", props, site);
  return kind_root("AchievementHook")({
      {"achievement_type", check.required("achievement_type", text_or_number().or_live())},
  });
}

}  // namespace ui
