/*
 * Builds the lobby's item cells in layers. A builder checks the props it uses, puts its own
 * pictures and the caller's `body` into one list, and hands that list on as the `body` of a
 * simpler cell, together with the few props that cell needs. Apart from common_cell, which stands
 * alone, the chains end in titled_cell, which draws the title bar; a short weapon cell, for
 * example, goes through locked_cell and rarity_cell to get there. The caller's `site` travels down
 * the chain with the props.
 */
#include "client_ext/ui/lobby/prototypes.hpp"

#include <initializer_list>
#include <span>
#include <string_view>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/shared/level_upgrade.hpp"
#include "client_ext/ui/shared/rank_icon.hpp"
#include "client_ext/ui/shared/rarity_icon.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

namespace {

// The props a cell hands its base.
constexpr std::string_view kTitled[] = {"title", "received"};
// Neither list names `rarity`, so a cell that wants the rarity icon from rarity_cell has to set
// that prop itself, as skin_cell does.
constexpr std::string_view kLevelled[] = {"title", "received", "level", "level_max"};

// The supplied ones of `keys`, with `body` as the body.
Record base_props(const Record& props, std::span<const std::string_view> keys, const Value& body) {
  // The record starts empty, so a prop that is not in `keys` stops at this layer. With kTitled and
  // props holding a title, a level and a count, the title and the new body go on, while the level
  // and the count do not.
  Record out;
  for (std::string_view k : keys) out.set(k, props[k]);
  // This is the wrapped body, not the one in `props`; a caller that wants to keep the original
  // puts body_of(check) into the list it passes.
  out.set("body", body);
  return out;
}

// Reads the body from the props of the cell that owns `check`. Since each layer wraps its own list
// around it, the caller's content ends up innermost, and its place in the list decides which
// pieces come before it and which after.
const Value& body_of(const Checker& check) {
  return check.when_present("body", body_rows());
}

// A sprite prop is optional and may be a text or a live value; the check runs under the name of
// the cell that owns `check`.
const Value& sprite(const Checker& check, std::string_view prop) {
  return check.when_present(prop, any_text().or_live());
}

// Sets no size or position. Callers add these by calling the returned node with a Size, an Anchor
// or a Position.
Node picture(const Value& sprite, const Value& draw_mode = DrawMode.FIT) {
  return texture_rect({{"sprite", sprite}, {"draw_mode", draw_mode}});
}

// The callers size it by its content, so that their anchors place the text's own box and not a
// stretched one.
Node label(const Value& shown) {
  return text({{"text", shown}, {"font", fonts.REGULAR}});
}

// The mirrored copy of a frame piece, turned over where it stands (about its right edge, which
// a flip leaves in place).
Value mirrored() {
  // It returns two components as one list, so a right-hand piece takes both in a single entry and
  // the same sprite serves both sides.
  return list(Pivot({{"x_value", 1}, {"y_value", 0}}), Scale({{"x_value", -1}}));
}

// The frame corners along the bottom of character, avatar, chest and currency cells.
List corners() {
  // Leaves the anchor out, because that is where the two corners differ: each adds its own side
  // below, 5 points in.
  const auto corner = [](std::string_view name) {
    return texture_rect({{"sprite", CHARACTER_FRAME_SPRITE}})({
        {"name", name},
        Size({{"content", 1}}),
    });
  };
  return list(corner("left_corner")({Anchor({{"left", 5}, {"bottom", 5}})}),
              corner("right_corner")({Anchor({{"right", 5}, {"bottom", 5}}), mirrored()}));
}

// The frame pair of weapon and device cells.
List weapon_frames() {
  // The offset of 10 from the vertical centre used for both frames is also the one of the pictures
  // in weapon_cell and device_cell, so frame and picture stay level. Change them together.
  const auto frame = [](std::string_view name) {
    return texture_rect({{"sprite", WEAPON_FRAME_SPRITE}, {"color", COLOR.WHITE_ALPHA_05}})({
        {"name", name},
        Size({{"content", 1}}),
    });
  };
  return list(frame("left_frame")({Anchor({{"left", 10}, {"vcenter", 10}})}),
              frame("right_frame")({Anchor({{"right", 10}, {"vcenter", 10}}), mirrored()}));
}

// Takes the calling cell's checker instead of making one, so `holder_title` is looked up in that
// cell's props and checked under its name.
Node holder_label(const Checker& check) {
  return label(check.when_present("holder_title", shown_value()))({
      {"name", "holder_name"},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", 5}}),
  });
}

// A row of the short cells, centred 10 inside the body between two short frame pieces.
Node short_row(const Value& middle) {
  // The pieces fill the row's height and are stretched to it. In a body 60 high the inset of 10
  // above and below leaves a row of 40, and so do the pieces.
  const auto frame = [](std::string_view name) {
    return picture(SHORT_FRAME_SPRITE, DrawMode.STRETCH_HEIGHT)({
        {"name", name},
        Size({{"hcontent", 1}, {"vfill", 1}}),
    });
  };
  return hbox({{"static_spacing", 20}, {"dynamic_padding", true}})({
      {"name", "short_row"},
      Anchor({{"fill", 10}}),
      frame("left_frame"),
      middle,
      frame("right_frame")({mirrored()}),
  });
}

// A column of a translated caption 5 from the left and the top, over `rest`, which takes the
// remaining height and keeps `insets` (size rule padding keys) free inside.
Node captioned(std::string_view caption_name, std::string_view key, const Node& rest,
               const Record& insets = {}) {
  // The height of 0 is only the starting value: the grow hint on `rest` then gives it what the
  // other rows leave. In a column 120 high with a caption of 20, that is 120 - 5 - 20 = 95. Insets
  // are merged into the same size rule, so they should hold padding keys and not replace the width
  // or height.
  Record size{{"hfill", 1}, {"vfixed", 0}};
  size.merge(insets);
  return vbox()({
      Size({{"fill", 1}}),
      vspacer({{"length", 5}}),
      label(tr(key))({
          {"name", caption_name},
          Size({{"content", 1}}),
          Anchor({{"left", 5}}),
      }),
      rest({Size(size), LinearLayoutHint({{"grow", 1}})}),
  });
}

// The picture of a state holder on `state` (nothing while `state` is absent) whose entries set
// `sprite` by state name.
List state_picture(const Value& state,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> sprites) {
  // The holder picks the entry for the current state, and the TextureRect reads that entry's
  // `sprite` through state_var, so a live `state` can change the picture without rebuilding the
  // node. The result is a list of components and not a node: it has to go into a control, whose
  // content size then follows the chosen sprite.
  Record entries;
  for (const auto& [name, path] : sprites) entries.set(name, StateEntry({{"sprite", path}}));
  return list(StateHolder({{"state", state}, StateList(entries)}),
              TextureRect({{"sprite", state_var("sprite")}}));
}

}  // namespace

// The plain cell: a line and a body, with no title bar. The line has a fixed height of 2 and the
// body grows into the rest, so a cell 100 high has a body of 98.
Node common_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The checker carries the builder's name and the caller's site next to the props, so make it
  // from this cell's own props before reading any of them through it.
  const Checker check("common_cell", props, site);
  return vbox()({
      {"name", "common_cell"},
      color_rect()({{"name", "upper_line"}, Size({{"hfill", 1}, {"vfixed", 2}})}),
      control()({
          {"name", "body"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          body_of(check),
      }),
  });
}

// The base of the other titled cells. The line takes 2 and the title bar 22, so a cell 150 high
// leaves 126 for the body. The title stays on one line and is reduced to fit between its side
// margins of 5, which keeps the bar's height the same for long names.
Node titled_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("titled_cell", props, site);
  // Used twice below: whether it was supplied decides if the mark is part of the cell, and its
  // value, which may be live, decides if the mark is visible. The mark comes after the body in the
  // list, so it lies over the content.
  const Value& received = check.when_present("received", flag().or_live());
  return vbox()({
      {"name", "tiled_cell"},
      color_rect()({{"name", "upper_line"}, Size({{"hfill", 1}, {"vfixed", 2}})}),
      control()({
          {"name", "title_panel"},
          Size({{"hfill", 1}, {"vfixed", 22}}),
          // The bar's half black on a control of its own, so that it does not fade the title.
          color_rect({{"color", COLOR.BLACK_ALPHA_05}})({{"name", "fill"}, Anchor({{"fill", 0}})}),
          text({{"text", check.when_present("title", text_or_key())},
                {"font", fonts.REGULAR},
                {"word_wrap", false},
                {"fitting", TextFitting.REDUCE}})({
              {"name", "title"},
              Size({{"vcontent", 1}}),
              Anchor({{"left", 5}, {"right", 5}, {"vcenter", 0}}),
          }),
      }),
      control()({
          {"name", "body"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          body_of(check),
          fifnn(received, received_mark()({
                              Anchor({{"right", 5}, {"top", 5}}),
                              Visibility({{"visible", received}}),
                          })),
      }),
  });
}

// Adds the rarity icon before the body and the level after it, so the content covers the first but
// not the second. Both are consumed here, which is why only kTitled goes on to titled_cell.
Node rarity_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("rarity_cell", props, site);
  // These two are read without a check in this function and passed to rarity_icon and item_state
  // together with `site`. A `level_max` without a `level` has no effect, since the whole level
  // piece depends on `level`.
  const Value& rarity = props["rarity"];
  const Value& level = props["level"];
  return titled_cell(
      base_props(props, kTitled,
                 list(fifnn(rarity, rarity_icon({{"rarity", rarity}}, site)({
                                        Anchor({{"top", 0}, {"left", 0}}),
                                    })),
                      body_of(check),
                      fifnn(level, item_state({{"level", level}, {"level_max", props["level_max"]}},
                                              site)({Anchor({{"top", 5}, {"left", 5}})})))),
      site);
}

// The faint background and the portrait come first, then the corners, the rank and the caller's
// body, so later pieces lie over the portrait. The autotest tag reads `item` from the surrounding
// context and not from the props, so a caller that relies on the tag has to place the cell where
// `item` is bound.
Node character_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("character_cell", props, site);
  // May be a record or a live value. The icon gets it through a context named `rank`, so the same
  // `rank.progress` and `rank.thumbnailPath` bindings serve both forms, and the `truthy(rank)`
  // test hides the icon while a live value yields nothing.
  const Value& rank = check.when_present("rank", any_record().or_live());
  return rarity_cell(
      base_props(props, kLevelled,
                 list(texture_rect({{"sprite", CHARACTER_FRAME_BG_SPRITE},
                                    {"draw_mode", DrawMode.FIT},
                                    {"color", COLOR.WHITE_ALPHA_05}})({
                          {"name", "thumbnail"},
                          Size({{"fill", 1}}),
                      }),
                      // The picture is cut at the control's edges, so a tall one shows its top.
                      texture_rect({{"sprite", sprite(check, "thumbnail_sprite")},
                                    {"draw_mode", DrawMode.STRETCH_WIDTH},
                                    {"align", Alignment.CENTER | Alignment.TOP},
                                    {"clip", true}})({
                          {"name", "thumbnail"},
                          Anchor({{"fill", 6}}),
                      }),
                      corners(),
                      fifnn(rank, rank_icon({{"progress", bind("rank.progress")},
                                             {"thumbnail_path", bind("rank.thumbnailPath")}},
                                            site)({
                                      DBContext({{"rank", rank}}),
                                      Anchor({{"top", 3}, {"right", 3}}),
                                      Visibility({{"visible", bind("truthy(rank)")}}),
                                  })),
                      body_of(check))),
      site)({AutotestTag(bind("item.name"))});
}

// The picture is turned by 25 degrees about its middle: the pivot of 0.5 and the position of 50
// percent put that middle on the centre of the holder. The offset of 10 sits on the holder
// instead, so it shifts the weapon without disturbing the rotation. The tag needs `item` in the
// context, as in character_cell.
Node weapon_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("weapon_cell", props, site);
  return rarity_cell(
      base_props(props, kLevelled,
                 list(weapon_frames(),
                      control()({
                          {"name", "thumbnail_holder"},
                          Size({{"fill", 1}}),
                          Anchor({{"vcenter", 10}}),
                          picture(sprite(check, "thumbnail_sprite"))({
                              {"name", "thumbnail"},
                              Size({{"fill", 1}}),
                              Pivot({{"value", 0.5}, {"respect_in_layout", true}}),
                              Position({{"value", 0.5}, {"units", PositionUnits.PERCENT}}),
                              Angle({{"angle_deg", 25}}),
                          }),
                      }),
                      body_of(check))),
      site)({AutotestTag(bind("item.name"))});
}

// The holder's picture lies behind the frames, and the device itself lies over them. Unlike
// weapon_cell it sets no autotest tag, so a caller that needs one adds it to the returned node.
Node device_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("device_cell", props, site);
  // One rule for both material props; the defaults differ. The holder's picture is drawn with the
  // A8 material and so takes its tint from the colour, light grey unless the caller gives one,
  // while the device uses the ordinary texture material and keeps its own colours. The device's
  // size is a factor on the sprite's own size, 1 when not given.
  const Rule material = non_empty_text().or_live();
  return rarity_cell(
      base_props(
          props, kLevelled,
          list(texture_rect(
                   {{"sprite", sprite(check, "holder_thumbnail_sprite")},
                    {"draw_mode", DrawMode.STRETCH_HEIGHT},
                    {"material", or_default(check.when_holds("holder_thumbnail_material", material),
                                            MATERIALS.TEXTURE_A8)},
                    {"color",
                     or_default(check.when_holds("holder_thumbnail_color", color().or_live()),
                                rgba(0xBBBBBBFF))}})({
                   {"name", "holder_thumbnail"},
                   Size({{"hfill", 1}, {"vfixed", 30}}),
                   Anchor({{"hcenter", 0}, {"top", 25}}),
               }),
               weapon_frames(),
               texture_rect(
                   {{"sprite", sprite(check, "thumbnail_sprite")},
                    {"material", or_default(check.when_holds("thumbnail_material", material),
                                            MATERIALS.TEXTURE)}})({
                   {"name", "thumbnail"},
                   Size({{"content",
                          or_default(check.when_holds("thumbnail_content_size", number().or_live()),
                                     1)}}),
                   Anchor({{"hcenter", 0}, {"vcenter", 10}}),
               }),
               holder_label(check), body_of(check))),
      site);
}

// The picture stays 30 points in from every side of the body: in a body of 150 by 150 it gets 90
// by 90. The holder's name is anchored at the bottom, within that free margin.
Node equipment_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("equipment_cell", props, site);
  return rarity_cell(base_props(props, kLevelled,
                                list(picture(sprite(check, "thumbnail_sprite"))({
                                         {"name", "thumbnail"},
                                         Anchor({{"fill", 30}}),
                                     }),
                                     holder_label(check), body_of(check))),
                     site);
}

// The skin picture is made once and then placed either inside the frame picture or beside it over
// the full body, depending on `fit_to_bg`.
Node skin_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("skin_cell", props, site);
  // Decided once: a bound `fit_to_bg` fits the skin into the frame whatever it yields.
  const bool fit = holds(props["fit_to_bg"]);
  // Fitted, the skin is 20 points narrower than the frame picture, so a frame 120 wide gives a
  // skin 100 wide, with the height following from that width. Otherwise it fills the whole "skin"
  // control. The offset, scale and params go through without a check in this function.
  const Node skin = ui::skin_thumbnail(
      {
          {"thumbnail_sprite", sprite(check, "thumbnail_sprite")},
          {"holder_thumbnail_sprite", sprite(check, "holder_thumbnail_sprite")},
          {"holder_thumbnail_mask_sprite", sprite(check, "holder_thumbnail_mask_sprite")},
          {"skin_texture", sprite(check, "skin_texture")},
          {"skin_texture_offset", props["skin_texture_offset"]},
          {"skin_texture_scale", props["skin_texture_scale"]},
          {"skin_texture_params", props["skin_texture_params"]},
          {"size_policy", "parent"},
          {"cache_textures", true},
      },
      site)({
      {"name", "skin_thumbnail"},
      fit ? Size({{"hfill", 1}, {"happend", -20}, {"vcross", 1}}) : Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
  });
  // The empty body only fills the argument and is replaced below. With kTitled no level goes on,
  // so rarity_cell shows none for a skin; the rarity is not in that list either and is copied by
  // hand.
  Record pieces = base_props(props, kTitled, {});
  pieces.set("rarity", props["rarity"]);
  // The two tests on `fit` are opposites, so the skin appears exactly once: as a child of "bg",
  // where its size is measured against the frame, or after it, where it is measured against the
  // cell.
  pieces.set("body", list(control()({
                              {"name", "skin"},
                              Size({{"fill", 1}}),
                              picture(SKIN_ICON_SPRITE)({
                                  {"name", "skin_icon"},
                                  Size({{"content", 1}}),
                                  Anchor({{"left", 5}, {"top", 5}}),
                              }),
                              picture(SKIN_FRAME_SPRITE)({
                                  {"name", "bg"},
                                  Size({{"content", 1}}),
                                  Anchor({{"center", 0}}),
                                  fif(fit, skin),
                              }),
                              fif(!fit, skin),
                              holder_label(check),
                          }),
                          body_of(check)));
  return rarity_cell(pieces, site);
}

// The avatar control takes its size from its last child plus 20, so the frame has to stay last in
// the list; a piece added after it would change the size of the whole. ScaleToFit then scales the
// control as one, so the 92 point portrait and its frame keep their proportions in cells of
// different sizes.
Node avatar_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("avatar_cell", props, site);
  return titled_cell(base_props(props, kTitled,
                                list(corners(),
                                     control()({
                                         {"name", "avatar"},
                                         Size({{"last_child", 1}, {"append", 20}}),
                                         kind_root("ScaleToFit")({{"mode", ScaleToFitMode.FIT}}),
                                         Pivot({{"value", 0.5}}),
                                         Anchor({{"center", 0}}),
                                         picture(sprite(check, "thumbnail_sprite"))({
                                             {"name", "thumbnail"},
                                             Size({{"fixed", 92}}),
                                             Anchor({{"center", 0}}),
                                         }),
                                         picture(AVATAR_FRAME_SPRITE)({
                                             {"name", "frame"},
                                             Size({{"content", 1}}),
                                             Anchor({{"center", 0}}),
                                         }),
                                     }),
                                     body_of(check))),
                     site);
}

// The content picture is a child of the chest picture, so its size and place are fractions of
// that. On a chest area of 200 by 200 it is 100 wide and 50 high, centred across, with its top at
// 0.11 of the height, which is 22 points down. The count comes after both and lies over them.
Node chest_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("chest_cell", props, site);
  return titled_cell(base_props(props, kTitled,
                                list(corners(),
                                     picture(sprite(check, "thumbnail_sprite"))({
                                         {"name", "thumbnail"},
                                         Anchor({{"fill", 15}}),
                                         picture(sprite(check, "content_thumbnail_sprite"))({
                                             {"name", "content_thumbnail"},
                                             Size({{"hfill", 0.5}, {"vfill", 0.25}}),
                                             Position({{"hparent", 0.5},
                                                       {"x_anchor", PositionAnchor.CENTER},
                                                       {"vparent", 0.11},
                                                       {"y_anchor", PositionAnchor.LEADING}}),
                                         }),
                                     }),
                                     label(check.when_present("count", shown_value()))({
                                         {"name", "count"},
                                         Size({{"content", 1}}),
                                         Anchor({{"left", 10}, {"top", 10}}),
                                     }),
                                     body_of(check))),
                     site);
}

// The caption and the map share the body through captioned, whose insets keep 5 points free on
// each side: an area of 120 by 100 leaves 110 by 90 for the map.
Node map_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("map_cell", props, site);
  // Each half stands on its side of the centre line, the right one turned over.
  const auto frame_half = [](std::string_view name, const Value& draw_mode, std::string_view side) {
    // Each half is given half the width, and the art is aligned to the right edge, so on the left
    // side it meets the centre line. The draw mode is an argument because the two halves use
    // different ones.
    return texture_rect({{"sprite", MAP_FRAME_SPRITE},
                         {"draw_mode", draw_mode},
                         {"align", Alignment.RIGHT | Alignment.MIDDLE}})({
        {"name", name},
        Size({{"hfill", 0.5}, {"vfill", 1}}),
        Anchor({{side, 0}, {"vcenter", 0}}),
    });
  };
  // The thumbnail is drawn through a mask: the material samples a second sprite, bound to the mask
  // sampler with its own set of texture coordinates. Material, sampler and coordinate set belong
  // together, so a change to one needs the others checked.
  return titled_cell(
      base_props(props, kTitled,
                 list(captioned("map", "map_title",
                                control()({
                                    {"name", "map_frame"},
                                    frame_half("left_frame", DrawMode.STRETCH_LONGER_SIDE, "left"),
                                    frame_half("right_frame", DrawMode.FIT, "right")({mirrored()}),
                                    texture_rect({{"sprite", sprite(check, "thumbnail_sprite")},
                                                  {"draw_mode", DrawMode.FIT},
                                                  {"material", MATERIALS.TEXTURE_MASK}})({
                                        {"name", "thumbnail"},
                                        Size({{"fill", 1}}),
                                        SpriteImage({{"sprite", MAP_MASK_SPRITE},
                                                     {"sampler", Sampler.MASK},
                                                     {"texcoord_set", 1}}),
                                    }),
                                }),
                                {{"padding_left", 5},
                                 {"padding_right", 5},
                                 {"padding_top", 5},
                                 {"padding_bottom", 5}}),
                      body_of(check))),
      site);
}

// Passes no insets to captioned, because the picture keeps its own distance of 15 inside the
// control. The outer control has no size here; captioned gives it one.
Node game_mode_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("game_mode_cell", props, site);
  return titled_cell(base_props(props, kTitled,
                                list(captioned("game_mode", "game_mode_title",
                                               control()({
                                                   {"name", "thumbnail"},
                                                   picture(sprite(check, "thumbnail_sprite"))({
                                                       {"name", "thumbnail"},
                                                       Anchor({{"fill", 15}}),
                                                   }),
                                               })),
                                     body_of(check))),
                     site);
}

// Goes through rarity_cell but hands on only kTitled, so neither a rarity nor a level piece is
// added. The picture sits 10 off the centre, on the other side from the offset used for weapons,
// and the amount is anchored at the bottom.
Node currency_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("currency_cell", props, site);
  // Doubles as the state name, so a new currency needs an entry of the same name in the table
  // below. Without the prop the cell shows the silver picture.
  const Value& kind = check.when_holds("currency", non_empty_text().or_live());
  return rarity_cell(
      base_props(props, kTitled,
                 list(corners(),
                      control()({
                          {"name", "thumbnail"},
                          Size({{"content", 1}}),
                          Anchor({{"hcenter", 0}, {"vcenter", -10}}),
                          state_picture(
                              or_default(kind, "silver"),
                              {{"silver", "/client_ext/sprites/lobby/currency-silver-chest.sprite"},
                               {"gold", "/client_ext/sprites/lobby/currency-gold-chest.sprite"},
                               {"keys", "/client_ext/sprites/lobby/currency-keys-chest.sprite"},
                               {"elite_keys",
                                "/client_ext/sprites/lobby/currency-elite-keys-chest.sprite"}}),
                      }),
                      label(check.when_present("amount", shown_value()))({
                          {"name", "amount"},
                          Size({{"content", 1}}),
                          Anchor({{"hcenter", 0}, {"bottom", 5}}),
                      }),
                      body_of(check))),
      site);
}

// Unlike in the larger cells, the body comes first here, so the lock lies over whatever the caller
// supplies. The lock is part of the cell in either case and only its visibility changes: hidden
// when `locked` is not given, following the value when it is live.
Node locked_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("locked_cell", props, site);
  return rarity_cell(
      base_props(
          props, kLevelled,
          list(body_of(check),
               picture(LOCK_ICON_SPRITE, DrawMode.STRETCH_LONGER_SIDE)({
                   {"name", "lock"},
                   Size({{"content", 1}}),
                   Anchor({{"right", 5}, {"bottom", 5}}),
                   Visibility({{"visible",
                                or_default(check.when_holds("locked", flag().or_live()), false)}}),
               }))),
      site);
}

namespace {

// The short cells of the locked family: `body`, then the item's picture, then `extra`, all
// under the lock.
Node short_locked(std::string_view builder, const Record& props, const Site& site,
                  const Value& extra) {
  // Made here from the name the caller passes, so a failed check names the short cell that was
  // asked for and not this helper.
  const Checker check(builder, props, site);
  Record base = base_props(props, kLevelled,
                           list(body_of(check),
                                picture(sprite(check, "thumbnail_sprite"))({
                                    {"name", "thumbnail"},
                                    Size({{"fill", 1}}),
                                }),
                                extra));
  // base_props has dropped `locked`, since kLevelled does not name it; without this line
  // locked_cell would fall back to its default and keep the lock hidden.
  base.set("locked", props["locked"]);
  return locked_cell(base, site);
}

}  // namespace

// The empty last argument means there is nothing to add after the picture.
Node weapon_short_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  return short_locked("weapon_short_cell", props, site, {});
}

// Needs a checker of its own, because the label has to exist before short_locked is called; the
// one made there checks the body and the picture. The label ends up after the picture and so lies
// over it.
Node device_short_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("device_short_cell", props, site);
  return short_locked("device_short_cell", props, site,
                      label(check.when_present("holder_title", shown_value()))({
                          {"name", "holder_name"},
                          Size({{"content", 1}}),
                          Anchor({{"left", 3}, {"bottom", 3}}),
                      }));
}

// Hands its whole props record to level_upgrade, not a selection, so a prop meant for that piece
// can be given directly to this cell. The icon has no default type, so nothing is drawn while
// `type` is absent. State names and file names differ in places: "vest" shows the armor sprite and
// "helmet" the helm one.
Node upgrade_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("upgrade_cell", props, site);
  return titled_cell(
      base_props(props, kTitled,
                 list(body_of(check),
                      level_upgrade(props, site)({
                          {"name", "level_upgrade"},
                          Anchor({{"top", 2}, {"left", 2}}),
                      }),
                      control()({
                          {"name", "upgrade_icon"},
                          Size({{"content", 1}}),
                          Anchor({{"right", 5}, {"vcenter", 0}}),
                          state_picture(
                              check.when_present("type", non_empty_text().or_live()),
                              {{"weapon", "/client_ext/sprites/lobby/upgrade_weapon.sprite"},
                               {"character", "/client_ext/sprites/lobby/upgrade_character.sprite"},
                               {"vest", "/client_ext/sprites/lobby/upgrade_armor.sprite"},
                               {"helmet", "/client_ext/sprites/lobby/upgrade_helm.sprite"}}),
                      }))),
      site);
}

// `currency` and `amount` are passed on to the shared currency node without a check or a default
// in this function, so the silver default of currency_cell is not applied here.
Node currency_short_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("currency_short_cell", props, site);
  return titled_cell(
      base_props(props, kTitled,
                 list(body_of(check), short_row(currency({{"currency", props["currency"]},
                                                          {"amount", props["amount"]}},
                                                         site)({Anchor({{"vcenter", 0}})})))),
      site);
}

// The discount is a separate label after the row and not a part of it, so its length does not move
// the centred icon. It is 5 points in from the body's lower left corner, while the row starts 10
// in.
Node time_discount_short_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("time_discount_short_cell", props, site);
  return titled_cell(
      base_props(props, kTitled,
                 list(body_of(check),
                      short_row(picture(TIME_DISCOUNT_ICON_SPRITE, DrawMode.STRETCH_LONGER_SIDE)({
                          {"name", "time_discount_icon"},
                          Size({{"content", 1}}),
                          Anchor({{"vcenter", 0}}),
                      })),
                      label(check.when_present("discount", shown_value()))({
                          {"name", "discount"},
                          Size({{"content", 1}}),
                          Anchor({{"left", 5}, {"bottom", 5}}),
                      }))),
      site);
}

}  // namespace ui::lobby
