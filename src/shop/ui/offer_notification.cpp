/*
 * Builds a dialog that presents one bundle as an offer. The root control publishes
 * `bundle.singleBundle` as `offer`, and the helpers bind to that name, so they work only beneath
 * that root. A 550-point band stacks the preview button, the caller's picture, a shade, the text
 * column and the frame strips, while the corner badge sits outside the band. The bundle's price,
 * discount, content and view fields decide what is visible, and presses leave as flow events.
 */
#include "shop/ui/offer_notification.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "shop/ui/bundle_cell.hpp"
#include "shop/ui/offer_notification_item_auto.hpp"

namespace ui::shop {

using namespace prop_checks;

namespace {

constexpr std::string_view kFrameSprite = "/client_ext/sprites/lobby/offers/dialog-frame.sprite";
constexpr std::string_view kCornerBadgeSprite =
    "/client_ext/sprites/lobby/offers/dialog-badge.sprite";
constexpr std::string_view kOneTimeBadgeSprite =
    "/client_ext/sprites/lobby/offers/one-time-offer-badge.sprite";
constexpr std::string_view kMinus50Sprite =
    "/client_ext/sprites/lobby/offers/minus-50-badge.sprite";
constexpr std::string_view kCloseSprite = "/client_ext/sprites/lobby/offers/close.sprite";

constexpr FontSpec kTitleFont{.face_set = FACE_SET_REGULAR, .size = 27, .bold = true};
constexpr FontSpec kNameFont{.face_set = FACE_SET_REGULAR, .size = 27};

// Everything below reads the bundle record as `offer`.
constexpr std::string_view kSellable = "present(offer.price)";
// Shared by the background button and the buy button, so that both agree on which bundles lead to
// a preview.
constexpr std::string_view kSkins = "offer.content.hasSkins == true";

// The outer parentheses hold the `||` together when a caller puts another test and `&&` in front.
// With `offer.view.display` unset both blocks pass; with "content_only" the content rows pass and
// the description does not.
std::string shows_block(std::string_view display) {
  return "(falsy(offer.view.display) || offer.view.display == \"" + std::string(display) + "\")";
}

// Fills the content area and comes first in it, beneath the layers added later. The input switch
// is on only for a bundle that has a price and contains skins; a press then closes the dialog and
// asks for a preview of that bundle by its id.
Node background_button() {
  return button()({
      {"name", "bg_button"},
      Size({{"fill", 1}}),
      kind_root("InputSwitch")(
          {{"enabled", bind(std::string(kSellable) + " && " + std::string(kSkins))}}),
      EmitCloseDialog(),
      EmitFlowEvent({{"name", PREVIEW_BUNDLE_EVENT}, {"data", bind("{bundleId: offer.id}")}}),
  });
}

// The shade over the picture's lower part, transparent at its top.
Node bottom_shade() {
  // The two gradient colours share the same RGB and differ only in alpha, 00 at the top and FF at
  // the bottom, so the shade fades out without changing its tint.
  return color_rect({{"color", COLOR.WHITE}})({
      {"name", "bg_gradient"},
      Size({{"hfill", 1}, {"vfixed", 300}}),
      Anchor({{"bottom", 0}}),
      IgnoreLayout(),
      QuadGradient({{"t_color", rgba(0x101A1F00)}, {"b_color", rgba(0x101A1FFF)}}),
  });
}

// Repeats the registered item prototype over `offer.content.total`, one row for each entry. The
// rows need `offer.content` to be present, and a display of "description_only" hides them even
// when it is.
Node content_rows() {
  return vbox()({
      {"name", "characters"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"left", 10}}),
      Visibility({{"visible", bind("present(offer.content) && " + shows_block("content_only"))}}),
      DBForEach({{"expression", expr("offer.content.total")},
                 {"prototype_key", OFFER_NOTIFICATION_ITEM_AUTO_KEY}}),
  });
}

// The caption line here and the badge of `one_time_badge` test the same view flag in opposite
// senses, so only one of them shows at a time. The description's text falls back to an empty
// string when the view has none, which keeps `tr` from being called without a key; its visibility
// repeats that test and adds the display rule.
Node title_block() {
  return vbox()({
      {"name", "title_block"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      text({{"text", tr("one_time_offer")},
            {"font", kTitleFont},
            {"color", Color(1, 1, 0, 1)},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "one_time_offer"},
          Size({{"content", 1}}),
          Visibility({{"visible", bind("falsy(offer.view.one_time_offer)")}}),
      }),
      text({{"text", bind("offer.name")},
            {"font", kNameFont},
            {"color", COLOR.WHITE},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "name"},
          Size({{"content", 1}}),
      }),
      text({{"text", bind("if truthy(offer.view.description) then tr(offer.view.description) "
                          "else \"\"")},
            {"font", fonts.H1},
            {"shadow_color", Color(0, 0, 0, 0.75)},
            {"shadow_offset", Vec2{1.5, 1.5}}})({
          {"name", "description"},
          Size({{"hfill", 0.5}, {"vcontent", 1}}),
          Visibility({{"visible", bind("truthy(offer.view.description) && " +
                                       shows_block("description_only"))}}),
      }),
  });
}

// The left anchor of -65 undoes the 65 points by which `text_column` is inset, so the badge
// reaches out past the column towards the edge of the content.
Node one_time_badge() {
  return texture_rect({{"sprite", kOneTimeBadgeSprite}})({
      {"name", "one_time_offer_badge"},
      Size({{"content", 1}}),
      Anchor({{"left", -65}}),
      Visibility({{"visible", bind("truthy(offer.view.one_time_offer)")}}),
      text({{"text", tr("one_time_offer_badge")},
            {"font", fonts.H1_BOLD},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", -10}}),
      }),
  });
}

// One button serves two outcomes. For a bundle with skins it sends the preview event to all
// states; for any other it sends the purchase event to the owner state, with the same data in both
// cases. A press also emits the lobby purchase event and closes the dialog. The crossed-out price
// appears when the base price differs in amount or in currency, so 100 gold against a base of 100
// silver counts as different.
Node buy_button() {
  // Built first and added as a child of the button below. It ignores layout so as not to move the
  // price, and its bottom anchor of 60 equals the button's height, which sets the badge at the
  // button's top edge. Change the two numbers together.
  const Node badge = shop_prototypes.text_bonus_badge(
      {{"text", bind("if truthy(offer.discount) then tr(offer.discount) else \"\"")},
       {"font", fonts.H3_BOLD}})({
      {"name", "discount_badge"},
      IgnoreLayout(),
      Anchor({{"right", 6}, {"bottom", 60}}),
      Visibility({{"visible", bind("present(offer.discount)")}}),
  });
  // Whether the price can be paid is for the owner of the purchase to decide: the button never
  // disables.
  return shop_prototypes.buy_button({
      {"event", bind(std::string("if ") + std::string(kSkins) + " then \"" +
                     std::string(PREVIEW_BUNDLE_EVENT) + "\" else \"" +
                     std::string(PURCHASE_BUNDLE_EVENT) + "\"")},
      {"event_target_state", bind(std::string("if ") + std::string(kSkins) +
                                  " then EventTarget.ALL else EventTarget.OWNER")},
      {"event_data", bind("{bundleId: offer.id, oneTimeOffer: offer.view.one_time_offer}")},
      {"tag", "buy_btn"},
      {"currency", bind("offer.currency")},
      {"amount", bind(R"(format("{:.0fn}", [offer.price]))")},
      {"has_crossed_price", bind("present(offer.basePrice) && (offer.basePrice != offer.price || "
                                 "offer.baseCurrency != offer.currency)")},
      {"crossed_currency", bind("offer.baseCurrency")},
      {"crossed_amount", bind(R"(format("{:.0fn}", [offer.basePrice]))")},
      {"free_visible", false},
      {"font", fonts.H1_BOLD},
      {"font_color", state_var("text_color")},
      {"icon_color", state_var("icon_color")},
  })({
      {"name", "buy_btn"},
      Size({{"hfixed", 350}, {"vfixed", 60}}),
      Visibility({{"visible", bind(std::string(kSellable))}}),
      EmitFlowEvent({{"name", LOBBY_PURCHASE_BUNDLE_EVENT}}),
      EmitCloseDialog(),
      badge,
  });
}

// The event's name and data both come from the record, so the bundle decides where a press leads.
// Visibility depends on `offer.view.flow_event` alone and not on the price, so this button can
// stand beside the buy button or without it.
Node discover_button() {
  return action_bordered_button({{"text", tr("button_award_discover")}, {"font", fonts.H1_BOLD}})({
      {"name", "discover_btn"},
      AutotestTag("discover_btn"),
      Size({{"hfixed", 350}, {"vfixed", 60}}),
      Visibility({{"visible", bind("present(offer.view.flow_event)")}}),
      EmitFlowEvent({{"name", bind("offer.view.flow_event.name")},
                     {"data", bind("offer.view.flow_event.data")}}),
      EmitCloseDialog(),
  });
}

// The spring takes the free width ahead of the buttons and so pushes them to the right, whether
// one or both are visible. The row ignores the column's layout and is placed by its right and
// bottom anchors instead.
Node button_row() {
  return hbox({{"static_spacing", 10}})({
      {"name", "buttons"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Anchor({{"right", 40}, {"bottom", 50}}),
      IgnoreLayout(),
      spring(),
      buy_button(),
      discover_button(),
  });
}

// It takes the focus so that Esc and Back reach it, and asks to close the dialog its own way.
Node close_button() {
  // A press sends the bundle notification's close event to the button's own scope and the lobby's
  // close event outward; Back sends only the former. Unlike the other buttons there is no
  // `EmitCloseDialog` here, so closing is left to whatever handles these events.
  return button()({
      {"name", "close_btn"},
      AutotestTag("close_btn"),
      Size({{"hfixed", 80}, {"vfixed", 80}}),
      Anchor({{"top", 0}, {"right", 0}}),
      IgnoreLayout(),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      texture_rect({{"sprite", kCloseSprite}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
      EmitFlowEventToSelf({{"name", CLOSE_BUNDLE_NOTIFICATION_EVENT}}),
      EmitFlowEvent({{"name", LOBBY_NOTIFICATION_CLOSE_EVENT}}),
      EmitBackFlowEvent({{"name", CLOSE_BUNDLE_NOTIFICATION_EVENT}}),
  });
}

// Anchored on all four sides, the column takes its size from the content area and not from its
// rows. The two springs take up the spare height, one above the content rows and one below the
// minus-50 badge, so the timer, title and one-time badge are kept towards the bottom. The button
// row and the close button ignore layout, so their place in this list does not affect the spacing
// of the others.
Node text_column() {
  return vbox({{"static_spacing", 6}, {"static_padding", 10}})({
      {"name", "text_column"},
      Anchor({{"left", 65}, {"right", 30}, {"top", 0}, {"bottom", 0}}),
      SafeAreaAnchor({{"horizontal", SafeAreaOperation.SUM}}),
      spring(),
      content_rows(),
      texture_rect({{"sprite", kMinus50Sprite}})({
          {"name", "minus_50_badge"},
          Size({{"content", 1}}),
          Visibility({{"visible", bind("truthy(offer.view.minus_50_badge)")}}),
      }),
      spring(),
      timers.timer({{"time", bind("offer.timer")},
                    {"font", fonts.H1_BOLD},
                    {"font_color", COLOR.WHITE},
                    {"icon_scale", 1.3},
                    {"shadow", true}})({
          Visibility({{"visible", bind("present(offer.timer)")}}),
      }),
      title_block(),
      one_time_badge(),
      vspacer({{"length", 40}}),
      button_row(),
      close_button(),
  });
}

// One half of a frame strip; the right halves mirror left to right, the bottom ones top to
// bottom.
Node frame_half(bool right, bool bottom) {
  // One sprite serves all four pieces, with each flag negating one axis: (1, 1) at top left, (-1,
  // 1) at top right, (1, -1) at bottom left and (-1, -1) at bottom right. The unmirrored piece
  // passes an empty Value where the others pass a scale.
  return texture_nine_patch_rect({{"sprite", kFrameSprite},
                                  {"tile_mode", NinePatchTileMode.STRETCH},
                                  {"left_cap", 4},
                                  {"right_cap", 4},
                                  {"stretch_factor", 10000}})({
      Size({{"hfill", 0.5}, {"vcontent", 1}}),
      (right || bottom) ? Value(Scale({{"scale", Vec2{right ? -1.0 : 1.0, bottom ? -1.0 : 1.0}}}))
                        : Value(),
  });
}

Node frame_strip(bool bottom) {
  const std::string_view name = bottom ? "frame_bottom" : "frame_top";
  const std::string_view edge = bottom ? "bottom" : "top";
  // `edge` serves as the anchor's key, so the same code pins a strip to the top or to the bottom.
  // The two halves each fill 0.5 of the width and meet in the middle.
  return hbox()({
      {"name", name},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Anchor({{edge, 0}}),
      IgnoreLayout(),
      frame_half(false, bottom),
      frame_half(true, bottom),
  });
}

// Shown while the bundle has a discount; the text is the discount's own label when the view
// gives one, so that a record with the discount alone still shows it rather than an empty badge.
Node corner_badge() {
  // The trailing anchor and the pivot's x of 1 belong together: they put the badge's right edge on
  // its parent's right edge, and changing one alone would shift it sideways. The badge is a child
  // of the root and not of the clipped content area, so that clip does not cut it.
  return texture_rect({{"sprite", kCornerBadgeSprite}})({
      {"name", "corner_badge"},
      Size({{"content", 1}}),
      Position({{"x_value", 0}, {"x_anchor", PositionAnchor.TRAILING}, {"vcenter", -153}}),
      Pivot({{"pivot", Vec2{1, 0.5}}}),
      Visibility({{"visible", bind("present(offer.discount)")}}),
      text({{"text", bind("if truthy(offer.view.discount) then tr(offer.view.discount) else if "
                          "truthy(offer.discount) then tr(offer.discount) else \"\"")},
            {"font", fonts.H1_BOLD},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "text"},
          Size({{"content", 1}}),
          Position({{"value", 0},
                    {"anchors", PositionAnchor.CENTER},
                    {"hparent", 0.6},
                    {"vparent", 0.38}}),
          Angle({{"angle_deg", 35}}),
      }),
  });
}

}  // namespace

Node offer_notification(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("offer_notification", props, site);
  // Order matters among the children of `content`: the optional `bg` parts come after the
  // background button and before the shade, so the gradient covers the picture and the texts stay
  // above both. The `offer` context is on the root and not on `content`, because the corner badge
  // outside the band reads it too.
  return fade_dialog({
      {"body", control()({
                   {"name", "offer_notification"},
                   Size({{"fill", 1}}),
                   DBContext({{"offer", bind("bundle.singleBundle")}}),
                   color_rect({{"color", Color(0, 0, 0, 0.9)}})({
                       {"name", "veil"},
                       Size({{"fill", 1}}),
                   }),
                   control()({
                       {"name", "content"},
                       AutotestTag("offer_dialog"),
                       Size({{"hfill", 1}, {"vfixed", 550}}),
                       Anchor({{"vcenter", 0}}),
                       Clip(),
                       background_button(),
                       check.when_holds("bg", child_parts()),
                       bottom_shade(),
                       text_column(),
                       frame_strip(false),
                       frame_strip(true),
                   }),
                   corner_badge(),
               })},
  });
}

}  // namespace ui::shop
