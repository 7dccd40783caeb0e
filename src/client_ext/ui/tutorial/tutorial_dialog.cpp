/*
 * Builds the screen on which the player chooses between two shooting modes. Both cards come from
 * `tutorial_start_button`; a click sends AUTOSHOOTING_EVENT with the card's flag as its data, and
 * also PREPARE_EVENT and a click sound. The lesson hook sits on the row that holds both cards and
 * names AUTOSHOOTING_EVENT as its completion event, so either choice can complete the lesson. The
 * automatic card is additionally wrapped in a pop-up placement that explains it.
 */
#include "client_ext/ui/tutorial/tutorial_dialog.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/lesson.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::tutorial_dialog {

namespace {

constexpr double kCardMaxWidth = 580;

Value translated(std::string_view key) {
  // Builds a live binding, not a finished string: "tutor_autoshooting" becomes
  // tr("tutor_autoshooting"). The key is placed between quotes as it stands, so it must not
  // contain a quote itself.
  return bind("tr(\"" + std::string(key) + "\")");
}

// A title over a line of explanation, both centred.
Node title_with_subtitle(const Record& props) {
  // The title takes its natural size and does not wrap, while the subtitle fills the width and
  // wraps, so only the subtitle's height depends on the available width. Callers that pass no
  // `spacing`, `title_font` or colours get the defaults given here.
  return vbox({{"static_spacing", or_default(props["spacing"], 5)}})({
      {"name", "title_with_subtitle"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      text({{"text", props["title"]},
            {"font", or_default(props["title_font"], fonts.H3)},
            {"color", or_default(props["title_color"], COLOR.WHITE)}})({
          {"name", "title_text"},
          AutotestTag("title_text"),
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      text({{"text", props["subtitle"]},
            {"font", fonts.REGULAR},
            {"color", or_default(props["subtitle_color"], COLOR.WHITE)},
            {"word_wrap", true}})({
          {"name", "subtitle_text"},
          AutotestTag("subtitle_text"),
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// A card's column, `size` large: its title block over the card picture, which reports the choice
// on a click. The caller's second call appends decorations.
Node tutorial_start_button(const Record& props, const Node& size) {
  // The card's height is 0.665 of its width, so a card at the full 580 is about 386 high.
  // `icon_color` is set in both state entries and read by the picture, which is how the pressed
  // look reaches it. `autoshooting` travels as the data of the first event, and the second carries
  // none.
  return vbox({{"static_spacing", 10}})({
      {"name", "tutorial_start_button"},
      size,
      title_with_subtitle({{"title", props["title"]},
                           {"title_font", fonts.H3_BOLD},
                           {"subtitle", props["subtitle"]},
                           {"subtitle_color", COLOR.WHITE_ALPHA_05}})({
          Anchor({{"hcenter", 0}}),
      }),
      button()({
          {"name", "card"},
          AutotestTag(props["tag"]),
          Size({{"hfill", 1}, {"vcross", 0.665}}),
          Anchor({{"hcenter", 0}}),
          TextureRect({{"sprite", CARD_SPRITE},
                       {"align", or_default(props["align"], Alignment.CENTER | Alignment.MIDDLE)},
                       {"color", state_var("icon_color")}}),
          ButtonStateSwitch(),
          StateHolder({
              {"state", "normal"},
              StateList({
                  {"normal", StateEntry({{"icon_color", COLOR.WHITE}})},
                  {"pressed", StateEntry({{"icon_color", COLOR.WHITE_ALPHA_05}})},
              }),
          }),
          EmitFlowEvent({{"name", AUTOSHOOTING_EVENT}, {"data", props["autoshooting"]}}),
          EmitFlowEvent({{"name", PREPARE_EVENT}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      }),
  });
}

// A picture at its own size, out of the column's layout.
Node decoration(std::string_view sprite, const Record& anchors) {
  // Being outside the layout, a picture adds neither height nor spacing to the card's column, and
  // `anchors` alone decides where it stands.
  return texture_rect({{"sprite", sprite}})({
      Size({{"content", 1}}),
      IgnoreLayout(),
      Anchor(anchors),
  });
}

// The two cards share the row's width equally, each stopping at kCardMaxWidth; the row's dynamic
// padding takes what is left over. The share is a bound on the full width rather than a layout
// weight so that each card's height, which follows its width, is measured at its final width.
Node card_share() {
  // The 60 and 40 repeat the `static_padding` and `static_spacing` of the "buttons" row and must
  // change with them. A row 1280 wide gives (1280 - 120 - 40) / 2 = 560 per card. At 1600 the
  // expression gives 720, so the limit of 580 applies and 1600 - 160 - 1160 = 280 is left for the
  // dynamic padding.
  return Size({
      {"hfill", 1},
      {"hmax", kCardMaxWidth},
      {"hmax_expression", "(parent() - 2 * 60 - 40) / 2"},
      {"vchildren_sum", 1},
  });
}

Node skip_button() {
  // A bottom anchor of -70 with a height of 60 puts the button's top edge 10 points below the card
  // column. The visibility binding reads `options`, the name under which DBFlowData exposes the
  // model here, so the two names must agree.
  return std_bordered_button({{"text", "Skip tutorial battle"}})({
      {"name", "skip_button"},
      IgnoreLayout(),
      Size({{"hfixed", 200}, {"vfixed", 60}}),
      Anchor({{"right", 0}, {"bottom", -70}}),
      DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}),
      Visibility({{"visible", bind("options.dev_mode")}}),
      EmitFlowEvent({{"name", SKIP_EVENT}}),
  });
}

}  // namespace

Node tutorial_dialog() {
  // The pop-up's wrapper is the row's child here, so it carries `card_share`, and the card inside
  // just fills it. No `lesson` or `state` is passed: the bubble is shown from the start, and
  // nothing moves to the lesson layer. Its width of 480 puts the body's centre 216 points right of
  // the arrow.
  const Node auto_fire =
      tutorial_popup_bottom_right({{"text", translated("tutor_autoshooting")}, {"width", 480}})({
          {"name", "auto_fire_popup"},
          card_share(),
          tutorial_start_button({{"tag", "auto_fire"},
                                 {"title", translated("button_tutor_shooting_mode")},
                                 {"subtitle", translated("tutor_shooting_mode1_info")},
                                 {"align", Alignment.LEFT | Alignment.TOP},
                                 {"autoshooting", true}},
                                Size({{"hfill", 1}, {"vchildren_sum", 1}}))({
              decoration(DAMAGE_SPRITE, {{"hcenter", 9.25}, {"vcenter", 8}}),
              decoration(AUTO_SHOOTING_SPRITE, {{"right", 5}, {"bottom", 0}}),
          }),
      });
  // This card has no pop-up around it, so it takes the row share directly. The skip button is
  // appended to this card's column and is positioned relative to it.
  const Node manual = tutorial_start_button({{"tag", "manual_shooting"},
                                             {"title", translated("button_tutor_shooting_mode2")},
                                             {"subtitle", translated("tutor_shooting_mode2_info")},
                                             {"align", Alignment.RIGHT | Alignment.TOP},
                                             {"autoshooting", false}},
                                            card_share())({
      decoration(MANUAL_SHOOTING_SPRITE, {{"right", 10}, {"bottom", 10}}),
      skip_button(),
  });
  // Springs at both ends of the "body" column take up the spare height and keep the content
  // between them in the middle. The row's `static_padding` and `static_spacing` are the figures
  // that `card_share` counts on. Its hook passes a literal false for `popup_active`, as the row
  // itself has no bubble to follow, and uses the mode ALWAYS.
  return control()({
      {"name", "tutorial_dialog"},
      AutotestTag("tutorial_dialog"),
      Size({{"fill", 1}}),
      TextureRect(
          {{"sprite", BACKDROP}, {"draw_mode", DrawMode.FILL}, {"color", Color(0.3, 0.3, 0.3, 1)}}),
      vbox({{"static_spacing", 30}})({
          {"name", "body"},
          Size({{"hfill", 1}}),
          Anchor({{"top", 0}, {"bottom", 10}}),
          spring(),
          title_with_subtitle({{"title", translated("tutor_shooting_mode")},
                               {"title_color", Color::rgba(0xFCF651FF)},
                               {"subtitle", translated("tutor_shooting_mode_image")},
                               {"spacing", 10}})({
              Anchor({{"hcenter", 0}}),
          }),
          hbox({{"static_padding", 60}, {"static_spacing", 40}, {"dynamic_padding", true}})({
              {"name", "buttons"},
              AutotestTag("buttons"),
              Size({{"hfill", 1}, {"vmax_child", 1}}),
              Anchor({{"hcenter", 0}}),
              TutorialLesson({{"lesson_name", LESSON},
                              {"completion_event", AUTOSHOOTING_EVENT},
                              {"completion_mode", LessonCompletionMode.ALWAYS},
                              {"popup_active", false}}),
              auto_fire,
              manual,
          }),
          vspacer({{"length", 20}}),
          text({{"text", translated("tutor_shooting_mode_info")},
                {"font", fonts.REGULAR},
                {"color", COLOR.WHITE},
                {"word_wrap", true}})({
              {"name", "info"},
              AutotestTag("subtitle_text"),
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          spring(),
      }),
  });
}

namespace {
// Constructed during static initialisation, which ties the builder to KEY without any explicit
// call from this code.
const PrototypeRegistration registration{KEY, &tutorial_dialog};
}

}  // namespace ui::tutorial_dialog
