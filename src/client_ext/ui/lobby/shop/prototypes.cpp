/*
 * Builds the node trees of the shop's reusable pieces. Each public builder opens a TraceScope for
 * the caller's site and returns a node that the caller can extend by calling it with more
 * children. Larger pieces are made of smaller ones: background_texture lays background_gradient
 * over its picture, text_bonus_badge sizes a bonus_badge around its text, and both picture
 * builders go through texture_by_shape. Values reach expressions by name, through a DBContext or a
 * state variable, so a key and the expression that reads it must be renamed together.
 */
#include "client_ext/ui/lobby/shop/prototypes.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/waiting.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::shop {

using namespace prop_checks;

namespace {

// These two names are also the StateList keys in background_gradient and the strings compared in
// kByShape, so a further shape has to be added in all three places.
Rule shape_name() {
  return one_of({"square", "rectangular"}).or_live();
}

// Tests only the kind of the value, not the entries of a record; kByShape chooses among those when
// its expression is evaluated.
Rule picture() {
  return Rule("an asset path or a record of `square` and `rectangular` paths",
              [](const Value& v) { return v.is_text() || v.is_record(); })
      .or_live();
}

// The entry for the shape when the record has one, else the other entry, else the value itself
// (a plain path).
constexpr std::string_view kByShape =
    R"(if shape == "square" && truthy(texture.square) then texture.square )"
    R"(else if shape == "rectangular" && truthy(texture.rectangular) then texture.rectangular )"
    R"(else if truthy(texture.square) then texture.square )"
    R"(else if truthy(texture.rectangular) then texture.rectangular else texture)";

// The DBContext supplies `shape` and `texture` under the names kByShape reads, so plain and live
// values take the same path. With shape "rectangular" and a record holding only `square`, the
// first test fails on the shape, the second on the empty entry, and the third yields the square
// path.
Node texture_by_shape(const Value& shape, const Value& texture, const Value& draw_mode) {
  return texture_rect({{"sprite", bind(std::string(kByShape))}, {"draw_mode", draw_mode}})({
      {"name", "texture"},
      Size({{"fill", 1}}),
      DBContext({{"shape", shape}, {"texture", texture}}),
      // The picture changes with the data, so caching it would only hold stale copies.
      SpriteCache({{"enabled", false}}),
  });
}

// Each point is a fraction of the node's size plus an optional offset in points, with y growing
// downwards. In a node 40 high the lower corners lie at 34 and the tip at 40; the slant stays 6
// points deep at any height.
Value pennant() {
  return Value(list(polygon_point(0, 0), polygon_point(0, 1, {0, -6}), polygon_point(0.5, 1),
                    polygon_point(1, 1, {0, -6}), polygon_point(1, 0)));
}

// The props of one button state. The key is the name under which a caller reads the colour back,
// as state_var("icon_color").
Record icon_colour(Color c) {
  return {{"icon_color", c}};
}

}  // namespace

// The StateHolder picks the entry named by `shape` and the sprite reads `gradient` from it, so a
// live shape switches the picture too.
Node background_gradient(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("background_gradient", props, site);
  return texture_rect({{"sprite", state_var("gradient")}, {"draw_mode", DrawMode.FILL}})({
      {"name", "background_gradient"},
      Size({{"fill", 1}}),
      StateHolder({
          {"state", check.when_holds("shape", shape_name())},
          StateList({
              {"square", StateEntry({{"gradient", SQUARE_GRADIENT}})},
              {"rectangular", StateEntry({{"gradient", RECTANGULAR_GRADIENT}})},
          }),
      }),
  });
}

Node background_texture(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("background_texture", props, site);
  const Value& shape = check.when_holds("shape", shape_name());
  // The picture and its gradient get the same checked shape and so cannot disagree. `site` is
  // handed on because the default argument would record this line instead of the caller's.
  return texture_by_shape(shape, check.when_holds("background", picture()), DrawMode.FILL)({
      background_gradient({{"shape", shape}}, site),
  });
}

// Unlike the background it carries no gradient and uses FIT, which keeps the whole picture inside
// the box instead of covering the box with it.
Node foreground_texture(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("foreground_texture", props, site);
  return texture_by_shape(check.when_holds("shape", shape_name()),
                          check.when_holds("foreground", picture()), DrawMode.FIT);
}

Node count_hint(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("count_hint", props, site);
  // Gives both texts one look; `shown` may be a plain value or a binding, as the count's format
  // expression is.
  const auto label = [](const Value& shown) {
    return text({{"text", shown},
                 {"font", fonts.SMALL},
                 {"color", COLOR.WHITE},
                 {"shadow_color", COLOR.BLACK_ALPHA_05}})({
        Size({{"content", 1}}),
        Anchor({{"vcenter", 0}}),
    });
  };
  // The context makes `count` readable for the format expression below. The springs place the
  // texts: with 200 spare points, two visible springs take 100 each and centre the pair, while
  // hiding the first leaves all 200 to the last and moves the texts to the left edge.
  return control()({
      DBContext({{"count", check.when_present("count", number().or_live())}}),
      hbox({{"static_padding", 2}, {"static_spacing", 5}})({
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          spring()(
              {Visibility({{"visible", check.when_present("align_center", flag().or_live())}})}),
          label(check.when_present("text", shown_value())),
          label(bind(R"(format("{:.0fn}", count))")),
          spring(),
      }),
  });
}

// `event` is the one prop that must be given. The others fall back to a default or are passed on
// as they are, and the font and colours are read once so that both prices and the free text match.
Node buy_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("buy_button", props, site);
  const Value& event = check.required("event", non_empty_text().or_live());
  const Value font = or_default(check.when_holds("font", font_value()), fonts.H3);
  const Value& font_color = check.when_holds("font_color", color().or_live());
  const Value& icon_color = check.when_holds("icon_color", color().or_live());
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  const Value& enabled = check.when_present("enabled", flag().or_live());
  // Asks whether the flag is present, not whether it is true, so an explicit false survives:
  // `amount_visible` false hides the price although its fallback is true. The three flags are
  // independent, so a caller that shows the free text must also turn `amount_visible` off, or both
  // appear side by side.
  const auto shown_while = [&](std::string_view prop, bool fallback) {
    const Value& given = check.when_present(prop, flag().or_live());
    return Visibility({{"visible", present(given) ? given : Value(fallback)}});
  };
  // The two keys select which price is built, current or crossed out. Their values go straight
  // from the props to `currency`, without a check by this builder.
  const auto price = [&](std::string_view kind, std::string_view amount) {
    return currency({{"currency", props[kind]},
                     {"amount", props[amount]},
                     {"font", font},
                     {"font_color", font_color},
                     {"icon_color", icon_color}},
                    site)({Anchor({{"vcenter", 0}})});
  };
  // Each state's `icon_color` reaches the prices only if the caller passes state_var("icon_color")
  // as that prop. The crossed price multiplies its alpha on top: a disabled icon at 0.3 shows at
  // 0.15 there. The strike is as wide as the padded row, so it overhangs a price 50 wide by 3
  // points on each side. Without a tag, an empty Value takes the AutotestTag's place among the
  // children.
  return action_bordered_button(
      {
          {"enabled", present(enabled) ? enabled : Value(true)},
          {"ext_normal_props", icon_colour(COLOR.WHITE)},
          {"ext_pressed_props", icon_colour(Color(1, 1, 1, 0.8))},
          {"ext_disabled_props", icon_colour(Color(1, 1, 1, 0.3))},
          {"sound_event", SOUNDS.BUY},
      },
      site)({
      EmitFlowEvent(
          {{"name", event},
           {"data", props["event_data"]},
           {"target_state",
            or_default(check.when_holds("event_target_state", member(EventTarget.type).or_live()),
                       EventTarget.OWNER)}}),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      hbox({{"static_spacing", 10}})({
          {"name", "price"},
          Size({{"fill", 1}}),
          spring(),
          control()({
              {"name", "crossed_price"},
              Size({{"vfill", 1}, {"hmax_child", 1}}),
              // Half the alpha of the rest, whatever the button's state.
              Colorize({{"color", COLOR.WHITE_ALPHA_05},
                        {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
              shown_while("has_crossed_price", false),
              hbox({{"static_padding", 3}})({
                  Size({{"hchildren_sum", 1}, {"vfill", 1}}),
                  price("crossed_currency", "crossed_amount"),
              }),
              control()({
                  {"name", "strike"},
                  Size({{"hfill", 1}, {"vfixed", 2}}),
                  Anchor({{"vcenter", 0}}),
                  ColorRect({{"color", font_color}}),
              }),
          }),
          price("currency",
                "amount")({{"name", "current_price"}, shown_while("amount_visible", true)}),
          text({{"text", bind(R"(tr("common_free"))")}, {"font", font}, {"color", font_color}})({
              {"name", "free"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
              shown_while("free_visible", false),
          }),
          spring(),
      }),
  });
}

// The unnamed Record is unused; it keeps the signature the same as that of the other builders in
// the ShopPrototypes list.
Node purchase_in_progress(const Record&, const Site& site) {
  TraceScope frame(site);
  // The PointerInput covers the whole rectangle, so taps land here even where nothing but the
  // dimming is drawn. The indicator is centred 20 points above the middle and the text 40 below
  // it.
  return control()({
      {"name", "purchase_in_progress"},
      Size({{"fill", 1}}),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      ColorRect({{"color", Color(0, 0, 0, 0.7)}}),
      waiting({}, site)({Anchor({{"hcenter", 0}, {"vcenter", -20}})}),
      text({{"text", bind(R"(tr("purchase_in_progress"))")}, {"font", fonts.REGULAR}})({
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Anchor({{"vcenter", 40}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// The same outline is used twice, and the face is inset only at the bottom, so the rim shows as a
// 3-point lower edge: at height 40 the rim's tip is at 40 and the face's at 37. Clip cuts the
// discount picture to the face. A given `color` goes to both, which removes the contrast between
// them, while the top strip keeps its own. No size is set here; the caller adds one.
Node bonus_badge(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("bonus_badge", props, site);
  const Value& given = check.when_holds("color", color().or_live());
  return color_polygon({{"points", pennant()}, {"color", or_default(given, rgba(0xA0261EFF))}})({
      color_polygon({{"points", pennant()}, {"color", or_default(given, rgba(0xD83328FF))}})({
          {"name", "face"},
          Anchor({{"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 3}}),
          Clip(),
          texture_rect({{"sprite", DISCOUNT_BACKGROUND}, {"draw_mode", DrawMode.FIT}})({
              Size({{"hcontent", 1}}),
              Anchor({{"hcenter", 0}, {"top", 2}, {"bottom", 3}}),
          }),
      }),
      color_rect({{"color", rgba(0xFB5248FF)}})({
          {"name", "top_edge"},
          Size({{"hfill", 1}, {"vfixed", 2}}),
          Anchor({{"top", 0}}),
      }),
  });
}

Node text_bonus_badge(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("text_bonus_badge", props, site);
  // `last_child` measures the text, so the text must stay the last child. A text of 60 by 20 gives
  // a badge of 76 by 30; centred 4 points above the middle it spans 1 to 21, ending just where the
  // face's slanted edge begins (30 - 3 - 6).
  return bonus_badge({{"color", props["color"]}}, site)({
      Size({{"last_child", 1}, {"happend", 16}, {"vappend", 10}}),
      text({{"text", check.when_present("text", shown_value())},
            {"font", or_default(check.when_holds("font", font_value()), fonts.REGULAR)},
            {"color", or_default(check.when_holds("font_color", color().or_live()), COLOR.WHITE)}})(
          {
              {"name", "text"},
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}, {"vcenter", -4}}),
          }),
  });
}

Node timer_badge(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("timer_badge", props, site);
  const Value tab = or_default(check.when_holds("color", color().or_live()), rgba(0x1E1E1EFF));
  // Added to the outer right corners, not taken from the middle: those corners reach 7 points past
  // the box, and the notch's inner point lies on the box's right edge.
  const Vec2 notch{7, 0};
  // Two halves make the tab because each is a convex shape, while the whole outline bends inwards
  // at the notch. The width follows the last child, so the timer must stay last: a timer 60 wide
  // gives a box of 77, with 10 points before it and 7 after, and outer corners at 84.
  return control()({
      Size({{"vfixed", 23}, {"hlast_child", 1}, {"happend", 17}}),
      color_polygon({{"points", Value(list(polygon_point(0, 0), polygon_point(0, 1),
                                           polygon_point(1, 1), polygon_point(1, 0, notch)))},
                     {"color", tab}})({
          {"name", "upper"},
          Size({{"hfill", 1}, {"vfill", 0.5}}),
          Anchor({{"top", 0}}),
      }),
      color_polygon({{"points", Value(list(polygon_point(0, 0), polygon_point(0, 1),
                                           polygon_point(1, 1, notch), polygon_point(1, 0)))},
                     {"color", tab}})({
          {"name", "lower"},
          Size({{"hfill", 1}, {"vfill", 0.5}}),
          Anchor({{"bottom", 0}}),
      }),
      color_rect(
          {{"color", or_default(check.when_holds("bar_color", color().or_live()), COLOR.WHITE)}})({
          {"name", "bar"},
          Size({{"hfixed", 2}}),
          Anchor({{"left", 1}, {"top", 2}, {"bottom", 2}}),
      }),
      timers.timer(
          {
              {"font", fonts.REGULAR_BOLD},
              {"font_color",
               or_default(check.when_holds("font_color", color().or_live()), COLOR.WHITE)},
              {"icon_scale", 0.8},
              {"time", props["time"]},
              {"shadow", true},
          },
          site)({Anchor({{"left", 10}, {"vcenter", 0}})}),
  });
}

Node top_badge(const Record&, const Site& site) {
  TraceScope frame(site);
  // `edge` becomes the Anchor's key, so it has to be "top" or "bottom". IgnoreLayout keeps the
  // line out of the row, where it would otherwise take a place and a spacing.
  const auto line = [](std::uint32_t colour, std::string_view edge) {
    return color_rect({{"color", rgba(colour)}})({
        Size({{"hfill", 1}, {"vfixed", 1}}),
        Anchor({{edge, 0}}),
        IgnoreLayout(),
    });
  };
  // The zero-wide last child makes the row uneven on purpose of spacing: 4 points lie before the
  // sprite, but 8 + 4 = 12 after the text.
  return control()({
      {"name", "top_badge"},
      Size({{"vfixed", 24}, {"hchildren_sum", 1}}),
      HLinearLayout({{"static_padding", 4}, {"static_spacing", 8}}),
      ColorRect({{"color", COLOR.WHITE}}),
      QuadGradient({{"l_color", rgba(0xEADE00FF)}, {"r_color", rgba(0xE9DD03FF)}}),
      line(0xFFF537FF, "top"),
      line(0xB9B00BFF, "bottom"),
      texture_rect({{"sprite", TOP_BADGE_SPRITE}})({Size({{"content", 1}}), Anchor({{"top", -1}})}),
      text({{"text", bind(R"(tr("top_badge"))")},
            {"font", fonts.TINY_BOLD},
            {"color", rgba(0x151516FF)}})({
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      // One more spacing after the text.
      control()({Size({{"hfixed", 0}, {"vfixed", 0}})}),
  });
}

// Must be built where `item` is in the data context, since the id, title, price and selection are
// all bound to it. The state expression yields only the two names in the StateList, and an unset
// `item.selected` counts as "normal".
Node subscription_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("subscription_cell", props, site);
  // Neither this rule nor those of the two background colours has or_live, so all three take plain
  // values and no bindings.
  const Value& material = check.when_holds("bg_material", non_empty_text());
  return button()({
      {"name", "subscription_cell"},
      Size({{"hfill", 1}, {"vfixed", 96}}),
      AutotestTag(bind("item.id")),
      EmitFlowEvent({{"name", "shop.subscription.select"}, {"data", bind("item.id")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      StateHolder({
          {"state", bind(R"(if truthy(item.selected) then "selected" else "normal")")},
          StateList({
              {"normal", StateEntry({{"bg_color", check.required("bg_normal_color", color())}})},
              {"selected",
               StateEntry({{"bg_color", check.required("bg_selected_color", color())}})},
          }),
      }),
      color_rect({{"color", state_var("bg_color")}, {"material", material}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
      }),
      text({{"text", bind("item.title")}, {"font", fonts.H3}, {"color", COLOR.WHITE}})({
          {"name", "title"},
          Size({{"content", 1}}),
          Anchor({{"left", 15}, {"vcenter", 0}}),
      }),
      currency({{"currency", bind("item.currency")},
                {"amount", bind(R"(format("{:.0fn}", item.price))")}},
               site)({{"name", "price"}, Anchor({{"right", 15}, {"vcenter", 0}})}),
  });
}

// Expands the header's builder list into this object's BuilderRef members, which hide the free
// functions of the same names here. One new line in that list therefore adds both the field and
// its entry, in list order.
std::vector<BuilderRef> ShopPrototypes::entries() const {
#define UI_SHOP_PROTOTYPES_ENTRY(name) name,
  return {UI_SHOP_PROTOTYPES_BUILDERS(UI_SHOP_PROTOTYPES_ENTRY)};
#undef UI_SHOP_PROTOTYPES_ENTRY
}

}  // namespace ui::lobby::shop
