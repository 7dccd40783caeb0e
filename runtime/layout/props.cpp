#include "runtime/layout/props.hpp"

#include <cmath>
#include <numbers>
#include <string_view>

#include "runtime/values/enums/drawing.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui::layout {
namespace {

using Rule = AxisSize::Rule;

// Reads one component's fields, evaluating live ones (and watching them when asked).
class Reader {
 public:
  Reader(UiRuntime& rt, Control& c, const std::function<void()>* on_change, Props& out)
      : rt_(rt), c_(c), on_change_(on_change), out_(out) {}

  Value eval(const Value& raw) {
    if (!raw.is_live()) return raw;
    out_.needs_watch = true;
    if (on_change_) {
      std::function<void()> fn = *on_change_;
      return rt_.watch(c_, raw, [fn](const Value&) { fn(); });
    }
    return rt_.eval(c_, raw);
  }
  Value get(const Record& fields, std::string_view key) { return eval(fields.get(key)); }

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
    if (v.is_vec2()) return v.vec2();
    if (holds(v)) complain(kind, key, v, "a 2D vector");
    return std::nullopt;
  }
  std::optional<EnumValue> member(const Record& fields, std::string_view key, const EnumType& type,
                                  std::string_view kind) {
    const Value v = get(fields, key);
    if (v.is_enum() && v.enum_value().type == &type) return v.enum_value();
    if (holds(v)) complain(kind, key, v, std::string("a member of ") + std::string(type.name));
    return std::nullopt;
  }

  void complain(std::string_view kind, std::string_view key, const Value& v,
                std::string_view expected) {
    rt_.diagnostics().add(
        std::string(kind) + "." + std::string(key) + " on \"" + c_.path() + "\"",
        "expected " + std::string(expected) + ", got " + std::string(kind_name(v.kind())));
  }

  UiRuntime& rt() { return rt_; }

 private:
  UiRuntime& rt_;
  Control& c_;
  const std::function<void()>* on_change_;
  Props& out_;
};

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
constexpr int kRuleFamilies = kAppend;  // the families before it choose a rule, in this order

constexpr std::array<std::string_view, kFamilies> kFamilyNames = {
    "fixed",      "fill",   "cross", "content", "children_sum",   "max_child",     "first_child",
    "last_child", "append", "min",   "max",     "max_expression", "min_expression"};
constexpr std::array<Rule, kRuleFamilies> kRules = {
    Rule::Fixed,       Rule::Fill,     Rule::Cross,      Rule::Content,
    Rule::ChildrenSum, Rule::MaxChild, Rule::FirstChild, Rule::LastChild};

int family_of(std::string_view name) {
  for (int i = 0; i < kFamilies; ++i)
    if (kFamilyNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string key(char prefix, std::string_view family) {
  return prefix ? prefix + std::string(family) : std::string(family);
}

// An axis-specific key wins over a key for both axes; among keys of one level the order of the
// families decides. `cross` has only axis-specific forms.
void read_size(Reader& r, const Record& f, Props& p) {
  // [0]: both axes, [1]: horizontal, [2]: vertical.
  std::array<std::array<const Value*, kFamilies>, 3> keys{};
  const Value* fixed_vec = nullptr;
  std::array<std::array<const Value*, 2>, 2> pads{};  // [axis][lead, trail]
  for (const auto& [name, value] : f.named()) {
    if (name == "fixed_vec") {
      fixed_vec = &value;
    } else if (name == "padding_left") {
      pads[H][0] = &value;
    } else if (name == "padding_right") {
      pads[H][1] = &value;
    } else if (name == "padding_top") {
      pads[V][0] = &value;
    } else if (name == "padding_bottom") {
      pads[V][1] = &value;
    } else if (int fam = family_of(name); fam >= 0 && fam != kCross) {
      keys[0][static_cast<std::size_t>(fam)] = &value;
    } else if (!name.empty() && (name[0] == 'h' || name[0] == 'v')) {
      if (int a = family_of(std::string_view(name).substr(1)); a >= 0)
        keys[name[0] == 'h' ? 1 : 2][static_cast<std::size_t>(a)] = &value;
    }
  }
  auto number = [&](const Value* raw, char prefix, std::string_view name) -> std::optional<double> {
    if (!raw) return std::nullopt;
    const Value v = r.eval(*raw);
    if (v.is_number() && std::isfinite(v.number())) return v.number();
    if (holds(v)) r.complain("Size", key(prefix, name), v, "a finite number");
    return std::nullopt;
  };
  std::optional<Vec2> vec;
  if (fixed_vec) {
    const Value v = r.eval(*fixed_vec);
    if (v.is_vec2())
      vec = v.vec2();
    else if (holds(v))
      r.complain("Size", "fixed_vec", v, "a 2D vector");
  }
  for (int axis : {H, V}) {
    AxisSize& s = p.size[axis];
    const char prefix = axis == H ? 'h' : 'v';
    const auto& own = keys[static_cast<std::size_t>(axis + 1)];
    const auto& both = keys[0];
    bool chosen = false;
    for (const auto* level : {&own, &both}) {
      const char level_prefix = level == &own ? prefix : '\0';
      for (int fam = 0; fam < kRuleFamilies && !chosen; ++fam) {
        const std::string_view name = kFamilyNames[static_cast<std::size_t>(fam)];
        if (auto n = number((*level)[static_cast<std::size_t>(fam)], level_prefix, name)) {
          s.rule = kRules[static_cast<std::size_t>(fam)];
          s.factor = *n;
          chosen = true;
        }
      }
      if (chosen) break;
      if (level == &own && vec) {
        s.rule = Rule::Fixed;
        s.factor = axis == H ? vec->x : vec->y;
        break;
      }
    }
    auto adjust = [&](int fam) {
      const std::string_view name = kFamilyNames[static_cast<std::size_t>(fam)];
      if (auto n = number(own[static_cast<std::size_t>(fam)], prefix, name)) return n;
      return number(both[static_cast<std::size_t>(fam)], '\0', name);
    };
    s.append = adjust(kAppend).value_or(0);
    s.min = adjust(kMin);
    s.max = adjust(kMax);
    for (auto [fam, slot] : {std::pair{kMaxExpression, &s.max_expression},
                             std::pair{kMinExpression, &s.min_expression}}) {
      const Value* raw = own[fam] ? own[fam] : both[fam];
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
        r.rt().diagnostics().add(text.text(), e.what());
      }
    }
    s.pad_lead = number(pads[static_cast<std::size_t>(axis)][0], '\0',
                        axis == H ? "padding_left" : "padding_top")
                     .value_or(0);
    s.pad_trail = number(pads[static_cast<std::size_t>(axis)][1], '\0',
                         axis == H ? "padding_right" : "padding_bottom")
                      .value_or(0);
  }
}

void read_anchor(Reader& r, const Record& f, Props& p) {
  auto side = [&](std::optional<double>& slot, std::string_view k) {
    if (auto n = r.number(f, k, "Anchor")) slot = n;
  };
  side(p.place[H].lead, "left");
  side(p.place[H].trail, "right");
  side(p.place[H].center, "hcenter");
  side(p.place[V].lead, "top");
  side(p.place[V].trail, "bottom");
  side(p.place[V].center, "vcenter");
}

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
  const std::optional<Vec2> whole = r.vector(f, "position", "Position");
  for (int axis : {H, V}) {
    AxisPlace& a = p.place[axis];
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

int axis_of(Reader& r, const Record& f, std::string_view kind) {
  const auto a = r.member(f, "axis", Axis.type, kind);
  return a && *a == Axis.Y ? V : H;
}

void read_linear(Reader& r, const Record& f, Props& p) {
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
  g.count = count >= 1 ? static_cast<int>(count) : 1;
  g.column_spacing = r.number(f, "column_spacing", "GridLayout").value_or(0);
  g.row_spacing = r.number(f, "row_spacing", "GridLayout").value_or(0);
}

void read_text(Reader& r, const Record& f, Props& p, bool field) {
  p.has_text = true;
  const Value text = r.get(f, "text");
  p.text = display_text(text, r.rt().env());
  const Value font = r.get(f, "font");
  p.font = Record{};
  if (font.is_record())
    for (const auto& [k, v] : font.record().named()) p.font.set(k, r.eval(v));
  p.wrap = field ? r.flag(f, "multiline") : r.flag(f, "word_wrap");
}

}  // namespace

Props read_props(UiRuntime& rt, Control& c, const std::function<void()>* on_change) {
  Props p;
  Reader r(rt, c, on_change, p);
  Record size_fields;
  bool has_size = false;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const ComponentTemplate& t = c.component(i);
    const std::string_view kind = t.kind_name();
    const Record& f = t.fields;
    if (kind == "Size") {
      for (const auto& [k, v] : f.named()) size_fields.set(k, v);
      has_size = true;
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
      p.exempt = ignored.is_absent() || truthy(r.eval(ignored));
    } else if (kind == "LinearLayoutHint") {
      p.grow = r.number(f, "grow", kind).value_or(0);
      p.shrink = r.number(f, "shrink", kind);
    } else if (kind == "LinearLayoutBegin") {
      p.restart = r.flag(f, "enabled");
    } else if (kind == "FlowLayoutHint") {
      p.break_before = r.flag(f, "break_before");
      p.break_after = r.flag(f, "break_after");
    } else if (kind == "GridLayoutHint") {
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
      if (auto v = r.vector(f, "scale", kind))
        p.scale = *v;
      else
        p.scale = {r.number(f, "x_value", kind).value_or(1),
                   r.number(f, "y_value", kind).value_or(1)};
    } else if (kind == "Angle") {
      if (auto deg = r.number(f, "angle_deg", kind))
        p.angle = *deg * std::numbers::pi / 180.0;
      else
        p.angle = r.number(f, "angle", kind).value_or(0);
    } else if (kind == "AnimateLayout") {
      p.animate = true;
      if (auto d = r.number(f, "duration", kind)) p.animate_duration = std::max(0.0, *d);
      p.easing = r.member(f, "interpolation_func", Easing.type, kind).value_or(Easing.LINEAR);
    } else if (kind == "Text") {
      read_text(r, f, p, false);
    } else if (kind == "TextField") {
      read_text(r, f, p, true);
    } else if (kind == "SpriteImage" && !p.has_sprite) {
      const Value sprite = r.get(f, "sprite");
      if (sprite.is_text()) {
        p.has_sprite = true;
        p.sprite = sprite.text();
      }
    }
  }
  if (has_size) read_size(r, size_fields, p);
  return p;
}

double ease(EnumValue easing, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto in_exp = [](double x) { return x <= 0 ? 0.0 : std::pow(2.0, 10 * (x - 1)); };
  switch (easing.value) {
    case Easing.EASE_IN.value:
      return t * t;
    case Easing.EASE_OUT.value:
      return t * (2 - t);
    case Easing.EASE_IN_OUT.value:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing.EASE_IN_EXPONENTIAL.value:
      return t >= 1 ? 1.0 : in_exp(t);
    case Easing.EASE_OUT_EXPONENTIAL.value:
      return t >= 1 ? 1.0 : 1 - in_exp(1 - t);
    case Easing.EASE_IN_OUT_EXPONENTIAL.value:
      if (t >= 1) return 1.0;
      return t < 0.5 ? in_exp(2 * t) / 2 : 1 - in_exp(2 - 2 * t) / 2;
    default:
      return t;
  }
}

}  // namespace ui::layout
