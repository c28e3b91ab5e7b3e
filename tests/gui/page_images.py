"""Compares what the label window shows with labrix-cli's rendering of the same label.

Both pictures are reduced to black and white at 50 % grey (ImageMagick), which takes away the
grey steps of antialiased glyph edges; each row becomes a Python integer of bits, so shifting
and counting differing pixels stays fast in plain Python.
"""

import subprocess


class Bitmap:
    """A black-and-white picture: rows[y] has bit (width - 1 - x) set for a dark pixel x."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    @staticmethod
    def read(path, crop=None):
        """Reads a picture file; crop is (x, y, width, height) in its pixels."""
        command = ["convert", path]
        if crop:
            x, y, w, h = crop
            command += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        command += ["-colorspace", "Gray", "-threshold", "50%", "pbm:-"]
        data = subprocess.run(command, check=True, capture_output=True).stdout
        fields, position = [], 0
        while len(fields) < 3:  # "P4", width, height, separated by white space
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        position += 1  # the single white-space byte before the pixels
        assert fields[0] == b"P4", fields[0]
        width, height = int(fields[1]), int(fields[2])
        stride = (width + 7) // 8
        padding = stride * 8 - width
        rows = [int.from_bytes(data[position + y * stride:position + (y + 1) * stride], "big")
                >> padding for y in range(height)]
        return Bitmap(width, height, rows)

    def span(self, y, x0, x1):
        """The bits of row y for x0 <= x < x1 (x0 the most significant), as an integer."""
        return (self.rows[y] >> (self.width - x1)) & ((1 << (x1 - x0)) - 1)

    def dark(self, x0, y0, x1, y1):
        return sum(self.span(y, x0, x1).bit_count() for y in range(y0, y1))


def differing(screen, page, origin, region):
    """Pixels of region (x0, y0, x1, y1, in screen pixels) that differ between the screen and
    the page picture placed with its top-left corner at origin (screen pixels)."""
    ox, oy = origin
    x0, y0, x1, y1 = region
    return sum((screen.span(y, x0, x1) ^ page.span(y - oy, x0 - ox, x1 - ox)).bit_count()
               for y in range(y0, y1))


def visible_page(page, origin, view):
    """The part of the page picture at origin that lies inside view (x0, y0, x1, y1)."""
    ox, oy = origin
    x0, y0, x1, y1 = view
    return (max(x0, ox), max(y0, oy), min(x1, ox + page.width), min(y1, oy + page.height))


def locate(screen, page, expected, view, radius):
    """The origin within radius pixels of expected at which the page picture matches the
    screen best, with the count of differing pixels there. The region compared is the same
    for every candidate: the visible page at expected, less the radius on each side."""
    x0, y0, x1, y1 = visible_page(page, expected, view)
    region = (x0 + radius, y0 + radius, x1 - radius, y1 - radius)
    if region[2] - region[0] < 50 or region[3] - region[1] < 50:
        raise AssertionError(f"too little of the page is visible to compare: {region}")
    best = None
    ex, ey = expected
    for dy in range(-radius, radius + 1):
        for dx in range(-radius, radius + 1):
            count = differing(screen, page, (ex + dx, ey + dy), region)
            if best is None or count < best[1]:
                best = ((ex + dx, ey + dy), count)
    return best
