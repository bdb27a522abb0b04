"""The picture tool: rasterising, the BMP layout, errors in sources, the resource script."""
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import draw_pictures as dp  # noqa: E402


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(text)


def black(canvas):
    return {(x, y) for y, row in enumerate(canvas.pixels) for x, v in enumerate(row) if v == dp.BLACK}


class PictureTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def render(self, text, name="100.pic"):
        write(self.dir, name, text)
        return dp.render(os.path.join(self.dir, name))

    def test_commands_set_the_pixels_they_name(self):
        cases = [
            ("line 1 1 4 1", {(1, 1), (2, 1), (3, 1), (4, 1)}),
            ("line 1 1 1 3 3 3", {(1, 1), (1, 2), (1, 3), (2, 3), (3, 3)}),
            ("dash 2 1 1 2 6 2", {(1, 2), (2, 2), (4, 2), (5, 2)}),
            ("rect 1 1 3 3", {(x, y) for x in range(1, 4) for y in range(1, 4)} - {(2, 2)}),
            ("fill 1 1 5 1 5 5 1 5", {(x, y) for x in range(1, 6) for y in range(1, 6)}),
        ]
        for command, expected in cases:
            with self.subTest(command):
                self.assertEqual(expected, black(self.render(f"size 8 8\n{command}\n")))
        # An upper half arc: from the right end over the top to the left end, symmetric.
        arc = black(self.render("size 9 9\narc 4 4 3 3 0 180\n"))
        self.assertTrue({(7, 4), (4, 1), (1, 4)} <= arc, arc)
        self.assertTrue(all(y <= 4 for _, y in arc), arc)
        self.assertEqual(arc, {(8 - x, y) for x, y in arc})
        ring = black(self.render("size 9 9\ncircle 4 4 3\n"))
        self.assertTrue({(7, 4), (1, 4), (4, 1), (4, 7)} <= ring, ring)
        self.assertNotIn((4, 4), ring)

    def test_use_draws_a_part_shifted(self):
        write(self.dir, "_dot.pic", "line 1 1 1 1  # one pixel\n")
        got = black(self.render("size 8 8\nuse _dot 3 2\nuse _dot\n"))
        self.assertEqual({(4, 3), (1, 1)}, got)

    def test_bmp_is_bottom_up_four_bits_with_padded_rows(self):
        canvas = self.render("size 5 3\nline 1 1 1 1\nline 4 2 4 2\n")
        data = dp.bmp_bytes(canvas)
        magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data)
        header = struct.unpack_from("<IiiHHIIiiII", data, 14)
        self.assertEqual(b"BM", magic)
        self.assertEqual(len(data), size)
        self.assertEqual(14 + 40 + 64, offset)
        self.assertEqual((40, 5, 3, 1, 4), header[:5])
        self.assertEqual(16, header[9])
        rows = [data[offset + 4 * i: offset + 4 * i + 4] for i in range(3)]  # 5 pixels -> 3 bytes -> 4
        self.assertEqual(bytes([0xFF, 0xFF, 0x00, 0x00]), rows[0])  # bottom row: black at x = 4
        self.assertEqual(bytes([0xF0, 0xFF, 0xF0, 0x00]), rows[1])  # middle row: black at x = 1
        self.assertEqual(bytes([0xFF, 0xFF, 0xF0, 0x00]), rows[2])

    def test_scales_are_drawn_not_stretched(self):
        source = "size 20 12\nline 2 2 17 2\nfill 4 6 8 6 8 9 4 9\n"
        write(self.dir, "100.pic", source)
        path = os.path.join(self.dir, "100.pic")
        for scale, size, pen in [(125, (25, 15), 1), (150, (30, 18), 2), (200, (40, 24), 2)]:
            with self.subTest(scale):
                canvas = dp.render(path, scale)
                self.assertEqual(size, (canvas.width, canvas.height))
                ink = {(x, y) for y, row in enumerate(canvas.pixels) for x, v in enumerate(row) if v == dp.BLACK}
                top = {(x, y) for x, y in ink if y < canvas.height // 3}
                # The line: as thick as the pen, its ends the scaled points.
                self.assertEqual(pen, len({y for _, y in top}), top)
                xs = [x for x, _ in top]
                self.assertLessEqual(abs(max(xs) - min(xs) + 1 - (15 * scale / 100 + pen)), 1, xs)
                # The box (5 x 4 source pixels) fills its scaled place.
                box = len(ink - top)
                self.assertLessEqual(abs(box - 20 * (scale / 100) ** 2), 0.3 * 20 * (scale / 100) ** 2, box)
        self.assertEqual(self.render(source).pixels, dp.render(path, 100).pixels)

    def test_faults_name_the_file_and_line(self):
        cases = [
            ("size 8 8\nline 1 1\n", "100.pic:2"),
            ("size 8 8\nsquiggle 1 2\n", "unknown command"),
            ("size 8 8\nline 1 1 x 2\n", "numbers expected"),
            ("line 1 1 2 2\n", "exactly one 'size'"),
            ("size 0 8\n", "size must be"),
            ("size 8 8\nline 0 0 3 0\n", "top-left and bottom-left"),
            ("size 8 8\nline 0 7 3 7\n", "top-left and bottom-left"),
            ("size 8 8\nuse 100\n", "uses itself"),
            ("size 8 8\nuse _missing\n", "_missing.pic"),
        ]
        for text, message in cases:
            with self.subTest(text):
                with self.assertRaises(dp.PictureError) as caught:
                    self.render(text)
                self.assertIn(message, str(caught.exception))

    def test_main_writes_one_bitmap_per_picture_and_the_script(self):
        src = os.path.join(self.dir, "set")
        out = os.path.join(self.dir, "out")
        os.mkdir(src)
        write(src, "402.pic", "size 20 20\nline 2 2 9 9\n")
        write(src, "309.pic", "size 32 32\nuse _bar\n")
        write(src, "_bar.pic", "line 5 13 26 13\n")
        rc = os.path.join(self.dir, "set.rc")
        self.assertEqual(0, dp.main(["--out", out, "--rc", rc, src]))
        self.assertEqual(["125", "150", "175", "200", "309.bmp", "402.bmp"], sorted(os.listdir(out)))
        self.assertEqual(["309.bmp", "402.bmp"], sorted(os.listdir(os.path.join(out, "150"))))
        with open(rc, encoding="ascii") as f:
            lines = [line for line in f.read().splitlines() if not line.startswith("//")]
        self.assertEqual(10, len(lines))
        self.assertTrue(lines[0].startswith('309 BITMAP "') and lines[0].endswith('/309.bmp"'), lines[0])
        self.assertTrue(lines[1].startswith("402 BITMAP"), lines[1])
        # The scaled sets keep the numbers, named by scale: S<percent>_<number>.
        self.assertTrue(lines[4].startswith('S150_309 BITMAP "') and lines[4].endswith('/150/309.bmp"'), lines[4])

        write(src, "oops.pic", "size 4 4\n")
        self.assertEqual(1, dp.main(["--out", out, "--rc", rc, src]))


if __name__ == "__main__":
    unittest.main()
