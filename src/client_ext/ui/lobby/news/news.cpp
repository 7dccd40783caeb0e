/*
 * Builds the news page in two columns: the main item over a row of social links, and a scrolling
 * list of the other news. The page root puts the `news_view` model in scope as `view`, and the
 * columns bind to it, so they work only beneath that context. The social buttons take nothing from
 * the model; their looks and events come from a table in the code. Clicks leave as named flow
 * events.
 */
#include "client_ext/ui/lobby/news/news.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/news/main_news_cell.hpp"
#include "client_ext/ui/lobby/news/news_cell.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::news {

using dark::D;
using namespace prop_checks;

namespace {

// The views point at string literals, which live as long as the program, so nothing here owns
// text. The colour parts run from 0 to 255.
struct Channel {
  std::string_view tag, event, sprite;
  int red, green, blue;
};

// The order of the entries is the order of the buttons in the row. A new entry is enough to add a
// button, and the others narrow to make room.
constexpr Channel kChannels[] = {
    {"youtube_button", "social.youtube", "/client_ext/sprites/lobby/social-youtube.sprite", 235, 50,
     36},
    {"instagram_button", "social.instagram", "/client_ext/sprites/lobby/social-instagram.sprite",
     197, 64, 131},
    {"discord_button", "social.discord", "/client_ext/sprites/lobby/social-discord.sprite", 140,
     159, 255},
    {"facebook_button", "social.facebook", "/client_ext/sprites/lobby/social-facebook.sprite", 65,
     87, 152},
};

// The buttons share the width equally. In a row 312 wide, 6 points of padding and 6 of spacing
// leave 300, or 75 for each of the four.
Node social_links() {
  Node row = hbox({{"static_padding", 3}, {"static_spacing", 2}})({
      {"name", "social_links"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
  });
  // Calling a node returns the extended one, so the result has to be assigned back or the button
  // would be lost. Dividing by 255.0 keeps the fraction: 140 becomes about 0.549, where a whole
  // number division would give 0.
  for (const Channel& c : kChannels)
    row = row(
        {social_button({{"bg_color", Color(c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1.0)},
                        {"sprite", c.sprite},
                        {"event_name", c.event},
                        {"tag", c.tag}})});
  return row;
}

// The box is a backdrop outside the layout, so it takes no share of the column. The title and the
// links have fixed heights of 42 and 50, and the news cell gets the rest. DBContext renames
// `view.mainNews` to `item`, the name that the cell's bindings read.
Node main_block() {
  return vbox(
      {{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "main_block"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint(),
      dark_theme.box()({IgnoreLayout(), Size({{"fill", 1}})}),
      main_news_cell()({DBContext({{"item", bind("view.mainNews")}})}),
      control()({
          {"name", "social_networks_title"},
          Size({{"hfill", 1}, {"vfixed", 42}}),
          dark_theme.box_vertical_content_bg({{"left", 1}, {"right", 1}}),
          text({{"text", tr("news_social_networks_title")},
                {"font", fonts.REGULAR},
                {"color", D.SECTION_CONTENT}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
      social_links(),
  });
}

// DBForEach creates the prototype registered under NEWS_CELL_KEY for the elements of
// `view.newsList`, so that key must be registered for the list to fill. The content is as tall as
// its cells together, and the clip holds it inside the box while it scrolls. The track and the bar
// take the same record so that they stay aligned.
Node news_box() {
  const Record bar{{"width", 3}, {"offset", 3}};
  return dark_theme.box()({
      {"name", "news_box"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint(),
      vscroll()({
          {"name", "news_list"},
          AutotestTag("news_list"),
          Clip(),
          Size({{"hfill", 1}}),
          Anchor({{"top", 3}, {"bottom", 3}}),
          scroll_content()({
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              VLinearLayout({{"static_spacing", 2}}),
              DBForEach({{"expression", expr("view.newsList")}, {"prototype_key", NEWS_CELL_KEY}}),
          }),
          dark_theme.scrollbar_bg(bar),
          dark_theme.scrollbar(bar),
      }),
  });
}

}  // namespace

// The colour, sprite and event name are required and the tag is optional; the checks accept a live
// binding in place of a plain value for each of them. The width of 0 with a layout hint means that
// the button needs a horizontal linear layout to give it any width.
Node social_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("social_button", props, site);
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  // A press switches the state, the state supplies `color`, and Colorize multiplies its alpha into
  // the children, so the background and the icon fade together. The names "normal" and "pressed"
  // must stay as ButtonStateSwitch expects them. Without a tag an empty value takes its place in
  // the list.
  return button()({
      {"name", "social_button"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint(),
      StateHolder({
          StateList({
              {"normal", StateEntry({{"color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      Colorize({{"color", state_var("color")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      color_rect({{"color", check.required("bg_color", color().or_live())}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
      }),
      texture_rect({{"sprite", check.required("sprite", non_empty_text().or_live())}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
      EmitFlowEvent({{"name", check.required("event_name", non_empty_text().or_live())}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

// The model context sits on the page root, above both columns, because each of them reads `view`.
// The columns have equal weight: a page 1000 wide leaves 1000 - 60 - 30 = 910, so each gets 455.
Node news() {
  return control()({
      {"name", "news_page"},
      AutotestTag("news_page"),
      Size({{"fill", 1}}),
      Clip(),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "news_view"}}),
      hbox({{"static_spacing", 30}})({
          {"name", "columns"},
          Anchor({{"fill", 30}}),
          main_block(),
          news_box(),
      }),
  });
}

namespace {
// Nothing else uses this object; constructing it ties NEWS_KEY to the builder, and the page can
// then be created by key.
const PrototypeRegistration registration{NEWS_KEY, &news};
}  // namespace

}  // namespace ui::lobby::news
