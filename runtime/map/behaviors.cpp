// The map facilities, their markers and the mask mapping check.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/flow/visibility.hpp"
#include "runtime/instance/areas.hpp"
#include "runtime/map/map.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "runtime/values/record.hpp"

namespace ui::maps {

namespace {

constexpr std::string_view kMinimap = "Minimap";
constexpr std::string_view kRadar = "Radar";
constexpr std::string_view kMarker = "MapMarker";

// What a facility keeps: its markers in the order they came, and a small tree that markers'
// readers watch: "members" (renewed whenever a marker comes or goes) and "centre" (the radar
// centre's object, absent without one).
struct FacilityState final : ComponentState {
  DataTree status{"map facility"};
  // Not owned. `find_centre` dereferences each entry, so a marker has to be taken out in `detach`
  // before its control goes away.
  std::vector<const Control*> markers;
  double revision = 0;

  // A running number rather than the marker count: when one marker leaves and another joins, the
  // count ends where it began, while this value differs after each change.
  void changed() { status.set("members", Value(++revision)); }
};

struct MarkerState final : ComponentState {
  // Found once in `attach` and kept, so that `detach` and `read_marker` use the same facility the
  // marker signed up with; null when there is none above it.
  const Control* facility = nullptr;
};

std::optional<std::size_t> facility_component(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const std::string_view k = c.component(i).kind_name();
    if (k == kMinimap || k == kRadar) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> marker_component(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kMarker) return i;
  return std::nullopt;
}

// Null when `f` carries no minimap or radar, or when its state has not been set, so callers test
// the result before using it.
FacilityState* facility_state(const Control& f) {
  const auto i = facility_component(f);
  return i ? f.state_as<FacilityState>(*i) : nullptr;
}

std::string where(const Control& c, std::string_view kind) {
  return std::string(kind) + " on \"" + c.path() + "\"";
}

// The facility's settings now; `fault` says what makes them unusable.
std::optional<MapView> read_view(UiRuntime& rt, const Control& f, ReadRecorder* rec,
                                 std::string* fault) {
  const auto i = facility_component(f);
  if (!i) return std::nullopt;
  const ComponentTemplate& t = f.component(*i);
  // Ends the reading at the first problem, so one fault is named at a time and the fields after it
  // are not read in that pass. Callers that only want the view pass a null `fault`.
  auto complain = [&](std::string text) -> std::optional<MapView> {
    if (fault) *fault = std::move(text);
    return std::nullopt;
  };
  MapView v;
  v.radar = t.kind_name() == kRadar;
  // An absent direction leaves the default of `MapView` in place; a value that is present but not
  // a finite number makes the whole view unusable.
  const Value north = rt.eval(f, t.field("north_direction"), rec);
  if (north.is_number() && std::isfinite(north.number()))
    v.north = north.number();
  else if (present(north))
    return complain("north_direction is an angle in degrees, not " + dump_scalar(north));
  for (const auto& [key, out] :
       {std::pair{"zone_tl", &v.zone_tl}, std::pair{"zone_br", &v.zone_br}}) {
    // Both corners are required: an absent one is no 2D vector either, and is refused here.
    const Value corner = rt.eval(f, t.field(key), rec);
    if (!corner.is_vec2())
      return complain(std::string(key) + " is a 2D vector of world x and z, not " +
                      dump_scalar(corner));
    *out = corner.vec2();
  }
  if (v.radar) {
    const Value radius = rt.eval(f, t.field("radius"), rec);
    // A radius that is absent or no number becomes 0 and is left to `check` below, together with
    // the other range rules.
    v.radius = radius.is_number() ? radius.number() : 0;
    v.rotate = truthy(rt.eval(f, t.field("rotate"), rec));
  }
  if (std::string problem = check(v); !problem.empty()) return complain(std::move(problem));
  return v;
}

TransformRead read_object(UiRuntime& rt, const Control& marker, std::size_t i, ReadRecorder* rec) {
  const Datum object = rt.eval_datum(marker, marker.component(i).field("object"), rec);
  return read_transform(rt.data(), object, rec);
}

// The radar's centre: the object of its first marker flagged as centre whose object resolves.
Value find_centre(UiRuntime& rt, FacilityState& s, ReadRecorder* rec) {
  // Recorded even when the list is empty, so that the first marker to arrive causes a new search.
  s.status.root().member("members", rec);
  for (const Control* m : s.markers) {
    const auto i = marker_component(*m);
    if (!i || !truthy(rt.eval(*m, m->component(*i).field("radar_center"), rec))) continue;
    const TransformRead r = read_object(rt, *m, *i, rec);
    // A flagged marker without a usable object is passed over, not taken as the answer. Its object
    // was read through `rec`, so the search runs again when that object changes, and the earlier
    // marker can take the centre back.
    if (!r.ok()) continue;
    return world_transform_value(r.transform);
  }
  return {};
}

// Serves both facility kinds. The behavior itself holds only the flag; what belongs to one control
// lives in its `FacilityState`, since `attach` is const.
class FacilityBehavior final : public Behavior {
 public:
  explicit FacilityBehavior(bool radar) : radar_(radar) {}

  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    // Set first: markers look this state up to sign in, and the centre watch below takes a
    // reference to it.
    c.set_state(i, std::make_unique<FacilityState>());
    const std::string source = where(c, radar_ ? kRadar : kMinimap);
    auto report = [&rt, source](const Value& fault) {
      if (fault.is_text()) rt.diagnostics().add(source, fault.text() + "; markers are not placed");
    };
    // The value returned by `watch_with` goes through the same function that is given as its
    // callback, so the first reading and later ones are handled alike. The view itself is dropped
    // here; only its fault is wanted, as each marker reads the view again in `read_marker`.
    report(rt.watch_with(
        c,
        [&rt, &c](ReadRecorder* rec) {
          std::string fault;
          read_view(rt, c, rec, &fault);
          return fault.empty() ? Value() : Value(fault);
        },
        report));
    if (!radar_) return;
    auto& s = *c.state_as<FacilityState>(i);
    // Without a centre the member is erased, not kept at its last value, so that markers stop
    // being placed around an object that is gone.
    auto store = [&s](const Value& centre) {
      if (present(centre))
        s.status.set("centre", centre);
      else
        s.status.erase("centre");
    };
    store(rt.watch_with(
        c, [&rt, &s](ReadRecorder* rec) { return find_centre(rt, s, rec); }, store));
  }

 private:
  bool radar_;
};

class MarkerBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto state = std::make_unique<MarkerState>();
    state->facility = facility_of(c);
    if (FacilityState* f = state->facility ? facility_state(*state->facility) : nullptr) {
      // Signing in and then renewing "members" makes a radar search for its centre again, now with
      // this marker in the list.
      f->markers.push_back(&c);
      f->changed();
    } else {
      rt.diagnostics().add(where(c, kMarker),
                           "no minimap or radar above it; it stays where layout puts it");
    }
    c.set_state(i, std::move(state));
    // Held hidden while the object does not resolve; a misshapen object is named once per change.
    const std::string source = where(c, kMarker);
    // Takes three kinds of value: an absent one shows the marker, an empty text hides it silently,
    // and a text with content hides it and is reported. The watch is set up for a marker without a
    // facility too.
    auto apply = [&rt, &c, source](const Value& fault) {
      hold_hidden(rt, c, present(fault));
      if (fault.is_text() && !fault.text().empty()) rt.diagnostics().add(source, fault.text());
    };
    apply(rt.watch_with(
        c,
        [&rt, &c, i](ReadRecorder* rec) {
          const TransformRead r = read_object(rt, c, i, rec);
          if (r.ok()) return Value();
          // Absent and stale objects hide the marker quietly; they are the normal course of a
          // battle (a ring not yet placed, an avatar gone).
          return Value(r.status == TransformRead::Status::Bad ? r.fault : std::string());
        },
        apply));
  }

  void detach(UiRuntime&, Control& c, std::size_t i) const override {
    const auto* s = c.state_as<MarkerState>(i);
    if (!s || !s->facility) return;
    if (FacilityState* f = facility_state(*s->facility)) {
      // The entry goes before the change is announced, so that a search set off by the
      // announcement no longer meets this control.
      std::erase(f->markers, &c);
      f->changed();
    }
  }
};

class MaskMappingBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const ComponentTemplate& t = c.component(i);
    // Read without a recorder, so the check is made once, on attach, and does not follow later
    // changes of these fields.
    const Value parent = rt.eval(c, t.field("parent"));
    const Value slot_value = rt.eval(c, t.field("parent_slot"));
    const EnumValue slot = slot_value.is_enum() ? slot_value.enum_value() : Sampler.MASK;
    const std::string source = where(c, "ParentMaskMapping");
    if (!parent.is_text() || parent.text().empty()) {
      rt.diagnostics().add(source, "parent names no control (" + dump_scalar(parent) + ")");
      return;
    }
    // Stops at the nearest ancestor of that name. If that one lacks the slot, a farther ancestor
    // with the same name is not tried.
    const Control* a = c.parent();
    while (a && a->name() != parent.text()) a = a->parent();
    if (!a) {
      rt.diagnostics().add(source, "no control \"" + parent.text() + "\" above it to map onto");
      return;
    }
    for (std::size_t k = 0; k < a->component_count(); ++k) {
      if (a->component(k).kind_name() != "SpriteImage") continue;
      const Value sampler = rt.eval(*a, a->component(k).field("sampler"));
      if (sampler.is_enum() && sampler.enum_value() == slot) return;
    }
    rt.diagnostics().add(source, "\"" + a->path() + "\" has no sprite image in the " +
                                     slot.describe() + " slot to map onto");
  }
};

}  // namespace

const Control* facility_of(const Control& c) {
  for (const Control* a = c.parent(); a; a = a->parent())
    if (facility_component(*a)) return a;
  return nullptr;
}

bool is_marker(const Control& c) {
  return marker_component(c).has_value();
}

MarkerInputs read_marker(UiRuntime& rt, const Control& marker, ReadRecorder* rec) {
  MarkerInputs in;
  const auto i = marker_component(marker);
  if (!i) return in;
  const auto* s = marker.state_as<MarkerState>(*i);
  // Before the marker's state is set, the facility is looked up by walking the ancestors instead.
  in.facility = s ? s->facility : facility_of(marker);
  const ComponentTemplate& t = marker.component(*i);
  if (const TransformRead r = read_object(rt, marker, *i, rec); r.ok()) in.object = r.transform;
  in.turn = truthy(rt.eval(marker, t.field("rotate"), rec));
  in.world_size = truthy(rt.eval(marker, t.field("size_in_world_units"), rec));
  const Value confined = rt.eval(marker, t.field("confined"), rec);
  // On unless the field is present and false, unlike the two flags above, which are off when
  // absent.
  in.confined = !present(confined) || truthy(confined);
  if (!in.facility) return in;
  // No fault is asked for: the facility's own watch reports it, and each marker on the map would
  // otherwise repeat it.
  in.view = read_view(rt, *in.facility, rec, nullptr);
  if (in.view && in.view->radar) {
    // The centre comes from the status tree, where the facility stores it, so markers do not each
    // search the list. Reading it through `rec` ties this marker to changes of the centre.
    if (FacilityState* f = facility_state(*in.facility)) {
      const TransformRead centre =
          read_transform(rt.data(), f->status.root().member("centre", rec), rec);
      if (centre.ok()) in.view->centre = centre.transform;
    }
  }
  return in;
}

// Six entries are present in each list; an object adds 3, a view 9 and a radar centre 3 more, so a
// full radar marker gives 21. The size of the map is not among them, so a caller that compares
// fingerprints has to follow that size separately.
Value fingerprint(const MarkerInputs& in) {
  List out;
  auto add = [&out](double v) { out.append(Value(v)); };
  add(in.facility ? static_cast<double>(in.facility->id()) : 0);
  add(in.turn);
  add(in.world_size);
  add(in.confined);
  // The two presence flags come before the optional groups, so a list with an object but no view
  // cannot equal one with a view but no object.
  add(in.object.has_value());
  add(in.view.has_value());
  if (in.object) {
    add(in.object->position.x);
    add(in.object->position.z);
    add(in.object->yaw);
  }
  if (in.view) {
    const MapView& v = *in.view;
    for (double d : {v.zone_tl.x, v.zone_tl.y, v.zone_br.x, v.zone_br.y, v.north, v.radius}) add(d);
    add(v.radar);
    add(v.rotate);
    add(v.centre.has_value());
    if (v.centre) {
      add(v.centre->position.x);
      add(v.centre->position.z);
      add(v.centre->yaw);
    }
  }
  return Value(std::move(out));
}

std::optional<Placement> place(const MarkerInputs& in, Vec2 map_size) {
  if (!in.facility || !in.view || !in.object) return std::nullopt;
  const Projected p = project(*in.view, map_size, *in.object, in.confined);
  Placement out;
  out.centre = p.point;
  // With `rotate` on, a yaw of 30 and a projection turn of 15 give 45; with it off the control
  // stays upright, even on a map that turns.
  out.angle = in.turn ? in.object->yaw + p.turn : 0;
  if (in.world_size) out.size_scale = p.scale;
  return out;
}

}  // namespace ui::maps

namespace ui {

// The names have to match the constants that `facility_component` and `marker_component` compare
// with, since facilities and markers are recognised by kind name and not by their behavior.
void register_map_behaviors(BehaviorTable& table) {
  table.add("Minimap", std::make_unique<maps::FacilityBehavior>(false));
  table.add("Radar", std::make_unique<maps::FacilityBehavior>(true));
  table.add("MapMarker", std::make_unique<maps::MarkerBehavior>());
  table.add("ParentMaskMapping", std::make_unique<maps::MaskMappingBehavior>());
}

}  // namespace ui
