#pragma once
// Extended values as the shortest decimal text that reads back to the same value.

#include <string>

#include "rtl/extended.h"

namespace rtl {

// The decimal text with the fewest significant digits that StrToFloat, with "." as
// the decimal separator, reads back to value bit for bit; of two such texts the one
// nearer to value. Magnitudes from 1e-5 up to below 1e15 are written plainly
// ("0.3125", "0.00001", "123456789012345"), others with an exponent ("1e-6",
// "1.2345e15", "3.3621031431120935063e-4932"). Zero is "0" (or "-0"); infinities and
// NaNs, which no text reads back to, are "INF", "-INF" and "NAN".
// Found fast (rtl/shortest_decimal.h), or where that cannot prove its digits, as
// FloatToShortestTextByReadBack finds them; the same text either way.
std::string FloatToShortestText(extended value);

// The same text found the slow, sure way: the value's exact decimal expansion, and
// read-backs through StrToFloat of the decimals next to it, the number of digits found by
// bisection (about 150 µs a value). The fallback of FloatToShortestText, and the tests' reference for it.
std::string FloatToShortestTextByReadBack(extended value);

// The same for a binary64 value: the fewest significant digits that read back to value as
// a binary64, laid out by the same rules ("0.3125", "1e-6", "1.7976931348623157e308").
std::string DoubleToShortestText(double value);

}  // namespace rtl
