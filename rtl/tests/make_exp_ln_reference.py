#!/usr/bin/env python3
"""Writes exp_ln_reference.inc: arguments of Exp and Ln on the extended grid with their
true results, computed by mpmath to 320 bits, for rtl/tests/exponential_test.cpp. Each row
is {x, the result rounded to nearest onto the extended grid (subnormals included),
the exponent of a unit in the last place at the true result, (true - rounded) in those
units}, x and the rounded result as exact hex literals. Arguments: a fixed pseudo-random
spread over the whole range (uniform and by magnitude) and the hard cases: near 0 and 1,
the overflow and underflow thresholds, subnormal results and arguments, powers of two,
integers, the ends of the reductions' intervals.
Usage: python3 rtl/tests/make_exp_ln_reference.py > rtl/tests/exp_ln_reference.inc
(Debian: python3-mpmath)."""
import random

import mpmath

mpmath.mp.prec = 320

LOWEST = -16445  # the smallest subnormal is 2^-16445
MIN_NORMAL = -16382
TOP = 16384  # the largest finite value lies below 2^16384


def floor_log2(value):
    mantissa, exponent = mpmath.mpf(value).man_exp
    return exponent + int(mantissa).bit_length() - 1


def ulp_exponent(value):
    """Exponent of the spacing of the extended grid at |value| (nonzero)."""
    return max(floor_log2(abs(value)) - 63, LOWEST)


def to_grid(value, direction=0):
    """value onto the extended grid: to nearest, ties to even (direction 0), down (-1) or
    up (+1). Returns an mpf (exact) or None past the largest finite."""
    value = mpmath.mpf(value)
    if value == 0:
        return value
    sign = -1 if value < 0 else 1
    size = abs(value)
    step = ulp_exponent(size)
    scaled = mpmath.ldexp(size, -step)
    whole = int(mpmath.floor(scaled))
    rest = scaled - whole
    if direction == 0:
        if rest > 0.5 or (rest == 0.5 and whole % 2 == 1):
            whole += 1
    elif direction * sign > 0 and rest > 0:
        whole += 1
    result = mpmath.ldexp(whole, step)
    if result >= mpmath.ldexp(1, TOP):
        return None
    return sign * result


def next_up(value):
    value = mpmath.mpf(value)
    if value == 0:
        return mpmath.ldexp(1, LOWEST)
    if value < 0:
        return -next_down(-value)
    return value + mpmath.ldexp(1, ulp_exponent(value))


def next_down(value):
    value = mpmath.mpf(value)
    if value <= 0:
        return -next_up(-value)
    below = value - mpmath.ldexp(1, ulp_exponent(value))
    # A power of two has the finer spacing of the binade below it.
    return below if ulp_exponent(below) == ulp_exponent(value) else value - mpmath.ldexp(1, ulp_exponent(below))


def literal(value):
    if value == 0:
        return "0.0_x"
    sign = "-" if value < 0 else ""
    step = ulp_exponent(value)
    whole = int(mpmath.ldexp(abs(value), -step))
    return f"{sign}0x{whole:X}p{step}_x"


def row(x, true_value):
    expected = to_grid(true_value)
    if expected is None:
        raise ValueError(f"result of {x} beyond the largest finite")
    step = ulp_exponent(true_value) if true_value != 0 else LOWEST
    offset = mpmath.ldexp(true_value - expected, -step)
    return f"{{{literal(x)}, {literal(expected)}, {step}, {float(offset):.9f}}},"


rng = random.Random(20240611)


def uniform(low, high):
    return to_grid(mpmath.mpf(low) + (mpmath.mpf(high) - low) * mpmath.ldexp(rng.getrandbits(96), -96))


def by_magnitude(low_exponent, high_exponent):
    """A random significand at a random binary exponent."""
    significand = (1 << 63) | rng.getrandbits(63)
    return mpmath.ldexp(significand, rng.randint(low_exponent, high_exponent) - 63)


def neighbours(value, count):
    """value and `count` grid neighbours on each side."""
    values = [value]
    up = down = value
    for _ in range(count):
        up, down = next_up(up), next_down(down)
        values += [up, down]
    return values


ln2 = mpmath.log(2)

# Exp: its thresholds, the largest argument with a finite result and the smallest one
# whose result does not round to 0.
largest_finite = to_grid(TOP * ln2 + mpmath.log(1 - mpmath.ldexp(1, -65)), -1)
smallest_nonzero = to_grid((LOWEST - 1) * ln2, +1)
exp_arguments = [mpmath.mpf(0)]
exp_arguments += [uniform(-11400, 11357) for _ in range(800)]
exp_arguments += [sign * by_magnitude(-80, 13) for _ in range(400) for sign in (1, -1)]
exp_arguments += [uniform(-11400, -11355) for _ in range(300)]  # subnormal results
exp_arguments += [sign * mpmath.ldexp(1, -n) for n in range(0, 80) for sign in (1, -1)]
exp_arguments += [mpmath.ldexp(1, LOWEST), -mpmath.ldexp(1, LOWEST), mpmath.ldexp(1, MIN_NORMAL)]
exp_arguments += neighbours(mpmath.mpf(0), 3)[1:] + neighbours(mpmath.ldexp(1, -64), 2) + neighbours(-mpmath.ldexp(1, -65), 2)
exp_arguments += [mpmath.mpf(n) for n in range(-30, 31)] + [mpmath.mpf(n) for n in range(-11399, 11357, 97)]
exp_arguments += [mpmath.mpf(n) for n in (-11399, 11356, -11355, -11356, -11357, 710, -745, 709, -708)]
exp_arguments += neighbours(largest_finite, 4)[0::2] + neighbours(smallest_nonzero, 4)  # above largest_finite: +inf
exp_arguments += [to_grid(n * ln2) for n in list(range(-16445, -16370)) + list(range(-300, 301, 7)) + list(range(16370, 16384))]
exp_arguments += [to_grid(-n * ln2, d) for n in (16382, 16383, 16444, 16445, 16446) for d in (-1, 1)]
# The ends of the table's cells, k ln 2 / 128 + ln 2 / 256, where k = round(x * 128 / ln 2) ties.
exp_arguments += [to_grid((k + mpmath.mpf(1) / 2) * ln2 / 128, d) for k in list(range(-300, 300, 13)) + [2097000, -2105000, 1, -1] for d in (-1, 1)]

# Ln: every positive finite value.
ln_arguments = [mpmath.mpf(1)]
ln_arguments += [by_magnitude(LOWEST + 63, TOP - 1) for _ in range(1000)]
ln_arguments += [mpmath.ldexp(rng.getrandbits(63) | 1, LOWEST) for _ in range(150)]  # subnormal
ln_arguments += [mpmath.ldexp(rng.getrandbits(rng.randint(1, 62)) | 1, LOWEST) for _ in range(100)]
ln_arguments += [uniform(0.5, 2) for _ in range(300)] + [uniform(0.99, 1.01) for _ in range(100)]
ln_arguments += [mpmath.ldexp(1, n) for n in list(range(LOWEST, LOWEST + 70)) + list(range(-200, 201)) + list(range(-16390, 16384, 211)) + [16383]]
ln_arguments += neighbours(mpmath.mpf(1), 20)[1:]
ln_arguments += [1 + sign * mpmath.ldexp(1, -n) for n in range(1, 65) for sign in (1, -1)]
ln_arguments += [mpmath.mpf(n) for n in range(2, 1001)] + [mpmath.mpf(3) ** n for n in range(1, 40)]
ln_arguments += neighbours(to_grid(mpmath.sqrt(2)), 3) + neighbours(to_grid(mpmath.sqrt(mpmath.mpf(1) / 2)), 3)
ln_arguments += [to_grid(mpmath.sqrt(2) * mpmath.ldexp(1, n)) for n in range(-16382, 16383, 1013)]
ln_arguments += neighbours(mpmath.ldexp(1, MIN_NORMAL), 3) + neighbours(mpmath.ldexp(1, 1), 2) + neighbours(mpmath.ldexp(1, -1), 2)
ln_arguments += neighbours(to_grid(mpmath.e), 2) + [next_down(mpmath.ldexp(1, TOP)), mpmath.ldexp(1, LOWEST), mpmath.ldexp(1, LOWEST + 1)]
ln_arguments += [to_grid(mpmath.ldexp(1 - mpmath.mpf(1) / 10**n, 0)) for n in range(1, 20)]


def unique(values):
    seen, result = set(), []
    for value in values:
        key = literal(value)
        if key not in seen:
            seen.add(key)
            result.append(value)
    return result


print("// Written by rtl/tests/make_exp_ln_reference.py: {x, f(x) rounded to nearest, the exponent")
print("// of a unit in the last place at f(x), (f(x) - rounded) in those units}.")
print(f"const rtl::extended kExpLargestFiniteArgument = {literal(largest_finite)};")
print(f"const rtl::extended kExpSmallestNonzeroArgument = {literal(smallest_nonzero)};")
print("const Reference kExpReference[] = {")
for x in unique(exp_arguments):
    if x > largest_finite:
        continue
    print("    " + row(x, mpmath.exp(x)))
print("};")
print("const Reference kLnReference[] = {")
for x in unique(ln_arguments):
    print("    " + row(x, mpmath.log(x)))
print("};")
