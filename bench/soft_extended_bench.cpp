// The x87 extended format in integer arithmetic (rtl::SoftExtended) beside the unit's own
// long double: each operation over the same 1024 operand pairs, normal numbers of
// exponents a table's entries have. The ratio of the two is the figure that matters.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>

#include "rtl/fpu.h"
#include "rtl/soft_extended.h"

namespace {

constexpr std::size_t kPairs = 1024;

// Builds a number from its raw x87 parts, so both number types start from identical bit patterns
// with no conversion or rounding between them.
template <typename Number>
Number FromBits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
  if constexpr (std::is_same_v<Number, rtl::SoftExtended>) {
    return rtl::SoftExtended::FromBits(significand, sign_and_exponent);
  } else {
    Number x = 0;
    // The native branch relies on the little-endian x87 layout: the significand fills bytes 0 to
    // 7, sign and exponent bytes 8 and 9, and what remains is padding.
    std::memcpy(&x, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &sign_and_exponent, sizeof sign_and_exponent);
    return x;
  }
}

template <typename Number>
struct Operands {
  std::array<Number, kPairs> a{};
  std::array<Number, kPairs> b{};
  std::array<Number, kPairs> result{};
  Operands() {
    // The fixed seed gives every instantiation the same random sequence, which keeps the timings
    // comparable.
    std::mt19937_64 random(7);
    for (std::size_t i = 0; i < kPairs; ++i) {
      // Exponents from 2^-200 to 2^200, either sign: results stay normal.
      const auto exponent = [&random] { return static_cast<std::uint16_t>(16383 - 200 + random() % 400); };
      // The format stores its leading significand bit explicitly; with bit 63 clear and a nonzero
      // exponent the pattern would be an invalid operand.
      a[i] = FromBits<Number>(random() | (std::uint64_t{1} << 63), exponent());
      // Bit 15 is the sign. Only b draws one, so about half the additions are really subtractions;
      // b is never zero, so division needs no guard.
      b[i] = FromBits<Number>(random() | (std::uint64_t{1} << 63), static_cast<std::uint16_t>(exponent() | (random() & 0x8000)));
    }
  }
};

template <typename Number, typename Operation>
void Run(benchmark::State& state, Operation operation) {
  rtl::InitFloatingPointUnit();
  Operands<Number> operands;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPairs; ++i) operands.result[i] = operation(operands.a[i], operands.b[i]);
    // The escaped pointer and the clobber force all results to be stored on each pass.
    benchmark::DoNotOptimize(operands.result.data());
    benchmark::ClobberMemory();
  }
  // One iteration is 1024 operations, so 1,000 iterations count as 1,024,000 items and the
  // reported rate is per operation.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPairs));
}

template <typename Number>
void BM_Add(benchmark::State& state) { Run<Number>(state, [](Number a, Number b) { return a + b; }); }
template <typename Number>
void BM_Multiply(benchmark::State& state) { Run<Number>(state, [](Number a, Number b) { return a * b; }); }
template <typename Number>
void BM_Divide(benchmark::State& state) { Run<Number>(state, [](Number a, Number b) { return a / b; }); }

BENCHMARK_TEMPLATE(BM_Add, long double)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_Add, rtl::SoftExtended)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_Multiply, long double)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_Multiply, rtl::SoftExtended)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_Divide, long double)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_Divide, rtl::SoftExtended)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
