/*
 * Builds the discount cell from the inside out: the icon goes into the certificate, the
 * certificate into a titled cell, and that into the lesson's pop-up. The record's contents are
 * expressions on `item`, evaluated in the host's scope. One condition, kLesson, drives both the
 * pop-up's state and the scroll anchor's id, so the two switch together.
 */
#include "client_ext/ui/lobby/awards/discount.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

namespace {

// Only the first discount of a list that asks for the lesson shows it. The flags are tested
// first, so a host without a tutorial in scope (a preview) never looks it up.
constexpr std::string_view kLesson =
    "key == 0 && truthy(discount_tutorial) && truthy(tutorial.lessons.discounts)";

// Returns a binding that gives one of two texts by kLesson: when_lesson("active", "hidden")
// becomes an expression ending in then "active" else "hidden". Both texts are pasted between
// quotes without escaping, so neither may contain a quote or a backslash.
Value when_lesson(std::string_view yes, std::string_view no) {
  return bind("if " + std::string(kLesson) + " then \"" + std::string(yes) + "\" else \"" +
              std::string(no) + "\"");
}

// The icon of `discountCurrency`, raised by `icon_raise` above the row's bottom; a kind without
// an entry shows no icon.
Node discount_icon() {
  // An entry has to give both variables that the control reads through state_var, so a new
  // currency needs a sprite and a raise; `time` is raised by 2, the others stand at 0.
  const auto entry = [](std::string_view sprite, double raise) {
    return StateEntry({{"sprite", std::string(sprite)}, {"icon_raise", raise}});
  };
  return control()({
      {"name", "discount_icon"},
      Size({{"content", 1}}),
      Anchor({{"bottom", state_var("icon_raise")}}),
      StateHolder({
          {"state", bind("item.discountCurrency")},
          StateList({
              {"time", entry("/client_ext/sprites/shared/hourglass-icon.sprite", 2)},
              {"silver", entry("/client_ext/sprites/shared/currency-silver-small.sprite", 0)},
              {"gold", entry("/client_ext/sprites/shared/currency-gold-small.sprite", 0)},
              {"keys", entry("/client_ext/sprites/shared/currency-keys.sprite", 0)},
              {"elite_keys", entry("/client_ext/sprites/shared/currency-elite-keys.sprite", 0)},
          }),
      }),
      TextureRect({{"sprite", state_var("sprite")}}),
  });
}

Node certificate() {
  // The insets are measured against the fixed 145 x 137 size: the item picture gets 145 - 7 - 7 =
  // 131 by 137 - 23 - 39 = 75, and the discount row, 24 high and 7 above the bottom, ends at 31,
  // below the picture's lower edge at 39. A change of size or inset has to keep these apart. The
  // anchor id is set only under the lesson's condition, so the other certificates of the list do
  // not answer to the same id.
  return control()({
      {"name", "certificate"},
      Size({{"hfixed", CERTIFICATE_WIDTH}, {"vfixed", CERTIFICATE_HEIGHT}}),
      Anchor({{"center", 0}}),
      ScrollAnchor({{"id", when_lesson(DISCOUNT_ANCHOR, "")}}),
      texture_rect({{"sprite", bind("item.thumbnailPath")}})({
          {"name", "certificate_picture"},
          Size({{"content", 1}}),
          Anchor({{"left", 0}, {"top", 0}}),
      }),
      texture_rect({{"sprite", bind("item.itemView.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "item_thumbnail"},
          Anchor({{"top", 23}, {"bottom", 39}, {"left", 7}, {"right", 7}}),
      }),
      text({{"text", bind("item.itemView.title")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE}})({
          {"name", "item_title"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"top", 2}}),
      }),
      text({{"text", bind("item.itemView.holderTitle")},
            {"font", fonts.SMALL},
            {"color", rgba(0x53a8eeff)}})({
          {"name", "holder_title"},
          Size({{"content", 1}}),
          Anchor({{"left", 5}, {"bottom", 39}}),
      }),
      hbox({{"static_spacing", 3}})({
          {"name", "discount"},
          Size({{"hchildren_sum", 1}, {"vfixed", 24}}),
          Anchor({{"left", 10}, {"bottom", 7}}),
          discount_icon(),
          // The model's text as it comes: never a pattern.
          text({{"text", bind("item.discountValue")}, {"font", fonts.REGULAR}})({
              {"name", "discount_value"},
              Size({{"content", 1}}),
              Anchor({{"bottom", 0}}),
          }),
      }),
  });
}

}  // namespace

Node discount_award() {
  return tutorial_popup_top_right({{"lesson", std::string(DISCOUNTS_LESSON)},
                                   {"text", tr("tutor_discount")},
                                   {"width", 512},
                                   {"state", when_lesson("active", "hidden")}})({
      {"name", "discount_tutorial"},
      Size({{"fill", 1}}),
      titled_cell({{"title", tr("certificate_title")},
                   {"received", bind("item.received")},
                   {"body", certificate()}})({Size({{"fill", 1}})}),
  });
}

namespace {
const PrototypeRegistration registration{DISCOUNT_KEY, &discount_award};
}  // namespace

}  // namespace ui::lobby::awards
