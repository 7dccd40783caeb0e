/*
 * Registers a prototype that builds one clickable row of the news list. The row holds no data of
 * its own: its texts, tag and event data are bindings that read `item` and `key` from the context
 * it is placed in. Heights add up from the texts through the nested columns to the button, so a
 * longer description makes a taller row.
 */
#include "client_ext/ui/lobby/news/news_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::news {

using dark::D;

namespace {

// A `field` of "dateStr" gives the binding `item.dateStr`; the height follows the text.
Node line(std::string_view name, std::string_view field, const FontSpec& font, Color color) {
  return text({{"text", bind("item." + std::string(field))}, {"font", font}, {"color", color}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
  });
}

}  // namespace

// IgnoreLayout keeps the background out of the button's column, so it takes no place among the
// rows.
Node news_cell() {
  return button()({
      {"name", "news_record"},
      AutotestTag(bind(R"(format("news_{}", key))")),
      Anchor({{"left", D.BOX_BORDER_PADDING}, {"right", D.BOX_BORDER_PADDING}}),
      Size({{"vchildren_sum", 1}}),
      VLinearLayout(),
      dark_theme.content_bg()({IgnoreLayout()}),
      EmitFlowEventToSelf({{"name", OPEN_NEWS_EVENT}, {"data", bind("key")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      vbox({{"static_padding", 15}, {"static_spacing", 8}})({
          {"name", "content"},
          Anchor({{"left", 15}, {"right", 15}}),
          Size({{"vchildren_sum", 1}}),
          vbox({{"static_spacing", 2}})({
              {"name", "headline"},
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              line("title", "title", fonts.REGULAR_BOLD, D.ACCENT_BRIGHT),
              line("date", "dateStr", fonts.SMALL, D.ACCENT_REGULAR),
          }),
          line("short_description", "description", fonts.REGULAR, D.SECTION_CONTENT),
      }),
  });
}

namespace {
const PrototypeRegistration registration{NEWS_CELL_KEY, &news_cell};
}  // namespace

}  // namespace ui::lobby::news
