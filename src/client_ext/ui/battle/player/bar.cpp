/*
 * Checks the props of a bar, then stacks a row of icon and label over a strip of two nine-patch
 * parts. The chosen state publishes `fill_color`, which only the filled part reads. The strip
 * computes no share itself: the caller passes both weights and both visibility flags, and has to
 * keep them consistent.
 */
#include "client_ext/ui/battle/player/bar.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle {

using namespace prop_checks;

namespace {

// The state holder sits on the bar's root, so the filled part deeper in the tree can read
// `fill_color`.
Node bar_states(const Record& props) {
  return StateHolder({
      {"state", or_default(props["state"], "normal")},
      StateList({
          {"normal", StateEntry({{"fill_color", props["normal_color"]}})},
          {"alert", StateEntry({{"fill_color", props["alert_color"]}})},
      }),
  });
}

// Without a sprite this returns an empty Value in place of a control, and the row then has no
// icon.
Value icon(const Record& props) {
  if (!present(props["icon_sprite"])) return {};
  return control()({
      {"name", "icon"},
      Size({{"hfixed", or_default(props["icon_width"], 10)}, {"vfill", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      TextureRect({{"draw_mode", DrawMode.STRETCH_SHORTER_SIDE},
                   {"sprite", props["icon_sprite"]},
                   {"atlas", BATTLE_ATLAS},
                   {"frame", or_default(props["icon_frame"], 0)},
                   {"color", or_default(props["icon_color"], COLOR.WHITE)}}),
  });
}

// Starts from zero width and grows with weight 1, so the label takes what the icon and the spacing
// leave of the row.
Value label(const Record& props) {
  if (!present(props["label_text"]) || !present(props["label_font"])) return {};
  return control()({
      {"name", "label"},
      Size({{"vfill", 1}, {"hfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      Text({{"font", props["label_font"]},
            {"text", props["label_text"]},
            {"fitting", TextFitting.FILL},
            {"use_fastpath", true},
            {"material_path", MATERIALS.TEXTURE}}),
  });
}

Node strip_part(std::string_view name, std::string_view sprite, double cap, Record size,
                const Value& weight, const Value& shown, const Value& color) {
  Record shape{{"tile_mode", NinePatchTileMode.STRETCH},
               {"stretch_factor", 99},
               {"sprite", sprite},
               {"atlas", BATTLE_ATLAS},
               {"left_cap", cap},
               {"right_cap", cap}};
  // The empty part hands in an empty Value here, so it does not follow `fill_color`.
  shape.set("color", color);
  return texture_nine_patch_rect(shape)({
      {"name", name},
      Size(size),
      LinearLayoutHint({{"grow", weight}}),
      Visibility({{"visible", shown}}),
  });
}

}  // namespace

Node player_panel_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("player_panel_bar", props, site);
  // A literal state has to be one of the two names `bar_states` lists; a live one has no text to
  // compare yet, so `or_live` admits it.
  check.when_holds("state", Rule("\"normal\" or \"alert\"", [](const Value& v) {
                              return v.is_text() && (v.text() == "normal" || v.text() == "alert");
                            }).or_live());
  // Both colours are required even where the state stays "normal", because `bar_states` puts both
  // in its list.
  check.required("normal_color", color().or_live());
  check.required("alert_color", color().or_live());
  return vbox()({
      {"name", "equip_progress"},
      bar_states(props),
      hbox({{"static_spacing", 3}, {"static_padding", 5}})({
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          icon(props),
          label(props),
      }),
      control()({
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 0.5}}),
          hbox()({
              Size({{"hfill", 1}, {"vfill", 1}}),
              strip_part("progress", PROGRESS_FILL_SPRITE, 4,
                         {{"hfixed", 0}, {"hmin", 8}, {"vfill", 1}}, props["progress"],
                         props["has_progress"], state_var("fill_color"))({}),
              strip_part("bg", PROGRESS_BG_SPRITE, 3, {{"hfixed", 0}, {"hmin", 6}, {"vfill", 0.5}},
                         props["bg"], props["has_bg"], Value())({Anchor({{"bottom", 0}})}),
          }),
      }),
  });
}

}  // namespace ui::battle
