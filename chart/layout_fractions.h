#pragma once
// The fractions of the image's width and height that lay the chart out, each the extended
// value nearest to its decimal (as the literal 0.9L is where long double is extended).

#include "rtl/extended.h"

namespace chart {

inline constexpr rtl::extended kTwoHundredths = rtl::ExactExtended(0xA3D70A3D70A3D70A, -69);
inline constexpr rtl::extended kFiveHundredths = rtl::ExactExtended(0xCCCCCCCCCCCCCCCD, -68);
inline constexpr rtl::extended kEightTenths = rtl::ExactExtended(0xCCCCCCCCCCCCCCCD, -64);
inline constexpr rtl::extended kNineTenths = rtl::ExactExtended(0xE666666666666666, -64);

#if !defined(BINOMIAL_SOFT_EXTENDED)
static_assert(kTwoHundredths == 0.02L && kFiveHundredths == 0.05L && kEightTenths == 0.8L && kNineTenths == 0.9L);
#endif

}  // namespace chart
