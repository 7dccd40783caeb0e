// Expecting a builder call to stop its module's load.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/values/dump.hpp"

namespace ui::test {

// Whether `build` throws the load fault (std::invalid_argument) and its message names every one
// of `parts`; what it built instead goes into the failure.
template <class Fn>
::testing::AssertionResult RefusedNaming(Fn&& build,
                                         std::initializer_list<std::string_view> parts) {
  try {
    if constexpr (std::is_void_v<decltype(build())>) {
      build();
      return ::testing::AssertionFailure() << "no load fault";
    } else {
      const auto built = build();
      return ::testing::AssertionFailure() << "no load fault; built\n" << dump(Value(built));
    }
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    for (std::string_view part : parts)
      if (message.find(part) == std::string::npos)
        return ::testing::AssertionFailure() << "the message lacks " << part << ":\n" << message;
    return ::testing::AssertionSuccess();
  }
}

}  // namespace ui::test
