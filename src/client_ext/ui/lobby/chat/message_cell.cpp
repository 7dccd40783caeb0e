#include "client_ext/ui/lobby/chat/message_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

using dark::D;

Node message_cell() {
  return control()({
      {"name", "message_cell"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      StateHolder({
          {"state", bind(R"(if truthy(item.isMe) then "me" else "not_me")")},
          StateList({
              {"me",
               StateEntry(
                   {{"left_inset", 60}, {"right_inset", 0}, {"name_color", D.ACCENT_BRIGHT}})},
              {"not_me",
               StateEntry(
                   {{"left_inset", 0}, {"right_inset", 60}, {"name_color", D.ACCENT_REGULAR}})},
          }),
      }),
      vbox({{"static_padding", 10}, {"static_spacing", 5}})({
          {"name", "message_bubble"},
          Size({{"vchildren_sum", 1}}),
          Anchor(
              {{"left", state_var("left_inset")}, {"right", state_var("right_inset")}, {"top", 0}}),
          color_rect({{"color", D.BOX_HEADER_BG}})({
              {"name", "bg"},
              IgnoreLayout(),
              Size({{"fill", 1}}),
          }),
          hbox({{"static_spacing", 10}})({
              {"name", "message_header"},
              Size({{"hfill", 1}, {"vmax_child", 1}}),
              Anchor({{"left", 10}, {"right", 10}}),
              text({{"text", bind("item.playerName")},
                    {"font", fonts.SMALL_BOLD},
                    {"color", state_var("name_color")},
                    {"color_inherit", ColorInherit.OVERWRITE},
                    {"word_wrap", false}})({
                  {"name", "player_name"},
                  Size({{"hfixed", 0}, {"vcontent", 1}}),
                  LinearLayoutHint({{"grow", 1.0}}),
                  Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
              }),
              text({{"text", bind("item.timeDescription")},
                    {"font", fonts.SMALL},
                    {"color", D.ACCENT_REGULAR},
                    {"color_inherit", ColorInherit.OVERWRITE},
                    {"word_wrap", false}})({
                  {"name", "time"},
                  Size({{"content", 1}}),
              }),
          }),
          text({{"text", bind("item.text")},
                {"font", fonts.H3},
                {"color", COLOR.WHITE},
                {"color_inherit", ColorInherit.OVERWRITE},
                {"word_wrap", true}})({
              {"name", "message_text"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              // The bubble's margin, then the text's own.
              Anchor({{"left", 20}, {"right", 20}}),
              Align({{"align", Alignment.LEFT | Alignment.TOP}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{MESSAGE_CELL_KEY, &message_cell};
}  // namespace

}  // namespace ui::lobby::chat
