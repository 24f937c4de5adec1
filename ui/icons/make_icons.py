#!/usr/bin/env python3
"""Draws the dialog bar's 32x32 icons as PNG files (run in this folder)."""
import struct
import zlib

N = 32


def canvas():
    return [[(0, 0, 0, 0)] * N for _ in range(N)]


def rect(c, x0, y0, x1, y1, col):
    for y in range(max(0, y0), min(N, y1)):
        for x in range(max(0, x0), min(N, x1)):
            c[y][x] = col


def frame(c, x0, y0, x1, y1, col, w=2):
    rect(c, x0, y0, x1, y0 + w, col)
    rect(c, x0, y1 - w, x1, y1, col)
    rect(c, x0, y0, x0 + w, y1, col)
    rect(c, x1 - w, y0, x1, y1, col)


def line(c, x0, y0, x1, y1, col, w=2):
    steps = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        rect(c, int(x - w / 2 + 0.5), int(y - w / 2 + 0.5), int(x + w / 2 + 0.5), int(y + w / 2 + 0.5), col)


def write(c, name):
    raw = b"".join(b"\x00" + b"".join(bytes(px) for px in row) for row in c)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(png)


INK = (40, 48, 64, 255)
PAPER = (250, 250, 245, 255)
BLUE = (40, 100, 200, 255)
GREEN = (30, 150, 60, 255)
RED = (200, 40, 40, 255)
GOLD = (230, 170, 40, 255)
GREY = (150, 150, 160, 255)


def page(c):
    rect(c, 7, 3, 25, 29, PAPER)
    frame(c, 7, 3, 25, 29, INK)


# 1442 New Return: a page with a plus
c = canvas(); page(c); rect(c, 12, 14, 21, 17, GREEN); rect(c, 15, 11, 18, 20, GREEN); write(c, "new_return.png")
# 1443 Open Return: a folder
c = canvas(); rect(c, 3, 9, 14, 13, GOLD); rect(c, 3, 12, 29, 27, GOLD); frame(c, 3, 12, 29, 27, INK); write(c, "open_return.png")
# 1441 Save Now: a disk
c = canvas(); rect(c, 4, 4, 28, 28, BLUE); rect(c, 9, 4, 23, 12, PAPER); rect(c, 8, 17, 24, 28, PAPER); frame(c, 4, 4, 28, 28, INK); write(c, "save_now.png")
# 1482 Close: a red cross
c = canvas(); line(c, 7, 7, 25, 25, RED, 4); line(c, 25, 7, 7, 25, RED, 4); write(c, "close_return.png")
# 1437 Maximize: a window with a thick title
c = canvas(); rect(c, 4, 6, 28, 27, PAPER); frame(c, 4, 6, 28, 27, INK); rect(c, 4, 6, 28, 11, BLUE); write(c, "maximize.png")
# 1445 +/- Forms: pages with plus and minus
c = canvas(); page(c); rect(c, 10, 10, 19, 13, GREEN); rect(c, 13, 7, 16, 16, GREEN); rect(c, 13, 21, 22, 24, RED); write(c, "manage_forms.png")
# 1438 Validate: a check mark
c = canvas(); page(c); line(c, 10, 16, 15, 22, GREEN, 3); line(c, 15, 22, 23, 9, GREEN, 3); write(c, "validate.png")
# 1444 ZEdev: an arrow leaving a page
c = canvas(); page(c); rect(c, 11, 14, 22, 18, BLUE); line(c, 18, 10, 24, 16, BLUE, 3); line(c, 24, 16, 18, 22, BLUE, 3); write(c, "zedev.png")
# 1440 Pdf for print: a printer
c = canvas(); rect(c, 9, 4, 23, 12, PAPER); frame(c, 9, 4, 23, 12, INK); rect(c, 3, 12, 29, 23, GREY); frame(c, 3, 12, 29, 23, INK)
rect(c, 9, 19, 23, 29, PAPER); frame(c, 9, 19, 23, 29, INK); rect(c, 24, 15, 27, 17, GREEN); write(c, "pdf_print.png")
