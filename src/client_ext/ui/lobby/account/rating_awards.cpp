/*
 * Builds the dialog for the next rating reward: a scrolling column with a heading, a note shown on
 * a condition, and the list of awards. The tutorial root is the outermost node and also carries
 * the model binding, so the dialog's contents find `view` on an ancestor.
 */
#include "client_ext/ui/lobby/account/rating_awards.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/account/rating.hpp"
#include "client_ext/ui/lobby/awards/awards.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

using dark::D;

namespace {

// With a fixed width of 0 and equal weights, the heading's two rules share what its text leaves.
// In a 600-point heading with 200 points of text and two gaps of 10, each is (600 - 200 - 20) / 2
// = 190 points wide.
Node rule() {
  return color_rect({{"color", D.ACCENT_BRIGHT}})({
      {"name", "rule"},
      Size({{"hfixed", 0}, {"vfixed", 3}}),
      LinearLayoutHint({{"grow", 1}}),
      Anchor({{"vcenter", 0}}),
  });
}

Node heading() {
  return hbox({{"static_spacing", 10}})({
      {"name", "heading"},
      Size({{"hfill", 0.9}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      rule(),
      text({{"text",
             bind(R"(format_tr("rating_reward", [view.nextLeagueTitle, view.nextDivisionTitle]))")},
            {"font", fonts.H3},
            {"word_wrap", false}})({
          {"name", "heading_text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      rule(),
  });
}

// The scrolled content is as high as the sum of its rows, so it can outgrow the visible area. The
// scrollbar is a sibling of that content, not a child, and so does not move with it.
Node content() {
  return vscroll({{"fit_content_align", Alignment.CENTER | Alignment.MIDDLE}})({
      {"name", "rating_awards_list"},
      Size({{"fill", 1}}),
      Clip(),
      scroll_content()({
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          vbox({{"static_spacing", 30}, {"static_padding", 20}})({
              {"name", "rating_awards_content"},
              Size({{"hfill", 0.8}, {"vchildren_sum", 1}}),
              Anchor({{"hcenter", 0}}),
              heading(),
              text({{"text", tr("award_already_received")}, {"font", fonts.H3}})({
                  {"name", "award_already_received"},
                  Size({{"hfill", 1}, {"vcontent", 1}}),
                  Align({{"align", Alignment.CENTER}}),
                  Visibility({{"visible", bind("truthy(view.nextAwardsReceived)")}}),
              }),
              awards::awards({{"awards", bind("view.nextAwards")}})({
                  Anchor({{"hcenter", 0}}),
              }),
          }),
      }),
      std_hiding_vscrollbar(),
  });
}

}  // namespace

// Binds the same model as the ladder dialog, but on its own root, so it needs no `view` from
// whatever opens it.
Node rating_awards() {
  return tutorial_root()({
      {"name", "rating_awards"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", ACCOUNT_RATING_VIEW}}),
      popup_dialog({
          {"vfill", 0.7},
          {"spacing", 0},
          {"body", list(content())},
      }),
  });
}

namespace {
const PrototypeRegistration registration{RATING_AWARDS_KEY, &rating_awards};
}  // namespace

}  // namespace ui::lobby::account
