/*
 * Lays out a clan service message as a row whose background colour comes from a two-entry state
 * holder, with a text that wraps in the width the icon leaves. Other code reaches the cell by its
 * registered key.
 */
#include "client_ext/ui/lobby/chat/clan_service_message_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

Node clan_service_message_cell() {
  // The height follows the tallest element: beside the 32-point icon a text 60 high makes the row
  // 60 + 10 = 70. In a row 400 wide with the icon shown, the text gets 400 - 2 * 10 - 10 - 32 =
  // 338. The background ignores the layout, so it takes neither width nor spacing.
  return hbox({{"static_padding", 10}, {"static_spacing", 10}})({
      {"name", "clan_service_message_cell"},
      Size({{"hfill", 1}, {"vmax_child", 1}, {"vappend", 10}}),
      StateHolder({
          {"state", bind(R"(if truthy(item.positive) then "positive" else "negative")")},
          StateList({
              {"positive", StateEntry({{"bg_color", Color::rgba(0x708C41FF)}})},
              {"negative", StateEntry({{"bg_color", Color::rgba(0x802828FF)}})},
          }),
      }),
      // A background of its own, so that its tint does not fade the text.
      color_rect({{"color", state_var("bg_color")}})({
          {"name", "bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      text({{"text", bind("item.text")},
            {"font", fonts.H3},
            {"color", COLOR.WHITE},
            {"color_inherit", ColorInherit.OVERWRITE},
            {"word_wrap", true}})({
          {"name", "service_text"},
          Size({{"hfixed", 0}, {"vcontent", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          Anchor({{"vcenter", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      texture_rect({{"sprite", bind("item.trailingSprite")},
                    {"color", COLOR.WHITE},
                    {"color_inherit", ColorInherit.OVERWRITE}})({
          {"name", "trailing_icon"},
          Size({{"fixed", 32}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("truthy(item.trailingSprite)")}}),
      }),
  });
}

namespace {
// Runs during static initialisation and ties the key to the builder.
const PrototypeRegistration registration{CLAN_SERVICE_MESSAGE_CELL_KEY, &clan_service_message_cell};
}  // namespace

}  // namespace ui::lobby::chat
