// The offer notification dialog in its host (tests/fixtures/offer_dialog.hpp): the bundle of the
// view model "offer_view" as `bundle`, over the lobby.
#include "shop/ui/offer_notification.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/effects/world_loaded.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/offer_dialog.hpp"

namespace ui {
namespace {

// What the scenario step `world_loaded` does: the client's report, then live values settle.
void report_loaded(Session& s, std::string_view world, bool loaded = true) {
  effects::report_world_loaded(s.runtime(), world, loaded);
  s.frame(0);
}

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;

// The complete offer, from which the tests remove or replace single fields. Its base price of 1980
// against 990 makes the crossed price show by default. The discount appears twice: the top-level
// key is a translation key for the buy button's badge, and the one in `view` labels the corner
// badge. The Avatar record is there as a type that gets no visible row.
constexpr const char* kBundle = R"({
  "id": "offer_7", "name": "Summer pack", "price": 990, "currency": "gold",
  "basePrice": 1980, "baseCurrency": "gold", "discount": "minus_50", "timer": "2d 4h",
  "content": {"hasSkins": false, "total": [
    {"type": "Currency", "currency": "gold", "from": 500, "to": 500},
    {"type": "Chest", "title": "Elite chest", "count": 2, "robotChest": "elite"},
    {"type": "Customization", "holderTitle": "Ranger", "title": "Desert camo"},
    {"type": "Cards", "title": "Rifle cards", "count": 5},
    {"type": "Avatar", "title": "Smile"}]},
  "view": {"description": "summer_description", "minus_50_badge": true, "discount": "minus_50_label",
           "flow_event": {"name": "lobby.shop.bundles", "data": {"category": "special"}}}
})";

// Sets up translations and the full bundle, lets `change` alter them, and opens the dialog last.
// Because of that order the dialog is built from the changed values from its first frame on, not
// updated afterwards.
void open_offer(Session& s, const std::function<void(Session&)>& change = {}) {
  for (const auto& [key, text] : {std::pair{"one_time_offer", "Only today"},
                                  {"one_time_offer_badge", "Once"},
                                  {"summer_description", "Sun and sand"},
                                  {"minus_50", "-50%"},
                                  {"minus_50_label", "HALF"},
                                  {"button_award_discover", "Discover"},
                                  {"common_free", "Free"}})
    s.set(std::string("translations.") + key, Value(std::string(text)));
  s.set("view_models.dialog_close_view.state", Value("normal"));
  s.set("view_models.offer_view.singleBundle", parse_json(kBundle, "bundle"));
  // An empty std::function throws when called, so the default `{}` has to be tested first.
  if (change) change(s);
  s.client().flow().add_state("Lobby");
  // Lobby is added first because Offer is placed on it. The pair is also what an event with the
  // target "all" lists as its state: ["Lobby","Offer"].
  s.client().flow().add_state("Offer", "Lobby");
  s.open(fixtures::kOfferDialog, "Offer");
  // Unlike the cell tests' openers, this one moves time forward before dropping the output, so the
  // checks see the dialog some time after it opened.
  s.frame(3);
  s.take_output();
}

// The path is relative to the bundle, so "view.display" changes one field and leaves the rest of
// kBundle alone. A null `json` stores an empty Value, which the tests use as "not set".
void set(Session& s, std::string_view path, const char* json) {
  s.set("view_models.offer_view.singleBundle." + std::string(path),
        json ? parse_json(json, "value") : Value());
}

// The dialog's request to its owner to close. It is the last line after buying or discovering, but
// comes first when the picture opens a preview.
const std::string kClose = flow_line("close_dialog", "owner", "Offer");

// Skins together with a price turn buying into previewing: the button sends preview_bundle to all
// states and the picture previews as well. Without skins the button sends purchase_bundle to the
// owner and the picture does nothing. Without a price there is no button, and skins alone don't
// make the picture react.
TEST(OfferNotification, BuyAndPictureByBundle) {
  struct Case {
    const char* what;
    const char* has_skins;
    bool priced;
    bool buy_shown;
    std::vector<std::string> buy, picture;
  };
  const std::string purchase =
      R"({"flow_event":{"name":"purchase_bundle","data":{"bundleId":"offer_7"},"target":"owner","state":"Offer"}})";
  const std::string preview_all =
      R"({"flow_event":{"name":"preview_bundle","data":{"bundleId":"offer_7"},"target":"all","state":["Lobby","Offer"]}})";
  const std::string lobby_purchase =
      R"({"flow_event":{"name":"lobby_purchase_bundle","target":"default","state":"Offer"}})";
  const std::string preview =
      R"({"flow_event":{"name":"preview_bundle","data":{"bundleId":"offer_7"},"target":"default","state":"Offer"}})";
  const Case cases[] = {
      {"no skins: bought, the picture inert",
       "false",
       true,
       true,
       {sound_line("buy"), purchase, lobby_purchase, kClose},
       {}},
      {"skins: previewed everywhere, the picture previews too",
       "true",
       true,
       true,
       {sound_line("buy"), preview_all, lobby_purchase, kClose},
       {kClose, preview}},
      {"skins but free: no buy button, the picture inert", "true", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    Session s;
    open_offer(s, [&](Session& t) {
      set(t, "content.hasSkins", c.has_skins);
      // Clearing the price is what makes the offer free here. The base price stays in the record,
      // so it does not count as a price to pay.
      if (!c.priced) set(t, "price", nullptr);
    });
    EXPECT_EQ(shown(s, "buy_btn"), c.buy_shown) << c.what;
    // A hidden button is not clicked, so in the free case the picture's click is the first input
    // of the session.
    if (c.buy_shown) {
      s.click("buy_btn");
      // The event data carries the one-time flag as the bundle gives it: here none.
      EXPECT_EQ(sent(s), c.buy) << c.what;
    }
    // The picture is hit by position, not by name. The buy click's lines were already taken by the
    // sent() above, so this list holds the picture's lines alone. The dialog is still open at this
    // point, because the close request is an event and nothing in the test acts on it.
    s.click(Vec2{640, 200});
    EXPECT_EQ(sent(s), c.picture) << c.what;
  }
}

// The flag moves the one-time notice: with it the badge shows and the text in the title block
// hides, and without it the two change places. It also adds "oneTimeOffer":true to the purchase
// data.
TEST(OfferNotification, AOneTimeOfferShowsItsBadgeAndSaysSoWhenBought) {
  Session s;
  open_offer(s, [](Session& t) { set(t, "view.one_time_offer", "true"); });
  EXPECT_TRUE(shown(s, "one_time_offer_badge"));
  EXPECT_FALSE(shown(s, "title_block/one_time_offer"));
  EXPECT_EQ(shown_text(s, "one_time_offer_badge/text"), Value("Once"));
  s.click("buy_btn");
  const std::vector<std::string> lines = sent(s);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], R"({"flow_event":{"name":"purchase_bundle","data":{"bundleId":"offer_7",)"
                      R"("oneTimeOffer":true},"target":"owner","state":"Offer"}})");

  // A second session without the flag shows that the notice in the title block is the default and
  // the badge the exception.
  Session plain;
  open_offer(plain);
  EXPECT_FALSE(shown(plain, "one_time_offer_badge"));
  EXPECT_EQ(shown_text(plain, "title_block/one_time_offer"), Value("Only today"));
}

TEST(OfferNotification, CloseAndDiscover) {
  // Closing the notification sends its own event, different from the close_dialog that follows
  // buying or discovering.
  const std::string close_notification = flow_line("close_bundle_notification", "owner", "Offer");
  // Each case is one action on a freshly opened dialog and the complete list of lines it should
  // send, so an extra or missing line fails.
  struct Case {
    const char* what;
    std::function<void(Session&)> act;
    std::vector<std::string> want;
  };
  // The close button sends a second event, lobby_notification_close, which Esc and Back do not.
  // Discover takes the name and data of its event straight from the bundle's view.flow_event, so a
  // different bundle can lead to another place.
  const Case cases[] = {
      {"close button",
       [](Session& s) { s.click("close_btn"); },
       {close_notification,
        R"({"flow_event":{"name":"lobby_notification_close","target":"default","state":"Offer"}})"}},
      {"Esc", [](Session& s) { s.key("Esc"); }, {close_notification}},
      {"Back", [](Session& s) { s.key("Back"); }, {close_notification}},
      {"discover",
       [](Session& s) { s.click("discover_btn"); },
       {sound_line("click"),
        R"({"flow_event":{"name":"lobby.shop.bundles","data":{"category":"special"},"target":"default","state":"Offer"}})",
        kClose}},
  };
  for (const Case& c : cases) {
    Session s;
    open_offer(s);
    c.act(s);
    EXPECT_EQ(sent(s), c.want) << c.what;
  }
}

// Each optional part depends on one field of the record, and the buy and close buttons on none of
// the four removed here.
TEST(OfferNotification, WithoutOptionalPartsTheyHide) {
  Session s;
  open_offer(s, [](Session& t) {
    for (const char* path : {"timer", "view.minus_50_badge", "view.flow_event", "discount"})
      set(t, path, nullptr);
  });
  EXPECT_FALSE(shown(s, "craft_timer"));
  EXPECT_FALSE(shown(s, "minus_50_badge"));
  EXPECT_FALSE(shown(s, "discover_btn"));
  // Removing the top-level discount hides two badges at once, this one and the corner badge,
  // although view.discount is still set.
  EXPECT_FALSE(shown(s, "buy_btn/discount_badge"));
  EXPECT_FALSE(shown(s, "corner_badge"));
  EXPECT_TRUE(shown(s, "buy_btn"));
  EXPECT_TRUE(shown(s, "close_btn"));

  // The unchanged bundle shows the same parts again, so the checks above fail for the right
  // reason: the fields were missing, not the controls.
  Session full;
  open_offer(full);
  EXPECT_EQ(shown_text(full, "craft_timer"), Value("2d 4h"));
  EXPECT_TRUE(shown(full, "minus_50_badge"));
  EXPECT_EQ(shown_text(full, "buy_btn/discount_badge/text"), Value("-50%"));
  EXPECT_EQ(shown_text(full, "title_block/name"), Value("Summer pack"));
}

// Unset shows both the rows and the description, and each of the two known values keeps one of
// them. A value that is neither, such as "banner", hides both.
TEST(OfferNotification, WhichTextBlockShows) {
  struct Case {
    const char* display;  // null: unset
    bool rows, description;
  };
  const Case cases[] = {
      {nullptr, true, true},
      {R"("content_only")", true, false},
      {R"("description_only")", false, true},
      {R"("banner")", false, false},
  };
  for (const Case& c : cases) {
    Session s;
    // A null `display` is stored as an empty Value, so the first row really tests an unset field.
    open_offer(s, [&](Session& t) { set(t, "view.display", c.display); });
    EXPECT_EQ(shown(s, "characters"), c.rows) << (c.display ? c.display : "unset");
    EXPECT_EQ(shown(s, "title_block/description"), c.description)
        << (c.display ? c.display : "unset");
  }
  Session s;
  open_offer(s);
  EXPECT_EQ(shown_text(s, "title_block/description"), Value("Sun and sand"));
  // One row for each record the factory routes; the avatar's is the hidden prototype.
  const Control& rows = s.get("characters");
  // All five records get a child, the hidden one included. The Avatar is last in the content list,
  // so it is child 4, and this count has to hold before that index is read.
  ASSERT_EQ(rows.children().size(), 5u);
  EXPECT_EQ(shown_text(s, "chest_cell/text"), Value("2 Elite chest"));
  EXPECT_EQ(shown_text(s, "card_cell/text"), Value("5 Rifle cards"));
  EXPECT_FALSE(rows.children()[4]->children().at(0)->visible());
}

// Amount and currency both count: 990 silver is crossed beside 990 gold although the numbers are
// equal. Without a base price there is nothing to compare and nothing is crossed.
TEST(OfferNotification, TheCrossedPriceShowsWhileItDiffers) {
  struct Case {
    const char* base_price;
    const char* base_currency;
    bool crossed;
  };
  const Case cases[] = {
      {"1980", R"("gold")", true},
      {"990", R"("silver")", true},
      {"990", R"("gold")", false},
      {nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    Session s;
    open_offer(s, [&](Session& t) {
      set(t, "basePrice", c.base_price);
      set(t, "baseCurrency", c.base_currency);
    });
    EXPECT_EQ(shown(s, "buy_btn/price/crossed_price"), c.crossed)
        << (c.base_price ? c.base_price : "none") << " "
        << (c.base_currency ? c.base_currency : "");
  }
}

// The top-level discount decides whether the badge shows, and the view's label decides what it
// says. A label without a discount therefore shows nothing.
TEST(OfferNotification, TheCornerBadge) {
  struct Case {
    const char* discount;
    const char* label;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {R"("minus_50")", R"("minus_50_label")", true, "HALF"},
      // Without the view's label the badge says the discount itself rather than nothing.
      {R"("minus_50")", nullptr, true, "-50%"},
      {nullptr, R"("minus_50_label")", false, nullptr},
      {nullptr, nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    Session s;
    open_offer(s, [&](Session& t) {
      set(t, "discount", c.discount);
      set(t, "view.discount", c.label);
    });
    EXPECT_EQ(shown(s, "corner_badge"), c.shown) << (c.discount ? c.discount : "none");
    // Hidden badges have no expected text, and building a std::string from a null pointer would be
    // undefined behaviour.
    if (c.text) {
      EXPECT_EQ(shown_text(s, "corner_badge/text"), Value(std::string(c.text)));
    }
  }
}

// The animation must neither show nor start when the dialog opens, but only once the background
// world is reported as loaded.
TEST(OfferNotification, AnAnimatedPictureWaitsForTheLobbysScene) {
  Session s;
  open_offer(s, [](Session& t) {
    set(t, "view.spine",
        R"({"size": {"$vec2": [400, 200]}, "atlas": "/offers/summer.atlas",
            "skeleton": "/offers/summer.skel", "loop": true, "animation": "idle"})");
  });
  // A lambda and not a stored value, because the description has to be read again after the report
  // to see `started` change.
  const auto skeleton = [&] { return s.describe(s.get("spine")).get("skeletal_animation"); };
  // The opener has already moved time forward by 3, so it is the missing report that holds the
  // picture back and not a short wait.
  EXPECT_FALSE(shown(s, "spine"));
  EXPECT_EQ(skeleton().get("started"), Value(false));
  report_loaded(s, "BackgroundFxWorld");
  // report_loaded runs just a zero-length frame. This one lets some time pass before the picture
  // is expected to be visible and started.
  s.frame(0.1);
  EXPECT_TRUE(shown(s, "spine"));
  // The whole description is compared as text, so field order counts. The atlas, skeleton,
  // animation and loop come from the record. The scale, offset, sampler and materials are not in
  // it, so they must be the defaults the dialog ends up with.
  EXPECT_EQ(
      to_json(skeleton()),
      R"({"atlas":"/offers/summer.atlas","skeleton":"/offers/summer.skel","animation":"idle",)"
      R"("loop":true,"scale":[1,1],"offset":[0,0],"started":true,"sampler":"Sampler.COLOR",)"
      R"("materials":{"normal":"/materials/ui/texture.mat",)"
      R"("additive":"/materials/ui/texture_additive_src_alpha.mat",)"
      R"("multiply":"/materials/ui/texture_alpha_multiply.mat",)"
      R"("screen":"/materials/ui/texture_alpha_screen.mat"}})");
}

}  // namespace
}  // namespace ui
