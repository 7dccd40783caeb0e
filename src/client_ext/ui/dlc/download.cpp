/*
 * Builds a modal screen whose amounts and bar follow the `dlc` model, and registers the builder
 * under DOWNLOAD_KEY. download() puts the model in scope at the root, and the expressions in the
 * rows beneath read it from there. Both amount rows are built in every case; their conditions
 * exclude each other, so the live model decides which one is seen.
 */
#include "client_ext/ui/dlc/download.hpp"

#include <string>

#include "client_ext/ui/dlc/dialog.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

namespace {

const Color kAmountColor = Color::rgba(0xfef851ff);

// `downloaded`, `total` and `visible` are expressions, kept as text until amount_row() binds them;
// `text_key` is a translation key and is passed on unbound.
struct Amount {
  std::string_view name, text_key, downloaded, total, visible;
};

// Megabytes while the model has them; else kilobytes, from one kilobyte up; else no amount.
constexpr Amount kMegabytes{"download_text", "dlc_download_progress", "dlc.downloaded_delta_mb",
                            "dlc.total_delta_mb", "dlc.total_delta_mb > 0"};
// With `total_delta_mb` at 0 and `total_delta` at 524288 this row shows a total of 512; with
// `total_delta` at 1000 neither row shows.
constexpr Amount kKilobytes{"download_text_kb", "dlc_download_progress_kb",
                            "dlc.downloaded_delta / 1024", "dlc.total_delta / 1024",
                            "dlc.total_delta_mb <= 0 && dlc.total_delta >= 1024"};

// Each row gets its own context that maps its expressions to the short names `text_key`,
// `downloaded`, `total` and `visible`. The text and visibility bindings read only those names, so
// one body serves both units.
Node amount_row(const Amount& a) {
  return text({{"text", bind("format_tr(text_key, [downloaded, total])")},
               {"font", fonts.H3},
               {"color", kAmountColor}})({
      {"name", a.name},
      DBContext({{"text_key", a.text_key},
                 {"downloaded", bind(std::string(a.downloaded))},
                 {"total", bind(std::string(a.total))},
                 {"visible", bind(std::string(a.visible))}}),
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind("visible")}}),
  });
}

// The fill has no width of its own; its grow weight, bound to `progress_delta`, gives it its part
// of the track.
Node progress_track() {
  return hbox()({
      {"name", "progress_track"},
      Size({{"hfixed", 440}, {"vfixed", 8}}),
      Anchor({{"hcenter", 0}}),
      ColorRect({{"color", Color::rgba(0x3D3D3DFF)}}),
      Visibility({{"visible", bind("dlc.has_data")}}),
      color_rect({{"color", kAmountColor}})({
          {"name", "fill"},
          Size({{"hfixed", 0}, {"vfill", 1}}),
          LinearLayoutHint({{"grow", bind("dlc.progress_delta")}}),
      }),
  });
}

}  // namespace

Node download() {
  return modal_background()({
      {"name", "dlc"},
      DBFlowData({{"name", "dlc"}, {"data_type", ASSETS_DOWNLOADING_MODEL}}),
      vbox({{"static_spacing", 20}})({
          {"name", "rows"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"left", 0}, {"right", 0}, {"bottom", 20}}),
          SafeAreaAnchor({{"left", SafeAreaOperation.SUM},
                          {"right", SafeAreaOperation.SUM},
                          {"bottom", SafeAreaOperation.SUM}}),
          amount_row(kMegabytes)({AutotestTag("download_progress")}),
          amount_row(kKilobytes),
          progress_track(),
          text({{"text", tr("dlc_download_dont_close_app")},
                {"font", fonts.REGULAR},
                {"word_wrap", true}})({
              {"name", "warning_text"},
              Size({{"hfixed", 350}, {"vcontent", 1}}),
              Anchor({{"hcenter", 0}}),
              Align({{"align", Alignment.CENTER | Alignment.TOP}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DOWNLOAD_KEY, &download};
}  // namespace

}  // namespace ui::dlc
