#!/usr/bin/env python3
"""Writes distribution_reference.inc, the expected values of the range sums, cut-offs,
summary and normal approximation tests (range_sums_test.cpp, cut_offs_test.cpp,
summary_test.cpp, normal_approximation_test.cpp): probabilities summed exactly in
rational arithmetic from the exact binomial probabilities of the extended p, answers
decided on those exact sums, the normal distribution and its density by mpmath to 60
digits. Every p is an extended value, written as an exact hexadecimal literal.
Usage: python3 binomial/tests/make_distribution_reference.py > binomial/tests/distribution_reference.inc
(Debian: python3-mpmath)."""
from fractions import Fraction
from math import comb

import mpmath

mpmath.mp.dps = 60


def extended(value):
    """The extended value nearest to value (a decimal text or a Fraction), as a Fraction."""
    with mpmath.workprec(64):
        if isinstance(value, Fraction):
            x = mpmath.mpf(value.numerator) / value.denominator
        else:
            x = mpmath.mpf(value)
    mantissa, exponent = x.man_exp
    return Fraction(int(mantissa)) * Fraction(2) ** exponent


def hex_literal(value):
    """An exact literal of a Fraction on the extended grid (normal numbers)."""
    if value == 0:
        return "0.0_x"
    exponent = 0
    while value * Fraction(2) ** -exponent >= 2**64:
        exponent += 1
    while value * Fraction(2) ** -exponent < 2**63:
        exponent -= 1
    whole = value * Fraction(2) ** -exponent
    assert whole.denominator == 1
    return f"0x{whole.numerator:X}p{exponent}_x"


def decimal(value, digits=30):
    return mpmath.nstr(mpmath.mpf(value.numerator) / value.denominator if isinstance(value, Fraction) else value,
                       digits, min_fixed=1, max_fixed=0) + "_x"


class Exact:
    """The probabilities of B(n, p) as integers over one denominator, d^n for p = a / d, and
    their running sums: Fractions of such sizes would spend minutes on their gcds."""

    def __init__(self, n, p):
        a, d = p.numerator, p.denominator
        self.n, self.denominator = n, d**n
        self.numerators = [comb(n, k) * a**k * (d - a) ** (n - k) for k in range(n + 1)]
        self.below, total = [], 0
        for value in self.numerators:
            total += value
            self.below.append(total)  # below[k] = P(X <= k) times the denominator

    def probability(self, k):
        return Fraction(self.numerators[k], self.denominator)

    def between(self, first, last):
        low = self.below[first - 1] if first > 0 else 0
        return Fraction(self.below[last] - low, self.denominator)

    def lower_tail(self, k):
        return Fraction(self.below[k], self.denominator)

    def upper_tail(self, k):
        return 1 - self.lower_tail(k - 1) if k > 0 else Fraction(1)


_exact = {}


def exact(n, p):
    if (n, p) not in _exact:
        _exact[(n, p)] = Exact(n, p)
    return _exact[(n, p)]


HALF = Fraction(1, 2)
P03 = extended("0.3")
P_TINY = Fraction(1, 2**40)
P_NEAR_ONE = 1 - Fraction(1, 2**40)

# ---- Range sums: {N, p, first, last, inside, outside}.
RANGES = [
    (5, HALF, [(0, 2), (1, 3), (2, 2), (3, 5), (0, 5)]),
    (20, P03, [(3, 7), (0, 4), (10, 20), (6, 6)]),
    (1000, HALF, [(10, 1000), (0, 10), (990, 995), (400, 600)]),
    (2000, Fraction(7, 8), [(1700, 1800)]),
    (16378, HALF, [(100, 16278), (8000, 8300), (0, 8189), (16300, 16370)]),
]
print("// Written by binomial/tests/make_distribution_reference.py.")
print("// {N, p, first, last, P(first <= X <= last), P(X < first) + P(X > last)}")
print("inline const RangeRow kRangeRows[] = {")
for n, p, ranges in RANGES:
    distribution = exact(n, p)
    for first, last in ranges:
        inside = distribution.between(first, last)
        print(f"    {{{n}, {hex_literal(p)}, {first}, {last}, {decimal(inside)}, {decimal(1 - inside)}}},")
print("};")

# ---- Cut-offs: {name, N, p, kind, q, lower last k or -1, upper first k or -1}.
LOWER_QUANTILE, UPPER_QUANTILE, LOWER_REGION, UPPER_REGION, TWO_SIDED = range(5)
KINDS = ["kLowerQuantile", "kUpperQuantile", "kLowerRejectionRegion", "kUpperRejectionRegion",
         "kTwoSidedRejectionRegion"]
LARGEST_BELOW_ONE = 1 - Fraction(1, 2**64)


def cut(n, p, kind, q):
    """The answer on the exact sums, and the relative margin by which it holds: how far the
    deciding tails lie from the level (the table's own error is some 1e-15)."""
    distribution = exact(n, p)
    lower_tail, upper_tail = distribution.lower_tail, distribution.upper_tail
    margins = []

    def note(tail, level):
        # The smaller side against the level's own side, where the digits are.
        small, small_level = (tail, level) if level <= HALF else (1 - tail, 1 - level)
        if small_level > 0 and small != small_level:
            margins.append(abs(small - small_level) / small_level)
        elif small == small_level:
            margins.append(Fraction(0))

    def lower_region(level):
        found = -1
        for k in range(n + 1):
            if lower_tail(k) <= level:
                found = k
        if found >= 0:
            note(lower_tail(found), level)
        if found < n:
            note(lower_tail(found + 1), level)
        return found

    def upper_region(level):
        found = -1
        for k in range(n, -1, -1):
            if upper_tail(k) <= level:
                found = k
        if found >= 0:
            note(upper_tail(found), level)
        if found != 0:
            note(upper_tail(found - 1 if found > 0 else n), level)
        return found

    if kind == LOWER_QUANTILE:
        k = next(k for k in range(n + 1) if lower_tail(k) >= q)
        note(lower_tail(k), q)
        if k > 0:
            note(lower_tail(k - 1), q)
        return (k, -1), min(margins, default=1)
    if kind == UPPER_QUANTILE:
        k = next(k for k in range(n, -1, -1) if upper_tail(k) >= q)
        note(upper_tail(k), q)
        if k < n:
            note(upper_tail(k + 1), q)
        return (-1, k), min(margins, default=1)
    if kind == LOWER_REGION:
        return (lower_region(q), -1), min(margins, default=1)
    if kind == UPPER_REGION:
        return (-1, upper_region(q)), min(margins, default=1)
    return (lower_region(q / 2), upper_region(q / 2)), min(margins, default=1)


CUTS = [
    ("LowerRegionTwentyAtFivePercent", 20, P03, LOWER_REGION, "0.05"),
    ("UpperRegionTwentyAtFivePercent", 20, P03, UPPER_REGION, "0.05"),
    ("TwoSidedTwentyAtFivePercent", 20, P03, TWO_SIDED, "0.05"),
    ("LowerQuantileTwentyAtNinetyFivePercent", 20, P03, LOWER_QUANTILE, "0.95"),
    ("UpperQuantileTwentyAtNinetyFivePercent", 20, P03, UPPER_QUANTILE, "0.95"),
    ("PNearZeroLowerQuantile", 50, P_TINY, LOWER_QUANTILE, "0.5"),
    ("PNearZeroUpperRegion", 50, P_TINY, UPPER_REGION, "0.05"),
    ("PNearZeroLowerRegionEmpty", 50, P_TINY, LOWER_REGION, "0.05"),
    ("PNearOneUpperQuantile", 50, P_NEAR_ONE, UPPER_QUANTILE, "0.5"),
    ("PNearOneLowerRegion", 50, P_NEAR_ONE, LOWER_REGION, "0.05"),
    ("PNearOneUpperRegionEmpty", 50, P_NEAR_ONE, UPPER_REGION, "0.05"),
    ("LargestNLowerRegionAtFivePercent", 16378, HALF, LOWER_REGION, "0.05"),
    ("LargestNTwoSidedAtOnePercent", 16378, HALF, TWO_SIDED, "0.01"),
    ("LargestNMedian", 16378, HALF, LOWER_QUANTILE, "0.5"),
    ("LargestNTinyLevelLowerQuantile", 16378, HALF, LOWER_QUANTILE, "1e-4000"),
    ("LargestNTinyLevelLowerRegion", 16378, HALF, LOWER_REGION, "1e-4000"),
    ("LargestNTinyLevelUpperRegion", 16378, HALF, UPPER_REGION, "1e-4000"),
    ("LargestNTinyLevelUpperQuantile", 16378, HALF, UPPER_QUANTILE, "1e-4000"),
    ("LargestNLevelNextToOneLowerQuantile", 16378, HALF, LOWER_QUANTILE, LARGEST_BELOW_ONE),
    ("LargestNLevelNextToOneUpperQuantile", 16378, HALF, UPPER_QUANTILE, LARGEST_BELOW_ONE),
    ("LargestNLevelNextToOneLowerRegion", 16378, HALF, LOWER_REGION, LARGEST_BELOW_ONE),
    ("ThousandLevelNextToOneLowerQuantile", 1000, Fraction(1, 4), LOWER_QUANTILE, LARGEST_BELOW_ONE),
    ("ThousandTinyLevelUpperRegion", 1000, Fraction(1, 4), UPPER_REGION, "1e-300"),
]
print("// {name, N, p, kind, q, last k of the lower tail or -1, first k of the upper tail or -1}")
print("inline const CutOffRow kCutOffRows[] = {")
for name, n, p, kind, q_value in CUTS:
    q = extended(q_value) if isinstance(q_value, str) else q_value
    (lower, upper), margin = cut(n, p, kind, q)
    # An answer that the table's last-place errors could move is no test of the code.
    assert margin == 0 or margin > Fraction(1, 10**12), (name, float(margin))
    print(f'    {{"{name}", {n}, {hex_literal(p)}, binomial::CutOffKind::{KINDS[kind]}, {hex_literal(q)}, {lower}, {upper}}},')
print("};")

# ---- Summary: {N, p, mean, variance, standard deviation, first mode, last mode, median,
# {first, last, P(first <= X <= last)} for j = 1, 2, 3}.
SUMMARIES = [(5, HALF), (10, HALF), (100, HALF), (20, Fraction(1, 4)), (1000, Fraction(1, 1024)), (0, HALF),
             (16378, HALF), (16378, Fraction(3, 8))]
print("inline const SummaryRow kSummaryRows[] = {")
for n, p_value in SUMMARIES:
    p = extended(p_value)
    distribution = exact(n, p)
    mean = n * p
    variance = n * p * (1 - p)
    largest = max(distribution.numerators)
    modes = [k for k in range(n + 1) if distribution.numerators[k] == largest]
    median = next(k for k in range(n + 1) if distribution.lower_tail(k) >= HALF)
    bands = []
    for j in (1, 2, 3):
        inside = [k for k in range(n + 1) if (k - mean) ** 2 <= j * j * variance]
        first, last = inside[0], inside[-1]
        assert inside == list(range(first, last + 1))
        bands.append(f"{{{first}, {last}, {decimal(distribution.between(first, last))}}}")
    sd = mpmath.sqrt(mpmath.mpf(variance.numerator) / variance.denominator)
    print(f"    {{{n}, {hex_literal(p)}, {decimal(mean)}, {decimal(variance)}, {decimal(sd)}, {modes[0]}, {modes[-1]}, "
          f"{median}, {{{', '.join(bands)}}}}},")
print("};")

# ---- The normal distribution: {z, Phi(z), Q(z) = 1 - Phi(z), phi(z)} at z on the extended grid.
Z_VALUES = ["0", "1e-10", "0.5", "1", "1.5", "1.9999", "2", "2.0001", "2.5", "3", "4.75", "6", "8", "10", "13.3",
            "20", "26", "37", "38.5", "50", "75.25", "100", "120", "140", "150"]
print("// {z, Phi(z), 1 - Phi(z), phi(z)}")
print("inline const NormalRow kNormalRows[] = {")
for text in Z_VALUES:
    for sign in (1, -1):
        z_exact = sign * extended(text)
        if z_exact == 0 and sign < 0:
            continue
        z = mpmath.mpf(z_exact.numerator) / z_exact.denominator
        phi_cdf = mpmath.ncdf(z)
        upper = mpmath.ncdf(-z)
        density = mpmath.npdf(z)
        print(f"    {{{'-' if sign < 0 and z_exact else ''}{hex_literal(abs(z_exact))}, {decimal(phi_cdf)}, "
              f"{decimal(upper)}, {decimal(density)}}},")
print("};")

# ---- The normal approximation of B(N, p) with the continuity correction: {N, p, first, last,
# Phi((last + 1/2 - mu)/sigma) - Phi((first - 1/2 - mu)/sigma), the relative error its
# arguments' roundings allow}; and the curve {N, p, x, phi((x - mu)/sigma)/sigma}.
APPROXIMATIONS = [
    (5, HALF, [(2, 2), (0, 5), (0, 0)]),
    (20, P03, [(3, 7), (6, 6), (0, 2), (15, 20)]),
    (100, Fraction(1, 4), [(25, 25), (40, 100)]),
    (1000, HALF, [(10, 10), (0, 10), (500, 500), (990, 1000)]),
    (16378, HALF, [(8189, 8189), (100, 100), (8000, 8300), (16000, 16378)]),
    (16378, Fraction(1, 1000), [(16, 16), (0, 3), (200, 200)]),
]
EPSILON = mpmath.mpf(2) ** -64
print("inline const ApproximationRow kApproximationRows[] = {")
for n, p_value, ranges in APPROXIMATIONS:
    p = extended(p_value)
    mu = mpmath.mpf((n * p).numerator) / (n * p).denominator
    variance = n * p * (1 - p)
    sigma = mpmath.sqrt(mpmath.mpf(variance.numerator) / variance.denominator)
    for first, last in ranges:
        a = (first - mpmath.mpf(1) / 2 - mu) / sigma
        b = (last + mpmath.mpf(1) / 2 - mu) / sigma
        # From the tails, so that no difference of two values near 1 is taken.
        if a >= 0:
            value = mpmath.ncdf(-a) - mpmath.ncdf(-b)
        elif b <= 0:
            value = mpmath.ncdf(b) - mpmath.ncdf(a)
        else:
            value = 1 - mpmath.ncdf(a) - mpmath.ncdf(-b)
        # Each argument carries some 4 units of its last place (μ, σ, the difference and the
        # quotient); an error dz moves a tail by a relative z dz, and the difference of two
        # values by their sum over it.
        def tail_error(z):
            tail = mpmath.ncdf(-abs(z))
            return tail * (16 + 8 * z * z) * EPSILON
        bound = (tail_error(a) + tail_error(b)) / value + 16 * EPSILON
        print(f"    {{{n}, {hex_literal(p)}, {first}, {last}, {decimal(value)}, {mpmath.nstr(bound, 3)}}},")
print("};")
print("inline const CurveRow kCurveRows[] = {")
for n, p_value, xs in [(5, HALF, ["2.5", "0", "-0.5", "5.5"]), (16378, HALF, ["8189", "8000.25", "100", "0"]),
                       (20, P03, ["6", "0", "20"])]:
    p = extended(p_value)
    mu = mpmath.mpf((n * p).numerator) / (n * p).denominator
    variance = n * p * (1 - p)
    sigma = mpmath.sqrt(mpmath.mpf(variance.numerator) / variance.denominator)
    for x_text in xs:
        x = extended(x_text)
        z = (mpmath.mpf(x.numerator) / x.denominator - mu) / sigma
        print(f"    {{{n}, {hex_literal(p)}, {decimal(x) if x else '0.0_x'}, {decimal(mpmath.npdf(z) / sigma)}, "
              f"{mpmath.nstr((16 + 8 * z * z) * EPSILON, 3)}}},")
print("};")
