// What layout reads from a control's components, resolved to plain numbers and flags (private
// to the layout folder).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/expr/expr.hpp"
#include "runtime/instance/ui_runtime.hpp"

namespace ui::layout {

constexpr int H = 0;
constexpr int V = 1;

// How one axis of a control is sized.
struct AxisSize {
  enum class Rule : std::uint8_t {
    Auto,  // no rule: what the control holds (its children, else its own content)
    Fixed,
    Fill,
    Content,
    ChildrenSum,
    MaxChild,
    FirstChild,
    LastChild,
    Cross,  // a factor of the control's own size on the other axis
  };
  Rule rule = Rule::Auto;
  double factor = 0;
  double append = 0;
  std::optional<double> min, max;
  ExprPtr min_expression, max_expression;
  double pad_lead = 0, pad_trail = 0;
  friend bool operator==(const AxisSize&, const AxisSize&) = default;
};

struct AxisPlace {
  std::optional<double> lead, trail, center;   // anchor distances
  bool safe_lead = false, safe_trail = false;  // add the device's inset on that side
  // Position rule.
  bool positioned = false;
  double value = 0;
  EnumValue anchor{};  // PositionAnchor
  std::optional<double> share;
  friend bool operator==(const AxisPlace&, const AxisPlace&) = default;
};

struct LinearProps {
  int axis = H;
  double spacing = 0, padding = 0;
  bool dynamic_spacing = false, dynamic_padding = false;
  bool use_rtl = false, inverse = false;
  bool leading_safe = false, trailing_safe = false;
  friend bool operator==(const LinearProps&, const LinearProps&) = default;
};

struct FlowProps {
  std::array<double, 2> spacing{0, 0}, padding{0, 0};
  std::array<bool, 2> dynamic_spacing{false, false}, dynamic_padding{false, false};
  bool dynamic_padding_in_line = false;
  bool inverse = false;
  bool leading_safe = false, trailing_safe = false;
  friend bool operator==(const FlowProps&, const FlowProps&) = default;
};

struct GridProps {
  int axis = H;   // the axis cells are filled along
  int count = 1;  // cells along that axis before the next row or column starts
  double column_spacing = 0, row_spacing = 0;
  friend bool operator==(const GridProps&, const GridProps&) = default;
};

struct Props {
  std::array<AxisSize, 2> size;
  std::array<AxisPlace, 2> place;
  bool percent = false;  // position units

  enum class Container : std::uint8_t { None, Linear, Flow, Grid } container = Container::None;
  LinearProps linear;
  FlowProps flow;
  GridProps grid;

  bool exempt = false;
  // Hints read by the parent's layout.
  double grow = 0;
  std::optional<double> shrink;
  bool restart = false;
  bool break_before = false, break_after = false;
  int row_span = 1, col_span = 1;

  // Transform.
  bool has_pivot = false;
  Vec2 pivot{0.5, 0.5};
  bool pivot_in_layout = false;
  Vec2 scale{1, 1};
  double angle = 0;
  // Scale-to-fit: a further scale that brings `fit_reference` (the control's own size when
  // absent) to the parent's rectangle.
  bool fit = false;
  bool fit_fill = false;
  std::optional<Vec2> fit_reference;

  // Placed by the minimap or radar above it (runtime/map).
  bool map_marker = false;

  // Keeps clear of the on-screen keyboard (`KeyboardCover`).
  bool avoids_keyboard = false;

  // Animation of the children's rectangles.
  bool animate = false;
  double animate_duration = 0.25;
  EnumValue easing{};

  // Own content. The text itself is read beside the props (see `read_props`).
  bool has_text = false;
  // The text is a translation key, looked up in the client's language as it is read, so it is
  // read again when the translations change.
  bool translated = false;
  Record font;
  bool wrap = false;
  bool has_sprite = false;
  std::string sprite;

  bool needs_watch = false;  // some field is live
  bool reported = false;     // some field was reported as bad, naming this control

  friend bool operator==(const Props&, const Props&) = default;
};

// Where a reading gets the value of a live field: the engine evaluates it, and watches it the
// first time a reading of that control consults it. Fields a rule leaves unread (a later size
// family, the x and y values beside a vector) are watched only once a reading reaches them.
class LiveFields {
 public:
  virtual ~LiveFields() = default;
  // `field` is a live entry of one of the control's component templates; its address is stable.
  virtual Value read(const Value& field) = 0;
};

// Reads the layout props of a control now into `out`, and its text (when it has one) into `text`.
// Live fields go through `live` when it is given, else they are evaluated without watching. The
// text is kept apart because a bound text is most often all that tells the instances of one
// template apart: the rest can then be shared.
void read_props(UiRuntime& rt, Control& c, LiveFields* live, Props& out, std::string& text);

double ease(EnumValue easing, double t);

}  // namespace ui::layout
