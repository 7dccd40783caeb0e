// The create-squad button of the home screen.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view SQUAD_CREATE_ICON =
    "/client_ext/sprites/lobby/squad-create-icon.sprite";
inline constexpr double SQUAD_CREATE_BUTTON_HEIGHT = 54;

// A button "squad_create_button", full width and 54 high, with the looks "normal" (text white)
// and "pressed" (text white at half alpha): the dark `box_with_sidelines` over the box's content
// background, and a row 15 points in from both ends of the icon at its natural size and tr
// "create_squad_button" (REGULAR) centred in the width left over. It sends and plays nothing:
// the caller's second call adds its event, sound, badge and tag. Reads no props.
Node squad_create_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::social
