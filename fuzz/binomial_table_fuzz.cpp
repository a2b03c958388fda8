// Every (N, p) ends in a table of finite probabilities with a maximum, or in one of the
// named errors. p is any finite extended value: the text conversion never gives NaN
// or infinity.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "binomial/binomial.h"
#include "rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::int32_t n = 0;
  std::int64_t significand = 0;
  std::int16_t exponent = 0;
  if (size < sizeof n + sizeof significand + sizeof exponent) return 0;
  std::memcpy(&n, data, sizeof n);
  std::memcpy(&significand, data + sizeof n, sizeof significand);
  std::memcpy(&exponent, data + sizeof n + sizeof significand, sizeof exponent);
  const rtl::extended p = std::ldexp(static_cast<rtl::extended>(significand), exponent % 16500 - 63);
  if (!std::isfinite(p)) return 0;
  // AddressSanitizer writes a shadow for the whole block (some 800 MB for the largest
  // allowed table), which makes one run take seconds. Tables above 4 million entries are
  // left to the unit tests; counts that are refused before allocating are fuzzed in full.
  const std::int64_t count = std::int64_t{n} + 1;
  if (count > 4'000'000 && count <= 429'496'729) return 0;

  try {
    const binomial::ProbabilityTable table = binomial::BinomialTable(n, p);
    for (const rtl::extended entry : table)
      if (!(entry >= 0 && entry <= 1.0000001L)) std::abort();
    if (!table.empty() && !(binomial::TableMaximum(table) > 0)) std::abort();
  } catch (const binomial::EInvalidBase&) {
  } catch (const binomial::EInvalidBaseAndExponent&) {
  } catch (const rtl::EOverflow&) {
  } catch (const rtl::ERangeError&) {
  } catch (const rtl::EOutOfMemory&) {
  }
  return 0;
}
