#pragma once
// Names the instances of a parameterised test after the `name` of their row, so that
// a failure and --gtest_filter speak of the case rather than of its index:
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(Row{"Empty", ...}, ...), test_support::RowName);

#include <string>

namespace test_support {

// A function object rather than a function template: the macro takes it as it stands.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace test_support
