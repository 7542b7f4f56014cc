#!/usr/bin/env python3
"""Expected values of the seeded simulation random generator, for its tests.

Written from the generator's description, apart from the C++ code, so the
tests compare two independent implementations: a subtractive lagged
generator with a table of 56 entries (entry 0 unused), seeded from the seed's
absolute value, all integer arithmetic in signed 32 bits with wrap-around.

Prints C++ table rows to paste into tests/foundation/PrivateRandomTest.cpp.
"""

import math

M = 2147483647
SEED_CONSTANT = 161803398
INT_MIN = -2147483648


def i32(v):
    """Wrap to a signed 32-bit integer."""
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= (1 << 31) else v


class Generator:
    def __init__(self, seed):
        a = M if seed == INT_MIN else abs(seed)
        t = [0] * 56
        mj = i32(SEED_CONSTANT - a)
        t[55] = mj
        mk = 1
        for i in range(1, 55):
            ii = (21 * i) % 55
            t[ii] = mk
            mk = i32(mj - mk)
            if mk < 0:
                mk = i32(mk + M)
            mj = t[ii]
        for _ in range(4):
            for i in range(1, 56):
                t[i] = i32(t[i] - t[1 + (i + 30) % 55])
                if t[i] < 0:
                    t[i] = i32(t[i] + M)
        self.t = t
        self.first = 0
        self.second = 21

    def raw(self):
        self.first = 1 if self.first + 1 >= 56 else self.first + 1
        self.second = 1 if self.second + 1 >= 56 else self.second + 1
        r = i32(self.t[self.first] - self.t[self.second])
        if r == M:
            r = M - 1
        if r < 0:
            r = i32(r + M)
        self.t[self.first] = r
        return r

    def sample(self):
        return self.raw() * (1.0 / M)

    def next_max(self, hi):
        return int(self.sample() * hi)  # int() truncates toward zero

    def next_range(self, lo, hi):
        rng = hi - lo
        if rng <= M:
            return int(self.sample() * rng) + lo
        r = self.raw()
        if self.raw() % 2 == 0:
            r = -r
        large = (r + 2147483646.0) / 4294967293.0
        return i32(int(large * rng) + lo)

    def bool_random(self, ratio):
        if ratio == 0:
            return False
        return self.sample() <= ratio


def round_half_even(x):
    """The fixed-point rounding: exact halves to even, else floor(x + 0.5) or
    ceil(x - 0.5) computed in double."""
    i = math.trunc(x)
    f = x - i
    if x >= 0:
        if f == 0.5:
            return i if i % 2 == 0 else i + 1
        return math.floor(x + 0.5)
    if f == -0.5:
        return i if i % 2 == 0 else i - 1
    return math.ceil(x - 0.5)


def fixed_from_double(d):
    return round_half_even(d * 10000.0)


def fixed_mul(a, b):
    p = a * b
    q = abs(p) // 10000
    return q if p >= 0 else -q


def direction(g):
    theta = 2.0 * (g.sample() * 3.141592653589793)
    return fixed_from_double(math.cos(theta)), fixed_from_double(math.sin(theta))


def circle(g, radius_raw):
    x, y = direction(g)
    k = fixed_from_double(g.sample())
    scale = fixed_mul(radius_raw, k)
    return fixed_mul(x, scale), fixed_mul(y, scale)


SEEDS = [0, 1, 42, -42, 123456789, 2147483647, -2147483647, INT_MIN]


def main():
    print("// seed, first five raw values")
    for s in SEEDS:
        g = Generator(s)
        vals = ", ".join(str(g.raw()) for _ in range(5))
        print(f"{{{s if s != INT_MIN else 'INT32_MIN'}, {{{vals}}}}},")

    # Values far into the stream, past the table's first wrap of both cursors.
    print("// seed, raw value number 1000")
    for s in (1, -7, 20260101):
        g = Generator(s)
        for _ in range(999):
            g.raw()
        print(f"{{{s}, {g.raw()}}},")

    # One mixed stream of the derived draws: each call consumes the draws
    # the generator's interface says, so a miscount shifts every later row.
    print("// seed 2024: mixed draws, in order")
    g = Generator(2024)
    print(f"sample: {g.sample()!r}")
    print(f"next(100): {g.next_max(100)}")
    print(f"next(5, 15): {g.next_range(5, 15)}")
    print(f"next(7, 7): {g.next_range(7, 7)}")
    print(f"next(-10, 10): {g.next_range(-10, 10)}")
    print(f"next(INT32_MIN, INT32_MAX): {g.next_range(INT_MIN, 2147483647)}")
    print(f"next(-2000000000, 2000000000): {g.next_range(-2000000000, 2000000000)}")
    print(f"bool_random(0): {g.bool_random(0.0)}")
    print(f"bool_random(0.5): {g.bool_random(0.5)}")
    print(f"next_double: {g.sample()!r}")

    # Fixed-point directions and points in a circle (raw values, x 10000).
    print("// seed 77: Direction, Direction, Circle(5), Circle(0.5), Direction")
    g = Generator(77)
    print(f"direction: {direction(g)}")
    print(f"direction: {direction(g)}")
    print(f"circle(5): {circle(g, 50000)}")
    print(f"circle(0.5): {circle(g, 5000)}")
    print(f"direction: {direction(g)}")


if __name__ == "__main__":
    main()
