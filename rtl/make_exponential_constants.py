#!/usr/bin/env python3
"""Writes exponential_constants.inc: the constants of rtl/exponential.cpp (Exp and Ln), each
the exact value rounded to nearest (ties to even) onto the extended format (64-bit
significand), written as a hex literal whose value is exactly that number.
Usage: python3 rtl/make_exponential_constants.py > rtl/exponential_constants.inc
(Debian: python3-mpmath)."""
import mpmath

mpmath.mp.prec = 400

TABLE_BITS = 7  # Exp's table holds 2^(j/128), j = 0..127
TABLE_SIZE = 1 << TABLE_BITS
# Exp's k = round(x * 128 / ln 2) stays below 2^22 in magnitude (|x| < 11400), so a part of
# ln2 / 128 with 42 significant bits times k is exact in 64 bits.
STEP_HI_BITS = 42
# Ln's binary exponent e stays below 2^15 in magnitude, so e * (ln 2 to 48 bits) is exact.
LN2_HI_BITS = 48
# Terms of ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) past 2s: s^(2n+1), n = 1..12.
# |s| <= (sqrt 2 - 1)/(sqrt 2 + 1) < 0.1716, so the first one left out, 2 s^27 / 27, is
# below 2^-70 of 2s.
ATANH_TERMS = 12


def rounded(value, bits=64):
    """value rounded to nearest, ties to even, onto `bits` significant bits: (mantissa, exponent)."""
    value = mpmath.mpf(value)
    if value == 0:
        return 0, 0
    sign = -1 if value < 0 else 1
    value = abs(value)
    top = int(mpmath.floor(mpmath.log(value, 2)))
    while mpmath.ldexp(1, top) > value:
        top -= 1
    while mpmath.ldexp(1, top + 1) <= value:
        top += 1
    exponent = top - (bits - 1)
    scaled = mpmath.ldexp(value, -exponent)
    whole = int(mpmath.floor(scaled))
    rest = scaled - whole
    if rest > 0.5 or (rest == 0.5 and whole % 2 == 1):
        whole += 1
    if whole == 1 << bits:
        whole >>= 1
        exponent += 1
    return sign * whole, exponent


def value_of(parts):
    mantissa, exponent = parts
    return mpmath.ldexp(mantissa, exponent)


def literal(parts):
    mantissa, exponent = parts
    if mantissa == 0:
        return "0.0L"
    sign = "-" if mantissa < 0 else ""
    return f"{sign}0x{abs(mantissa):X}p{exponent}L"


ln2 = mpmath.log(2)
step = ln2 / TABLE_SIZE
step_hi = rounded(step, STEP_HI_BITS)
ln2_hi = rounded(ln2, LN2_HI_BITS)

print("// Written by rtl/make_exponential_constants.py: exact values rounded to nearest onto the")
print("// extended format (or, for the high parts, onto fewer bits), as exact hex literals.")
print(f"inline constexpr int kTableBits = {TABLE_BITS};")
print(f"inline constexpr extended kTableStepsPerLn2 = {literal(rounded(TABLE_SIZE / ln2))};  // 128 / ln 2")
print(f"inline constexpr extended kStepHi = {literal(step_hi)};  // ln 2 / 128 to {STEP_HI_BITS} bits")
print(f"inline constexpr extended kStepLo = {literal(rounded(step - value_of(step_hi)))};  // the rest")
print("// 2^(j/128) as a high part and the rest.")
print("struct HighAndLow {")
print("  extended hi, lo;")
print("};")
print("inline constexpr HighAndLow kPowersOfTwo[] = {")
for j in range(TABLE_SIZE):
    power = mpmath.power(2, mpmath.mpf(j) / TABLE_SIZE)
    hi = rounded(power)
    print(f"    {{{literal(hi)}, {literal(rounded(power - value_of(hi)))}}},")
print("};")
print("// e^r - 1 = r + r^2 (1/2 + r (1/6 + ...)): 1/n!, n = 2..6.")
print("inline constexpr extended kExpSeries[] = {" + ", ".join(literal(rounded(mpmath.mpf(1) / mpmath.factorial(n))) for n in range(2, 7)) + "};")
print(f"inline constexpr extended kLn2Hi = {literal(ln2_hi)};  // ln 2 to {LN2_HI_BITS} bits")
print(f"inline constexpr extended kLn2Lo = {literal(rounded(ln2 - value_of(ln2_hi)))};  // the rest")
print(f"inline constexpr extended kSqrt2 = {literal(rounded(mpmath.sqrt(2)))};")
print("// ln m = 2s + s^3 (2/3 + s^2 (2/5 + ...)): 2 / (2n + 1), n = 1..12.")
print("inline constexpr extended kAtanhSeries[] = {")
for n in range(1, ATANH_TERMS + 1):
    print(f"    {literal(rounded(mpmath.mpf(2) / (2 * n + 1)))},")
print("};")
