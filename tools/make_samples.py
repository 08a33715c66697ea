#!/usr/bin/env python3
"""Writes the sample logos of samples/ in both layouts the viewer reads.

Text layout: 11 lead characters, then 72 x 14 cells of "0" and "1", row by
row, then CR LF. Container layout, as phone suites write it: the signature
"NOL" 00 01 00 (operator logo, 20-byte header: network code at bytes 6 to 9,
width at byte 10, height at byte 12) or "NGG" 00 01 00 (caller-group logo,
16-byte header: width at byte 6, height at byte 8), then the cells with no
line ends.

Run it from anywhere; it rewrites the samples in place. With --into FOLDER it
writes them there instead, each beside its picture as a plain PBM (NAME.pbm),
the cells it drew, for the tests' corpus (tests/data/corpus/regenerate.sh)."""

import math
import pathlib
import sys

W, H = 72, 14

FONT = {  # 5 x 7 capitals, one string per row
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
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


LIGHTHOUSE = [
    "##.....###.....##",
    "..##..#####..##..",
    "....##.#.#.##....",
    "..##..#####..##..",
    "##.....#.#.....##",
    ".......###.......",
    ".......#.#.......",
    "......##.##......",
    "......#####......",
    "......#...#......",
    ".....##.#.##.....",
    ".....#######.....",
    "....#########....",
    "....#########....",
]


def faro():
    g = blank()
    for y, row in enumerate(LIGHTHOUSE):
        for x, ch in enumerate(row):
            g[y][x] = int(ch == "#")
    for x in range(len(LIGHTHOUSE[0]), W):  # the sea at its foot
        g[H - 1 - (x // 3) % 2][x] = 1
    return text(g, "FARO", 30, 2)


def amici():
    g = blank()
    for cx in (5, 12):  # two friends hand in hand
        ellipse(g, cx, 2.5, 2.2, 2.2, filled=True)
        for y in range(5, 10):
            g[y][cx] = 1
        for d in range(1, 4):
            g[9 + d][cx - d] = g[9 + d][cx + d] = 1
    for x in range(5, 13):
        g[6][x] = 1
    return text(g, "AMICI", 22, 3)


def container(signature, header_length, width_at, height_at, fields=()):
    def write(grid):
        header = bytearray(header_length)
        header[:6] = signature
        header[width_at] = W
        header[height_at] = H
        header[header_length - 6] = header[header_length - 4] = 1
        for at, value in fields:
            header[at:at + 2] = value.to_bytes(2, "little")
        cells = "".join("".join(str(b) for b in row) for row in grid)
        return bytes(header) + cells.encode("ascii")

    return write


def text_layout(lead):
    def write(grid):
        assert len(lead) == 11
        cells = "".join("".join(str(b) for b in row) for row in grid)
        return (lead + cells + "\r\n").encode("ascii")

    return write


NOL = b"NOL\x00\x01\x00"
NGG = b"NGG\x00\x01\x00"

SAMPLES = {
    "lumetta.nol": (text_layout("OPLOGO22201"), lumetta),
    "onde.nol": (text_layout("OPLOGO22210"), onde),
    "cuore.ngg": (text_layout("GRPLOGO0001"), cuore),
    "ciao.ngg": (text_layout("GRPLOGO0002"), ciao),
    # Network code 222 01: the country at bytes 6 and 7, the network at 8 and 9.
    "faro.nol": (container(NOL, 20, 10, 12, ((6, 222), (8, 1))), faro),
    "amici.ngg": (container(NGG, 16, 6, 8), amici),
}


def pbm(grid):
    rows = "".join("".join(str(b) for b in row) + "\n" for row in grid)
    return f"P1\n{W} {H}\n{rows}".encode("ascii")


def main():
    pictures = len(sys.argv) == 3 and sys.argv[1] == "--into"
    if len(sys.argv) != 1 and not pictures:
        sys.exit("usage: make_samples.py [--into FOLDER]")
    if pictures:
        out = pathlib.Path(sys.argv[2])
    else:
        out = pathlib.Path(__file__).resolve().parent.parent / "samples"
    out.mkdir(exist_ok=True)
    for name, (layout, draw) in SAMPLES.items():
        grid = draw()
        assert len(grid) == H and all(len(row) == W for row in grid)
        (out / name).write_bytes(layout(grid))
        if pictures:
            (out / (name + ".pbm")).write_bytes(pbm(grid))


if __name__ == "__main__":
    main()
