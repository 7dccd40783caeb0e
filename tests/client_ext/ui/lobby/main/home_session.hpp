// Driving the home page in tests: the lobby with the home injected into its content page, the
// client's data set from a JSON object of set paths, and the report lines a step made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/lobby/content.hpp"
#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/main/home.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::home_test {

// Writes each value of `json`, an object of set paths ("view_models.squad_view.inSquad"), in
// its order.
inline void set_all(Session& s, std::string_view json) {
  const Value v = parse_json(json);
  for (const auto& [path, value] : v.record().named()) s.set(path, value);
  s.frame(0);
}

// The lobby with the home page in its content, on the data of `json`; what opening reported is
// dropped.
inline void open_home(Session& s, std::string_view json = "{}") {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(lobby::CONTENT_KEY, "content_tab_mountpoint");
  set_all(s, json);
  s.inject(lobby::main::HOME_KEY, lobby::LOBBY_CONTENT_MOUNTPOINT);
  s.frame(1);
  s.take_output();
}

inline std::string flow_line(std::string_view name, std::string_view data_json = {}) {
  std::string out = R"({"flow_event":{"name":")" + std::string(name) + R"(",)";
  if (!data_json.empty()) out += R"("data":)" + std::string(data_json) + ",";
  return out + R"("target":"default","state":"Lobby"}})";
}

inline std::string world_line(std::string_view action, std::string_view analog = {}) {
  std::string out =
      R"({"world_action":{"world":"BackgroundFxWorld","action":")" + std::string(action) + '"';
  if (!analog.empty()) out += R"(,"analog":)" + std::string(analog);
  return out + "}}";
}

using Lines = std::vector<std::string>;

}  // namespace ui::home_test
