"""Readers of the data files that work as the module's readers do.

- Deviation table: lines read with fgets (at most 127 characters
  a read, text mode), a line's first character decides its kind, a header
  is "%d %d", an entry "%s" and two numbers.  The reader accepts decimal
  deviations (the tolerance dialog's reader takes them; a "%d"
  reader would misread 10.5).
- Layout file: a Windows initialisation file read like
  GetPrivateProfileString (value buffer of 250 characters), numbers converted
  like atoi, column values split into items by the item rules.
- Value tables: a stream of blank-separated tokens taken in
  groups of three.
"""

import re

ENCODING = "gbk"
FGETS_MAX = 127
PROFILE_BUFFER = 250

RED = (255, 0, 0)
BLUE = (0, 0, 255)
BLACK = (0, 0, 0)
MARKER_COLOURS = {"#": RED, "*": BLUE, "": BLACK}


# ---------------------------------------------------------------------------
# Deviation table

def text_mode_lines(data):
    """The lines that fgets(buf, 128, f) returns for a file opened with "r"
    on Windows: CR LF becomes LF, and a longer line comes in pieces of at
    most 127 characters."""
    text = data.replace(b"\r\n", b"\n")
    pieces = []
    for line in text.split(b"\n"):
        while len(line) > FGETS_MAX - 1:
            pieces.append(line[:FGETS_MAX])
            line = line[FGETS_MAX:]
        pieces.append(line)
    if pieces and pieces[-1] == b"":
        pieces.pop()
    return pieces


def _is_digit(byte):
    return 0x30 <= byte <= 0x39


def _is_letter(byte):
    return 0x41 <= byte <= 0x5A or 0x61 <= byte <= 0x7A


_NUMBER = re.compile(rb"\s*([+-]?(?:\d+\.?\d*|\.\d+))")


def _scan_numbers(data, count):
    numbers = []
    pos = 0
    for _ in range(count):
        m = _NUMBER.match(data, pos)
        if not m:
            return None
        numbers.append(m.group(1).decode("ascii"))
        pos = m.end()
    return numbers


def parse_header(line):
    m = re.match(rb"\s*([+-]?\d+)\s+([+-]?\d+)", line)
    return int(m.group(1)), int(m.group(2))


def parse_entry(line):
    """(code, upper text, lower text) of an entry line, or None."""
    m = re.match(rb"\s*(\S+)", line)
    if not m:
        return None
    numbers = _scan_numbers(line[m.end():], 2)
    if numbers is None:
        return None
    return m.group(1).decode(ENCODING), numbers[0], numbers[1]


def read_deviation_table(data):
    """[(lo, hi, [(code, upper, lower)])] in file order, plus the lines that
    are neither header nor entry (comments)."""
    ranges = []
    ignored = []
    for line in text_mode_lines(data):
        if line and _is_digit(line[0]):
            lo, hi = parse_header(line)
            ranges.append((lo, hi, []))
        elif line and _is_letter(line[0]):
            if not ranges:
                ignored.append(line)
                continue
            entry = parse_entry(line)
            assert entry is not None, line
            ranges[-1][2].append(entry)
        else:
            ignored.append(line)
    return ranges, ignored


def lookup(data, zone, size):
    """The tolerance dialog's LookupDeviation search for the zone code zone and
    the basic size size (mm): (upper, lower) as texts, or None."""
    lines = text_mode_lines(data)
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line and _is_digit(line[0]):
            lo, hi = parse_header(line)
            if lo < size <= hi:
                break
    else:
        return None
    while i < len(lines):
        line = lines[i]
        i += 1
        if line and _is_digit(line[0]):
            return None
        if line and _is_letter(line[0]):
            entry = parse_entry(line)
            if entry and entry[0] == zone:
                return entry[1], entry[2]
    return None


# ---------------------------------------------------------------------------
# Layout file

def read_profile(data):
    """{section (lower case): {key (lower case): value}} as the private
    profile service sees a file: "[name]" lines start a section, "key=value"
    lines give a value (blanks around key and value removed), other lines
    are ignored; the first occurrence of a section or key counts."""
    sections = {}
    current = None
    for raw in data.decode(ENCODING).split("\n"):
        line = raw.rstrip("\r").strip()
        if line.startswith("["):
            name = line[1:line.index("]")].strip().lower() if "]" in line \
                else line[1:].strip().lower()
            current = sections.setdefault(name, {})
        elif current is not None and "=" in line and not line.startswith(";"):
            key, _, value = line.partition("=")
            current.setdefault(key.strip().lower(), value.strip())
    return sections


def get_profile_string(sections, section, key):
    """GetPrivateProfileStringA with default "" and a 250-character buffer."""
    value = sections.get(section.lower(), {}).get(key.lower(), "")
    return value[:PROFILE_BUFFER - 1]


def atoi(text):
    m = re.match(r"\s*([+-]?\d+)", text)
    return int(m.group(1)) if m else 0


def parse_item(item):
    """The cells of one item of an item list: [(grade, text,
    marker)], plus the item's parts for the limit checks."""
    first, dash, second = item.partition("-")
    marker = first[0] if first[:1] in ("#", "*") else ""
    m = re.search(r"\d+$", first)
    digits = m.group(0) if m else ""
    prefix = first[len(marker):len(first) - len(digits)]
    first_grade = atoi(digits)
    if dash:
        last_grade = atoi(second[len(marker) + len(prefix):])
    else:
        last_grade = first_grade
    cells = [(g, prefix + str(g), marker)
             for g in range(first_grade, last_grade + 1)]
    return {"first": first, "second": second, "marker": marker,
            "prefix": prefix, "cells": cells}


def load_section(sections, number):
    """OnSelEndOkType's reading of section "Type<number>": None when Enable
    is 0 (message A) or a size key is 0 or less (message B); otherwise a dict
    with rows, columns, begin, the cells {(row, col): (text, colour)}, the
    items per column and the cells the grid refuses (outside the grid)."""
    name = "Type%d" % number
    if atoi(get_profile_string(sections, name, "Enable")) == 0:
        return None
    rows = atoi(get_profile_string(sections, name, "Rows"))
    columns = atoi(get_profile_string(sections, name, "Columns"))
    begin = atoi(get_profile_string(sections, name, "Begin"))
    if rows <= 0 or columns <= 0 or begin <= 0:
        return None
    cells = {}
    overwritten = []
    refused = []
    items = {}
    for k in range(1, columns + 1):
        value = get_profile_string(sections, name, "Column%d" % k)
        items[k] = []
        if not value:
            continue
        for item in value.split(","):
            parsed = parse_item(item)
            items[k].append((item, parsed))
            for grade, text, marker in parsed["cells"]:
                row, col = grade - begin, k - 1
                if not (0 <= row < rows and 0 <= col < columns):
                    refused.append((item, text))
                    continue
                if (row, col) in cells:
                    overwritten.append((item, text, cells[(row, col)][0]))
                cells[(row, col)] = (text, MARKER_COLOURS[marker])
    return {"rows": rows, "columns": columns, "begin": begin,
            "cells": cells, "items": items, "refused": refused,
            "overwritten": overwritten}


# ---------------------------------------------------------------------------
# Value tables

def read_records(data):
    """The records of a value table: tokens (runs of non-blank bytes) taken
    in threes; a record cut short at the end is ignored."""
    tokens = [t.decode(ENCODING) for t in data.split()]
    return [tuple(tokens[i:i + 3]) for i in range(0, len(tokens) - 2, 3)]


def picker_rows(data, grade):
    """Rows that the picker lists for a grade: (size range, value)."""
    return [(size, value) for g, size, value in read_records(data)
            if g == grade]


class DeviationIndex:
    """The deviation table read once, for many look-ups with the result of
    lookup(): the first range that holds the size is searched, and only it."""

    def __init__(self, data):
        self.ranges = [(lo, hi, {code: (u, l) for code, u, l in entries})
                       for lo, hi, entries in read_deviation_table(data)[0]]

    def lookup(self, zone, size):
        for lo, hi, entries in self.ranges:
            if lo < size <= hi:
                return entries.get(zone)
        return None
