/*
 * Drives a UI client the way a host and a user would, and turns everything the client sends back
 * into report records. Requests that change something end in settle(), which settles the runtime,
 * dispatches flow events, updates the layout and then calls collect(); frame() steps the client
 * and collects by itself. collect() picks out what is new by sequence numbers and counts, and
 * passes it to emit(), which queues the line or writes it out as JSON. Reports of controls are
 * built by one set of templates that fills either a Value or a JSON text.
 */
#include "runtime/driver/session.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

#include "runtime/data/data_tree.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/effects/particles.hpp"
#include "runtime/effects/skeletal.hpp"
#include "runtime/flow/autotest.hpp"
#include "runtime/flow/keys.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/flow/lessons.hpp"
#include "runtime/flow/mountpoints.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json_writer.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

// Visits a control before its children, and children in order, so the first match in a search is
// the outermost and earliest one. There is no way to stop early: a caller that has what it wants
// must ignore the remaining visits.
void walk(Control& c, const std::function<void(Control&)>& fn) {
  fn(c);
  for (const auto& child : c.children()) walk(*child, fn);
}

// Keeps empty pieces: "a..b" gives "a", "" and "b", and an empty text gives one empty piece. The
// result therefore has at least one element, which Session::set relies on when it reads path[0].
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    out.emplace_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// Whether the control's chain of named ancestors ends with `segments`; when `anchored`, the
// chain must be exactly that.
bool path_matches(const Control& c, const std::vector<std::string>& segments, bool anchored) {
  // Matching runs from the control outwards, with the last segment as the control's own name.
  // "Panel/Button" matches a control named Button whose nearest named ancestor is Panel; unnamed
  // controls between the two are passed over, but a differently named one breaks the match.
  if (segments.empty() || c.name() != segments.back()) return false;
  const Control* at = &c;
  // The index is lowered before the body runs, so with three segments the body sees 1 and then 0;
  // the last segment was already compared above.
  for (std::size_t i = segments.size() - 1; i-- > 0;) {
    at = at->parent();
    while (at && at->name().empty()) at = at->parent();
    if (!at || at->name() != segments[i]) return false;
  }
  if (!anchored) return true;
  // An anchored path has to start at the outermost named control, so one more named ancestor is
  // enough to refuse it. Unnamed ancestors do not count.
  for (at = at->parent(); at; at = at->parent())
    if (!at->name().empty()) return false;
  return true;
}

World& world_named(ClientData& data, std::string_view name) {
  // The name is looked up before world() is called, so an unknown one ends in an error that lists
  // the choices.
  if (!data.find_world(name))
    throw DriverError("no world " + quoted(name) +
                      " (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
  return data.world(name);
}

// Writes into one tree; an absent value removes the field, or empties the whole tree.
void write(DataTree& tree, std::span<const std::string> path, const Value& v) {
  if (!v.is_absent()) {
    tree.set(path, v);
  } else if (path.empty()) {
    // An empty path has no field to erase, so clearing the whole tree means storing an empty
    // record at its root.
    tree.set(path, Value(Record{}));
  } else {
    tree.erase(path);
  }
}

// Writes one field of a projector's camera, refusing a write that leaves no sound camera.
void write_camera(Projector& projector, std::span<const std::string> path, const Value& v,
                  std::string_view dotted) {
  // The write goes to a copy of the camera's tree, and only a copy that still reads as a camera is
  // handed to the projector. A refused write thus leaves the current camera untouched.
  DataTree trial("camera", projector.camera_tree().root().to_value());
  write(trial, path, v);
  std::string fault;
  const std::optional<Camera> camera = read_camera(trial.root().to_value(), &fault);
  if (!camera) throw DriverError(fault + " (at " + quoted(dotted) + ")");
  projector.set_camera(*camera);
}

}  // namespace

Session::Session() {
  // Load diagnostics raised before this session count as already seen, so that collect() reports
  // only those that come later.
  load_diagnostics_seen_ = load_diagnostics().size();
  data().set_viewport(Viewport{device_.width, device_.height, device_.safe_area});
  scene_ = std::make_unique<input::LayoutScene>(runtime(), layout_device(device_),
                                                [this] { return screens(); });
  // Input is given a plain pointer to the scene, which the session goes on owning; the destructor
  // has to take it back.
  input::input(runtime()).set_scene(scene_.get());
}

// The body of a destructor runs before the members are destroyed, so input lets go of the scene
// while it still exists.
Session::~Session() {
  input::input(runtime()).set_scene(nullptr);
}

layout::Device layout_device(const Device& device) {
  layout::Device d;
  d.width = device.width;
  d.height = device.height;
  // The four insets are ordered left, top, right, bottom.
  d.safe_left = device.safe_area[0];
  d.safe_top = device.safe_area[1];
  d.safe_right = device.safe_area[2];
  d.safe_bottom = device.safe_area[3];
  std::string upper = device.platform;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold. A platform whose upper-case name is no DevicePlatform member leaves the
  // default of layout::Device in place.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (const auto v = DevicePlatform.type.find(upper))
    d.platform = EnumValue{&DevicePlatform.type, *v};
  return d;
}

// Brings the layout up to date before handing the scene out, so callers that go on to read
// rectangles or hit-test see the present state of the screens.
input::LayoutScene& Session::scene() {
  scene_->update();
  return *scene_;
}

void Session::set_device(Device d) {
  // NaN fails both comparisons, so it is refused together with sizes that are too small or too
  // large.
  const auto in_range = [](double v) { return v >= 1 && v <= Device::kMaxSize; };
  if (!in_range(d.width) || !in_range(d.height))
    throw DriverError("the device's width and height must be from 1 to " +
                      std::to_string(Device::kMaxSize) + " points");
  // Written as a negated comparison so that NaN is refused along with negative insets; infinity
  // needs the second test.
  for (double inset : d.safe_area)
    if (!(inset >= 0) || !std::isfinite(inset))
      throw DriverError("the device's safe area insets must be numbers of at least 0");
  // Nothing is stored until every check has passed, so a refused device leaves the old one in
  // force. The data's viewport and the scene's device are then changed together, as both are
  // derived from device_.
  device_ = std::move(d);
  data().set_viewport(Viewport{device_.width, device_.height, device_.safe_area});
  if (scene_) scene_->set_device(layout_device(device_));
}

namespace {

// A scope's names as contexts a host hands over: constant values, which no set-value action
// writes (it writes only a screen's data contexts).
std::vector<ContextEntry> scope_entries(const Value& scope) {
  std::vector<ContextEntry> out;
  // An absent scope means no contexts, which is not an error. Positional entries are refused below
  // because they have no name to become a context under.
  if (scope.is_absent()) return out;
  if (!scope.is_record() || !scope.record().positional().empty())
    throw DriverError("a screen's scope is a record of names to values, not " + dump_scalar(scope));
  for (const auto& [name, value] : scope.record().named()) {
    ContextEntry e;
    e.name = name;
    e.kind = ContextEntry::Kind::Plain;
    e.plain = Datum(value);
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace

// An empty state stands for kDefaultState. The screen is settled before it is returned, so its
// bindings and layout can be read at once and what opening it sent has been collected.
Control& Session::open(std::string_view key, std::string_view state, const Value& scope) {
  Control& screen = client_.open(key, state.empty() ? kDefaultState : state, scope_entries(scope));
  settle();
  return screen;
}

Control& Session::inject(std::string_view key, std::string_view mountpoint, std::string_view state,
                         const Value& scope) {
  // The mountpoint is looked up here, ahead of the client's own inject, so that a wrong name can
  // be answered with the list of mountpoints in the open screens.
  const std::optional<Mountpoint> m = find_mountpoint(runtime(), mountpoint);
  if (!m) {
    std::string known;
    for (const std::string& n : mountpoint_names(runtime()))
      known += (known.empty() ? "" : ", ") + quoted(n);
    throw DriverError("no mountpoint named " + quoted(mountpoint) +
                      " in the open screens (there are: " + (known.empty() ? "none" : known) + ")");
  }
  // The owner state is chosen in three steps: the state the caller gave, else the state that owns
  // the control with the mountpoint, else the default state.
  std::string owner(state.empty() ? std::string_view(m->control->owner_state()) : state);
  if (owner.empty()) owner = kDefaultState;
  Control& screen = client_.inject(key, mountpoint, owner, scope_entries(scope));
  settle();
  return screen;
}

std::vector<Control*> Session::screens() {
  return client_.flow().top_level();
}

// Picks the tree to write by the first names of the path and hands the remaining names to write().
// The checks in a branch come before its write, and an error leaves without settling.
void Session::set(std::string_view dotted, const Value& value) {
  const std::vector<std::string> path = split(dotted, '.');
  const std::string& root = path[0];
  // The offset is held to the path's length because subspan must not start past the end. For
  // "camera" alone, rest(1) is an empty span, which makes the write apply to the whole camera.
  auto rest = [&](std::size_t from) {
    return std::span<const std::string>(path).subspan(std::min(from, path.size()));
  };
  auto need = [&](std::size_t n, std::string_view what) {
    if (path.size() < n)
      throw DriverError("the data path " + quoted(dotted) + " needs " + std::string(what));
  };
  // Refuses an empty path, a leading or trailing dot and two dots in a row, all of which split()
  // turns into empty names.
  if (std::any_of(path.begin(), path.end(), [](const std::string& s) { return s.empty(); }))
    throw DriverError("the data path " + quoted(dotted) + " has an empty name in it");
  if (root == "view_models") {
    need(2, "a view model name: view_models.NAME.PATH");
    write(data().view_model(path[1]), rest(2), value);
  } else if (root == "flow_data") {
    need(2, "a flow data type: flow_data.TYPE.PATH");
    write(data().flow_data(path[1]), rest(2), value);
  } else if (root == "worlds" && path.size() > 2 && path[2] == "entities") {
    // In worlds.BattleWorld.entities.0.TYPE.x the 0 is a position in the list from entities(), not
    // an entity id; TYPE is path[4], and rest(5) leaves "x" as the field to write.
    need(5, "an entity position and a component type: worlds.WORLD.entities.N.TYPE.PATH");
    World& world = world_named(data(), path[1]);
    const std::vector<EntityId> entities = world.entities();
    std::size_t n = 0;
    const std::string& pos = path[3];
    const auto [end, ec] = std::from_chars(pos.data(), pos.data() + pos.size(), n);
    // The number has to use up the whole name, so "1a" is refused, and so is "-1", since
    // from_chars takes no sign for an unsigned type. A number too large for the type is reported
    // through ec.
    if (ec != std::errc() || end != pos.data() + pos.size() || n >= entities.size())
      throw DriverError("the data path " + quoted(dotted) + " names entity " + path[3] +
                        ", but the world " + quoted(path[1]) + " has " +
                        std::to_string(entities.size()));
    // A component the entity does not have yet is added first, so a script can fill in one without
    // a separate step to create it.
    if (!world.find_component(entities[n], path[4])) world.add_component(entities[n], path[4]);
    write(world.component(entities[n], path[4]), rest(5), value);
  } else if (root == "worlds" && path.size() > 2 && path[2] == "transforms") {
    need(4, "a transform name: worlds.WORLD.transforms.NAME.PATH");
    write(world_named(data(), path[1]).transforms(), rest(3), value);
  } else if (root == "worlds" && path.size() > 2 && path[2] == "camera") {
    // Called only for its check: an unknown world name throws here, before a projector is asked
    // for under that name.
    world_named(data(), path[1]);
    write_camera(data().projector(path[1]), rest(3), value, dotted);
  } else if (root == "worlds") {
    // This general branch has to stay after the three above it, since it would take "entities",
    // "transforms" or "camera" for a component type. A path of just "worlds.NAME" also ends up
    // here and is refused by the length check.
    need(3, "a world and a component type: worlds.WORLD.TYPE.PATH");
    write(world_named(data(), path[1]).single(path[2]), rest(3), value);
  } else if (root == "flow") {
    // A short form: flow.x writes the same field as worlds.Flow.FlowSingleComponent.x.
    write(world_named(data(), "Flow").single("FlowSingleComponent"), rest(1), value);
  } else if (root == "camera") {
    write_camera(data().projector(), rest(1), value, dotted);
  } else if (root == "translations") {
    need(2, "a translation key: translations.KEY");
    if (!value.is_text()) throw DriverError("a translation is a text (at " + quoted(dotted) + ")");
    // The key is the rest of the text as it was given, not one split name, so it may hold dots:
    // "translations.menu.play" is cut after 13 characters and sets "menu.play".
    data().set_translation(dotted.substr(root.size() + 1), value.text());
  } else {
    throw DriverError(
        "the data path " + quoted(dotted) +
        " starts nowhere known (view_models, flow_data, worlds, flow, camera, translations)");
  }
  settle();
}

void Session::frame(double seconds) {
  // The negated comparison refuses NaN as well as negative times. Zero is accepted.
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw DriverError("a frame advances time by a number of seconds, at least 0");
  client_.step(seconds);
  // The layout follows the step, so that the next request finds controls where this frame left
  // them.
  scene_->update();
  collect();
}

// Looks for an autotest tag first and tries the query as a name path only if no control carries
// that tag. In both passes the first visible match wins over an earlier hidden one, and a hidden
// one is returned only when no match is visible.
Control* Session::find(std::string_view query) {
  if (query.empty()) return nullptr;
  auto first_match = [&](const std::function<bool(const Control&)>& match) -> Control* {
    Control* first = nullptr;
    Control* first_visible = nullptr;
    for (Control* s : screens()) {
      walk(*s, [&](Control& c) {
        // walk() cannot be stopped, so once a visible match is found the remaining visits return
        // here without testing anything.
        if (first_visible || !match(c)) return;
        if (!first) first = &c;
        if (c.visible()) first_visible = &c;
      });
    }
    return first_visible ? first_visible : first;
  };
  const auto tagged = [&](const Control& c) {
    const std::vector<std::string> tags = tags_of(runtime(), c);
    return std::find(tags.begin(), tags.end(), query) != tags.end();
  };
  if (Control* by_tag = first_match(tagged)) return by_tag;
  const bool anchored = query.front() == '/';
  // The leading slash only marks the path as anchored. It is cut off before splitting, as it would
  // otherwise yield an empty first segment that no named control matches.
  const std::vector<std::string> segments = split(anchored ? query.substr(1) : query, '/');
  return first_match([&](const Control& c) { return path_matches(c, segments, anchored); });
}

Control& Session::get(std::string_view query) {
  if (Control* c = find(query)) return *c;
  throw DriverError("no control has the autotest tag or name path " + quoted(query));
}

namespace {

std::string point_text(Vec2 p) {
  const auto n = [](double v) { return display_text(Value(v), EvalEnv{}); };
  return "(" + n(p.x) + ", " + n(p.y) + ")";
}

// True for the same control, an ancestor or a descendant. A touch aimed at a button may be taken
// by a label inside it or by a container around it, and both count as having reached it.
bool related(const Control& a, const Control& b) {
  for (const Control* c = &a; c; c = c->parent())
    if (c == &b) return true;
  for (const Control* c = &b; c; c = c->parent())
    if (c == &a) return true;
  return false;
}

}  // namespace

// Gives the point a user would aim at, or nothing after adding a diagnostic, so an unreachable
// control does not end the run. A rectangle at (10, 20) of 100 by 40 gives (60, 40).
std::optional<Vec2> Session::centre_of(Control& c, std::string_view what) {
  scene();
  const std::optional<input::Rect> r = input::input(runtime()).screen_rect(c);
  if (!r || r->w <= 0 || r->h <= 0) {
    runtime().diagnostics().add(
        "driver", std::string(what) + " on " + quoted(c.path()) + " reached nothing: " +
                      (c.visible() ? "it has no area on screen" : "it is hidden"));
    return std::nullopt;
  }
  return Vec2{r->x + r->w / 2, r->y + r->h / 2};
}

// Returns its argument so that the check can stand inside the call that uses the finger.
int Session::finger_number(int finger) {
  if (finger < 0 || finger > kLastFinger)
    throw DriverError("a finger is a number from 0 to " + std::to_string(kLastFinger) + ", not " +
                      std::to_string(finger));
  return finger;
}

// Sends a touch to a screen point. The control in `aimed` does not steer it: it only serves to
// report that something else would take the touch, and the touch is sent in either case. It is
// null when the caller gave a bare point.
void Session::pointer(std::string_view what, Control* aimed, Vec2 at, bool down, bool up,
                      int finger) {
  input::Input& in = input::input(runtime());
  scene();
  // Hits are taken before the finger goes down, because the press may move, hide or close what
  // lies under it.
  const std::vector<input::Hit> hits = in.hit(at);
  if (aimed) {
    const bool reached = std::any_of(hits.begin(), hits.end(), [&](const input::Hit& h) {
      // A modal blocker counts as being in the way even when it is related to the aimed control.
      return !h.blocker && related(*h.control, *aimed);
    });
    if (!reached) {
      std::string by =
          hits.empty() ? std::string("nothing takes a touch there")
          : hits.front().blocker
              ? "a modal input blocker on " + quoted(hits.front().control->path()) + " takes it"
              : quoted(hits.front().control->path()) + " takes it";
      runtime().diagnostics().add("driver", std::string(what) + " on " + quoted(aimed->path()) +
                                                " at " + point_text(at) +
                                                " did not reach it: " + by);
    }
  }
  if (down) {
    in.pointer_down(at, finger);
    // Settling between down and up lets the effects of the press take place before the finger
    // lifts, so a click acts like a press followed by a release.
    settle();
  }
  if (up) {
    in.pointer_up(at, finger);
    settle();
  }
}

namespace {

// Finger 0 is the ordinary case and goes unmentioned, which keeps messages of single-touch scripts
// short.
std::string finger_text(int finger) {
  return finger == 0 ? std::string() : " with finger " + std::to_string(finger);
}

}  // namespace

void Session::press(Control& c, int finger) {
  finger_number(finger);
  if (const auto at = centre_of(c, "a press")) pointer("a press", &c, *at, true, false, finger);
  // pointer() settles by itself, but when the control had no centre this call is what brings the
  // diagnostic from centre_of() into the output.
  settle();
}

void Session::release(Control& c, int finger) {
  finger_number(finger);
  if (const auto at = centre_of(c, "a release")) {
    // A release without a matching press is reported and not sent to input.
    if (!input::input(runtime()).pressed(finger))
      runtime().diagnostics().add("driver", "a release on " + quoted(c.path()) +
                                                finger_text(finger) +
                                                " lifts no finger: nothing was pressed");
    else
      pointer("a release", &c, *at, false, true, finger);
  }
  settle();
}

void Session::click(Control& c, int finger) {
  finger_number(finger);
  if (const auto at = centre_of(c, "a click")) pointer("a click", &c, *at, true, true, finger);
  settle();
}

void Session::press(Vec2 at, int finger) {
  pointer("a press", nullptr, at, true, false, finger_number(finger));
}

void Session::release(Vec2 at, int finger) {
  // The finger number is checked inside this condition, before it is used to ask input, so the
  // lines below can use it as it is.
  if (!input::input(runtime()).pressed(finger_number(finger))) {
    runtime().diagnostics().add("driver", "a release at " + point_text(at) + finger_text(finger) +
                                              " lifts no finger: nothing was pressed");
    settle();
    return;
  }
  pointer("a release", nullptr, at, false, true, finger);
}

void Session::click(Vec2 at, int finger) {
  pointer("a click", nullptr, at, true, true, finger_number(finger));
}

// Presses at `from`, moves in equal parts of distance and time, and lifts at `to`. All arguments
// are checked before the finger goes down, so a refused drag does not leave it pressed.
void Session::drag(Vec2 from, Vec2 to, double seconds, int steps, int finger) {
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw DriverError("a drag takes a number of seconds, at least 0");
  if (steps < 1) throw DriverError("a drag moves in at least one step");
  finger_number(finger);
  input::Input& in = input::input(runtime());
  scene();
  in.pointer_down(from, finger);
  settle();
  for (int i = 1; i <= steps; ++i) {
    // The share runs from 1/steps to exactly 1. From (0, 0) to (100, 0) in 1 second and 4 steps,
    // each round advances 0.25 seconds and the moves go to x = 25, 50, 75 and 100.
    const double share = static_cast<double>(i) / steps;
    client_.step(seconds / steps);
    // Time passes and the layout is renewed before the move, so the finger meets the controls
    // where they are at that moment.
    scene_->update();
    in.pointer_move({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}, finger);
    settle();
  }
  in.pointer_up(to, finger);
  settle();
}

void Session::wheel(Vec2 at, Vec2 delta) {
  // The call is made for its update: the wheel turn has to meet the current layout.
  scene();
  input::input(runtime()).wheel(at, delta);
  settle();
}

void Session::key(std::string_view name, std::string_view edge) {
  const std::optional<EnumValue> code = key_code(name);
  if (!code)
    throw DriverError(
        "no key named " + quoted(name) +
        " (known: Esc, Back, Tab, Enter, Space, KP_Plus, KP_Minus, or a KeyCode member)");
  // An empty edge leaves both flags true, which makes a full key stroke; "press" clears `release`,
  // and "release" clears `press`.
  const bool press = edge != "release", release = edge != "press";
  // The text field is offered the press first. If it takes the key, the client does not see it,
  // and the release goes to the field as well; otherwise both halves go to the client.
  if (press && !input::text_field_key(runtime(), *code, true)) {
    client_.key(*code, true);
    if (release) client_.key(*code, false);
  } else if (press) {
    if (release) input::text_field_key(runtime(), *code, false);
  } else {
    // A release alone goes where its press went: to the text field if it took it.
    if (!input::text_field_key(runtime(), *code, false)) client_.key(*code, false);
  }
  settle();
}

// Finds a control again by its id, or gives null when it is no longer in an open screen. This is
// for callers that have run something which may have removed the control.
Control* Session::find_instance(InstanceId id) {
  Control* found = nullptr;
  for (Control* s : screens())
    walk(*s, [&](Control& c) {
      if (c.id() == id) found = &c;
    });
  return found;
}

void Session::type(Control& target, std::string_view text, bool confirm) {
  // A text input is often an outer control (carrying the tag) around its text field.
  std::vector<Control*> fields;
  // The walk starts with the target itself, so naming the text field directly works as well as
  // naming a control around it.
  walk(target, [&](Control& c) {
    if (c.find_component("TextField")) fields.push_back(&c);
  });
  if (fields.empty())
    throw DriverError("the control " + quoted(target.path()) + " has no text field to type into");
  // With several fields there is no telling which one is meant, so the call is refused, and the
  // message names the first two.
  if (fields.size() > 1)
    throw DriverError("the control " + quoted(target.path()) + " holds " +
                      std::to_string(fields.size()) + " text fields (" + quoted(fields[0]->path()) +
                      ", " + quoted(fields[1]->path()) + (fields.size() > 2 ? ", ..." : "") +
                      "): name the one to type into");
  Control& c = *fields.front();
  // Typing into a hidden field is reported as a diagnostic, in keeping with pointer input on
  // hidden controls, and the script can go on.
  if (!c.visible()) {
    runtime().diagnostics().add(
        "driver", "typing into the hidden control " + quoted(c.path()) + " reached nothing");
    settle();
    return;
  }
  // The id is taken before the text is set, because reacting to the new text may remove the
  // control. Confirming then looks the control up again instead of using the old reference.
  const InstanceId id = c.id();
  if (!input::set_text(runtime(), c, text))
    runtime().diagnostics().add(
        "driver", "typing into " + quoted(c.path()) + " reached nothing: its input is off");
  if (confirm)
    if (Control* still = find_instance(id)) input::confirm_text(runtime(), *still);
  settle();
}

void Session::world_event(std::string_view world, std::string_view type, const Value& fields) {
  World& w = world_named(data(), world);
  if (type.empty()) throw DriverError("a world event needs a type");
  // An event without fields is posted with an empty record in place of an absent value.
  w.post_event(type, fields.is_absent() ? Value(Record{}) : fields);
  settle();
}

namespace {

// Builds a value the way JsonWriter writes one, so that one description of a report serves
// both: objects are records with named entries, lists plain lists.
class ValueWriter {
 public:
  void begin_object() { open(true); }
  void end_object() { close(); }
  void begin_list() { open(false); }
  void end_list() { close(); }
  // The key is only remembered here; the next value placed, or the next object or list opened,
  // uses it.
  void key(std::string_view k) { key_ = k; }
  void text(std::string_view s) { place(Value(s)); }
  void number(double n) { place(Value(n)); }
  void flag(bool b) { place(Value(b)); }
  void value(const Value& v) { place(v); }

  // Moves the finished value out, so it is to be called once, after the outermost object or list
  // has been closed.
  Value take() { return std::move(done_); }

 private:
  struct Open {
    Record record;
    std::string key;  // where it goes in its parent object
    bool object;
  };

  // The pending key moves into the new level, since keys written inside it would overwrite key_.
  // For {"show": {"a": 1}}, "show" waits in the inner level while "a" is used.
  void open(bool object) { open_.push_back(Open{Record{}, std::move(key_), object}); }
  void close() {
    Open o = std::move(open_.back());
    open_.pop_back();
    // The key this level was opened under comes back, so place() files the finished record under
    // it in the parent. In a list the key is ignored.
    key_ = std::move(o.key);
    place(Value(std::move(o.record)));
  }
  void place(Value v) {
    // With no level open, the value is the whole result.
    if (open_.empty())
      done_ = std::move(v);
    else if (open_.back().object)
      open_.back().record.set(key_, std::move(v));
    else
      open_.back().record.append(std::move(v));
  }

  std::vector<Open> open_;
  std::string key_;
  Value done_;
};

// A field of the report, left out when it has no value.
template <class Out>
void field(Out& out, std::string_view key, const Value& v) {
  if (v.is_absent()) return;
  out.key(key);
  out.value(v);
}

// A coordinate to the hundredth; one too large to have a fraction stays as it is, rather than
// overflow on the way.
double hundredths(double v) {
  // 12.3456 becomes 1234.56, then 1235, then 12.35. NaN and infinity fail the comparison and pass
  // through unchanged.
  return std::abs(v) < 1e15 ? std::round(v * 100) / 100 : v;
}

// A control's own fields of its report, up to its children: {"name", "tag", "visible", "text",
// "states", "lesson", "layer", "particles", "rect"}, fields without a value left out.
template <class Out>
void describe_fields(UiRuntime& rt, const Control& c, Out& out) {
  if (!c.name().empty()) {
    out.key("name");
    out.text(c.name());
  }
  const std::vector<std::string> tags = tags_of(rt, c);
  if (!tags.empty()) {
    out.key("tag");
    // One tag is written as a plain text and several as a list, so a reader of the report has to
    // accept both forms. Lessons below follow the same rule.
    if (tags.size() > 1) out.begin_list();
    for (const std::string& t : tags) out.text(t);
    if (tags.size() > 1) out.end_list();
  }
  out.key("visible");
  out.flag(c.visible());
  // At most one "text" is written: a Text component comes before a TextField, and the loop ends at
  // the first one found. The text is evaluated now, so a bound text shows its present value.
  for (std::string_view kind : {"Text", "TextField"}) {
    if (const ComponentTemplate* t = c.find_component(kind)) {
      out.key("text");
      out.text(display_text(rt.eval(c, t->field("text")), rt.env()));
      break;
    }
  }
  const std::vector<std::string> states = state_names(c);
  if (!states.empty()) {
    out.key("states");
    out.begin_list();
    for (const std::string& n : states) out.text(n);
    out.end_list();
  }
  List lessons;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    // The index is passed on because a control can hold several lesson components, and each is
    // read by its own position.
    if (c.component(i).kind_name() != "TutorialLesson") continue;
    const LessonHook h = read_lesson_hook(rt, c, i);
    lessons.append(Record{{"name", h.lesson_name},
                          {"event", h.completion_event},
                          {"mode", h.completion_mode},
                          {"enabled", h.enabled},
                          {"popup_active", h.popup_active}});
  }
  if (lessons.positional().size() == 1)
    field(out, "lesson", lessons.positional().front());
  else if (!lessons.positional().empty())
    field(out, "lesson", Value(std::move(lessons)));
  if (const auto placement = layer_placement(rt, c)) {
    out.key("layer");
    out.text(placement->layer->name());
  }
  if (const auto particles = effects::particle_status(c))
    field(out, "particles", Record{{"effect", particles->effect}, {"playing", particles->playing}});
  if (const auto skeleton = effects::skeletal_status(rt, c)) {
    Record materials;
    for (const auto& [mode, path] : skeleton->materials) materials.set(mode, path);
    Record r{{"atlas", skeleton->atlas},
             {"skeleton", skeleton->skeleton},
             {"animation", skeleton->animation},
             {"loop", skeleton->loop},
             {"scale", Value(list(skeleton->scale.x, skeleton->scale.y))},
             {"offset", Value(list(skeleton->offset.x, skeleton->offset.y))},
             {"started", skeleton->started}};
    // Materials are reported only together with a sampler; without one, the record gathered above
    // is dropped.
    if (!skeleton->sampler.empty()) {
      r.set("sampler", skeleton->sampler);
      r.set("materials", std::move(materials));
    }
    field(out, "skeletal_animation", std::move(r));
  }
  // Hundredths keep reports stable across the last bits of floating-point layout arithmetic.
  if (const std::optional<input::Rect> rect = input::input(rt).screen_rect(c)) {
    out.key("rect");
    out.begin_list();
    for (double v : {rect->x, rect->y, rect->w, rect->h}) out.number(hundredths(v));
    out.end_list();
  }
}

// The report of a control and its subtree, its fields then "children". Walked with a stack of
// its own rather than by recursion: screens injected into screens nest as deep as a user makes
// them.
template <class Out>
void describe_to(UiRuntime& rt, const Control& top, Out& out) {
  // One entry for each object whose list of children is still being written: the control, and the
  // child to visit next.
  struct Open {
    const Control* control;
    std::size_t next_child;
  };
  std::vector<Open> open;
  // Writes a control's fields and finishes a childless one at once. One with children is left open
  // in the output and pushed, for the loop to write its children and close it.
  auto enter = [&](const Control& c) {
    out.begin_object();
    describe_fields(rt, c, out);
    if (c.children().empty()) {
      out.end_object();
      return;
    }
    out.key("children");
    out.begin_list();
    open.push_back({&c, 0});
  };
  enter(top);
  while (!open.empty()) {
    Open& at = open.back();
    const auto& children = at.control->children();
    // When the last child is done, the list and then the object are closed, in the reverse of the
    // order enter() opened them.
    if (at.next_child == children.size()) {
      open.pop_back();
      out.end_list();
      out.end_object();
      continue;
    }
    // The index moves on before enter() runs, and `at` must not be used after the call: enter()
    // may push to the vector, which can move its entries and leave the reference dangling.
    enter(*children[at.next_child++]);
  }
}

}  // namespace

Value Session::describe(const Control& c) {
  // Only builds the value: unlike show(), this neither collects nor emits a line.
  ValueWriter out;
  describe_to(runtime(), c, out);
  return out.take();
}

template <class Out>
void Session::report(std::string_view query, Out& out) {
  // "/" stands for all open screens and is answered below with an unnamed object holding them as
  // children; with no screen open, the object is empty. Any other query goes through get(), which
  // throws when nothing matches.
  if (query != "/") return describe_to(runtime(), get(query), out);
  const std::vector<Control*> all = screens();
  out.begin_object();
  if (!all.empty()) {
    out.key("children");
    out.begin_list();
    for (Control* s : all) describe_to(runtime(), *s, out);
    out.end_list();
  }
  out.end_object();
}

Value Session::show(std::string_view query) {
  ValueWriter out;
  report(query, out);
  Value shown = out.take();
  // Collecting first puts events and diagnostics that came before the report, or were raised by
  // making it, ahead of its line.
  collect();
  emit(Record{{"show", shown}});
  return shown;
}

// With a line writer set, the report goes straight into JSON text, without building a Value on the
// way. The line has the same shape as the one show() emits. Without a writer, show() does the work
// and queues its line.
void Session::show_line(std::string_view query) {
  if (!line_writer_) {
    show(query);
    return;
  }
  // The member buffer is reused, so its capacity carries over from one report to the next.
  // Clearing it also discards what a report that threw midway left behind.
  std::string& text = report_text_;
  text.clear();
  JsonWriter out(text);
  out.begin_object();
  out.key("show");
  report(query, out);
  out.end_object();
  // Lines collected here are written before the report. They are built in a string of their own in
  // write_line(), so the finished text in the buffer is not disturbed.
  collect();
  line_writer_(text);
}

namespace {

// Where drawing finds the session's controls: laid out, and moved by the scroll areas around
// them as input sees them.
class SceneGeometry final : public draw::Geometry {
 public:
  // Keeps references only, so the scene and the sprite sizes have to outlive this object.
  SceneGeometry(UiRuntime& rt, const input::LayoutScene& scene, const layout::SpriteSizes& sprites)
      : rt_(rt), scene_(scene), sprites_(sprites) {}
  std::optional<draw::Rect> rect(const Control& c) const override {
    std::optional<draw::Rect> r = scene_.rect(c);
    if (!r) return r;
    // The laid-out rectangle does not include scrolling, so the shift is added here; a control
    // laid out at y = 200 with a shift of -50 is drawn at y = 150.
    const Vec2 shift = input::input(rt_).scroll_shift(c);
    r->x += shift.x;
    r->y += shift.y;
    return r;
  }
  draw::Affine transform(const Control& c) const override { return scene_.transform(c); }
  Vec2 sprite_size(std::string_view path) const override { return sprites_.size(path); }
  std::vector<Vec2> repeats(const Control& c) const override { return input::cycle_copies(rt_, c); }

 private:
  UiRuntime& rt_;
  const input::LayoutScene& scene_;
  const layout::SpriteSizes& sprites_;
};

// A null control is within nothing, so items that belong to no control are left out when a single
// control is drawn.
bool within(const Control* c, const Control& top) {
  for (; c; c = c->parent())
    if (c == &top) return true;
  return false;
}

// The item has to be an element of drawn.items itself, not a copy, because its index is worked out
// from its address to find its layer.
Value draw_item_report(const draw::DrawItem& item, const draw::DrawList& drawn) {
  auto pt = [](double v) { return hundredths(v); };
  Record r;
  r.set("kind", std::string(draw::item_kind_name(item.kind)));
  if (item.control && !item.control->name().empty()) r.set("control", item.control->name());
  r.set("color", draw::hex_color(item.color));
  const auto bounds = [&](const draw::Rect& b) {
    // Rectangles are reported as the box around the transformed shape, so a rotated item gives a
    // larger rectangle than its own.
    const draw::Rect s = item.transform.bounds(b);
    return Value(list(pt(s.x), pt(s.y), pt(s.w), pt(s.h)));
  };
  r.set("rect", bounds(item.rect));
  // A texture takes the place of a sprite path. A sprite that is only a white fill is not named,
  // since the item's color already tells what is drawn.
  if (item.sprite && !item.sprite->texture.empty()) {
    r.set("texture", item.sprite->texture);
  } else if (item.sprite && !item.sprite->white_fill()) {
    r.set("sprite", item.sprite->path);
    if (item.sprite->frame != 0) r.set("frame", item.sprite->frame);
    // The picture's box is given only where it differs from the item's rectangle.
    if (!(item.sprite->box == item.rect)) r.set("picture", bounds(item.sprite->box));
    if (item.kind == draw::ItemKind::Skeleton) r.set("atlas", item.sprite->atlas);
  }
  if (item.kind == draw::ItemKind::Text) {
    r.set("text", item.text.text);
    r.set("font_size", item.text.font.size);
    if (item.text.font.bold) r.set("bold", true);
  }
  if (!item.material.empty()) r.set("material", item.material);
  if (!item.shader_params.empty()) {
    List params;
    for (const auto& [set, v] : item.shader_params)
      params.append(Value(
          Record{{"texcoord_set", static_cast<double>(set)}, {"value", list(pt(v.x), pt(v.y))}}));
    r.set("shader_params", std::move(params));
  }
  // The innermost render layer the item is composited in.
  const std::size_t at = static_cast<std::size_t>(&item - drawn.items.data());
  const Control* layer = nullptr;
  // Groups cover items from begin up to but not including end, and the last one that fits wins.
  // With groups 0 to 10 and 3 to 6, item 4 gets the second; this relies on outer groups being
  // listed before those inside them.
  for (const draw::LayerGroup& g : drawn.groups)
    if (g.begin <= at && at < g.end) layer = g.control;
  if (layer && !layer->name().empty()) r.set("layer", layer->name());
  return r;
}

}  // namespace

Value Session::draw(std::string_view query) {
  // A query that matches nothing throws here, before any drawing is done. Null means that the
  // items of all screens are kept.
  Control* top = query == "/" ? nullptr : &get(query);
  input::LayoutScene& laid = scene();
  const std::vector<Control*> open = screens();
  // Sprite sizes come from the engine of the first open screen. When there is none, the shipped
  // sizes stand in, and the shared pointer keeps them alive for as long as the geometry refers to
  // them.
  const layout::Engine* first = open.empty() ? nullptr : laid.engine_of(*open.front());
  const std::shared_ptr<const layout::SpriteSizes> shipped =
      first ? nullptr : layout::SpriteSizes::shared_shipped();
  const SceneGeometry geometry(runtime(), laid, first ? first->sprites() : *shipped);
  // All screens are drawn even for a single control, and the list is filtered afterwards, since
  // layer groups are ranges of positions in the full list.
  const draw::DrawList drawn = draw::build_draw_list(runtime(), open, geometry);
  List items;
  for (const draw::DrawItem& item : drawn.items)
    if (!top || within(item.control, *top)) items.append(draw_item_report(item, drawn));
  Record report;
  if (top && !top->name().empty()) report.set("control", top->name());
  report.set("items", std::move(items));
  collect();
  emit(Record{{"draw", Value(report)}});
  return report;
}

Value Session::flow_event_line(const FlowEventRecord& e) {
  // The state stays absent for an event with no states, is a text for one state and a list for
  // several.
  Value state;
  if (e.states.size() == 1) {
    state = Value(e.states.front());
  } else if (!e.states.empty()) {
    List all;
    for (const std::string& s : e.states) all.append(Value(s));
    state = std::move(all);
  }
  return Record{{"flow_event", Record{
                                   {"name", e.name},
                                   {"data", e.data},
                                   {"target", e.target},
                                   {"state", state},
                               }}};
}

Value Session::world_action_line(const WorldActionOut& a) {
  // A number that was not set becomes an absent value, which keeps it apart from a zero. For
  // "analog", a vector is used in preference to a single number.
  const auto number = [](const std::optional<double>& n) { return n ? Value(*n) : Value(); };
  return Record{
      {"world_action",
       Record{
           {"world", a.world},
           {"action", a.action},
           {"process_once", a.process_once ? Value(*a.process_once) : Value()},
           {"digital", number(a.digital)},
           {"analog", a.analog_vector ? Value(list(a.analog_vector->x, a.analog_vector->y))
                                      : number(a.analog)},
       }}};
}

Value Session::diagnostic_line(const Diagnostic& d) {
  return Record{{"diagnostic", d.source.empty() ? d.message : d.source + ": " + d.message}};
}

// The order matters: the runtime settles first, then the flow dispatches, then the layout follows
// what both changed. Collecting comes last, so that lines caused by any of these steps belong to
// the request that set them off.
void Session::settle() {
  runtime().settle();
  client_.flow().dispatch();
  if (scene_) scene_->update();
  collect();
}

void Session::collect() {
  // The new mark is gathered apart from sent_seen_, because all three loops compare with the old
  // one. With a mark of 4, sent records 5 and 7 and a screen region 6, raising the mark to 7 after
  // the first loop would lose the region.
  std::uint64_t last = sent_seen_;
  for (const SentRecord& r : client_.sent()) {
    const std::uint64_t seq = std::visit([](const auto& x) { return x.seq; }, r);
    if (seq <= sent_seen_) continue;
    last = std::max(last, seq);
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, FlowEventRecord>) {
            emit(flow_event_line(x));
          } else if constexpr (std::is_same_v<T, WorldActionRecord>) {
            emit(world_action_line(x.action));
          } else if constexpr (std::is_same_v<T, SoundRecord>) {
            emit(Record{{"sound", x.name}});
          } else if constexpr (std::is_same_v<T, LessonRecord>) {
            emit(Record{{"lesson_completed", Record{{"lesson", x.lesson}, {"event", x.event}}}});
          } else if constexpr (std::is_same_v<T, ForwardedRecord>) {
            const ForwardedInputOut& f = x.input;
            Record line{{"world", f.world}, {"input", f.input}, {"phase", f.phase}};
            // Pointer input carries a position, and a finger when it is not finger 0; other input
            // carries a key instead.
            if (f.input == "pointer") {
              line.set("at", list(f.at.x, f.at.y));
              if (f.pointer != 0) line.set("finger", f.pointer);
            } else {
              line.set("key", f.key);
            }
            emit(Record{{"forwarded", std::move(line)}});
          } else if constexpr (std::is_same_v<T, HudMoveRecord>) {
            emit(Record{{"hud_element_moved", Record{{"id", x.id}, {"by", list(x.by.x, x.by.y)}}}});
          } else {
            // The last branch takes whatever type is left, which is read as a model write. A new
            // kind of record needs a branch of its own above.
            emit(Record{
                {"model_write", Record{{"model", x.model}, {"path", x.path}, {"value", x.value}}}});
          }
        },
        r);
  }
  for (const ScreenRegionRecord& r : client_.screen_regions()) {
    if (r.seq <= sent_seen_) continue;
    last = std::max(last, r.seq);
    const ScreenRegionOut& g = r.region;
    Record line{{"world", g.world}, {"control", g.control}};
    if (g.has_rect) line.set("rect", list(g.origin.x, g.origin.y, g.size.x, g.size.y));
    emit(Record{{"screen_region", std::move(line)}});
  }
  for (const KeyboardRecord& r : client_.keyboards()) {
    if (r.seq <= sent_seen_) continue;
    last = std::max(last, r.seq);
    const KeyboardOut& k = r.keyboard;
    Record line{{"shown", k.shown}};
    // A keyboard that goes away is reported with "shown" alone, as the other fields describe one
    // on screen.
    if (k.shown) {
      line.set("field", k.field);
      if (!k.confirm_label.empty()) line.set("confirm_label", k.confirm_label);
      if (!k.return_key.empty()) line.set("return_key", k.return_key);
      line.set("hide_on_confirm", k.hide_on_confirm);
      line.set("rect", list(k.origin.x, k.origin.y, k.size.x, k.size.y));
    }
    emit(Record{{"keyboard", std::move(line)}});
  }
  sent_seen_ = last;
  auto take_new = [&](const Diagnostics& d, std::size_t& seen) {
    // Most requests raise none: the copy of those already reported is made only for new ones.
    if (d.size() == seen) return;
    const std::vector<Diagnostic> all = d.all();
    // Fewer entries than were seen means the list was emptied in between, so all of its entries
    // are new. With 5 seen and 2 present, counting restarts at 0 and both are reported.
    if (all.size() < seen) seen = 0;  // cleared since
    for (std::size_t i = seen; i < all.size(); ++i) emit(diagnostic_line(all[i]));
    seen = all.size();
  };
  // Load diagnostics and the data's own are separate lists, so each has its own count of what was
  // reported.
  take_new(load_diagnostics(), load_diagnostics_seen_);
  take_new(data().diagnostics(), diagnostics_seen_);
}

std::vector<Value> Session::take_output() {
  collect();
  // The queue is left empty, so each line is handed out once. While a line writer is set, new
  // lines go to it and do not gather here.
  return std::exchange(lines_, {});
}

void Session::write_lines_to(LineWriter writer) {
  // Collecting before the switch sends pending lines to the old destination. Queued lines then go
  // through the new writer ahead of anything later, which keeps the order of the output across the
  // change.
  collect();
  for (const Value& line : std::exchange(lines_, {})) write_line(writer, line);
  // The writer is moved only after the loop above has finished using it.
  line_writer_ = std::move(writer);
}

void Session::write_line(const LineWriter& writer, const Value& line) {
  std::string text;
  JsonWriter(text).value(line);
  writer(text);
}

// Lines made as values leave through here, so the choice between writing at once and queueing is
// made in one place; show_line() goes past it with text that is already JSON.
void Session::emit(Value line) {
  if (line_writer_)
    write_line(line_writer_, line);
  else
    lines_.push_back(std::move(line));
}

}  // namespace ui
