/*
 * Lays a spinner and a bound message over a dimmed modal background, and registers the builder by
 * key. The message model is attached to the root, above the text that reads it.
 */
#include "client_ext/ui/login/progress_overlay.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/waiting.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::login {

Node progress_overlay() {
  // Black at 0.8 opacity lets a fifth of the picture behind show through. The `tr` stands inside
  // the binding because the key comes from the model; a `tr` outside would take the expression as
  // its key.
  return modal_background()({
      {"name", "progress_overlay"},
      ColorRect({{"color", Color(0.0, 0.0, 0.0, 0.8)}}),
      DBFlowData({{"name", "overlay_model"}, {"data_type", "ProgressOverlayModel"}}),
      vbox({{"static_spacing", 50}, {"dynamic_padding", true}})({
          {"name", "content"},
          AutotestTag("progress_overlay"),
          Size({{"fill", 1}}),
          waiting()({Anchor({{"hcenter", 0}})}),
          text({{"text", bind("tr(overlay_model.message)")}, {"font", fonts.H1}})({
              {"name", "message"},
              Size({{"hfill", 1}, {"vfixed", 30}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PROGRESS_OVERLAY_KEY, &progress_overlay};
}  // namespace

}  // namespace ui::login
