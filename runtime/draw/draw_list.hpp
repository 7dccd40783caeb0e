// The draw list: everything the open screens show, in paint order, with every value resolved.
//
//   DrawList list = build_draw_list(rt, session.screens(), geometry);
//   for (const DrawItem& item : list.items) ...   // first item lowest
//
// Paint order: a control's own shapes (declaration order) beneath its children, children in
// order, later ones above. A control with an enabled layer redirect is left out where it is
// declared and drawn, with its subtree, inside its layer control, after the layer's own
// children (in the order the redirects were made); its rectangle, colour inheritance and
// visibility stay those of its declared place. A render layer's subtree forms one group
// (DrawList::groups), composited as a whole; one declared to fit one draw packet
// (`single_packet`) adds a diagnostic naming its materials when it holds more than one. A clip
// region clips the control's children (not its own shapes) to its rectangle. A mask-slot
// picture beside a colour picture on one shape does not replace it. A textured shape whose
// sprite is the empty asset path (or a variable that no state sets) has no picture and makes no
// item. A control's shapes and a text without a colour of its own draw in the control's tint; a
// text's own colour combines with it by the text's inheritance mode. A `ShaderParameter` in a
// bundle hands its shape's material a 2D value on a texture-coordinate set (`texcoord_set`,
// `value`), which a live value or a state variable may drive.
// A control without any tint hands its parent's colour on unchanged, and a shape's own tint
// (inside its bundle) on such a control meets that colour by its inheritance mode.
// A run-time texture (`RuntimeTexture` in place of a sprite image) is a picture the client makes
// while the game runs, named in data by an opaque handle, any text; the item records the handle,
// and the empty handle (or none) makes no item.
//
// The list is built from scratch on request; it reads the current values of live props and
// keeps nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/tint.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/layout/layout.hpp"

namespace ui::draw {

using Rect = layout::Rect;
using Affine = layout::Affine;

// Without a font spec a label is set in the regular face set at body size; layout's text
// measurer (runtime/pango) takes the same default, so measurement and drawing agree.
inline constexpr std::string_view kDefaultFaceSet = "/client_ext/fonts/helvetica.faceset";
inline constexpr double kDefaultFontSize = 17;

// Where controls are: what layout decided. Drawing asks, it never lays out.
class Geometry {
 public:
  virtual ~Geometry() = default;
  // The control's rectangle in screen points before its transform; nothing when it has none.
  virtual std::optional<Rect> rect(const Control& c) const = 0;
  // The scale and rotation of the control and its ancestors, about their pivots.
  virtual Affine transform(const Control&) const { return {}; }
  // A sprite file's natural size in points.
  virtual Vec2 sprite_size(std::string_view path) const = 0;
  // The offsets at which the control and its subtree show again beside where they are (the
  // content of a cycling scroll area past its end); none by default.
  virtual std::vector<Vec2> repeats(const Control&) const { return {}; }
};

// Particles: a playing particle effect over the control's rectangle; its `sprite` names the
// effect file (the stand-in has no particles to draw, so painters show a placeholder).
// Prefab: an instance of a prefab over the control's rectangle, its `sprite` naming the prefab
// file; likewise a placeholder. A prefab instance given the empty path draws nothing.
// Skeleton: a skeletal animation that has started (runtime/effects/skeletal.hpp), over the
// control's rectangle, its `sprite` naming the skeleton file and its atlas, its material the
// renderer's normal blend; a placeholder too.
enum class ItemKind { Rect, NinePatch, Radial, Polygon, Chart, Text, Particles, Prefab, Skeleton };
std::string_view item_kind_name(ItemKind k);
// A colour as reports write it: "#rrggbbaa".
std::string hex_color(Color c);

// A region that clips an item: a control's rectangle under that control's transform.
struct ClipRegion {
  Rect rect;
  Affine transform;
  const Control* control = nullptr;
};

struct SpriteRef {
  std::string path;
  // A run-time texture's handle, in place of `path`. Its picture's size is the client's, so it is
  // laid over the whole shape whatever the draw mode, and `natural` stays zero.
  std::string texture;
  std::string atlas;
  std::string key;  // display form of the sprite key, when given
  int frame = 0;
  bool mask = false;  // feeds the mask slot rather than the colour slot
  bool flip = false;  // mirrored left to right
  bool flop = false;  // mirrored top to bottom
  EnumValue draw_mode{};
  Vec2 natural;  // the sprite's own size in points
  Rect box;      // where the picture lands (layout coordinates), per the draw mode and alignment
  bool white_fill() const;
};

struct NinePatchData {
  // Absent caps count as 0.
  double left = 0, right = 0, top = 0, bottom = 0;
  bool center = true;  // the runtime's default for a centre switch that was not given
  EnumValue tile_mode{};
  double stretch_factor = 1;
  // Separate edge and centre colours, multiplied into the item's colour.
  std::optional<Color> edges_color, center_color;
};

struct RadialData {
  bool full_disc = false;
  double start = 0;  // radians, 0 pointing right, growing clockwise on screen
  double sweep = 0;  // the drawn part: (end - start) * progress, progress clamped to [0, 1]
  int segments = 36;
  EnumValue form_mode{};
  double border = 0;
  std::optional<Color> border_color, fill_color;
  bool fill_enabled = true;
  int sectors_count = 1;
  double sectors_padding = 0;  // points kept free at the centre
  double sectors_spacing = 0;  // radians between neighbouring sectors
};

struct ChartData {
  double x_min = 0, y_min = 0, x_max = 1, y_max = 1;
  double line_width = 2;
  Color line_color;
  std::vector<Vec2> points;  // data points, in chart units
};

struct FontRef {
  std::string face_set;
  double size = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FontRef&, const FontRef&) = default;
};

struct TextData {
  std::string text;  // valid UTF-8
  FontRef font;
  bool word_wrap = false;
  std::optional<EnumValue> fitting;
  std::optional<Color> shadow_color;  // effective, when the label casts a shadow
  Vec2 shadow_offset{1, 1};
  EnumValue align{};  // Alignment flags
};

struct DrawItem {
  ItemKind kind = ItemKind::Rect;
  const Control* control = nullptr;
  std::size_t component = 0;
  Rect rect;  // the control's rectangle, layout coordinates
  Affine transform;
  std::vector<ClipRegion> clips;  // all apply
  std::string material;
  // Per-vertex shader parameters (`ShaderParameter`) by texture-coordinate set, for materials
  // that read a value beside the picture (a grayscale amount); in declaration order.
  std::vector<std::pair<int, Vec2>> shader_params;
  Color color;  // effective colour
  // Corner colours (effective colour times the gradient's corners): tl, tr, bl, br.
  std::optional<std::array<Color, 4>> corners;
  std::optional<SpriteRef> sprite;
  NinePatchData nine;
  RadialData radial;
  std::vector<Vec2> points;  // polygon points in layout coordinates
  ChartData chart;
  TextData text;
  std::string size_name;  // Particles: the effect's named size that takes the rectangle's size
  std::size_t depth = 0;  // how many render-layer groups hold the item
};

// Items [begin, end) of a render layer's subtree, composited together.
struct LayerGroup {
  std::size_t begin = 0, end = 0;
  const Control* control = nullptr;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<LayerGroup> groups;  // in the order they open; nested groups follow their outer one
};

// The draw list of `screens` (bottom first), each drawn with its subtree.
DrawList build_draw_list(UiRuntime& rt, std::span<Control* const> screens, const Geometry& geo);
DrawList build_draw_list(UiRuntime& rt, const Control& screen, const Geometry& geo);

// The geometry of a laid-out screen.
class EngineGeometry final : public Geometry {
 public:
  explicit EngineGeometry(const layout::Engine& engine) : engine_(engine) {}
  std::optional<Rect> rect(const Control& c) const override { return engine_.rect(c); }
  Affine transform(const Control& c) const override { return engine_.transform(c); }
  Vec2 sprite_size(std::string_view path) const override { return engine_.sprites().size(path); }

 private:
  const layout::Engine& engine_;
};

// The colour a control hands its children, following its ancestors' tints.
Color effective_color(UiRuntime& rt, const Control& c);

// One line per item: "Rect screen/bar #ff0000ff /materials/ui/color.mat [0 0 100 10]".
std::string describe(const DrawItem& item);
std::string describe(const DrawList& list);

}  // namespace ui::draw
