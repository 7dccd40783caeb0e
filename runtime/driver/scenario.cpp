/*
 * Turns a parsed scenario document into a checked Scenario, then plays it on a Session. Reading
 * stops at the first fault with a Malformed error that names the path of the bad field, before any
 * session is touched. Playing loads the data, opens the screens in order and performs the steps,
 * handing out the session's output after each part. The playing half takes texts and records out
 * of the stored values without testing them again, so it depends on the checks made while reading.
 */
#include "runtime/driver/scenario.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "runtime/data/data_tree.hpp"
#include "runtime/effects/world_loaded.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

using Op = ScenarioStep::Op;

// Callers count on this never returning: they use the value they tested straight after the failed
// check.
[[noreturn]] void malformed(const std::string& where, const std::string& what) {
  throw ScenarioError(ScenarioError::Kind::Malformed, where + ": " + what);
}

// The set is sorted, so messages list the names alphabetically, whatever order the code gives them
// in.
std::string join(const std::set<std::string_view>& names) {
  std::string out;
  for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// An empty list passes too, since it has no positional values; read_scope makes the stricter test
// itself.
bool is_object(const Value& v) {
  return v.is_record() && v.record().positional().empty();
}
// An empty object is no list, though it holds no names either.
bool is_list(const Value& v) {
  return v.is_record() && v.record().named().empty() && !v.record().written_as_object();
}

const Record& object(const Value& v, const std::string& where) {
  if (!is_object(v)) malformed(where, "expected an object");
  return v.record();
}

const Record::Positional& list_of(const Value& v, const std::string& where) {
  if (!is_list(v)) malformed(where, "expected a list");
  return v.record().positional();
}

// Stops on a misspelt field that would otherwise be ignored. It looks at named fields only, so
// callers first make sure that the record is an object.
void only_keys(const Record& r, const std::set<std::string_view>& known, const std::string& where) {
  for (const auto& [k, v] : r.named())
    if (!known.count(k))
      malformed(where, "unknown field \"" + k + "\" (known: " + join(known) + ")");
}

std::string text(const Value& v, const std::string& where, std::string_view what,
                 bool required = true) {
  // With `required` false, an absent value and an empty text both come back as "", so the caller
  // cannot tell them apart.
  if (v.is_absent()) {
    if (required) malformed(where, "needs " + std::string(what));
    return {};
  }
  if (!v.is_text() || (required && v.text().empty()))
    malformed(where, std::string(what) + " must be a non-empty text");
  return v.text();
}

// NaN and the infinities are refused here, so the callers' range tests and casts to int work on
// finite numbers.
double number(const Value& v, const std::string& where, std::string_view what) {
  if (!v.is_number() || !std::isfinite(v.number()))
    malformed(where, std::string(what) + " must be a number");
  return v.number();
}

Vec2 point(const Value& v, const std::string& where, std::string_view what) {
  if (!is_list(v) || v.record().positional().size() != 2)
    malformed(where, std::string(what) + " must be a list of two numbers [x, y]");
  const auto& p = v.record().positional();
  return Vec2{number(p[0], where, what), number(p[1], where, what)};
}

// A control (an autotest tag or a name path), or a screen point {"at": [x, y]}.
void place(const Value& v, const std::string& where, std::string& control,
           std::optional<Vec2>& at) {
  // Fills either `at` or `control`, and perform() later picks the form by whether `at` holds a
  // point. An absent value goes on to text(), whose message says what is needed.
  if (is_object(v) && !v.is_absent()) {
    const Record& r = v.record();
    only_keys(r, {"at"}, where);
    at = point(r["at"], where, "\"at\"");
    return;
  }
  control =
      text(v, where, "a control (an autotest tag or a name path) or a point {\"at\": [x, y]}");
}

Device read_device(const Value& v) {
  const std::string where = "device";
  const Record& r = object(v, where);
  only_keys(r, {"width", "height", "safe_area", "platform"}, where);
  Device d;
  const auto size = [&](std::string_view name, double& out) {
    // A size that is left out keeps the default that Device gives it.
    if (!present(r[name])) return;
    out = number(r[name], where, name);
    if (!(out >= 1 && out <= Device::kMaxSize))
      malformed(where, std::string(name) + " must be from 1 to " +
                           std::to_string(Device::kMaxSize) + " points");
  };
  size("width", d.width);
  size("height", d.height);
  if (present(r["safe_area"])) {
    const auto& insets = list_of(r["safe_area"], where + ".safe_area");
    if (insets.size() != 4) malformed(where + ".safe_area", "expected [left, top, right, bottom]");
    for (std::size_t i = 0; i < 4; ++i) {
      d.safe_area[i] = number(insets[i], where + ".safe_area", "an inset");
      if (d.safe_area[i] < 0) malformed(where + ".safe_area", "insets are at least 0");
    }
  }
  if (present(r["platform"])) d.platform = text(r["platform"], where, "platform");
  return d;
}

// Turns read_camera's empty result and fault text into a Malformed error. A world's camera passes
// through here twice, once to be checked and once to be loaded, because the Scenario keeps its
// worlds as raw values.
Camera read_camera_section(const Value& v, const std::string& where) {
  object(v, where);
  std::string fault;
  const std::optional<Camera> camera = read_camera(v, &fault);
  if (!camera) malformed(where, fault);
  return *camera;
}

// Accepts "key": "text" as well as "key": {"context": "text"}. load_data tells the two apart by
// is_text() alone and reads the rest unchecked, so a new form has to be added in both places.
void check_translations(const Value& v) {
  for (const auto& [key, t] : object(v, "translations").named()) {
    const std::string where = "translations." + key;
    if (t.is_text()) continue;
    if (!is_object(t))
      malformed(where, "a translation is a text, or an object of texts by context");
    for (const auto& [ctx, tc] : t.record().named())
      if (!tc.is_text()) malformed(where + "." + ctx, "a translation is a text");
  }
}

// Only the outer shape is checked: each model must be an object, while the fields inside it are
// taken as they are.
void check_models(const Value& v, const std::string& section) {
  for (const auto& [name, model] : object(v, section).named()) object(model, section + "." + name);
}

// Within a world, "transforms", "camera" and "entities" have shapes of their own, and any other
// name is the type of a single component whose fields form an object. load_data branches on the
// same names, so the two must change together.
void check_worlds(const Value& v) {
  for (const auto& [world, parts] : object(v, "worlds").named()) {
    const std::string where = "worlds." + world;
    bool known = false;
    for (std::string_view w : ClientData::kWorldNames) known = known || w == world;
    if (!known)
      malformed(where, "no such world (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
    for (const auto& [type, fields] : object(parts, where).named()) {
      if (type == "transforms") {
        for (const auto& [name, t] : object(fields, where + ".transforms").named())
          object(t, where + ".transforms." + name);
        continue;
      }
      if (type == "camera") {
        // The camera read here is thrown away; the call is made for its error, which then comes up
        // before anything is played.
        read_camera_section(fields, where + ".camera");
        continue;
      }
      if (type != "entities") {
        object(fields, where + "." + type);
        continue;
      }
      std::size_t i = 0;
      for (const Value& entity : list_of(fields, where + ".entities")) {
        // The index counts from 0, so a fault in the second entity is reported at "entities[1]".
        const std::string at = where + ".entities[" + std::to_string(i++) + "]";
        for (const auto& [component, f] : object(entity, at).named())
          object(f, at + "." + component);
      }
    }
  }
}

// The result keeps the order in which the record gives the states, so load_data can add them one
// by one with every parent already there. {"menu": "", "shop": "menu"} passes, while "shop" listed
// ahead of "menu" fails.
std::vector<std::pair<std::string, std::string>> read_flow_states(const Value& v) {
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> seen;
  for (const auto& [name, parent] : object(v, "flow_states").named()) {
    const std::string where = "flow_states." + name;
    if (!parent.is_text())
      malformed(where, "the parent state is a text (\"\" for a top-level state)");
    if (!parent.text().empty() && !seen.count(parent.text()))
      malformed(where, "the parent \"" + parent.text() + "\" must be listed before its children");
    // Inserted only after the parent check, so a state that names itself as its parent is refused,
    // and no cycle can form.
    seen.insert(name);
    out.emplace_back(name, parent.text());
  }
  return out;
}

// A name that a binding can read: a letter or "_", then letters, digits and "_".
bool is_context_name(std::string_view name) {
  // Plain ASCII ranges, independent of the locale: "hp_1" passes, while "1hp", "hp-1" and a name
  // with an accented letter do not.
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

Value read_scope(const Value& v, const std::string& where) {
  // Stricter than object(): {} is a valid empty scope, but an empty list is refused although it
  // holds no positional values either.
  if (!v.is_record() || !v.record().positional().empty() ||
      (v.record().named().empty() && !v.record().written_as_object()))
    malformed(where, "\"scope\" is an object of context names to values");
  for (const auto& [name, value] : v.record().named())
    if (!is_context_name(name))
      malformed(where + ".scope",
                "\"" + name +
                    "\" is no context name (a letter or \"_\", then letters, digits and \"_\")");
  return v;
}

// A lone text is short for a list with one entry, so "a/b" and ["a/b"] give the same result. In a
// list, texts and objects may be mixed.
std::vector<ScenarioOpen> read_open(const Value& v) {
  if (v.is_text()) {
    if (v.text().empty()) malformed("open", "a prototype key must be a non-empty text");
    return {{v.text(), {}, {}, {}}};
  }
  if (!is_list(v))
    malformed("open",
              "expected a prototype key, or a list of {\"key\", \"state\", \"mountpoint\", "
              "\"scope\"}");
  std::vector<ScenarioOpen> out;
  std::size_t i = 0;
  for (const Value& e : v.record().positional()) {
    const std::string where = "open[" + std::to_string(i++) + "]";
    if (e.is_text()) {
      out.push_back({text(e, where, "a prototype key"), {}, {}, {}});
      continue;
    }
    const Record& r = object(e, where);
    only_keys(r, {"key", "state", "mountpoint", "scope"}, where);
    out.push_back({text(r["key"], where, "\"key\""), text(r["state"], where, "\"state\"", false),
                   text(r["mountpoint"], where, "\"mountpoint\"", false),
                   r.has("scope") ? read_scope(r["scope"], where) : Value()});
    // The size is 1 only just after the first entry was added, so later entries may name a
    // mountpoint or leave it out. A first entry given as a text has none and skips this test.
    if (out.size() == 1 && !out.back().mountpoint.empty())
      malformed(where,
                "the first screen opens at the top: there is no mountpoint to put it in yet");
  }
  if (out.empty()) malformed("open", "names no prototype");
  return out;
}

// One row for each action. The field named after the action carries its main argument and is not
// repeated in `extra`.
struct OpInfo {
  std::string_view name;
  Op op;
  std::set<std::string_view> extra;  // the step's other fields
};

// Built on first use and then kept for the whole run, which lets read_step hold pointers and
// string views into it. A new action needs a row here and a case in both read_step and perform.
const std::vector<OpInfo>& ops() {
  static const std::vector<OpInfo> table = {
      {"set", Op::Set, {"value"}},
      {"frame", Op::Frame, {}},
      {"click", Op::Click, {"finger"}},
      {"press", Op::Press, {"finger"}},
      {"release", Op::Release, {"finger"}},
      {"key", Op::Key, {"edge"}},
      {"type", Op::Type, {"into", "confirm"}},
      {"world_event", Op::WorldEvent, {}},
      {"world_loaded", Op::WorldLoaded, {"loaded"}},
      {"inject", Op::Inject, {"mountpoint", "state"}},
      {"show", Op::Show, {}},
      {"draw", Op::Draw, {}},
      {"drag", Op::Drag, {"to", "by", "seconds", "steps", "finger"}},
      {"wheel", Op::Wheel, {"by"}},
  };
  return table;
}

// A step is recognised by the one action name among its fields: {"click": "hud/ok", "finger": 1}
// is a click whose argument is "hud/ok".
ScenarioStep read_step(const Value& v, std::size_t index) {
  std::string where = "steps[" + std::to_string(index) + "]";
  const Record& r = object(v, where);
  const OpInfo* info = nullptr;
  std::set<std::string_view> all_ops;
  for (const OpInfo& o : ops()) {
    all_ops.insert(o.name);
    if (!r.has(o.name)) continue;
    // The "type" of a world event and the "key" of an inject sit inside a nested object, so they
    // do not count as a second action here.
    if (info)
      malformed(where, "has both \"" + std::string(info->name) + "\" and \"" + std::string(o.name) +
                           "\": one action a step");
    info = &o;
  }
  if (!info) malformed(where, "names no action (one of: " + join(all_ops) + ")");
  where += " (" + std::string(info->name) + ")";
  std::set<std::string_view> known = info->extra;
  known.insert(info->name);
  only_keys(r, known, where);

  // The values go by position and must follow the member order of ScenarioStep: a member added in
  // the middle there needs its value at the same place here.
  ScenarioStep s{info->op, where, {},  {}, 0,  {}, false, {},
                 {},       {},    {},  {}, {}, {}, {},    Session::kDragSteps,
                 0,        {},    true};
  const Value& arg = r[info->name];
  if (r.has("finger")) {
    const double n = number(r["finger"], where, "\"finger\"");
    // Both ends of the range are allowed; comparing with the floor refuses fractions such as 1.5,
    // which the cast below would cut to 1.
    if (n < 0 || n > Session::kLastFinger || std::floor(n) != n)
      malformed(where,
                "\"finger\" is a whole number from 0 to " + std::to_string(Session::kLastFinger));
    s.finger = static_cast<int>(n);
  }
  switch (info->op) {
    case Op::Set:
      s.subject = text(arg, where, "a data path");
      // The steps are the dots plus one: "a.b.c" has two dots and three steps. A path of exactly
      // kMaxDataDepth steps still passes.
      if (const auto steps =
              static_cast<std::size_t>(std::count(s.subject.begin(), s.subject.end(), '.')) + 1;
          steps > kMaxDataDepth)
        malformed(where, "the data path has " + std::to_string(steps) +
                             " steps; data nests at most " + std::to_string(kMaxDataDepth) +
                             " levels");
      // "value" may be left out; session.set then receives whatever the record gives for a missing
      // field.
      s.value = r["value"];
      break;
    case Op::Frame:
      s.seconds = number(arg, where, "the time to advance");
      // Zero is allowed and asks for a frame in which no time passes.
      if (s.seconds < 0) malformed(where, "time does not run backwards");
      break;
    case Op::Click:
    case Op::Press:
    case Op::Release:
      place(arg, where, s.subject, s.at);
      break;
    case Op::Drag:
      place(arg, where, s.subject, s.at);
      // The two are equal when both are given or neither is, so this one test refuses both cases.
      if (r.has("to") == r.has("by"))
        malformed(where,
                  "needs one of \"to\" (a control or {\"at\": [x, y]}) and \"by\" ([dx, dy])");
      if (r.has("to")) place(r["to"], where + ".to", s.to, s.to_at);
      if (r.has("by")) s.by = point(r["by"], where, "\"by\"");
      // Stands when "seconds" is left out; a given value, which may be 0, replaces it.
      s.seconds = Session::kDragSeconds;
      if (r.has("seconds")) {
        s.seconds = number(r["seconds"], where, "\"seconds\"");
        if (s.seconds < 0) malformed(where, "time does not run backwards");
      }
      if (r.has("steps")) {
        const double n = number(r["steps"], where, "\"steps\"");
        if (n < 1 || n > 1000 || std::floor(n) != n)
          malformed(where, "\"steps\" is a whole number from 1 to 1000");
        s.moves = static_cast<int>(n);
      }
      break;
    case Op::Wheel:
      place(arg, where, s.subject, s.at);
      // Not optional: point() refuses a missing "by", and perform() relies on that when it
      // dereferences s.by.
      s.by = point(r["by"], where, "\"by\"");
      break;
    case Op::Show:
    case Op::Draw:
      s.subject = text(arg, where, "a control (an autotest tag or a name path)");
      break;
    case Op::Key:
      s.subject = text(arg, where, "a key name");
      if (r.has("edge")) {
        s.edge = text(r["edge"], where, "\"edge\"");
        if (s.edge != "press" && s.edge != "release")
          malformed(where, "\"edge\" is \"press\" or \"release\"");
      }
      break;
    case Op::Type:
      // Not read through text(), because typing an empty text is allowed, whereas the field to
      // type into must be named.
      if (!arg.is_text()) malformed(where, "the typed text must be a text");
      s.subject = arg.text();
      s.into = text(r["into"], where, "\"into\" (the text field)");
      if (present(r["confirm"])) {
        if (!r["confirm"].is_flag()) malformed(where, "\"confirm\" is true or false");
        s.confirm = r["confirm"].flag();
      }
      break;
    case Op::WorldEvent: {
      const Record& e = object(arg, where);
      only_keys(e, {"world", "type", "fields"}, where);
      s.world = text(e["world"], where, "\"world\"");
      s.event_type = text(e["type"], where, "\"type\" (the event type)");
      s.value = e["fields"];
      if (present(s.value)) object(s.value, where + ".fields");
      break;
    }
    case Op::WorldLoaded:
      // The name is not compared with kWorldNames here; a name that the report refuses becomes an
      // error only when the step is performed.
      s.world = text(arg, where, "the world's name");
      if (present(r["loaded"])) {
        if (!r["loaded"].is_flag()) malformed(where, "\"loaded\" is true or false");
        s.loaded = r["loaded"].flag();
      }
      break;
    case Op::Inject:
      // Two spellings of one step: {"inject": {"key": "k", "mountpoint": "m"}} equals {"inject":
      // "k", "mountpoint": "m"}. Mixing them is refused, since the outer fields would go unread.
      if (is_object(arg)) {
        if (r.has("mountpoint") || r.has("state"))
          malformed(where,
                    "give \"mountpoint\" and \"state\" inside the object, or the key as a text "
                    "beside them");
        const Record& e = arg.record();
        only_keys(e, {"key", "mountpoint", "state"}, where);
        s.subject = text(e["key"], where, "\"key\"");
        s.mountpoint = text(e["mountpoint"], where, "\"mountpoint\"");
        s.state = text(e["state"], where, "\"state\"", false);
      } else {
        s.subject = text(arg, where, "a prototype key");
        s.mountpoint = text(r["mountpoint"], where, "\"mountpoint\"");
        s.state = text(r["state"], where, "\"state\"", false);
      }
      break;
  }
  return s;
}

// Takes the shapes for granted, as check_translations, check_models and check_worlds have tested
// them. It runs before any screen is opened, so the first screen already finds its data in place.
void load_data(const Scenario& sc, Session& session) {
  ClientData& data = session.data();
  if (sc.device) session.set_device(*sc.device);
  if (sc.camera) data.projector().set_camera(*sc.camera);
  session.client().attach_hud_editor(sc.hud_editor);
  for (const auto& [name, parent] : sc.flow_states) session.client().flow().add_state(name, parent);
  for (const auto& [key, t] : sc.translations.record().named()) {
    if (t.is_text()) {
      data.set_translation(key, t.text());
      continue;
    }
    for (const auto& [ctx, tc] : t.record().named()) data.set_translation(key, tc.text(), ctx);
  }
  // The empty path stands for the root, so each model is handed over whole in one call.
  for (const auto& [name, model] : sc.view_models.record().named())
    data.view_model(name).set(Path{}, model);
  for (const auto& [type, model] : sc.flow_data.record().named())
    data.flow_data(type).set(Path{}, model);
  for (const auto& [name, parts] : sc.worlds.record().named()) {
    World& world = data.world(name);
    for (const auto& [type, fields] : parts.record().named()) {
      if (type == "transforms") {
        // This `name` is the transform's and hides the world's name inside the loop; the camera
        // branch below uses the world's.
        for (const auto& [name, t] : fields.record().named()) world.transforms().set(Path{name}, t);
        continue;
      }
      if (type == "camera") {
        data.projector(name).set_camera(read_camera_section(fields, "worlds." + name + ".camera"));
        continue;
      }
      if (type != "entities") {
        world.single(type).set(Path{}, fields);
        continue;
      }
      for (const Value& entity : fields.record().positional()) {
        // An entity is created even for an empty object, which then has no components.
        const EntityId id = world.create_entity();
        for (const auto& [component, f] : entity.record().named())
          world.add_component(id, component, f);
      }
    }
  }
}

// Expects a step built by read_step, which guarantees the fields that each action uses. Errors are
// left to run_scenario, which adds the step's place to them.
void perform(const ScenarioStep& s, Session& session) {
  switch (s.op) {
    case Op::Set:
      session.set(s.subject, s.value);
      break;
    case Op::Frame:
      session.frame(s.seconds);
      break;
    case Op::Click:
      s.at ? session.click(*s.at, s.finger) : session.click(s.subject, s.finger);
      break;
    case Op::Press:
      s.at ? session.press(*s.at, s.finger) : session.press(s.subject, s.finger);
      break;
    case Op::Release:
      s.at ? session.release(*s.at, s.finger) : session.release(s.subject, s.finger);
      break;
    case Op::Drag: {
      // A given point wins; otherwise the drag starts at the control's centre. If centre_of gives
      // no point, the step ends without a drag and without raising an error here.
      const std::optional<Vec2> from =
          s.at ? s.at : session.centre_of(session.get(s.subject), "a drag");
      if (!from) break;
      std::optional<Vec2> to = s.to_at;
      // From (100, 50), "by" [0, -30] ends at (100, 20). read_step lets only one of "to" and "by"
      // through, so the ways of setting the end never compete.
      if (s.by) to = Vec2{from->x + s.by->x, from->y + s.by->y};
      if (!s.to.empty()) to = session.centre_of(session.get(s.to), "a drag's end");
      if (to) session.drag(*from, *to, s.seconds, s.moves, s.finger);
      break;
    }
    case Op::Wheel: {
      const std::optional<Vec2> at =
          s.at ? s.at : session.centre_of(session.get(s.subject), "a wheel turn");
      if (at) session.wheel(*at, *s.by);
      break;
    }
    case Op::Key:
      session.key(s.subject, s.edge);
      break;
    case Op::Type:
      session.type(s.into, s.subject, s.confirm);
      break;
    case Op::WorldEvent:
      session.world_event(s.world, s.event_type, s.value);
      break;
    case Op::WorldLoaded:
      // Only invalid_argument is converted, keeping its message; other exceptions pass through to
      // run_scenario as they are.
      try {
        effects::report_world_loaded(session.runtime(), s.world, s.loaded);
      } catch (const std::invalid_argument& e) {
        throw DriverError(e.what());
      }
      // A frame of zero seconds belongs to the step, so the session gets an update after the
      // report without time moving on.
      session.frame(0);
      break;
    case Op::Inject:
      session.inject(s.subject, s.mountpoint, s.state);
      break;
    case Op::Show:
      session.show_line(s.subject);
      break;
    case Op::Draw:
      session.draw(s.subject);
      break;
  }
}

}  // namespace

// "open" is the only section that must be there. Unknown top-level fields are refused first, then
// the sections are checked in a fixed order, so a document with several faults reports just one.
Scenario read_scenario(const Value& doc) {
  const Record& top = object(doc, "the scenario");
  only_keys(top,
            {"description", "device", "camera", "translations", "view_models", "flow_data",
             "worlds", "flow_states", "hud_editor", "open", "steps"},
            "the scenario");
  Scenario sc;
  if (present(top["description"]) && !top["description"].is_text())
    malformed("description", "must be a text");
  if (present(top["device"])) sc.device = read_device(top["device"]);
  if (present(top["camera"])) sc.camera = read_camera_section(top["camera"], "camera");
  // A section that is left out becomes an empty record, which lets the checks and load_data loop
  // over it without asking whether it was given.
  sc.translations = present(top["translations"]) ? top["translations"] : Value(Record{});
  check_translations(sc.translations);
  sc.view_models = present(top["view_models"]) ? top["view_models"] : Value(Record{});
  check_models(sc.view_models, "view_models");
  sc.flow_data = present(top["flow_data"]) ? top["flow_data"] : Value(Record{});
  check_models(sc.flow_data, "flow_data");
  sc.worlds = present(top["worlds"]) ? top["worlds"] : Value(Record{});
  check_worlds(sc.worlds);
  if (present(top["flow_states"])) sc.flow_states = read_flow_states(top["flow_states"]);
  if (present(top["hud_editor"])) {
    if (!top["hud_editor"].is_flag()) malformed("hud_editor", "must be true or false");
    sc.hud_editor = top["hud_editor"].flag();
  }
  if (!present(top["open"])) malformed("the scenario", "needs \"open\": the prototype to drive");
  sc.open = read_open(top["open"]);
  if (present(top["steps"])) {
    // Counts from 0, so a fault in the third step is reported at "steps[2]".
    std::size_t i = 0;
    for (const Value& step : list_of(top["steps"], "steps"))
      sc.steps.push_back(read_step(step, i++));
  }
  return sc;
}

void run_scenario(const Scenario& sc, Session& session,
                  const std::function<void(const Value&)>& out) {
  auto flush = [&] {
    for (const Value& line : session.take_output()) out(line);
  };
  // Runs one part of the scenario and passes its output on. A failure ends the run, because the
  // error thrown here leaves run_scenario and the later parts are not reached.
  auto attempt = [&](const std::string& where, const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      // Comes before the throw, so the lines produced up to the failure still reach `out`.
      flush();
      throw ScenarioError(ScenarioError::Kind::Failed, where + ": " + e.what());
    }
    // Outside the try block, so an exception thrown by `out` itself here goes to the caller
    // unchanged, not as a Failed error.
    flush();
  };
  attempt("the scenario's data", [&] { load_data(sc, session); });
  for (std::size_t i = 0; i < sc.open.size(); ++i) {
    const ScenarioOpen& o = sc.open[i];
    attempt("open[" + std::to_string(i) + "]", [&] {
      // read_open guarantees that the first entry has no mountpoint, so a screen is opened at the
      // top before anything is injected. The list order matters, as a later entry may go into a
      // mountpoint that an earlier one brings.
      if (o.mountpoint.empty())
        session.open(o.key, o.state, o.scope);
      else
        session.inject(o.key, o.mountpoint, o.state, o.scope);
    });
  }
  // The place already includes the action, so a failure reads like "steps[2] (click): ..."
  // followed by the cause.
  for (const ScenarioStep& s : sc.steps) attempt(s.where, [&] { perform(s, session); });
}

}  // namespace ui
