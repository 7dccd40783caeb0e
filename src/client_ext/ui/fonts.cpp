/*
 * Turns font descriptions into the records that text nodes take, rejecting bad arguments with
 * std::invalid_argument. FontSpec::record() goes through font_spec(), so both meet the same
 * checks.
 */
#include "client_ext/ui/fonts.hpp"

#include <stdexcept>
#include <string>

namespace ui {

Record font_spec(std::string_view face_set, const Value& size, const Value& color, bool bold,
                 bool italic) {
  if (face_set.empty()) throw std::invalid_argument("font_spec: the face set path is empty");
  if (!present(size))
    throw std::invalid_argument("font_spec: no size given for the face set \"" +
                                std::string(face_set) + "\"");
  // A live value passes unchecked, since what it will yield is not known yet.
  if (!size.is_number() && !size.is_live())
    throw std::invalid_argument("font_spec: the size of the face set \"" + std::string(face_set) +
                                "\" must be a number or a live value, not a " +
                                std::string(kind_name(size.kind())));
  // An absent colour is allowed, unlike an absent size.
  if (present(color) && !color.is_color() && !color.is_live())
    throw std::invalid_argument("font_spec: the colour of the face set \"" + std::string(face_set) +
                                "\" must be a colour or a live value, not a " +
                                std::string(kind_name(color.kind())));
  Record r{{"face_set", face_set}, {"size", size}};
  // The style flags are written only when true; a plain font has neither key.
  if (bold) r.set("bold", true);
  if (italic) r.set("italic", true);
  r.set("color", color);
  return r;
}

// An unset colour becomes an empty Value, which font_spec() accepts as no colour.
Record FontSpec::record() const {
  return font_spec(face_set, size, color ? Value(*color) : Value(), bold, italic);
}

// The table macro applies UI_STYLE_ENTRY to its fonts, so the list follows the table.
StyleEntries FontTable::entries() const {
  return {UI_FONT_TABLE(UI_STYLE_ENTRY)};
}

}  // namespace ui
