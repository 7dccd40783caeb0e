#include "runtime/driver/session.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

#include "runtime/data/data_tree.hpp"
#include "runtime/flow/autotest.hpp"
#include "runtime/flow/keys.hpp"
#include "runtime/flow/mountpoints.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

// A control's names as the expression language sees them.
class ControlNames final : public Scope {
 public:
  ControlNames(UiRuntime& rt, const Control& c) : rt_(rt), c_(c) {}
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
    return rt_.lookup(c_, name, rec);
  }

 private:
  UiRuntime& rt_;
  const Control& c_;
};

void walk(Control& c, const std::function<void(Control&)>& fn) {
  fn(c);
  for (const auto& child : c.children()) walk(*child, fn);
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Whether the control's chain of named ancestors ends with `segments`; when `anchored`, the
// chain must be exactly that.
bool path_matches(const Control& c, const std::vector<std::string>& segments, bool anchored) {
  if (segments.empty() || c.name() != segments.back()) return false;
  const Control* at = &c;
  for (std::size_t i = segments.size() - 1; i-- > 0;) {
    at = at->parent();
    while (at && at->name().empty()) at = at->parent();
    if (!at || at->name() != segments[i]) return false;
  }
  if (!anchored) return true;
  for (at = at->parent(); at; at = at->parent())
    if (!at->name().empty()) return false;
  return true;
}

// Cuts a UTF-8 text to at most `n` code points, never inside a sequence.
std::string first_code_points(std::string_view s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (count++ == n) return std::string(s.substr(0, i));
  }
  return std::string(s);
}

World& world_named(ClientData& data, std::string_view name) {
  if (!data.find_world(name))
    throw DriverError("no world " + quoted(name) + " (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
  return data.world(name);
}

// Writes into one tree; an absent value removes the field, or empties the whole tree.
void write(DataTree& tree, std::span<const std::string> path, const Value& v) {
  if (!v.is_absent()) {
    tree.set(path, v);
  } else if (path.empty()) {
    tree.set(path, Value(Record{}));
  } else {
    tree.erase(path);
  }
}

}  // namespace

Session::Session() { load_diagnostics_seen_ = load_diagnostics().size(); }

Session::~Session() = default;

void Session::set_device(Device d) {
  if (!(d.width > 0) || !(d.height > 0) || !std::isfinite(d.width) || !std::isfinite(d.height))
    throw DriverError("the device's width and height must be positive");
  for (double inset : d.safe_area)
    if (!(inset >= 0) || !std::isfinite(inset))
      throw DriverError("the device's safe area insets must be numbers of at least 0");
  device_ = std::move(d);
}

Control& Session::open(std::string_view key, std::string_view state) {
  Control& screen = client_.open(key, state.empty() ? kDefaultState : state);
  settle();
  return screen;
}

Control& Session::inject(std::string_view key, std::string_view mountpoint, std::string_view state) {
  const std::optional<Mountpoint> m = find_mountpoint(runtime(), mountpoint);
  if (!m) {
    std::string known;
    for (const std::string& n : mountpoint_names(runtime())) known += (known.empty() ? "" : ", ") + quoted(n);
    throw DriverError("no mountpoint named " + quoted(mountpoint) + " in the open screens (there are: " +
                      (known.empty() ? "none" : known) + ")");
  }
  std::string owner(state.empty() ? std::string_view(m->control->owner_state()) : state);
  if (owner.empty()) owner = kDefaultState;
  Control& screen = client_.inject(key, mountpoint, owner);
  settle();
  return screen;
}

std::vector<Control*> Session::screens() { return client_.flow().top_level(); }

void Session::set(std::string_view dotted, const Value& value) {
  const std::vector<std::string> path = split(dotted, '.');
  const std::string& root = path[0];
  auto rest = [&](std::size_t from) {
    return std::span<const std::string>(path).subspan(std::min(from, path.size()));
  };
  auto need = [&](std::size_t n, std::string_view what) {
    if (path.size() < n) throw DriverError("the data path " + quoted(dotted) + " needs " + std::string(what));
  };
  if (std::any_of(path.begin(), path.end(), [](const std::string& s) { return s.empty(); }))
    throw DriverError("the data path " + quoted(dotted) + " has an empty name in it");
  if (root == "view_models") {
    need(2, "a view model name: view_models.NAME.PATH");
    write(data().view_model(path[1]), rest(2), value);
  } else if (root == "flow_data") {
    need(2, "a flow data type: flow_data.TYPE.PATH");
    write(data().flow_data(path[1]), rest(2), value);
  } else if (root == "worlds" && path.size() > 2 && path[2] == "entities") {
    need(5, "an entity position and a component type: worlds.WORLD.entities.N.TYPE.PATH");
    World& world = world_named(data(), path[1]);
    const std::vector<EntityId> entities = world.entities();
    std::size_t n = 0;
    const std::string& pos = path[3];
    const auto [end, ec] = std::from_chars(pos.data(), pos.data() + pos.size(), n);
    if (ec != std::errc() || end != pos.data() + pos.size() || n >= entities.size())
      throw DriverError("the data path " + quoted(dotted) + " names entity " + path[3] + ", but the world " +
                        quoted(path[1]) + " has " + std::to_string(entities.size()));
    if (!world.find_component(entities[n], path[4])) world.add_component(entities[n], path[4]);
    write(world.component(entities[n], path[4]), rest(5), value);
  } else if (root == "worlds") {
    need(3, "a world and a component type: worlds.WORLD.TYPE.PATH");
    write(world_named(data(), path[1]).single(path[2]), rest(3), value);
  } else if (root == "flow") {
    write(world_named(data(), "Flow").single("FlowSingleComponent"), rest(1), value);
  } else if (root == "translations") {
    need(2, "a translation key: translations.KEY");
    if (!value.is_text()) throw DriverError("a translation is a text (at " + quoted(dotted) + ")");
    data().set_translation(dotted.substr(root.size() + 1), value.text());
  } else {
    throw DriverError("the data path " + quoted(dotted) +
                      " starts nowhere known (view_models, flow_data, worlds, flow, translations)");
  }
  settle();
}

void Session::frame(double seconds) {
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw DriverError("a frame advances time by a number of seconds, at least 0");
  client_.step(seconds);
  collect();
}

Control* Session::find(std::string_view query) {
  if (query.empty()) return nullptr;
  auto first_match = [&](const std::function<bool(const Control&)>& match) -> Control* {
    Control* first = nullptr;
    Control* first_visible = nullptr;
    for (Control* s : screens()) {
      walk(*s, [&](Control& c) {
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
  const std::vector<std::string> segments = split(anchored ? query.substr(1) : query, '/');
  return first_match([&](const Control& c) { return path_matches(c, segments, anchored); });
}

Control& Session::get(std::string_view query) {
  if (Control* c = find(query)) return *c;
  throw DriverError("no control has the autotest tag or name path " + quoted(query));
}

namespace {

// Pointer input reaches only what is shown.
bool takes_pointer(UiRuntime& rt, const Control& c, std::string_view what) {
  if (c.visible()) return true;
  rt.diagnostics().add("driver", std::string(what) + " on the hidden control " + quoted(c.path()) + " reached nothing");
  return false;
}

}  // namespace

void Session::press(Control& c) {
  if (takes_pointer(runtime(), c, "a press")) client_.raise(c, Trigger.PRESS);
  settle();
}

void Session::release(Control& c) {
  if (takes_pointer(runtime(), c, "a release")) client_.raise(c, Trigger.RELEASE);
  settle();
}

void Session::click(Control& c) {
  if (takes_pointer(runtime(), c, "a click")) {
    // A handler may take the control away halfway.
    const InstanceId id = c.id();
    press(c);
    if (Control* still = find_instance(id)) release(*still);
    if (Control* still = find_instance(id)) client_.raise(*still, Trigger.CLICK);
  }
  settle();
}

void Session::key(std::string_view name) {
  const std::optional<EnumValue> code = key_code(name);
  if (!code)
    throw DriverError("no key named " + quoted(name) +
                      " (known: Esc, Back, Tab, Enter, Space, KP_Plus, KP_Minus, or a KeyCode member)");
  client_.press_key(*code);
  settle();
}

Control* Session::find_instance(InstanceId id) {
  Control* found = nullptr;
  for (Control* s : screens())
    walk(*s, [&](Control& c) {
      if (c.id() == id) found = &c;
    });
  return found;
}

void Session::type(Control& c, std::string_view text, bool confirm) {
  const ComponentTemplate* field = c.find_component("TextField");
  if (!field) throw DriverError("the control " + quoted(c.path()) + " has no text field to type into");
  if (!takes_pointer(runtime(), c, "typing")) {
    settle();
    return;
  }
  UiRuntime& rt = runtime();
  std::string typed(text);
  const Value max_length = rt.eval(c, field->field("max_length"));
  if (max_length.is_number() && max_length.number() >= 0)
    typed = first_code_points(typed, static_cast<std::size_t>(max_length.number()));

  const Value& target = field->field("text");
  if (target.is_binding() && target.expression().mode != BindingMode::Live) {
    const ExprPtr e = rt.compile(target, ExprUse::Path);
    const ControlNames names(rt, c);
    const std::optional<TargetPath> where = e ? resolve_path(*e, names, rt.env()) : std::nullopt;
    const std::optional<Datum> root = where ? rt.lookup(c, where->root, nullptr) : std::nullopt;
    const auto* node = root && root->view ? dynamic_cast<const DataNode*>(root->view) : nullptr;
    const DataTree* tree = node ? &node->tree() : nullptr;
    if (tree && tree == data().find_view_model(tree->name())) {
      Path p = node->path();
      for (const Value& k : where->keys) p.push_back(display_text(k, rt.env()));
      client_.model_write(tree->name(), join_path(p), Value(typed));
    } else {
      rt.diagnostics().add(target.expression().text,
                           "the text field " + quoted(c.path()) + " is not bound to a view model field");
    }
  } else {
    rt.diagnostics().add("driver", "the text field " + quoted(c.path()) +
                                       " has no two-way binding: the typed text goes nowhere");
  }
  const InstanceId id = c.id();
  client_.raise(c, Trigger.VALUE_CHANGED);
  if (confirm)
    if (Control* still = find_instance(id)) client_.raise(*still, Trigger.CONFIRM);
  settle();
}

void Session::world_event(std::string_view world, std::string_view type, const Value& fields) {
  World& w = world_named(data(), world);
  if (type.empty()) throw DriverError("a world event needs a type");
  w.post_event(type, fields.is_absent() ? Value(Record{}) : fields);
  settle();
}

Value Session::describe(const Control& c) {
  UiRuntime& rt = runtime();
  Record r;
  if (!c.name().empty()) r.set("name", c.name());
  const std::vector<std::string> tags = tags_of(rt, c);
  if (tags.size() == 1) {
    r.set("tag", tags.front());
  } else if (!tags.empty()) {
    List all;
    for (const std::string& t : tags) all.append(Value(t));
    r.set("tag", std::move(all));
  }
  r.set("visible", c.visible());
  for (std::string_view kind : {"Text", "TextField"}) {
    if (const ComponentTemplate* t = c.find_component(kind)) {
      r.set("text", display_text(rt.eval(c, t->field("text")), rt.env()));
      break;
    }
  }
  const std::vector<std::string> states = state_names(c);
  if (!states.empty()) {
    List names;
    for (const std::string& n : states) names.append(Value(n));
    r.set("states", std::move(names));
  }
  List children;
  for (const auto& child : c.children()) children.append(describe(*child));
  if (!children.empty()) r.set("children", std::move(children));
  return r;
}

Value Session::show(std::string_view query) {
  Value report;
  if (query == "/") {
    List all;
    for (Control* s : screens()) all.append(describe(*s));
    Record screen;
    if (!all.empty()) screen.set("children", std::move(all));
    report = std::move(screen);
  } else {
    report = describe(get(query));
  }
  collect();
  lines_.push_back(Record{{"show", report}});
  return report;
}

Value Session::flow_event_line(const FlowEventRecord& e) {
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
  const auto number = [](const std::optional<double>& n) { return n ? Value(*n) : Value(); };
  return Record{{"world_action", Record{
                                     {"world", a.world},
                                     {"action", a.action},
                                     {"process_once", a.process_once ? Value(*a.process_once) : Value()},
                                     {"digital", number(a.digital)},
                                     {"analog", number(a.analog)},
                                 }}};
}

Value Session::diagnostic_line(const Diagnostic& d) {
  return Record{{"diagnostic", d.source.empty() ? d.message : d.source + ": " + d.message}};
}

void Session::settle() {
  runtime().settle();
  client_.flow().dispatch();
  collect();
}

void Session::collect() {
  std::uint64_t last = sent_seen_;
  for (const SentRecord& r : client_.sent()) {
    const std::uint64_t seq = std::visit([](const auto& x) { return x.seq; }, r);
    if (seq <= sent_seen_) continue;
    last = std::max(last, seq);
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, FlowEventRecord>) {
            lines_.push_back(flow_event_line(x));
          } else if constexpr (std::is_same_v<T, WorldActionRecord>) {
            lines_.push_back(world_action_line(x.action));
          } else if constexpr (std::is_same_v<T, SoundRecord>) {
            lines_.push_back(Record{{"sound", x.name}});
          } else {
            lines_.push_back(Record{{"model_write", Record{{"model", x.model}, {"path", x.path}, {"value", x.value}}}});
          }
        },
        r);
  }
  sent_seen_ = last;
  auto take_new = [&](const Diagnostics& d, std::size_t& seen) {
    const std::vector<Diagnostic> all = d.all();
    if (all.size() < seen) seen = 0;  // cleared since
    for (std::size_t i = seen; i < all.size(); ++i) lines_.push_back(diagnostic_line(all[i]));
    seen = all.size();
  };
  take_new(load_diagnostics(), load_diagnostics_seen_);
  take_new(data().diagnostics(), diagnostics_seen_);
}

std::vector<Value> Session::take_output() {
  collect();
  return std::exchange(lines_, {});
}

}  // namespace ui
