#pragma once
// The binomial distribution B(N, p) in extended precision: the coefficient as a running
// product, powers through the logarithm, the table of probabilities and its maximum.
// Every intermediate is rounded to extended in the order written; overflow, invalid
// operations and division by zero raise the platform's errors, underflow is silent.

#include <cstdint>

#include "binomial/errors.h"
#include "binomial/probability_table.h"
#include "rtl/extended.h"

namespace binomial {

// C(n, k) as r := (r * (n + 1 - j)) / j for j = 1..k, starting from r = 1; 1 for k <= 0.
// Exact while every product j * C(n, j) fits 64 significant bits. Raises the overflow
// error at the first product beyond the extended range.
rtl::extended BinomialCoefficient(std::int32_t n, std::int32_t k);

// a^b as exp(b * ln a). A negative base raises EInvalidBase; a zero base gives 0 for
// b > 0 and raises EInvalidBaseAndExponent otherwise (0^0 included). A result beyond
// the extended range raises the overflow error.
rtl::extended GuardedPower(rtl::extended a, rtl::extended b);

// Fills entries k = 0, 1, ..., N of a table of N + 1 entries with
// (1 - p)^(N - k) * (C(N, k) * p^k), in ascending k. The first error ends the loop at
// once and leaves the later entries as they were. Values and errors are those of the
// entry-by-entry formula; the coefficient is carried from k to k + 1 and each
// logarithm is taken once.
void FillBinomialTable(ProbabilityTable& table, rtl::extended p);

// A new table of N + 1 probabilities (see AllocateProbabilityTable for the count),
// or the first error met; the table is released on the way out of an error.
ProbabilityTable BinomialTable(std::int32_t N, rtl::extended p);

// The largest entry; among equal largest entries the first one. An empty table has
// no entry to start from and raises the range error.
rtl::extended TableMaximum(const ProbabilityTable& table);

}  // namespace binomial
