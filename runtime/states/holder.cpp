/*
 * Turns state holder declarations into running holders, whose shown variables live in a data tree.
 * A state change goes through enter_state, which records the new state, then either writes its
 * values at once or, where a transition matches, starts a playback that a ticker advances by
 * frames; a file that does not loop ends in the same direct write. Live values are watched from
 * first use and feed both paths. A holder works between attach and detach, while definitions,
 * spare trees and the keys of reported problems are shared through StatesService.
 */
#include "runtime/states/holder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/flow/driven.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/trace.hpp"

namespace ui::states_detail {

namespace {

StatesService& service(UiRuntime& rt) {
  return rt.service<StatesService>();
}

bool is_node_of(const Value& v, std::string_view kind) {
  return v.is_node() && v.node().kind().name == kind;
}

std::string where(const Node& n) {
  return n.trace().empty() ? std::string() : " (declared at " + format_trace(n.trace()) + ")";
}

// Besides naming the holder in messages, this text goes into the keys of report_once, so two
// controls with the same path and prototype key share one report of the same problem.
std::string holder_source(const Control& c) {
  const std::string path = c.path();
  return "state holder on " +
         (path.empty() ? std::string("an unnamed control") : "\"" + path + "\"") + " of \"" +
         c.instance_root().prototype_key() + "\"";
}

// A faulty part is reported and skipped while the rest of the declaration still counts, so the
// result is usable whatever the lists hold.
std::shared_ptr<const HolderDef> read_holder(const ComponentTemplate& t, Diagnostics& d) {
  auto def = std::make_shared<HolderDef>();
  const std::string source = "StateHolder";
  const std::string at = where(t.node);
  for (const Value& part : t.parts) {
    if (!is_node_of(part, "StateList")) {
      d.add(source, "a state holder holds state lists, not " + dump_scalar(part) + at);
      continue;
    }
    const Node list = part.node();
    for (const auto& [name, v] : list.data().named()) {
      if (!is_node_of(v, "StateEntry")) {
        d.add(source, "the state list entry \"" + name + "\" is " + dump_scalar(v) +
                          ", not a state entry" + at);
        continue;
      }
      const ComponentTemplate entry = read_component(v.node());
      for (const Value& extra : entry.parts)
        d.add(source, "the state entry \"" + name + "\" holds " + dump_scalar(extra) +
                          ", which is neither a variable nor a record of variables" + at);
      // The set filters duplicates and the vector keeps the order: entries setting x, y and then
      // y, z give x, y, z.
      for (const auto& [var, value] : entry.fields.named())
        if (def->declared.insert(var).second) def->variables.push_back(var);
      // A later list may give a state again; its entry replaces the earlier one.
      if (auto it = def->by_name.find(name); it != def->by_name.end()) {
        // The entry keeps its index, and variables that only the replaced entry set stay declared.
        // With "on" giving x first and y in a later list, "on" sets y alone and x reads absent in
        // it.
        def->entries[it->second].variables = entry.fields;
      } else {
        // The size before the push is the index the new entry gets, so the name must be added
        // first.
        def->by_name.emplace(name, def->entries.size());
        def->entries.push_back({name, entry.fields});
      }
    }
    for (const Value& v : list.positional()) {
      if (!is_node_of(v, "StateTransition")) {
        d.add(source, "a state list holds transitions among its positional entries, not " +
                          dump_scalar(v) + at);
        continue;
      }
      const ComponentTemplate tr = read_component(v.node());
      TransitionDef td;
      bool ok = true;
      // A missing name leaves its slot empty, which matches any state. A name of the wrong type
      // therefore drops the whole transition: kept with an empty slot, it would match far more
      // than was declared.
      for (auto [key, slot] : {std::pair{"from", &td.from}, std::pair{"to", &td.to}}) {
        const Value& s = tr.field(key);
        if (s.is_text()) {
          *slot = s.text();
        } else if (present(s)) {
          d.add(source, std::string("a transition's `") + key + "` must be a state name, not " +
                            dump_scalar(s) + at);
          ok = false;
        }
      }
      // These three stay unevaluated here, since the definition is shared by controls; start
      // evaluates them on its own control for each run.
      td.animation = tr.field("animation");
      td.speed = tr.field("speed");
      td.end_visible = tr.field("end_visible");
      if (ok) def->transitions.push_back(std::move(td));
    }
  }
  return def;
}

// What the holder's tree shows for a variable: its tree is the one record of it, so that a holder
// keeps no copy of its variables beside it.
Value shown_value(const DataNode& n) {
  return n.is_scalar() ? n.value() : n.to_value();
}

// A copy, not a view: a playback keeps it as its starting values while the tree itself changes
// under it.
Values shown_values(const HolderState& st) {
  Values out;
  if (!st.tree) return out;
  const DataNode& root = st.tree->root();
  for (std::size_t k = 0; k < root.size(); ++k) {
    const DataNode& n = *root.at(k);
    out.emplace(std::string(n.key()), shown_value(n));
  }
  return out;
}

// An absent value is stored as no node at all, so shown_variable and shown_values need no special
// case for it.
void write(HolderState& st, const std::string& var, const Value& v) {
  if (!st.tree) return;
  const DataNode* now = st.tree->root().find(var);
  // An unchanged value leaves the tree untouched: 5 over 5 does nothing, and neither does absent
  // over a variable that has no node.
  if (now ? shown_value(*now) == v : v.is_absent()) return;
  const Path path{var};
  if (v.is_absent())
    st.tree->erase(path);
  else
    st.tree->set(path, v);
}

// The first use of a variable in an entry sets the watch and later uses read the cache, so
// returning to a state adds no second watch.
const Value& live_value(UiRuntime& rt, Control& c, std::size_t i, HolderState& st,
                        std::size_t entry, const std::string& var, const Value& declared) {
  Values& cache = st.live_of(entry);
  if (auto it = cache.find(var); it != cache.end()) return it->second;
  const Value now = rt.watch(c, declared, [&c, i, entry, var](const Value& v) {
    HolderState* s = holder_at(c, i);
    // The watch may still tell after a detach, when the tree has been given away.
    if (!s || !s->attached) return;
    // The cache is kept current even while the holder stands in another state, because a later
    // return to this entry reads it without evaluating again.
    s->live_of(entry)[var] = v;
    // While a transition plays, its next frame picks the new value up.
    if (s->entry == entry && !s->playing()) write(*s, var, v);
  });
  return cache[var] = now;
}

// The values of every declared variable in an entry (absent where it sets none).
Values target_values(UiRuntime& rt, Control& c, std::size_t i, HolderState& st) {
  Values out;
  const HolderDef& def = *st.def;
  for (const std::string& var : def.variables) {
    // Variables are listed even when nothing sets them: writing the absent value is what removes
    // those the previous state left in the tree.
    if (!st.entry) {
      out[var] = Value();
      continue;
    }
    const Value& declared = def.entries[*st.entry].variables.get(var);
    out[var] = declared.is_live() ? live_value(rt, c, i, st, *st.entry, var, declared) : declared;
  }
  return out;
}

void show(HolderState& st, const Values& values) {
  for (const auto& [var, v] : values) write(st, var, v);
}

// Clearing the flag hands the variables back to the live watches, which hold off their writes
// during playback. The playback object stays for the next transition.
void switch_at_once(UiRuntime& rt, Control& c, std::size_t i, HolderState& st) {
  if (st.play) st.play->active = false;
  show(st, target_values(rt, c, i, st));
}

void play_sounds_until(UiRuntime& rt, HolderState::Playback& p, double time) {
  const auto& sounds = p.manifest->sounds;
  while (p.next_sound < sounds.size() && sounds[p.next_sound].time <= time)
    rt.port().sound(sounds[p.next_sound++].name);
}

// The flag tells detach_holder that there is a driven visibility to forget.
void drive_shown(UiRuntime& rt, Control& c, HolderState& st, bool shown) {
  st.drove_visibility = true;
  rt.service<DrivenParts>().set_shown(rt, c, shown);
}

// Marks passed in one frame collapse into the last one: hidden at 0.1 and shown at 0.2, both
// reached by a frame at 0.3, drive the control to shown once.
void show_or_hide_until(UiRuntime& rt, Control& c, HolderState& st, double time) {
  HolderState::Playback& p = *st.play;
  const auto& marks = p.manifest->visibility;
  std::optional<bool> last;
  while (p.next_visibility < marks.size() && marks[p.next_visibility].time <= time)
    last = marks[p.next_visibility++].shown;
  if (last) drive_shown(rt, c, st, *last);
}

// Called by the ticker each frame and once directly by start. The ticker outlasts the playback, so
// a holder that is detached or not playing returns at once.
void tick(UiRuntime& rt, Control& c, std::size_t i) {
  HolderState* st = holder_at(c, i);
  if (!st || !st->playing()) return;
  HolderState::Playback& p = *st->play;
  const AnimationManifest& m = *p.manifest;
  // The clock stays finite; a fast playback of a long run may not, and plays to its end.
  double t = std::max(0.0, (rt.time() - p.start) * p.speed);
  if (!std::isfinite(t)) t = std::numeric_limits<double>::max();
  double local = t;
  if (m.loop && m.duration > 0) {
    // Counted in a double: after a long frame the number of runs need not fit an integer.
    const double cycle = std::floor(t / m.duration);
    // With a duration of 2 and t at 5 the cycle is 2 and the local time 1. Coming from cycle 0,
    // the frame finishes run 0, passes over run 1, rewinds both cursors and plays run 2 up to 1.
    if (cycle > p.cycle) {
      // A frame that spans whole runs plays the rest of the run it left, not every run between.
      play_sounds_until(rt, p, m.duration);
      show_or_hide_until(rt, c, *st, m.duration);
      p.cycle = cycle;
      p.next_sound = 0;
      p.next_visibility = 0;
    }
    local = std::clamp(std::fmod(t, m.duration), 0.0, m.duration);
  } else if (t >= m.duration) {
    // Sounds and marks up to the duration still happen when the last frame overshoots it. A
    // duration of 0 also lands here, even for a looping file, and ends the transition on its first
    // tick.
    play_sounds_until(rt, p, m.duration);
    show_or_hide_until(rt, c, *st, m.duration);
    // The declared end holds over the file: a missing or faulty file cannot leave the control
    // shown (taking input) or hidden for good.
    if (p.end_visible) drive_shown(rt, c, *st, *p.end_visible);
    // The end writes the declared values themselves rather than a last sample, so the holder rests
    // exactly on what its state says.
    switch_at_once(rt, c, i, *st);
    return;
  }
  play_sounds_until(rt, p, local);
  show_or_hide_until(rt, c, *st, local);
  // Targets are worked out anew each frame, which is how a live value that changes during the
  // transition reaches the samples.
  const Values target = target_values(rt, c, i, *st);
  static const Value kAbsent;
  for (const auto& [var, end] : target) {
    auto from = p.from.find(var);
    write(*st, var, m.sample(var, local, from == p.from.end() ? kAbsent : from->second, end));
  }
}

// No value means that the file alone decides, both when nothing is declared and when the value is
// not a flag. It is evaluated once at the start, so a later change of a binding does not affect
// the run.
std::optional<bool> declared_end_visibility(UiRuntime& rt, Control& c, const TransitionDef& td) {
  const Value v = rt.eval(c, td.end_visible);
  if (v.is_flag()) return v.flag();
  if (present(v))
    service(rt).report_once(rt.diagnostics(), "end_visible " + holder_source(c) + dump_scalar(v),
                            holder_source(c),
                            "a transition's `end_visible` is a flag, not " + dump_scalar(v) +
                                "; the transition leaves the visibility to its file");
  return std::nullopt;
}

// The file should end where the declaration says; it is told when it does not (or is missing),
// and the declaration then holds at the end of the run.
void check_end_visibility(UiRuntime& rt, const Control& c, const std::string& file, bool missing,
                          const AnimationManifest& m, bool end_visible) {
  // Only the last mark is compared, since earlier ones are overridden by it. A missing file is
  // judged first, as the manifest passed for it is the fallback.
  const std::string want = end_visible ? "shown" : "hidden";
  std::string problem;
  if (missing)
    problem = file.empty() ? "names no animation file" : "plays \"" + file + "\", which is missing";
  else if (m.visibility.empty())
    problem = "plays \"" + file + "\", which neither shows nor hides the control";
  else if (m.visibility.back().shown != end_visible)
    problem =
        "plays \"" + file + "\", which leaves the control " + (end_visible ? "hidden" : "shown");
  if (problem.empty()) return;
  service(rt).report_once(rt.diagnostics(),
                          "end visibility " + holder_source(c) + " " + want + " " + problem,
                          holder_source(c),
                          "a transition that ends with its control " + want + " " + problem +
                              "; the control is " + want + " when the transition ends");
}

// Expects enter to have set the new state already, while the tree still shows the old values.
// Faulty settings are reported and replaced by defaults; the transition runs in every case.
void start(UiRuntime& rt, Control& c, std::size_t i, HolderState& st, const std::string& from,
           const std::string& to, const TransitionDef& td) {
  StatesService& s = service(rt);
  std::string file;
  const Value anim = rt.eval(c, td.animation);
  if (anim.is_text()) {
    file = anim.text();
  } else if (present(anim)) {
    s.report_once(
        rt.diagnostics(), "animation " + holder_source(c) + dump_scalar(anim), holder_source(c),
        "an animation file is a path, not " + dump_scalar(anim) + "; playing the default");
  }
  // The fallback plays when no file is named, when the path is not a text and when the file gives
  // no manifest.
  std::shared_ptr<const AnimationManifest> manifest = s.fallback;
  bool missing = true;
  if (!file.empty()) {
    const AnimationLibrary::Lookup& found = s.animations.find(file);
    if (found.manifest) {
      manifest = found.manifest;
      missing = false;
    } else if (!found.error.empty()) {
      // Keyed by the file alone, so a faulty file used by many holders is reported once.
      s.report_once(rt.diagnostics(), "manifest " + file, file,
                    found.error + "; playing the default");
    }
  }
  const std::optional<bool> end_visible = declared_end_visibility(rt, c, td);
  if (end_visible) check_end_visibility(rt, c, file, missing, *manifest, *end_visible);
  double speed = 1;
  const Value sp = rt.eval(c, td.speed);
  // Zero, negative, infinite and non-number speeds are reported and play at 1; an absent speed
  // means 1 without a report.
  if (sp.is_number() && sp.number() > 0 && std::isfinite(sp.number())) {
    speed = sp.number();
  } else if (present(sp)) {
    s.report_once(rt.diagnostics(), "speed " + holder_source(c) + dump_scalar(sp), holder_source(c),
                  "a transition's speed must be a number above 0, not " + dump_scalar(sp) +
                      "; playing at speed 1");
  }
  // The new playback starts from what the tree shows now, so interrupting a transition causes no
  // jump: x on its way from 0 to 10 and stopped at 4 goes on from 4.
  if (!st.play) st.play = std::make_unique<HolderState::Playback>();
  *st.play = HolderState::Playback{
      true, std::move(manifest), rt.time(), speed, shown_values(st), 0, 0, 0, end_visible};
  s.log.push_back({c.id(), c.path(), i, from, to, file, rt.time()});
  // One ticker serves the holder for all its transitions; without the flag each start would add
  // another and frames would be worked out several times.
  if (!st.ticking) {
    st.ticking = true;
    rt.add_ticker(c, [&rt, &c, i](double) { tick(rt, c, i); });
  }
  // Ticking now, at time 0, shows the first sample and plays sounds due at 0 without waiting for
  // the next frame.
  tick(rt, c, i);
}

// Changes the recorded state but not the tree, so each caller must follow it with start or
// switch_at_once.
void enter(UiRuntime& rt, const Control& c, HolderState& st, std::string_view state) {
  st.state = std::string(state);
  st.entry = st.def->entry(state);
  if (!st.entry) {
    // The definition's address in the key makes all controls of one declaration share a single
    // report per unknown state.
    const void* def = st.def;
    service(rt).report_once(
        rt.diagnostics(),
        "entry " + std::to_string(reinterpret_cast<std::uintptr_t>(def)) + " " + std::string(state),
        holder_source(c),
        "no state entry \"" + std::string(state) + "\"; the holder's variables read absent in it");
  }
}

}  // namespace

std::optional<std::size_t> HolderDef::entry(std::string_view state) const {
  auto it = by_name.find(std::string(state));
  if (it == by_name.end()) return std::nullopt;
  return it->second;
}

// The most specific transition wins: both names, then `to` alone, then `from` alone, then neither.
// Going from "normal" to "pressed", one with just `to` "pressed" beats one with just `from`
// "normal". Equal ranks go to the earlier declaration, because the comparison is strict.
const TransitionDef* HolderDef::match(std::string_view from, std::string_view to) const {
  const TransitionDef* best = nullptr;
  int best_rank = 4;
  for (const TransitionDef& t : transitions) {
    if ((t.from && *t.from != from) || (t.to && *t.to != to)) continue;
    const int rank = t.from ? (t.to ? 0 : 2) : (t.to ? 1 : 3);
    if (rank < best_rank) {
      best = &t;
      best_rank = rank;
    }
  }
  return best;
}

// No tree means that no entry sets a variable or that the holder is detached; both read as an
// empty datum.
Datum HolderState::read(std::string_view variable, ReadRecorder* rec) const {
  if (!tree) return Datum();
  return tree->root().member(variable, rec);
}

void StatesService::report_once(Diagnostics& d, const std::string& key, std::string source,
                                std::string message) {
  if (reported.insert(key).second) d.add(std::move(source), std::move(message));
}

HolderState* holder_at(const Control& c, std::size_t component) {
  return c.state_as<HolderState>(component);
}

// The definition is tested before declares, which uses it unchecked.
std::optional<std::size_t> holder_declaring(const Control& c, std::string_view variable) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const HolderState* st = holder_at(c, i); st && st->def && st->declares(variable)) return i;
  return std::nullopt;
}

Value shown_variable(const Control& c, std::size_t i, std::string_view variable) {
  const HolderState* st = holder_at(c, i);
  if (!st || !st->tree) return {};
  const DataNode* n = st->tree->root().find(variable);
  return n ? shown_value(*n) : Value();
}

// Writes to the tree and leaves no mark of the hold, so a state change, a live value or a playing
// transition may write over it. The caller has to write again to keep its value shown.
void hold_variable(Control& c, std::size_t i, const std::string& variable, const Value& v) {
  if (HolderState* st = holder_at(c, i); st && st->attached) write(*st, variable, v);
}

void release_variable(UiRuntime& rt, Control& c, std::size_t i, const std::string& variable) {
  HolderState* st = holder_at(c, i);
  // A transition that plays writes every variable again on its next frame.
  if (!st || !st->attached || st->playing()) return;
  // The value comes from the state the holder is in now, which may differ from the one it had when
  // the hold began.
  const Values target = target_values(rt, c, i, *st);
  const auto it = target.find(variable);
  write(*st, variable, it == target.end() ? Value() : it->second);
}

// An absent value gives "" silently, while a value that cannot name a state gives "" with a
// report, so callers treat both as no state.
std::string state_name_of(UiRuntime& rt, const Control& c, const Value& v,
                          std::string_view source) {
  if (v.is_absent()) return {};
  if (v.is_text()) return v.text();
  if (v.is_number() || v.is_flag() || v.is_enum()) return display_text(v, rt.env());
  service(rt).report_once(
      rt.diagnostics(), std::string(source) + " " + holder_source(c) + " " + dump_scalar(v),
      holder_source(c), std::string(source) + " must give a state name, not " + dump_scalar(v));
  return {};
}

void attach_holder(UiRuntime& rt, Control& c, std::size_t i) {
  StatesService& s = service(rt);
  const ComponentTemplate& t = c.component(i);
  auto found = s.defs.find(t.node.identity());
  // The first control of a declaration reads it and reports its problems; later ones share the
  // result.
  if (found == s.defs.end())
    found = s.defs.emplace(t.node.identity(), std::pair{t.node, read_holder(t, rt.diagnostics())})
                .first;

  auto fresh = std::make_unique<HolderState>();
  fresh->def = found->second.second.get();
  fresh->attached = true;
  // A holder whose entries set no variables has nothing to show in a tree: many holders of a
  // long list only switch states.
  if (!fresh->def->variables.empty()) {
    if (!s.spare_trees.empty()) {
      fresh->tree = std::move(s.spare_trees.back());
      s.spare_trees.pop_back();
    } else {
      fresh->tree = std::make_unique<DataTree>("state variables");
    }
  }
  fresh->index = static_cast<std::uint32_t>(i);
  if (const Value& name = t.field("name"); name.is_text())
    fresh->name = std::make_unique<const std::string>(name.text());
  HolderState& st = *fresh;
  // The state must be on the control before any watch is set, as the watch callbacks find the
  // holder through it. The reference taken above stays good because the move passes on the
  // pointer, not the object.
  c.set_state(i, std::move(fresh));
  c.add_state_source(st);

  const std::string assumed =
      state_name_of(rt, c, rt.eval(c, t.field("previous_state")), "previous_state");
  // The assumed state is entered without a transition and before the real one, so that the first
  // state has something to come from: assumed "hidden" and then "shown" plays the transition
  // between them on attaching.
  if (!assumed.empty()) {
    st.assumed = std::make_unique<const std::string>(assumed);
    enter(rt, c, st, assumed);
    switch_at_once(rt, c, i, st);
  }
  const Value& field = t.field("state");
  st.bound = field.is_live();
  // Later changes go to follow_bound_state, but the first value is passed to request_state, which
  // ignores an empty name.
  const Value first = rt.watch(c, field, i, follow_bound_state);
  request_state(rt, c, i, state_name_of(rt, c, first, "state"));
}

void detach_holder(UiRuntime& rt, Control& c, std::size_t i) {
  HolderState* st = holder_at(c, i);
  if (!st || !st->attached) return;
  // Cleared before the rest, this turns away late watches, ticks and requests, and makes a second
  // detach do nothing.
  st->attached = false;
  if (st->play) st->play->active = false;
  if (st->drove_visibility) rt.service<DrivenParts>().forget_shown(c.id());
  if (!st->tree) return;
  std::vector<std::string> names;
  const DataNode& root = st->tree->root();
  // Names are collected first because erasing while walking by index would shift the nodes still
  // to come. The tree has to be empty before another holder takes it.
  for (std::size_t k = 0; k < root.size(); ++k) names.push_back(root.at(k)->segment());
  for (const std::string& n : names) st->tree->erase(Path{n});
  // A few are kept for the next holders; beyond that a tree goes, so that many holders gone
  // give their memory back (the dependency index tells a tree made at a freed one's address
  // from it).
  auto& spares = service(rt).spare_trees;
  if (spares.size() < StatesService::kSpareTrees) spares.push_back(std::move(st->tree));
  // Frees a tree that did not fit among the spares; after the move above there is nothing left to
  // free.
  st->tree.reset();
}

void request_state(UiRuntime& rt, Control& c, std::size_t i, std::string_view state) {
  if (state.empty()) return;
  enter_state(rt, c, i, state);
}

// A binding that turns to the empty text names the empty state, which no entry carries: the
// holder leaves its state for it and every variable reads absent. Nothing at all (absent, or no
// state name) leaves the holder where it is, and so does the empty text as the first value, so
// that an assumed state stands until a state arrives.
void follow_bound_state(UiRuntime& rt, Control& c, std::size_t i, const Value& v) {
  if (v.is_text() && v.text().empty()) {
    if (const HolderState* st = holder_at(c, i); st && st->state) enter_state(rt, c, i, "");
    return;
  }
  request_state(rt, c, i, state_name_of(rt, c, v, "state"));
}

void enter_state(UiRuntime& rt, Control& c, std::size_t i, std::string_view state) {
  HolderState* st = holder_at(c, i);
  if (!st || !st->attached) return;
  // Asking again for the current state neither restarts a playing transition nor cuts it short.
  if (st->state && *st->state == state) return;
  // Copied before enter overwrites it. A holder without an old state switches at once, even if a
  // transition from any state is declared.
  const std::optional<std::string> old = st->state;
  enter(rt, c, *st, state);
  const TransitionDef* td = old ? st->def->match(*old, state) : nullptr;
  if (td)
    start(rt, c, i, *st, *old, std::string(state), *td);
  else
    switch_at_once(rt, c, i, *st);
}

// Goes back to the assumed state at once, then asks for the current one as an ordinary change, so
// its transition plays again. If the two are the same, nothing plays.
void replay_holder(UiRuntime& rt, Control& c, std::size_t i) {
  HolderState* st = holder_at(c, i);
  if (!st || !st->attached || !st->assumed || !st->state) return;
  // A copy, since enter replaces the state it is read from.
  const std::string current = *st->state;
  enter(rt, c, *st, *st->assumed);
  switch_at_once(rt, c, i, *st);
  request_state(rt, c, i, current);
}

// The holder ends in `to`, whatever its binding last said, until the next change. With `to` empty
// or equal to `from` it stays in `from`. The stored index stands in for the component argument
// that this interface lacks.
void HolderState::replay(UiRuntime& rt, Control& c, std::string_view from, std::string_view to) {
  if (!attached) return;
  enter(rt, c, *this, from);
  switch_at_once(rt, c, index, *this);
  request_state(rt, c, index, to);
}

}  // namespace ui::states_detail
