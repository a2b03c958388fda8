#!/usr/bin/env python3
"""Writes exponential_constants.inc: the constants of Exp and Ln (rtl/exponential.h and
rtl/exponential.cpp), each the exact value rounded to nearest (ties to even), written as
a hex literal whose value is exactly that number, or for an extended as its significand
and power of two (ExactExtended, which either number type takes). Extended (64-bit significand) where
the result needs every bit; a double (53 bits) where the value fits one exactly or where
its rounding error stays below 2^-70 of the result: the unit loads a double from memory
faster than an extended, and widens it exactly.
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
# Ln's table: for m in [sqrt(1/2), sqrt 2), i = round((m - 1) * 256) runs from -75 to 106;
# r_i, 1 / (1 + i/256) to 20 bits, times m less 1 is exact in 64 bits when m is split in
# two, and within 2^-8.5 of 0.
LN_TABLE_STEPS = 256
LN_TABLE_FIRST, LN_TABLE_LAST = -75, 106
LN_RECIPROCAL_BITS = 20
# ln(1 + u) = u - u^2/2 + u^3 (1/3 - u (1/4 - ...)) to u^9: the first term left out,
# u^10 / 10, is below 2^-79 of u.
LN_SERIES_LAST = 9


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


def literal(parts, suffix="L"):
    mantissa, exponent = parts
    if mantissa == 0:
        return "0.0" + suffix
    sign = "-" if mantissa < 0 else ""
    return f"{sign}0x{abs(mantissa):X}p{exponent}{suffix}"


def extended(value):
    """value as an extended constant, ExactExtended(significand, exponent) (rtl/extended.h):
    the same for the unit's long double and for the type in software."""
    mantissa, exponent = rounded(value)
    sign = "-" if mantissa < 0 else ""
    return f"{sign}ExactExtended(0x{abs(mantissa):X}, {exponent})"


def double(value, bits=53):
    """value as a double literal: rounded to `bits` <= 53 bits, exact as a double."""
    return literal(rounded(value, bits), "")


ln2 = mpmath.log(2)
step = ln2 / TABLE_SIZE
step_hi = value_of(rounded(step, STEP_HI_BITS))
ln2_hi = value_of(rounded(ln2, LN2_HI_BITS))

print("// Written by rtl/make_exponential_constants.py: exact values rounded to nearest, as exact")
print("// significands and powers of two; doubles where that is exact or within 2^-70 of the result")
print("// (see the script).")
print(f"inline constexpr int kTableBits = {TABLE_BITS};")
print(f"inline constexpr double kTableStepsPerLn2 = {double(TABLE_SIZE / ln2)};  // 128 / ln 2: only chooses k")
print(f"inline constexpr double kStepHi = {double(step_hi)};  // ln 2 / 128 to {STEP_HI_BITS} bits")
print(f"inline constexpr double kStepLo = {double(step - step_hi)};  // the rest, below 2^-50: k times it within 2^-80")
print("// 2^(j/128) in two parts: the rest, below 2^-64, needs no more than a double.")
print("struct HighAndLow {")
print("  extended hi;")
print("  double lo;")
print("};")
print("inline constexpr HighAndLow kPowersOfTwo[] = {")
for j in range(TABLE_SIZE):
    power = mpmath.power(2, mpmath.mpf(j) / TABLE_SIZE)
    hi = value_of(rounded(power))
    print(f"    {{{extended(hi)}, {double(power - hi)}}},")
print("};")
print("// e^r - 1 = r + r^2 (1/2 + r (1/6 + ...)): 1/n!, n = 2..6; |r| < 2^-8.5, so r^3 times")
print("// 1/6's rounding to a double is below 2^-80.")
print("inline constexpr double kExpSeries[] = {" + ", ".join(double(mpmath.mpf(1) / mpmath.factorial(n)) for n in range(2, 7)) + "};")
print(f"inline constexpr double kLn2Hi = {double(ln2_hi)};  // ln 2 to {LN2_HI_BITS} bits")
print(f"inline constexpr double kLn2Lo = {double(ln2 - ln2_hi)};  // the rest: e times it within 2^-85")
print(f"inline constexpr extended kSqrt2 = {extended(mpmath.sqrt(2))};")
print(f"inline constexpr int kLnTableSteps = {LN_TABLE_STEPS};")
print(f"inline constexpr int kLnTableFirst = {LN_TABLE_FIRST};")
print("// r_i = 1 / (1 + i/256) to 20 bits and -ln r_i in two parts, the high one a multiple of")
print("// 2^-48 as e times ln 2's high part is, so that their sum is exact; i from kLnTableFirst.")
print("struct ReciprocalAndLog {")
print("  double reciprocal, log_hi, log_lo;")
print("};")
print("inline constexpr ReciprocalAndLog kLnTable[] = {")
for i in range(LN_TABLE_FIRST, LN_TABLE_LAST + 1):
    reciprocal = value_of(rounded(1 / (1 + mpmath.mpf(i) / LN_TABLE_STEPS), LN_RECIPROCAL_BITS))
    log = -mpmath.log(reciprocal)
    log_hi = mpmath.ldexp(mpmath.nint(mpmath.ldexp(log, LN2_HI_BITS)), -LN2_HI_BITS)
    print(f"    {{{double(reciprocal)}, {double(log_hi)}, {double(log - log_hi)}}},")
print("};")
print("// ln(1 + u) = u - u^2/2 + u^3 (1/3 - u (1/4 - ...)): (-1)^(n+1) / n, n = 3..9; |u| < 2^-8.5,")
print("// so u^2 times 1/3's rounding to a double is below 2^-71 of u.")
print("inline constexpr double kLnSeries[] = {" + ", ".join(double(mpmath.mpf((-1) ** (n + 1)) / n) for n in range(3, LN_SERIES_LAST + 1)) + "};")
