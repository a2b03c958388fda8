#!/usr/bin/env python3
"""Writes tail_sums.inc: P(X <= k) and P(X >= k) of B(N, p), summed exactly in rational
arithmetic and written to 30 significant digits by mpmath, for the tests of the tail sums
(range_sums_test.cpp) to read. Every p is a binary fraction, the same number in every format.
Usage: python3 binomial/tests/make_tail_sums.py > binomial/tests/tail_sums.inc
(Debian: python3-mpmath)."""
from fractions import Fraction
from math import comb

import mpmath

mpmath.mp.dps = 40

# (N, p, [k...]): small, a tail far below the last place of 1 (1000, 0.5, 10 and 990),
# the largest N, whose outer tails lie beyond binary64's range, and an uneven p.
CASES = [
    (5, Fraction(1, 2), [0, 2, 5]),
    (100, Fraction(1, 4), [0, 10, 25, 40, 100]),
    (1000, Fraction(1, 2), [10, 500, 990]),
    (2000, Fraction(7, 8), [1700, 1750, 1800]),
    (16378, Fraction(1, 2), [100, 8189, 16278]),
]


def probabilities(n, p):
    q = 1 - p
    return [Fraction(comb(n, j)) * p**j * q ** (n - j) for j in range(n + 1)]


def literal(value):
    return mpmath.nstr(mpmath.mpf(value.numerator) / value.denominator, 30, min_fixed=1, max_fixed=0) + "_x"


print("// Written by binomial/tests/make_tail_sums.py: {N, p, k, P(X <= k), P(X >= k)}.")
for n, p, ks in CASES:
    table = probabilities(n, p)
    for k in ks:
        lower = sum(table[: k + 1], Fraction(0))
        upper = sum(table[k:], Fraction(0))
        print(f"{{{n}, {p.numerator}.0_x / {p.denominator}, {k}, {literal(lower)}, {literal(upper)}}},")
