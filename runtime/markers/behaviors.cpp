// The world marker component at run time: it follows its transform, the camera and the screen,
// and publishes where its control goes.

#include <cmath>

#include "runtime/client/transforms.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/instance/areas.hpp"
#include "runtime/markers/world_marker.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui::markers {

namespace {

// The type name that register_marker_behaviors files the behaviour under.
constexpr std::string_view kKind = "WorldMarker";

// What the marker publishes: the placement for layout and drawing, and the same as data for
// bindings (what DBExpose puts in scope).
class MarkerState final : public ComponentState, public DataView, public PlacementSource {
 public:
  // Writing at once gives the tree its full record before the first publish. A binding that reads
  // early finds the defaults: off screen, no snap, distance 0, scale 1.
  explicit MarkerState(const std::string& path) : tree_(path + " world marker") { write(); }

  const Placement& placement() const override { return placement_; }
  const DataTree& placement_tree() const override { return tree_; }

  // The placement is stored before the tree is written: write() builds its record from placement_,
  // and a subscriber is handed no placement, so it has to read it back through placement().
  void publish(const Placement& p) {
    placement_ = p;
    write();
  }

  // The data view methods answer from the tree's root and pass the recorder along, so bindings see
  // the record made by write() and not placement_ directly.
  Datum member(std::string_view name, ReadRecorder* rec) const override {
    return tree_.root().member(name, rec);
  }
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override {
    return tree_.root().element(key, rec, fault);
  }
  Value snapshot(ReadRecorder* rec) const override { return tree_.root().snapshot(rec); }
  bool is_list() const override { return false; }
  void each(const std::function<void(const Value&, const Datum&)>& fn,
            ReadRecorder* rec) const override {
    tree_.root().each(fn, rec);
  }
  void touch(ReadRecorder* rec) const override { tree_.root().touch(rec); }

  // The transform fault reported last, so that a marker reports each fault once.
  std::string fault;

 private:
  void write() {
    const Placement& p = placement_;
    // An unplaced marker shows no snap whatever its other fields hold. Since edge has a single
    // value, no more than one snap flag is true: held at Edge::Top gives top_snap true and the
    // other three false.
    const bool held = p.placed && p.held;
    tree_.set(Path{}, Value(Record{
                          {"on_screen", p.placed && p.on_screen},
                          {"left_snap", held && p.edge == Edge::Left},
                          {"right_snap", held && p.edge == Edge::Right},
                          {"top_snap", held && p.edge == Edge::Top},
                          {"bottom_snap", held && p.edge == Edge::Bottom},
                          {"distance", p.distance},
                          {"position", p.point},
                          {"scale", p.scale},
                      }));
  }

  Placement placement_;
  DataTree tree_;
};

// Reads the component's settings as they are now, reporting values of the wrong kind.
class SettingsReader {
 public:
  // Keeps references only, so a reader must not outlive the control or the recorder; compute()
  // makes a new one for each run. The recorder goes into each evaluation.
  SettingsReader(UiRuntime& rt, const Control& c, std::size_t i, ReadRecorder* rec)
      : rt_(rt), c_(c), i_(i), rec_(rec) {}

  Value get(std::string_view key) const { return rt_.eval(c_, c_.component(i_).field(key), rec_); }

  // A setting that is not present gives nullopt quietly. One of another kind, or a NaN or
  // infinity, is reported too and then counts as not given, so the caller's default applies.
  std::optional<double> number(std::string_view key) const {
    const Value v = get(key);
    if (v.is_number() && std::isfinite(v.number())) return v.number();
    if (present(v)) wrong(key, v, "a finite number");
    return std::nullopt;
  }
  std::optional<Color> color(std::string_view key) const {
    const Value v = get(key);
    if (v.is_color()) return v.color();
    if (present(v)) wrong(key, v, "a colour");
    return std::nullopt;
  }
  bool flag(std::string_view key) const { return truthy(get(key)); }

  Settings read() const {
    Settings s;
    s.keep_on_screen = flag("keep_on_screen");
    s.border_indent = number("border_indent").value_or(0);
    s.indent_safe_area = flag("indent_safe_area");
    // Both ends are read before either is tested, so two wrong values give two reports. The
    // distances are read only when both scales are there. Left out, both are 0 and the range is a
    // step: with scales 1 and 0.5, a marker 40 units away has share 1 and gets 0.5.
    const auto start_scale = number("start_scale"), end_scale = number("end_scale");
    if (start_scale && end_scale)
      s.scale =
          DistanceRange<double>{number("scale_start_distance").value_or(0),
                                number("scale_end_distance").value_or(0), *start_scale, *end_scale};
    const auto start_color = color("start_color"), end_color = color("end_color");
    if (start_color && end_color)
      s.color =
          DistanceRange<Color>{number("color_start_distance").value_or(0),
                               number("color_end_distance").value_or(0), *start_color, *end_color};
    return s;
  }

 private:
  void wrong(std::string_view key, const Value& v, std::string_view expected) const {
    rt_.diagnostics().add(
        component_source(c_, i_),
        "`" + std::string(key) + "` must be " + std::string(expected) + ", got " + dump_scalar(v));
  }

  UiRuntime& rt_;
  const Control& c_;
  std::size_t i_;
  ReadRecorder* rec_;
};

// The placement as a value, so that the runtime's watch tells when it changed.
Value as_value(const Placement& p) {
  // Lists each field of Placement. A new field has to be added here as well, or a change in it
  // alone would look like no change and would not be published. A missing colour becomes an empty
  // value, which differs from a set one.
  return Value(list(p.placed, p.point, p.on_screen, p.held, static_cast<double>(p.edge),
                    p.bounds.left, p.bounds.top, p.bounds.right, p.bounds.bottom, p.distance,
                    p.scale, p.color ? Value(*p.color) : Value()));
}

// Holds no data of its own: what belongs to one marker lives in the MarkerState that attach()
// gives to the control, so one object in the table can serve many controls.
class WorldMarkerBehavior final : public Behavior {
 public:
  bool publishes_view() const override { return true; }

  // The view exists from the start, for what exposes it; it follows its settings once every
  // component is there, the state holders whose variables they may name included.
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<MarkerState>(c.path()));
  }

  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto* found = c.state_as<MarkerState>(i);
    if (!found) return;
    MarkerState& state = *found;
    // The watch compares and hands on a plain Value, which the callback cannot turn back into a
    // Placement. The full placement therefore travels through this shared object, filled by the
    // first lambda and published by the second.
    auto pending = std::make_shared<Placement>();
    rt.watch_with(
        c,
        [&rt, &c, i, pending](ReadRecorder* rec) {
          *pending = compute(rt, c, i, rec);
          return as_value(*pending);
        },
        [&state, pending](const Value&) { state.publish(*pending); });
    // Publishes the computed placement without relying on a change callback for the first one.
    state.publish(*pending);
  }

 private:
  static Placement compute(UiRuntime& rt, const Control& c, std::size_t i, ReadRecorder* rec) {
    // The transform and the world are read first, and the other settings only once there is a
    // point to place. While the marker is unplaced, those settings are neither evaluated nor
    // reported.
    const SettingsReader reader(rt, c, i, rec);
    const Value transform = reader.get("transform");
    auto* state = c.state_as<MarkerState>(i);
    const Value world = reader.get("world");
    // No world given means the default projector. A text is looked up by name, and a value of
    // another kind gives null, which is reported below.
    const Projector* projector =
        world.is_absent() ? &rt.data().projector()
                          : (world.is_text() ? rt.data().find_projector(world.text()) : nullptr);
    // The default projector stands in for an unknown world here, because the unplaced point needs
    // a screen size even then.
    const Viewport viewport = (projector ? *projector : rt.data().projector()).viewport(rec);
    // Outside the screen, wherever the control's pivot lies in it.
    Placement unplaced;
    // On a 1920 by 1080 screen this is (-1920, -1080). The placed flag stays false.
    unplaced.point = {-viewport.width, -viewport.height};
    const auto report = [&](const std::string& fault) {
      // The same fault on the next run is not reported again, while a different one is. Success or
      // a quiet status clears the stored fault, so one that comes back later is reported anew.
      if (state && state->fault != fault) {
        rt.diagnostics().add(component_source(c, i),
                             fault + "; the control is put outside the screen");
        state->fault = fault;
      }
    };
    if (!projector) {
      report("`world` must name a world (BattleWorld, Flow or BackgroundFxWorld), got " +
             dump_scalar(world));
      return unplaced;
    }
    // Nothing to follow yet (a spare cell), or a handle whose transform is gone: hidden quietly.
    const TransformRead t = read_transform(rt.data(), Datum(transform), rec);
    if (t.status == TransformRead::Status::None || t.status == TransformRead::Status::Stale) {
      if (state) state->fault.clear();
      return unplaced;
    }
    // Comes after the quiet statuses, so that a missing or stale transform never reaches the
    // report.
    if (!t.ok()) {
      report(t.fault);
      return unplaced;
    }
    if (state) state->fault.clear();
    // The point and the viewport come from the same projector, so place() compares them in one
    // screen space.
    return place(projector->project(t.transform.position, rec), viewport, reader.read());
  }
};

}  // namespace

// The pointer leads into the component's state: it lasts no longer than that state, and a marker's
// later publish changes what it points to.
const Placement* placement_of(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const auto* s = dynamic_cast<const PlacementSource*>(c.state(i))) return &s->placement();
  return nullptr;
}

DataTree::Subscription on_placement_change(const Control& c, std::function<void()> changed) {
  // Searches in the same order as placement_of(), so both settle on the same component when a
  // control has several sources.
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const auto* s = dynamic_cast<const PlacementSource*>(c.state(i)))
      return s->placement_tree().subscribe(
          [changed = std::move(changed)](const DataTree&, std::span<const std::string>) {
            changed();
          });
  return {};
}

}  // namespace ui::markers

namespace ui {

void register_marker_behaviors(BehaviorTable& table) {
  table.add(markers::kKind, std::make_unique<markers::WorldMarkerBehavior>());
}

}  // namespace ui
