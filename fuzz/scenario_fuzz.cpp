// libFuzzer target: any text as a scenario file, through the JSON loader and the scenario
// reader. A refusal is a JsonError or a ScenarioError naming the place; nothing else leaves.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/driver/scenario.hpp"
#include "runtime/json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)ui::read_scenario(ui::parse_json(text, "fuzz.json"));
  } catch (const ui::JsonError&) {
  } catch (const ui::ScenarioError&) {
  }
  return 0;
}
