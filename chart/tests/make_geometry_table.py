#!/usr/bin/env python3
"""Writes geometry_table.inc: the chart's coordinates for many image sizes and numbers
of bars, worked out in exact rational arithmetic, each step rounded to the x87 extended
format (64-bit significand, to nearest, ties to even) and each pixel coordinate to the
nearest integer, ties to even. Run from this folder: python3 make_geometry_table.py"""

from fractions import Fraction
from math import floor


def ext(x: Fraction) -> Fraction:
    """x rounded to the extended format (normal numbers only: every value here is one)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    # Bring a / 2^e into [2^63, 2^64).
    e -= 63
    while a / Fraction(2) ** e >= 2**64:
        e += 1
    while a / Fraction(2) ** e < 2**63:
        e -= 1
    return sign * round(a / Fraction(2) ** e) * Fraction(2) ** e  # round(): ties to even


FIVE_HUNDREDTHS = ext(Fraction(5, 100))
TWO_HUNDREDTHS = ext(Fraction(2, 100))
EIGHT_TENTHS = ext(Fraction(8, 10))
NINE_TENTHS = ext(Fraction(9, 10))
# A probability and a maximum: 0.3 and 0.7 as the nearest extended values.
P = ext(Fraction(3, 10))
M = ext(Fraction(7, 10))


def scaled(dimension: int, fraction: Fraction) -> int:
    return round(ext(dimension * fraction))


def row(Wi: int, Hi: int, N: int) -> str:
    x0 = scaled(Wi, FIVE_HUNDREDTHS)
    y0 = scaled(Hi, NINE_TENTHS)
    L = scaled(Wi, NINE_TENTHS)
    Hmax = scaled(Hi, EIGHT_TENTHS)
    font = scaled(Hi, FIVE_HUNDREDTHS)
    label_top = y0 + scaled(Hi, TWO_HUNDREDTHS)
    d = ext(Fraction(L) / (N + 1))
    half = ext(d / 2)
    halfbar = ext(ext(half * 2) / 3)
    h = ext(ext(Hmax * P) / M)
    top = round(ext(y0 - h))
    bars = []
    for k in (0, N // 3, N):
        c = ext(ext(ext(k * d) + x0) + half)
        bars.append(f"{{{k}, {round(ext(c - halfbar))}, {round(ext(c + halfbar))}, {floor(c)}}}")
    return f"    {{{Wi}, {Hi}, {N}, {x0}, {y0}, {L}, {Hmax}, {font}, {label_top}, {top}, {{{', '.join(bars)}}}}},"


def main() -> None:
    widths = [1, 7, 23, 30, 50, 100, 111, 416, 777, 1000, 1333, 1366, 1919, 1920, 3840]
    heights = [1, 10, 30, 50, 263, 600, 601, 700, 1080, 2160]
    trials = [0, 1, 5, 12, 119, 1799, 16378]
    rows = [row(Wi, Hi, N) for Wi in widths for Hi in heights for N in trials]
    with open("geometry_table.inc", "w", encoding="utf-8") as out:
        out.write("// Written by make_geometry_table.py: Wi, Hi, N, x0, y0, L, Hmax, font height, label top,\n")
        out.write("// the top of a bar of P = 0.3 with maximum m = 0.7, then for k = 0, N / 3 and N:\n")
        out.write("// k, Round(c - halfbar), Round(c + halfbar), the column of c.\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
