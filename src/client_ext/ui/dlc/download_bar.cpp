/*
 * Builds the bar shared by the download dialogs from a fraction expression and a ready amounts
 * value.
 */
#include "client_ext/ui/dlc/download_bar.hpp"

#include <string>

#include "client_ext/ui/dlc/progress.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::dlc {

namespace {

// `side` is used as the anchor's key, so it must name an edge, such as "left" or "right".
Node label(std::string_view name, const Value& shown, std::string_view side) {
  return text({{"text", shown}, {"font", fonts.REGULAR}, {"color", COLOR.WHITE}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{side, 10}, {"vcenter", 0}}),
  });
}

}  // namespace

// The same expression drives the fill and the percentage, so they agree: at 0.5 half the bar is
// filled and the label reads "50%".
Node download_bar(std::string_view fraction, const Value& amounts) {
  return control()({
      {"name", "progress_bar"},
      color_rect({{"color", COLOR.WHITE_ALPHA_05}})({
          {"name", "fill"},
          Size({{"hfill", bind(std::string(fraction))}, {"vfill", 1}}),
      }),
      color_nine_patch_rect({{"color", COLOR.WHITE}, {"cap", 2}, {"center_enabled", false}})({
          {"name", "frame"},
          Size({{"fill", 1}}),
      }),
      label("percentage", dlc_percentage(fraction), "left"),
      label("amounts", amounts, "right"),
  });
}

}  // namespace ui::dlc
