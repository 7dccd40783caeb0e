/*
 * Builds the item information dialog by handing a text block and the discount table to the common
 * popup as its body. Everything shown is bound to the view model `view`, so the message and the
 * discount part come and go with the model's data.
 */
#include "client_ext/ui/lobby/warehouse/entity_info_dialog.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/warehouse/discount_info/entity_discount_info.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node entity_info_dialog() {
  // One condition serves both the level-up title and the table, so neither appears without the
  // other.
  const Value has_info = bind("present(view.discountInfo)");
  // The minimum height keeps 40 points of body even when message and title are both hidden. The
  // message takes its width from the left and right anchors and only its height from the wrapped
  // text.
  const Node text_block = vbox({{"static_spacing", 30}})({
      {"name", "text_block"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}, {"vmin", 40}}),
      text({{"text", bind("view.message")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE},
            {"word_wrap", true}})({
          {"name", "message"},
          Size({{"vcontent", 1}}),
          Anchor({{"left", 30}, {"right", 30}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Visibility({{"visible", bind("truthy(view.message)")}}),
      }),
      text({{"text", bind(R"(tr("entities_levelup_info_title"))")},
            {"font", fonts.H2},
            {"color", COLOR.WHITE}})({
          {"name", "level_up_title"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", has_info}}),
      }),
  });
  return popup_dialog({
      {"name", "entity_info_dialog"},
      {"autosize", true},
      {"spacing", 30},
      {"title", bind("view.title")},
      {"body",
       list(text_block, entity_discount_info({{"discount_info", bind("view.discountInfo")}})({
                            Visibility({{"visible", has_info}}),
                            Anchor({{"hcenter", 0}}),
                        }))},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "entity_info_dialog_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{ENTITY_INFO_DIALOG_KEY, &entity_info_dialog};
}  // namespace

}  // namespace ui::lobby::warehouse
