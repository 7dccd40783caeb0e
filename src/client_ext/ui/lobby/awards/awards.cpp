/*
 * Turns one awards record into a column of rows, driven by a table with one entry per kind plus a
 * last row for event points. The column puts the record in scope as `awards`, and each row reads
 * it back through expressions built from the table's names. Those names must therefore match the
 * record's fields. Tiles are given by prototype key, not built here.
 */
#include "client_ext/ui/lobby/awards/awards.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::awards {

namespace {

struct Row {
  std::string_view name;
  std::string_view flag;  // the record's field that shows the row
  std::string_view list;
  // Prototype repeated for each entry. Characters name a cell of their own because AUTO_KEY hosts
  // a single award cell, with no place for the weapons beside it.
  std::string_view tile;
  double spacing;
  std::string_view tag;  // none when empty
};

// Devices answer to "equipment": the tag the client's tests have always used for that row.
constexpr Row kRows[] = {
    {"discounts", "hasDiscounts", "discounts", AUTO_KEY, 5, ""},
    {"characters", "hasCharacters", "characters", AWARDS_CHARACTER_EXT_KEY, 5, ""},
    {"skins", "hasSkins", "skins", AUTO_KEY, 5, ""},
    {"weapons", "hasWeapons", "weapons", AUTO_KEY, 5, ""},
    {"equipment", "hasEquipment", "equipment", AUTO_KEY, 5, ""},
    {"devices", "hasDevices", "devices", AUTO_KEY, 5, "equipment"},
    {"parts", "hasParts", "parts", AUTO_KEY, 5, ""},
    {"chests", "hasChests", "chests", AUTO_KEY, 20, "chests"},
    {"currencies", "hasCurrencies", "currencies", AUTO_KEY, 20, "reward"},
    {"avatars", "hasAvatars", "avatars", AUTO_KEY, 20, "reward"},
};

// Takes `visible` as a complete expression but `list` as a bare field name, which gets the
// "awards." prefix here. For "devices" the row shows while truthy(awards.hasDevices) holds and
// repeats its tile over awards.devices.
Node row(std::string_view name, const std::string& visible, std::string_view list,
         std::string_view tile, double spacing, std::string_view tag) {
  return flowbox({{"static_spacing", spacing}, {"hdynamic_padding_in_line", true}})({
      {"name", name},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind(visible)}}),
      tag.empty() ? Value() : Value(AutotestTag(std::string(tag))),
      DBForEach({{"expression", expr("awards." + std::string(list))},
                 {"prototype_key", std::string(tile)}}),
  });
}

}  // namespace

Node awards(const Record& props, const Site& site) {
  TraceScope frame(site);
  List rows;
  for (const Row& r : kRows)
    rows.append(row(r.name, "truthy(awards." + std::string(r.flag) + ")", r.list, r.tile, r.spacing,
                    r.tag));
  // Keyed by event kind: each entry's `key` is its kind.
  rows.append(row("custom", "truthy(awards.custom)", "custom", CUSTOM_KEY, 20, "reward"));
  // The exposure lets the tiles, which are prototypes of their own, see `awards` and
  // `discount_tutorial`.
  return vbox({{"static_spacing", 20}})({
      {"name", "awards"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBContext({{"awards", props["awards"]},
                 {"discount_tutorial", or_default(props["discount_tutorial"], Value(false))},
                 {"expose_to_children", true}}),
      rows,
  });
}

}  // namespace ui::lobby::awards
