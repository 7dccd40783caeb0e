// libFuzzer target: any text as a client fixture, through the JSON loader into a client. A
// refusal is a JsonError naming the place; nothing else leaves.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/client/client_data.hpp"
#include "runtime/json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ui::ClientData client;
    ui::load_client_fixture(ui::parse_json(text, "fuzz.json"), client, "fuzz.json");
  } catch (const ui::JsonError&) {
  }
  return 0;
}
