/*
 * Builds the download ring out of live expressions over the group status model.
 * dlc_progress_wrapper() turns a field name into the fraction and its percentage text,
 * dlc_progress() checks the props and puts the model in scope, and ring() draws the result. One
 * `visible` flag, worked out above the ring, switches between the ring and the inactive picture.
 * The colour comes from a state holder, the centre marks from conditions of their own.
 */
#include "client_ext/ui/dlc/progress.hpp"

#include <numbers>
#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;
using shared::S;

namespace {

// ring() draws this sprite twice, as the tinted background and as the radial fill, so the two
// shapes coincide.
constexpr std::string_view RING_SPRITE = "/client_ext/sprites/dlc/dlc_progress_bg.sprite";
constexpr std::string_view ERROR_ICON = "/client_ext/sprites/dlc/dlc_error_icon.sprite";
constexpr std::string_view PAUSE_ICON = "/client_ext/sprites/dlc/dlc_pause_icon.sprite";

// Held back or paused counts only until the group is complete.
constexpr const char* kHeldBack =
    "(dlc.restricted || dlc.paused) && dlc.state != DlcGroupLogicalState.COMPLETE";

// The && inside kHeldBack binds tighter than the || before it, so the COMPLETE test limits only
// the held-back part. A paused group that is COMPLETE meets none of the three conditions and its
// ring is hidden.
std::string shown_rule() {
  return std::string(
             "dlc.state == DlcGroupLogicalState.DOWNLOADING || "
             "dlc.state == DlcGroupLogicalState.ERROR || ") +
         kHeldBack;
}

// The two names returned must match the entries of the StateList in ring(). A paused or restricted
// group takes the "error" colour too, though its state is not ERROR.
std::string ring_state() {
  return std::string("if dlc.state == DlcGroupLogicalState.ERROR || ") + kHeldBack +
         R"( then "error" else "downloading")";
}

// `shown` is an expression over `dlc`. The two callers' conditions exclude each other, so a group
// both paused and in ERROR gets the error mark alone.
Node mark(std::string_view name, std::string_view sprite, const char* shown) {
  return texture_rect({{"sprite", sprite}, {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"center", 0}}),
      Visibility({{"visible", bind(shown)}}),
  });
}

// Needs a context above it that supplies `visible` as well as `dlc`; dlc_progress() provides both.
// The start and end angles lie a full turn apart, so a progress of 0.25 covers a quarter of the
// circle and 1 closes it. The percentage gives way to a mark on ERROR or pause, but a group that
// is only restricted keeps its percentage, in the error colour.
Node ring(const Value& progress, const Value& progress_text) {
  return button()({
      {"name", "ring"},
      AutotestTag("dlc_progress"),
      Size({{"content", 1}}),
      TextureRect({{"sprite", RING_SPRITE}, {"color", S.DLC_BG_COLOR}}),
      Visibility({{"visible", bind("visible")}}),
      StateHolder({
          {"state", bind(ring_state())},
          StateList({
              {"downloading", StateEntry({{"color", S.DLC_DOWNLOADING_PROGRESS_COLOR}})},
              {"error", StateEntry({{"color", S.DLC_ERROR_PROGRESS_COLOR}})},
          }),
      }),
      EmitFlowEventToSelf({{"name", DLC_PROGRESS_ACTION_EVENT}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      texture_radial({{"sprite", RING_SPRITE},
                      {"color", state_var("color")},
                      {"angle_start", -std::numbers::pi / 2},
                      {"angle_end", 3 * std::numbers::pi / 2},
                      {"progress", progress}})({
          {"name", "progress_ring"},
          Size({{"fill", 1}}),
      }),
      text({{"text", progress_text}, {"font", fonts.SMALL}, {"color", S.DLC_PROGRESS_TEXT_COLOR}})({
          {"name", "percentage"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", bind("dlc.state != DlcGroupLogicalState.ERROR && !dlc.paused")}}),
      }),
      mark("error_mark", ERROR_ICON, "dlc.state == DlcGroupLogicalState.ERROR"),
      mark("pause_mark", PAUSE_ICON, "dlc.paused && dlc.state != DlcGroupLogicalState.ERROR"),
  });
}

}  // namespace

// The floor comes first because "{:.0f}" alone would round: 0.996 gives 99.6, then 99, where
// rounding would read "100%". The fraction is pasted in front of "* 100" without brackets, so a
// sum or a choice must bring its own.
Value dlc_percentage(std::string_view fraction, const Site& site) {
  return ui::bind("format(\"{:.0f}%\", [floor(" + std::string(fraction) + " * 100)])", site);
}

// The visibility rule reads `dlc`, so it is bound on "dlc_state", one level below the control that
// brings the model in scope. A given `visible` replaces the rule entirely. The picture is bound to
// the negated flag, so picture and ring never show together.
Node dlc_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("dlc_progress", props, site);
  const Value& progress = check.when_present("progress", number().or_live());
  const Value& progress_text = check.when_present("progress_text", shown_value());
  const Value& inactive = check.when_holds("inactive_sprite", non_empty_text().or_live());
  const Value& visible = check.when_present("visible", flag().or_live());
  return control()({
      {"name", "dlc_context"},
      Size({{"max_child", 1}}),
      DBFlowData({{"name", "dlc"}, {"data_type", DLC_GROUP_STATUS_MODEL}}),
      DBContext({{"expose_to_children", true}}),
      control()({
          {"name", "dlc_state"},
          Size({{"max_child", 1}}),
          DBContext({{"visible", present(visible) ? visible : bind(shown_rule())}}),
          fif(inactive, texture_rect({{"sprite", inactive}})({
                            {"name", "inactive"},
                            Size({{"content", 1}}),
                            Anchor({{"center", 0}}),
                            Visibility({{"visible", bind("!visible")}}),
                        })),
          ring(progress, progress_text)({Anchor({{"center", 0}})}),
      }),
  });
}

// "progress_delta" becomes "dlc.progress_delta", used for both the arc and the text. The caller
// needs no `dlc` of its own, since dlc_progress() supplies the model above the ring that uses
// these bindings.
Node dlc_progress_wrapper(std::string_view name, std::string_view field,
                          const Value& inactive_sprite) {
  const std::string fraction = "dlc." + std::string(field);
  return control()({
      {"name", name},
      Size({{"max_child", 1}}),
      dlc_progress({{"progress", bind(fraction)},
                    {"progress_text", dlc_percentage(fraction)},
                    {"inactive_sprite", inactive_sprite}}),
  });
}

}  // namespace ui
