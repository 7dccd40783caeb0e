/*
 * Turns a record of props into a framed question. `confirm_dialog` checks the props, builds the
 * message row, the caller's body and the answer row, and hands them with the frame's settings to
 * `popup_dialog`; `warning_question` only fills in such a record. One Checker per call is shared
 * by the row builders, so they all read the same props.
 */
#include "client_ext/ui/battle/dialogs/base.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

constexpr FontSpec kMessageFont{.face_set = FACE_SET_BATTLE, .size = 26};

Node message_row(const Checker& check) {
  // An explicit false counts as present and must reach Visibility, hence `when_present` here and
  // not `when_holds`. When the prop is left out, no Visibility is added at all.
  const Value& shown = check.when_present("message_visible", flag().or_live());
  return text({{"text", or_default(check.when_holds("message", text_or_key()), "")},
               {"font", kMessageFont},
               {"color", COLOR.WHITE},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "message"},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      present(shown) ? Value(Visibility({{"visible", shown}})) : Value(),
  });
}

// One answer, or nothing when its caption is not given (a live binding counts as given).
Value answer(const Checker& check, const Record& props, std::string_view which,
             std::string_view default_event) {
  // The prop names are built from the prefix: "no" reads `no_data`, `no_caption`, `no_event` and
  // `no_sound_event`.
  const std::string w(which);
  const Value& data = props[w + "_data"];
  const Value& caption_text = check.when_holds(w + "_caption", text_or_key());
  // The caption alone decides whether the answer exists; an event or data given without one has no
  // effect.
  if (!holds(caption_text)) return {};
  return dark::button({
      {"text", caption_text},
      {"font", fonts.H2_BATTLE},
      {"normal_fill_color", D.BOX_SECTION_BG},
      {"pressed_fill_color", D.BOX_BRIGHT_BG},
      {"disabled_fill_color", COLOR.TRANSPARENT},
      {"normal_text_color", D.SECTION_CONTENT},
      {"pressed_text_color", D.SECTION_CONTENT_ALPHA_30},
      {"disabled_text_color", D.SECTION_CONTENT},
  })({
      {"name", which},
      AutotestTag(Value(w)),
      Size({{"hfixed", 250}, {"vfill", 1}}),
      EmitFlowEvent({{"name", or_default(check.when_holds(w + "_event", non_empty_text().or_live()),
                                         Value(default_event))},
                     {"data", holds(data) ? data : Value()}}),
      EmitCloseDialog(),
      EmitSoundEvent(
          {{"name", or_default(check.when_holds(w + "_sound_event", any_text().or_live()),
                               Value(SOUNDS.CLICK))}}),
  });
}

Value button_row(const Checker& check, const Record& props) {
  const Value no = answer(check, props, "no", DIALOG_NO_EVENT);
  const Value yes = answer(check, props, "yes", DIALOG_YES_EVENT);
  // With neither answer the whole row is dropped, so no empty 50-point strip is left under the
  // body. With one, the other stays in the child list as an empty value.
  if (!present(no) && !present(yes)) return {};
  return hbox({{"dynamic_spacing", true}, {"dynamic_padding", true}})({
      {"name", "buttons"},
      AutotestTag("buttons"),
      Size({{"hfill", 1}, {"vfixed", 50}}),
      no,
      yes,
  });
}

}  // namespace

Node confirm_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("confirm_dialog", props, site);
  const bool autosize = check.given("autosize");
  const Value& dynamic = check.when_present("dynamic_spacing", flag().or_live());
  Record frame_props{
      {"title", check.when_holds("title", text_or_key())},
      {"can_close", check.when_present("can_close", flag().or_live())},
      {"autosize", autosize},
      {"spacing", or_default(check.when_holds("spacing", number().or_live()), 10)},
      // Only an explicit false turns the spreading off; a binding switches it.
      {"dynamic_spacing", present(dynamic) ? dynamic : Value(true)},
      {"close_event", DIALOG_NO_EVENT},
      {"body",
       list(message_row(check), check.when_holds("body", child_parts()), button_row(check, props))},
  };
  // The two sizings exclude each other: `body_paddings` is read only for an autosized frame, while
  // the fixed band takes 0.6 of the height, 600 points of 1000.
  if (autosize) {
    frame_props.set("body_paddings",
                    or_default(check.when_holds("body_paddings", number().or_live()), 100));
  } else {
    frame_props.set("hfill", 1);
    frame_props.set("vfill", 0.6);
  }
  // The caller's `site` is passed on, so the frame is traced to the place that asked for the
  // dialog and not to this line.
  return popup_dialog(frame_props, site);
}

// The key is pasted between quotes into the binding's expression, so "reconnect_dialog_message"
// becomes tr("reconnect_dialog_message"); a key must not contain a double quote itself. No events
// are set, so the answers send "dialog.no" and "dialog.yes".
Node warning_question(std::string_view message_key, const Site& site) {
  const Record props{
      {"title", ui::bind(R"(tr("common_warning"))", site)},
      {"message", ui::bind("tr(\"" + std::string(message_key) + "\")", site)},
      {"no_caption", ui::bind(R"(tr("button_no"))", site)},
      {"yes_caption", ui::bind(R"(tr("button_yes"))", site)},
  };
  return confirm_dialog(props, site);
}

}  // namespace ui
