/*
 * Registers the dialog that shows one news record in full. Title and article both read
 * `view.selected`, and `view` comes from the context on the frame itself, so the parts need no
 * arguments. The article's column is as high as its children together and sits in a scroll panel
 * that fills the clipped body area, so a long text scrolls within the frame.
 */
#include "client_ext/ui/lobby/news/news_dialog.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::news {

using dark::D;

namespace {

// In a panel 1000 points wide the column takes 700, and the centring leaves 150 on each side.
// Whether the picture shows and which of the two texts is used are decided inside bindings, so
// neither choice is fixed when the node is built.
Node article() {
  return scroll_content()({
      Size({{"hfill", 0.7}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}}),
      VLinearLayout({{"static_padding", 20}, {"static_spacing", 20}}),
      text({{"text", bind("view.selected.dateStr")}, {"font", fonts.REGULAR}})({
          {"name", "date"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Colorize({{"color", D.ACCENT_REGULAR}}),
      }),
      texture_rect({{"sprite", bind("view.selected.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "thumbnail"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Clip(),
          Visibility({{"visible", bind("truthy(view.selected.thumbnailPath)")}}),
      }),
      // The full text runs over many lines, which justification spreads to the column's width.
      text({{"text", bind("if truthy(view.selected.content) then view.selected.content else "
                          "view.selected.description")},
            {"font", fonts.H3},
            {"word_wrap", true}})({
          {"name", "content"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Colorize({{"color", COLOR.WHITE}}),
          Align({{"align", Alignment.JUSTIFY}}),
      }),
  });
}

}  // namespace

// Both scrollbar pieces take the same offset of 5, so the bar stays on its background.
Node news_dialog() {
  return popup_dialog({
      {"spacing", 0},
      {"title", bind("view.selected.title")},
      {"body", list(control()({
                   {"name", "article_area"},
                   Size({{"hfill", 1}, {"vfixed", 0}}),
                   LinearLayoutHint(),
                   SafeAreaAnchor({{"horizontal", SafeAreaOperation.SUM}}),
                   Clip(),
                   vscroll()({
                       {"name", "panel"},
                       Size({{"fill", 1}}),
                       article(),
                       dark_theme.scrollbar_bg({{"offset", 5}}),
                       dark_theme.scrollbar({{"offset", 5}}),
                   }),
               }))},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "news_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{NEWS_DIALOG_KEY, &news_dialog};
}  // namespace

}  // namespace ui::lobby::news
