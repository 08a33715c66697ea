#!/usr/bin/env python3
"""Writes the sample logos of samples/ in the text layout: 11 lead
characters, then 72 x 14 cells of "0" and "1", row by row, then CR LF.

Run it from anywhere; it rewrites the text-layout samples in place."""

import math
import pathlib

W, H = 72, 14

FONT = {  # 5 x 7 capitals, one string per row
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    " ": ["00000"] * 7,
}


def blank():
    return [[0] * W for _ in range(H)]


def text(grid, word, x, y):
    for ch in word:
        for dy, row in enumerate(FONT[ch]):
            for dx, bit in enumerate(row):
                if bit == "1" and 0 <= x + dx < W and 0 <= y + dy < H:
                    grid[y + dy][x + dx] = 1
        x += 6
    return grid


def ellipse(grid, cx, cy, rx, ry, filled=False):
    for y in range(H):
        for x in range(W):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if (d <= 1.0) if filled else (0.55 <= d <= 1.15):
                grid[y][x] = 1
    return grid


def heart(grid, cx, cy, size):
    for y in range(H):
        for x in range(W):
            u = (x - cx) / size
            v = (cy - y) / size
            if (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0:
                grid[y][x] = 1
    return grid


def lumetta():
    g = ellipse(blank(), 7, 6.5, 6.5, 5.5)
    ellipse(g, 7, 6.5, 2.2, 2.2, filled=True)
    return text(g, "LUMETTA", 18, 3)


def cuore():
    g = blank()
    for cx in (8, 36, 64):
        heart(g, cx, 6.5, 4.9)
    return g


def onde():
    g = blank()
    for x in range(W):
        for phase, base in ((0.0, 4.0), (math.pi, 9.5)):
            y = int(round(base + 2.2 * math.sin(x / 4.0 + phase)))
            if 0 <= y < H:
                g[y][x] = 1
    return g


def ciao():
    g = [[1] * W for _ in range(H)]
    t = text(blank(), "CIAO", 24, 3)
    return [[1 - t[y][x] for x in range(W)] for y in range(H)]


SAMPLES = {
    "lumetta.nol": ("OPLOGO22201", lumetta),
    "onde.nol": ("OPLOGO22210", onde),
    "cuore.ngg": ("GRPLOGO0001", cuore),
    "ciao.ngg": ("GRPLOGO0002", ciao),
}


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "samples"
    out.mkdir(exist_ok=True)
    for name, (lead, draw) in SAMPLES.items():
        cells = "".join("".join(str(b) for b in row) for row in draw())
        assert len(lead) == 11 and len(cells) == W * H
        (out / name).write_bytes((lead + cells + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
