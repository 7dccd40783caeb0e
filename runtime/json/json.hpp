// JSON to values and back, and JSON fixtures of the client's data. Its own library: the core
// never includes a JSON parser.
//
// JSON maps to values directly (objects to records with named entries, arrays to plain lists,
// null to absent, so a null field is a missing field). A few one-key objects stand for the value
// kinds JSON lacks:
//   {"$enum": "Rarity.epic"}            an enumeration value (the type must be registered)
//   {"$tr": "key", "context": "ctx"}    a translation key object (context optional)
//   {"$prototype": "client_ext.ui.empty"}  a prototype reference
//   {"$transform": "name", "world": "BattleWorld"}  a handle to a world transform (world
//                                       optional, BattleWorld when left out)
//   {"$vec2": [x, y]}                   a 2D vector
//   {"$color": "0xRRGGBBAA"}            a colour
//   {"$callable": "hud.get_size"}       a built-in function of the client stub (builtins.hpp)
// Any other key beginning with "$" is an error, so a typo is not taken for data.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/client/client_data.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// A fault in a JSON text or file; the message names the source and the line and column.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Value parse_json(std::string_view text, std::string_view source = "<json>");
Value load_json_file(const std::string& path);

// One line of JSON; absent is null. Built-in functions are written as {"$callable": NAME};
// other callables, nodes and bindings as texts describing them.
std::string to_json(const Value& v);

// Fills a client from a fixture document:
//   {
//     "view_models": {"matchmaking_view": {...}},
//     "flow_data": {"GameOptionsModel": {...}},
//     "worlds": {"BattleWorld": {
//         "singles": {"HudConfigSingleComponent": {...}},
//         "entities": [{"CapturePointMarkerComponent": {...}, "SelfComponent": {}}],
//         "transforms": {"ring": {"position": [x, y, z], "yaw": 90}},
//         "events": {"UIKillFeedEvent": [{...}]}}},
//     "translations": {"common_error": "Error"},
//     "translation_contexts": {"menu": {"back": "Back"}},
//     "language": "en",
//     "grouping_separator": " "
//   }
// Unknown sections, unknown worlds and misshapen sections are errors naming the source.
void load_client_fixture(const Value& doc, ClientData& client, std::string_view source);
void load_client_fixture_file(const std::string& path, ClientData& client);

}  // namespace ui
