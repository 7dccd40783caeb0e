/*
 * Turns a control's component templates into the flat `Props` that layout works from, and supplies
 * the easing curves for animated layout. `read_props` walks the components in order and hands each
 * kind to its helper, which pulls fields through one shared `Reader`. The `Reader` evaluates live
 * values, checks their type, reports a mismatch to the diagnostics and returns nothing, so the
 * helper's default stands instead of an error. Size keys are the exception to this single pass:
 * the walk only gathers them in `SizeKeys`, and `read_size` settles them afterwards, since their
 * priority does not depend on component order alone.
 */
#include "runtime/layout/props.hpp"

#include <cmath>
#include <numbers>
#include <string_view>

#include "runtime/values/enums/drawing.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui::layout {
namespace {

using Rule = AxisSize::Rule;

// Reads one component's fields, evaluating live ones (through the engine when it watches them).
class Reader {
 public:
  Reader(UiRuntime& rt, Control& c, LiveFields* live, Props& out)
      : rt_(rt), c_(c), live_(live), out_(out) {}

  // Plain values pass straight through. A live one marks the props as needing a watch even when
  // `live_` is null, so a caller that reads without watching still learns that the result can
  // change.
  Value eval(const Value& raw) {
    if (!raw.is_live()) return raw;
    out_.needs_watch = true;
    return live_ ? live_->read(raw) : rt_.eval(c_, raw);
  }
  // Evaluated without watching: entries of a value that was itself live are fresh each time.
  Value eval_once(const Value& raw) {
    // The flag is still raised for a live entry here, although the entry itself is not read
    // through `live_`.
    if (!raw.is_live()) return raw;
    out_.needs_watch = true;
    return rt_.eval(c_, raw);
  }
  Value get(const Record& fields, std::string_view key) { return eval(fields.get(key)); }

  // Returns nothing both for a missing field and for a bad one, but only the bad one is reported.
  // Callers pick the default with `value_or`, so an explicit 0 stays distinct from no value.
  // Infinity and NaN are refused here, which lets later arithmetic and comparisons assume finite
  // numbers.
  std::optional<double> number(const Record& fields, std::string_view key, std::string_view kind) {
    const Value v = get(fields, key);
    if (v.is_number()) {
      if (std::isfinite(v.number())) return v.number();
      complain(kind, key, v, "a finite number");
      return std::nullopt;
    }
    if (!holds(v)) return std::nullopt;
    complain(kind, key, v, "a number");
    return std::nullopt;
  }
  bool flag(const Record& fields, std::string_view key) { return truthy(get(fields, key)); }
  std::optional<Vec2> vector(const Record& fields, std::string_view key, std::string_view kind) {
    const Value v = get(fields, key);
    if (const std::optional<Vec2> vec = as_vec2(v)) return vec;
    if (holds(v)) complain(kind, key, v, "a 2D vector");
    return std::nullopt;
  }
  std::optional<EnumValue> member(const Record& fields, std::string_view key, const EnumType& type,
                                  std::string_view kind) {
    const Value v = get(fields, key);
    // The type is compared by address, so a member of another enum is reported even if its numeric
    // value matches one of this type's.
    if (v.is_enum() && v.enum_value().type == &type) return v.enum_value();
    if (holds(v)) complain(kind, key, v, std::string("a member of ") + std::string(type.name));
    return std::nullopt;
  }

  void complain(std::string_view kind, std::string_view key, const Value& v,
                std::string_view expected) {
    // Records on the props that something was reported during this read, besides adding the
    // message itself.
    out_.reported = true;
    rt_.diagnostics().add(
        std::string(kind) + "." + std::string(key) + " on \"" + c_.path() + "\"",
        "expected " + std::string(expected) + ", got " + std::string(kind_name(v.kind())));
  }
  void report(const std::string& source, const std::string& message) {
    out_.reported = true;
    rt_.diagnostics().add(source, message);
  }

  UiRuntime& rt() { return rt_; }

 private:
  UiRuntime& rt_;
  Control& c_;
  LiveFields* live_;
  Props& out_;
};

// The order carries meaning. The values index `kFamilyNames` and `kRules` and form the slot
// numbers in `SizeKeys`, and among the rule families an earlier one beats a later one.
enum Family : std::uint8_t {
  kFixed,
  kFill,
  kCross,
  kContent,
  kChildrenSum,
  kMaxChild,
  kFirstChild,
  kLastChild,
  kAppend,
  kMin,
  kMax,
  kMaxExpression,
  kMinExpression,
  kFamilies,
};
// Rule families must stay in front of `kAppend`; the ones from there on adjust a size and can be
// combined with whichever rule was chosen.
constexpr int kRuleFamilies = kAppend;  // the families before it choose a rule, in this order

// Must list the names in the order of `Family`. A list that is too short would still compile,
// leaving blank names at the end.
constexpr std::array<std::string_view, kFamilies> kFamilyNames = {
    "fixed",      "fill",   "cross", "content", "children_sum",   "max_child",     "first_child",
    "last_child", "append", "min",   "max",     "max_expression", "min_expression"};
constexpr std::array<Rule, kRuleFamilies> kRules = {
    Rule::Fixed,       Rule::Fill,     Rule::Cross,      Rule::Content,
    Rule::ChildrenSum, Rule::MaxChild, Rule::FirstChild, Rule::LastChild};

// A linear search that matches the whole name, so an axis prefix has to be cut off before the
// call; -1 means no such family.
int family_of(std::string_view name) {
  for (int i = 0; i < kFamilies; ++i)
    if (kFamilyNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// Rebuilds the key as it was written, for messages: 'h' and "fill" give "hfill", while a zero
// prefix gives plain "fill".
std::string key(char prefix, std::string_view family) {
  return prefix ? prefix + std::string(family) : std::string(family);
}

// Where a control's size keys are. A later Size component's key replaces an earlier one's. Only
// the slots named in `present` are set: most controls give two or three keys of the 44.
class SizeKeys {
 public:
  // Slots are laid out as level times `kFamilies` plus family. With 13 families, "min" is slot 9,
  // "hmin" 13 + 9 = 22 and "vmin" 26 + 9 = 35; `fixed_vec` follows at 39 and the paddings take 40
  // to 43.
  static constexpr int kBoth = 0, kOwnH = 1, kOwnV = 2;  // levels
  static constexpr int kFixedVec = 3 * kFamilies;
  static constexpr int kPads = kFixedVec + 1;  // left, right, top, bottom
  static constexpr int kSlots = kPads + 4;
  // `present_` keeps one bit per slot in 64 bits, so a new family, which adds three slots, has to
  // fit within that.
  static_assert(kSlots <= 64);

  // Stores the addresses of the values, not copies, so the record must outlive this object.
  // Nothing is evaluated yet, which means a live value replaced by a later component is never
  // read.
  void add(const Record& f) {
    any_ = true;
    for (const auto& [name, value] : f.named())
      if (const int i = slot_of(name); i >= 0) {
        slots_[static_cast<std::size_t>(i)] = &value;
        present_ |= std::uint64_t{1} << i;
      }
  }
  bool any() const { return any_; }
  const Value* at(int i) const {
    return (present_ >> i) & 1 ? slots_[static_cast<std::size_t>(i)] : nullptr;
  }
  const Value* family(int level, int fam) const { return at(level * kFamilies + fam); }
  // Relies on the pad slots running left, right, top, bottom: the vertical trailing side is
  // `kPads` + 2 + 1, the bottom.
  const Value* pad(int axis, bool lead) const { return at(kPads + 2 * axis + (lead ? 0 : 1)); }

 private:
  static int slot_of(std::string_view name) {
    if (name.starts_with("padding_")) {
      const std::string_view side = name.substr(8);
      if (side == "left") return kPads;
      if (side == "right") return kPads + 1;
      if (side == "top") return kPads + 2;
      if (side == "bottom") return kPads + 3;
      return -1;
    }
    if (name == "fixed_vec") return kFixedVec;
    if (int fam = family_of(name); fam >= 0) {
      // `cross` has only axis-specific forms.
      return fam == kCross ? -1 : kBoth * kFamilies + fam;
    }
    // Tried only after the full name has failed. No family name starts with 'h' or 'v', so a first
    // letter of that kind can only be an axis prefix.
    if (!name.empty() && (name[0] == 'h' || name[0] == 'v')) {
      if (int fam = family_of(name.substr(1)); fam >= 0)
        return (name[0] == 'h' ? kOwnH : kOwnV) * kFamilies + fam;
    }
    return -1;
  }

  // Left uninitialized, so reads have to go through `at`, which checks the bit first.
  std::array<const Value*, kSlots> slots_;  // read only where `present_` says
  std::uint64_t present_ = 0;
  bool any_ = false;
};

// An axis-specific key wins over a key for both axes; among keys of one level the order of the
// families decides.
void read_size(Reader& r, const SizeKeys& k, Props& p) {
  // A finite number into `out`; anything else that holds is reported.
  auto number = [&](const Value& raw, char prefix, std::string_view name, double& out) {
    // `out` is written only on success, so a key that fails leaves the earlier value or default in
    // place and the caller can try the next key.
    const Value v = r.eval(raw);
    if (v.is_number() && std::isfinite(v.number())) {
      out = v.number();
      return true;
    }
    if (holds(v)) r.complain("Size", key(prefix, name), v, "a finite number");
    return false;
  };
  // Evaluated once before the axis loop because both axes share it; that way a bad vector is also
  // reported once.
  std::optional<Vec2> vec;
  if (const Value* raw = k.at(SizeKeys::kFixedVec)) {
    const Value v = r.eval(*raw);
    vec = as_vec2(v);
    if (!vec && holds(v)) r.complain("Size", "fixed_vec", v, "a 2D vector");
  }
  for (int axis : {H, V}) {
    AxisSize& s = p.size[axis];
    const char prefix = axis == H ? 'h' : 'v';
    const int own = axis == H ? SizeKeys::kOwnH : SizeKeys::kOwnV;
    bool chosen = false;
    // Walks from the most specific source to the least: the axis's own keys, then `fixed_vec`,
    // then the keys for both axes. With `hfill` 1, `fixed_vec` (100, 50) and `fixed` 30, the
    // horizontal axis gets Fill with factor 1 and the vertical one Fixed with 50; `fixed` is not
    // used. A key that yields no number does not count as a choice, so the search goes on. If
    // nothing is chosen, the rule stays as `Props{}` set it.
    for (const int level : {own, SizeKeys::kBoth}) {
      const char level_prefix = level == own ? prefix : '\0';
      for (int fam = 0; fam < kRuleFamilies && !chosen; ++fam) {
        const Value* raw = k.family(level, fam);
        if (raw &&
            number(*raw, level_prefix, kFamilyNames[static_cast<std::size_t>(fam)], s.factor)) {
          s.rule = kRules[static_cast<std::size_t>(fam)];
          chosen = true;
        }
      }
      if (chosen) break;
      // Reached only when no key of the axis itself gave a rule, and checked before the loop moves
      // on to the keys for both axes.
      if (level == own && vec) {
        s.rule = Rule::Fixed;
        s.factor = axis == H ? vec->x : vec->y;
        break;
      }
    }
    // The axis's own key when it gives a number, else the key for both axes.
    auto adjust = [&](int fam, double& out) {
      const std::string_view name = kFamilyNames[static_cast<std::size_t>(fam)];
      if (const Value* raw = k.family(own, fam); raw && number(*raw, prefix, name, out))
        return true;
      const Value* raw = k.family(SizeKeys::kBoth, fam);
      return raw && number(*raw, '\0', name, out);
    };
    adjust(kAppend, s.append);
    // Assigned only on success, so the limit keeps its initial state when neither key gives a
    // number.
    if (double n; adjust(kMin, n)) s.min = n;
    if (double n; adjust(kMax, n)) s.max = n;
    for (auto [fam, slot] : {std::pair{kMaxExpression, &s.max_expression},
                             std::pair{kMinExpression, &s.min_expression}}) {
      // Here the key is picked by presence, not by its value: once the axis has its own expression
      // key, the one for both axes is not consulted, whatever the own key evaluates to.
      const Value* raw = k.family(own, fam);
      if (!raw) raw = k.family(SizeKeys::kBoth, fam);
      if (!raw) continue;
      const Value text = r.eval(*raw);
      if (!holds(text)) continue;
      if (!text.is_text()) {
        r.complain("Size", kFamilyNames[fam], text, "a size expression text");
        continue;
      }
      try {
        *slot = r.rt().exprs().get(text.text(), ExprUse::Size);
      } catch (const CompileError& e) {
        r.report(text.text(), e.what());
      }
    }
    if (const Value* raw = k.pad(axis, true))
      number(*raw, '\0', axis == H ? "padding_left" : "padding_top", s.pad_lead);
    if (const Value* raw = k.pad(axis, false))
      number(*raw, '\0', axis == H ? "padding_right" : "padding_bottom", s.pad_trail);
  }
}

void read_anchor(Reader& r, const Record& f, Props& p) {
  auto side = [&](std::optional<double>& slot, std::string_view k) {
    // A side with no `_enabled` key counts as enabled. When the key is there and not truthy, the
    // side is skipped before its number is read, so that number is neither watched nor checked.
    const Value& enabled = f.get(std::string(k) + "_enabled");
    if (!enabled.is_absent() && !truthy(r.eval(enabled))) return;
    if (auto n = r.number(f, k, "Anchor")) slot = n;
  };
  side(p.place[H].lead, "left");
  side(p.place[H].trail, "right");
  side(p.place[H].center, "hcenter");
  side(p.place[V].lead, "top");
  side(p.place[V].trail, "bottom");
  side(p.place[V].center, "vcenter");
}

// Each side takes either a flag or a `SafeAreaOperation` member, of which only `SUM` turns it on.
// A side that gives neither keeps what it had, so a later component changes only the sides it
// names.
void read_safe_area(Reader& r, const Record& f, Props& p) {
  auto side = [&](bool& slot, std::string_view k) {
    const Value v = r.get(f, k);
    if (v.is_flag()) {
      slot = v.flag();
      return;
    }
    if (auto m = r.member(f, k, SafeAreaOperation.type, "SafeAreaAnchor"))
      slot = *m == SafeAreaOperation.SUM;
  };
  side(p.place[H].safe_lead, "left");
  side(p.place[H].safe_trail, "right");
  side(p.place[V].safe_lead, "top");
  side(p.place[V].safe_trail, "bottom");
}

void read_position(Reader& r, const Record& f, Props& p) {
  // The vector wins over `x_value` and `y_value`, which are then not read at all. Without it each
  // axis falls back to its own number, and to 0 when that is missing.
  const std::optional<Vec2> whole = r.vector(f, "position", "Position");
  for (int axis : {H, V}) {
    AxisPlace& a = p.place[axis];
    // Set for both axes by the component's mere presence, so an empty Position still places the
    // control, at offset 0 from the leading anchor.
    a.positioned = true;
    if (whole) {
      a.value = axis == H ? whole->x : whole->y;
    } else {
      a.value = r.number(f, axis == H ? "x_value" : "y_value", "Position").value_or(0);
    }
    a.anchor = r.member(f, axis == H ? "x_anchor" : "y_anchor", PositionAnchor.type, "Position")
                   .value_or(PositionAnchor.LEADING);
    a.share = r.number(f, axis == H ? "hparent" : "vparent", "Position");
  }
  p.percent = r.member(f, "units", PositionUnits.type, "Position").value_or(PositionUnits.POINTS) ==
              PositionUnits.PERCENT;
}

// Horizontal is the default: a missing or wrong axis, like every member other than `Y`, gives `H`.
int axis_of(Reader& r, const Record& f, std::string_view kind) {
  const auto a = r.member(f, "axis", Axis.type, kind);
  return a && *a == Axis.Y ? V : H;
}

void read_linear(Reader& r, const Record& f, Props& p) {
  // Each of the three layout readers overwrites `container`, so with several layout components on
  // one control the last one decides.
  p.container = Props::Container::Linear;
  LinearProps& l = p.linear;
  l.axis = axis_of(r, f, "LinearLayout");
  l.spacing = r.number(f, "static_spacing", "LinearLayout").value_or(0);
  l.padding = r.number(f, "static_padding", "LinearLayout").value_or(0);
  l.dynamic_spacing = r.flag(f, "dynamic_spacing");
  l.dynamic_padding = r.flag(f, "dynamic_padding");
  l.use_rtl = r.flag(f, "use_rtl");
  l.inverse = r.flag(f, "inverse_direction");
  l.leading_safe = r.flag(f, "leading_safe_area_padding");
  l.trailing_safe = r.flag(f, "trailing_safe_area_padding");
}

void read_flow(Reader& r, const Record& f, Props& p) {
  p.container = Props::Container::Flow;
  FlowProps& l = p.flow;
  for (int axis : {H, V}) {
    const char prefix = axis == H ? 'h' : 'v';
    l.spacing[axis] = r.number(f, key(prefix, "static_spacing"), "FlowLayout").value_or(0);
    l.padding[axis] = r.number(f, key(prefix, "static_padding"), "FlowLayout").value_or(0);
    l.dynamic_spacing[axis] = r.flag(f, key(prefix, "dynamic_spacing"));
    l.dynamic_padding[axis] = r.flag(f, key(prefix, "dynamic_padding"));
  }
  l.dynamic_padding_in_line = r.flag(f, "hdynamic_padding_in_line");
  l.inverse = r.flag(f, "inverse_direction");
  l.leading_safe = r.flag(f, "leading_safe_area_padding");
  l.trailing_safe = r.flag(f, "trailing_safe_area_padding");
}

void read_grid(Reader& r, const Record& f, Props& p) {
  p.container = Props::Container::Grid;
  GridProps& g = p.grid;
  g.axis = axis_of(r, f, "GridLayout");
  const double count = r.number(f, "column_count", "GridLayout").value_or(1);
  // Cuts the fraction and keeps at least one line of cells: 2.7 becomes 2, while 0.5, 0 and -3
  // become 1.
  g.count = count >= 1 ? static_cast<int>(count) : 1;
  g.column_spacing = r.number(f, "column_spacing", "GridLayout").value_or(0);
  g.row_spacing = r.number(f, "row_spacing", "GridLayout").value_or(0);
}

void read_text(Reader& r, const Record& f, Props& p, std::string& out, bool field) {
  p.has_text = true;
  const Value text = r.get(f, "text");
  p.translated = text.is_tr_key();
  out = display_text(text, r.rt().env());
  const Value& raw_font = f.get("font");
  const Value font = r.eval(raw_font);
  // Starts from an empty record so that a second text component replaces the font instead of
  // mixing its entries with those of the first.
  p.font = Record{};
  if (font.is_record())
    for (const auto& [k, v] : font.record().named())
      p.font.set(k, raw_font.is_live() ? r.eval_once(v) : r.eval(v));
  // The two kinds name the same setting differently: `multiline` for a text field, `word_wrap` for
  // a text.
  p.wrap = field ? r.flag(f, "multiline") : r.flag(f, "word_wrap");
}

}  // namespace

// Overwrites `p` and `text` completely, so nothing survives from an earlier read, such as the text
// of a component that has since gone. `live` may be null, in which case live values are evaluated
// through the runtime without being watched. Components are applied in order, so for most kinds a
// later one of the same kind overrides what it sets.
void read_props(UiRuntime& rt, Control& c, LiveFields* live, Props& p, std::string& text) {
  p = Props{};
  text.clear();
  Reader r(rt, c, live, p);
  SizeKeys size;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const ComponentTemplate& t = c.component(i);
    const std::string_view kind = t.kind_name();
    const Record& f = t.fields;
    if (kind == "Size") {
      // Only gathers the keys, because an `hfill` in one Size component must beat a `fill` in a
      // later one; overwriting in component order would lose that.
      size.add(f);
    } else if (kind == "Anchor") {
      read_anchor(r, f, p);
    } else if (kind == "SafeAreaAnchor") {
      read_safe_area(r, f, p);
    } else if (kind == "Position") {
      read_position(r, f, p);
    } else if (kind == "LinearLayout") {
      read_linear(r, f, p);
    } else if (kind == "FlowLayout") {
      read_flow(r, f, p);
    } else if (kind == "GridLayout") {
      read_grid(r, f, p);
    } else if (kind == "IgnoreLayout") {
      const Value& ignored = f.get("ignored");
      // The component alone is enough to exempt the control; `ignored` matters only when it is
      // given.
      p.exempt = ignored.is_absent() || truthy(r.eval(ignored));
    } else if (kind == "LinearLayoutHint") {
      p.grow = r.number(f, "grow", kind).value_or(0);
      // Kept optional, unlike `grow`, so that layout can tell a missing shrink from an explicit 0.
      p.shrink = r.number(f, "shrink", kind);
    } else if (kind == "LinearLayoutBegin") {
      p.restart = r.flag(f, "enabled");
    } else if (kind == "FlowLayoutHint") {
      p.break_before = r.flag(f, "break_before");
      p.break_after = r.flag(f, "break_after");
    } else if (kind == "GridLayoutHint") {
      // A span below 1 becomes 1, so a cell always covers at least one row and one column.
      p.row_span = std::max(1, static_cast<int>(r.number(f, "row_span", kind).value_or(1)));
      p.col_span = std::max(1, static_cast<int>(r.number(f, "col_span", kind).value_or(1)));
    } else if (kind == "Pivot") {
      p.has_pivot = true;
      if (auto v = r.vector(f, "pivot", kind))
        p.pivot = *v;
      else
        p.pivot = {r.number(f, "x_value", kind).value_or(0),
                   r.number(f, "y_value", kind).value_or(0)};
      p.pivot_in_layout = r.flag(f, "respect_in_layout");
    } else if (kind == "Scale") {
      // The vector wins over the separate numbers. Their default is 1 rather than the pivot's 0,
      // so giving only `x_value` 2 scales by (2, 1) and leaves the height alone.
      if (auto v = r.vector(f, "scale", kind))
        p.scale = *v;
      else
        p.scale = {r.number(f, "x_value", kind).value_or(1),
                   r.number(f, "y_value", kind).value_or(1)};
    } else if (kind == "ScaleToFit") {
      p.fit = true;
      p.fit_reference = r.vector(f, "reference_size", kind);
      p.fit_fill = r.member(f, "mode", ScaleToFitMode.type, kind).value_or(ScaleToFitMode.FIT) ==
                   ScaleToFitMode.FILL;
    } else if (kind == "Angle") {
      // Degrees win over `angle`, which is taken as radians: `angle_deg` 90 gives about 1.571.
      if (auto deg = r.number(f, "angle_deg", kind))
        p.angle = *deg * std::numbers::pi / 180.0;
      else
        p.angle = r.number(f, "angle", kind).value_or(0);
    } else if (kind == "MapMarker") {
      p.map_marker = true;
    } else if (kind == "KeyboardAvoidance") {
      p.avoids_keyboard = true;
    } else if (kind == "AnimateLayout") {
      p.animate = true;
      // A negative duration becomes 0, and a missing one keeps the default from `Props`.
      if (auto d = r.number(f, "duration", kind)) p.animate_duration = std::max(0.0, *d);
      p.easing = r.member(f, "interpolation_func", Easing.type, kind).value_or(Easing.LINEAR);
    } else if (kind == "Text") {
      read_text(r, f, p, text, false);
    } else if (kind == "TextField") {
      read_text(r, f, p, text, true);
    } else if (kind == "SpriteImage" && !p.has_sprite) {
      const Value sprite = r.get(f, "sprite");
      // The empty asset path is no picture and has no size.
      if (sprite.is_text() && !sprite.text().empty()) {
        p.has_sprite = true;
        p.sprite = sprite.text();
      }
    }
  }
  // Has to follow the loop, when the keys of all Size components are known. The slots still point
  // into the component fields at this point.
  if (size.any()) read_size(r, size, p);
}

double ease(EnumValue easing, double t) {
  // Progress outside 0 to 1 is held at the ends, so a finished animation rests at exactly 1
  // instead of running past its target.
  t = std::clamp(t, 0.0, 1.0);
  // The formula gives about 0.001 at 0, not 0, so that end is pinned to avoid a small jump at the
  // start. At 0.5 it gives 2^-5 = 0.03125, and at 1 exactly 1.
  const auto in_exp = [](double x) { return x <= 0 ? 0.0 : std::pow(2.0, 10 * (x - 1)); };
  switch (easing.value) {
    case Easing.EASE_IN.value:
      return t * t;
    case Easing.EASE_OUT.value:
      return t * (2 - t);
    case Easing.EASE_IN_OUT.value:
      // Two mirrored parabolas that meet at 0.5: a `t` of 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing.EASE_IN_EXPONENTIAL.value:
      return t >= 1 ? 1.0 : in_exp(t);
    case Easing.EASE_OUT_EXPONENTIAL.value:
      return t >= 1 ? 1.0 : 1 - in_exp(1 - t);
    case Easing.EASE_IN_OUT_EXPONENTIAL.value:
      if (t >= 1) return 1.0;
      // The first half is the ease-in curve at half size and the second its mirror image, both
      // reaching 0.5 in the middle: 0.25 gives 0.015625 and 0.75 gives 0.984375.
      return t < 0.5 ? in_exp(2 * t) / 2 : 1 - in_exp(2 - 2 * t) / 2;
    // Covers `LINEAR` as well as members without a case here.
    default:
      return t;
  }
}

}  // namespace ui::layout
