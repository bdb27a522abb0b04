#!/usr/bin/env python3
"""Generate the installation data set of the Kelvora module.

    gen_dat.py --out DIR

writes DIR/Shtable.dat (deviation table), DIR/QzTolDim.ini (layout file)
and DIR/Shapos1.dat ... DIR/Shapos4.dat (value tables) from the rule tables in iso286_data.py, gbt1801_data.py
and gbt1184_data.py.  The output depends on nothing but those tables: it is
the same byte for byte on every run and every platform.

All files are Windows text files: GBK (code page 936) with CRLF line ends.
Standard library only.
"""

import argparse
import os
import sys
from fractions import Fraction

import gbt1184_data
import gbt1801_data
import iso286_data

ENCODING = "gbk"
EOL = "\r\n"

SHTABLE = "Shtable.dat"
LAYOUT = "QzTolDim.ini"

# Letter order of the deviation table and of the layout grids.
SHAFT_LETTERS = ("a b c cd d e ef f fg g h js j k m n p r s t u v x y z "
                 "za zb zc").split()
HOLE_LETTERS = [x.upper() for x in SHAFT_LETTERS]

# Limits of the module's readers: layout items, zone codes and lines of the
# tolerance dialog, tokens of the value picker.
ITEM_MAX = 19
HALF_MAX = 11
MARKER_PREFIX_MAX = 7
PROFILE_VALUE_MAX = 249
ZONE_CODE_MAX = 7
TABLE_LINE_MAX = 127
TOKEN_MAX = 11


# ---------------------------------------------------------------------------
# Parsing the rule tables

def _breaks(text):
    values = [int(x) for x in text.split()]
    return list(zip(values[:-1], values[1:]))


FINE_RANGES = _breaks(iso286_data.FINE_BREAKS)
MAIN_RANGES = _breaks(iso286_data.MAIN_BREAKS)
assert len(FINE_RANGES) == 41, len(FINE_RANGES)


def _num(text):
    return Fraction(text)


def _range_key(text):
    lo, hi = text.split("-")
    return int(lo), int(hi)


def main_range_of(rng):
    """The main range that contains the finest range rng."""
    lo, hi = rng
    for m_lo, m_hi in MAIN_RANGES:
        if m_lo <= lo and hi <= m_hi:
            return (m_lo, m_hi)
    raise ValueError("no main range holds %r" % (rng,))


def _parse_it():
    table = {}
    for grades_text, body in ((iso286_data.IT_GRADES_TO_500,
                               iso286_data.IT_TABLE_TO_500),
                              (iso286_data.IT_GRADES_ABOVE_500,
                               iso286_data.IT_TABLE_ABOVE_500)):
        grades = grades_text.split()
        for line in body.strip().splitlines():
            fields = line.split()
            values = fields[1:]
            assert len(values) == len(grades), line
            table[_range_key(fields[0])] = dict(
                zip(grades, (_num(v) for v in values)))
    assert sorted(table) == MAIN_RANGES
    return table


IT = _parse_it()

GRADES_TO_500 = iso286_data.IT_GRADES_TO_500.split()


def grade_number(grade):
    """Numeric order of a grade: IT01 < IT0 < IT1 < ... < IT18."""
    return -1 if grade == "01" else int(grade)


def grades_of(rng):
    """The IT grades that the IT table has for the finest range rng."""
    return list(IT[main_range_of(rng)])


def it_value(grade, rng):
    return IT[main_range_of(rng)][grade]


def _partition(steps, above_500):
    ranges = FINE_RANGES if steps == "fine" else MAIN_RANGES
    return [r for r in ranges if (r[0] >= 500) == above_500]


def _parse_fundamental():
    """letter -> (dev, {partition range: value}) for the shaft letters."""
    result = {}
    for line in iso286_data.SHAFT_FUNDAMENTAL.strip().splitlines():
        if line.startswith("#"):
            continue
        head, _, rest = line.partition("|")
        fields = head.split()
        letter, dev, steps, start = fields[:4]
        low = [_num(v) for v in fields[4:]]
        ranges = [r for r in _partition(steps, False) if r[0] >= int(start)]
        values = {}
        if rest:
            assert len(low) == len(ranges), letter
            high = [_num(v) for v in rest.split()]
            high_ranges = _partition(steps, True)
            assert len(high) == len(high_ranges), letter
            values.update(zip(high_ranges, high))
        else:
            assert len(low) <= len(ranges), letter
        values.update(zip(ranges, low))
        result[letter] = (dev, steps, values)
    assert sorted(result) == sorted(x for x in SHAFT_LETTERS
                                    if x not in ("j", "js"))
    return result


FUNDAMENTAL = _parse_fundamental()


def fundamental(letter, rng):
    """Tabulated fundamental deviation of a shaft letter in the finest range
    rng (magnitude of es for a-h, ei for k-zc), or None if not defined."""
    dev, steps, values = FUNDAMENTAL[letter]
    key = rng if steps == "fine" else main_range_of(rng)
    return values.get(key)


def _parse_by_grade(text):
    table = {}
    for line in text.strip().splitlines():
        if line.startswith("#"):
            continue
        fields = line.split()
        table[fields[0]] = dict(zip(MAIN_RANGES, (_num(v) for v in fields[1:])))
    return table


SHAFT_J = _parse_by_grade(iso286_data.SHAFT_J)
HOLE_J = _parse_by_grade(iso286_data.HOLE_J)


def _parse_delta():
    grades = iso286_data.DELTA_GRADES.split()
    table = {}
    for line in iso286_data.DELTA.strip().splitlines():
        fields = line.split()
        table[_range_key(fields[0])] = dict(
            zip(grades, (_num(v) for v in fields[1:])))
    return table


DELTA = _parse_delta()


def delta(grade, rng):
    """Delta of ISO 286-1 for IT3 ... IT8; 0 up to 3 mm (and nowhere
    defined above 500 mm)."""
    main = main_range_of(rng)
    if main == (0, 3):
        return Fraction(0)
    return DELTA[main][grade]


# ---------------------------------------------------------------------------
# The rules of ISO 286-1: limit deviations of one zone in one finest range

def shaft_deviations(letter, grade, rng):
    """(es, ei) of the shaft zone letter+grade in the finest range rng, or
    None when the rules do not define it there."""
    above_500 = rng[0] >= 500
    if grade not in IT[main_range_of(rng)]:
        return None
    tol = it_value(grade, rng)
    if letter == "js":
        return tol / 2, -tol / 2
    if letter == "j":
        ei = SHAFT_J.get(grade, {}).get(main_range_of(rng))
        if ei is None:
            return None
        return ei + tol, ei
    value = fundamental(letter, rng)
    if value is None:
        return None
    dev = FUNDAMENTAL[letter][0]
    if dev == "es":
        es = -value
        return es, es - tol
    if letter == "k" and not (4 <= grade_number(grade) <= 7 and not above_500):
        value = Fraction(0)
    return value + tol, value


def hole_deviations(letter, grade, rng):
    """(ES, EI) of the hole zone letter+grade in the finest range rng, or
    None when the rules do not define it there."""
    above_500 = rng[0] >= 500
    if grade not in IT[main_range_of(rng)]:
        return None
    tol = it_value(grade, rng)
    g = grade_number(grade)
    lower = letter.lower()
    if letter == "JS":
        return tol / 2, -tol / 2
    if letter == "J":
        es = HOLE_J.get(grade, {}).get(main_range_of(rng))
        if es is None:
            return None
        return es, es - tol
    value = fundamental(lower, rng)
    if value is None:
        return None
    if FUNDAMENTAL[lower][0] == "es":
        # A-H, CD, EF, FG: EI = -es of the shaft letter.
        return value + tol, value
    # K, M, N, P-ZC are defined from IT3 (no Delta is published below IT3).
    if g < 3:
        return None
    if letter == "K":
        if above_500:
            es = Fraction(0) if g <= 8 else None
        elif g <= 8:
            es = -value + delta(grade, rng)
        else:
            # K above IT8 only up to 3 mm, ES = 0.
            es = Fraction(0) if rng == (0, 3) else None
        if es is None:
            return None
        return es, es - tol
    if above_500:
        # No Delta above 500 mm: ES = -ei for every grade.
        es = -value
    elif letter == "M":
        es = -value + (delta(grade, rng) if g <= 8 else 0)
        if grade == "6" and main_range_of(rng) == (250, 315):
            es = Fraction(iso286_data.M6_250_315_ES)
    elif letter == "N":
        if g <= 8:
            es = -value + delta(grade, rng)
        else:
            es = Fraction(-4) if rng == (0, 3) else Fraction(0)
    else:
        # P-ZC: -ei + Delta up to IT7, -ei above IT7.
        es = -value + (delta(grade, rng) if g <= 7 else 0)
    return es, es - tol


def zone_entries(rng):
    """[(code, upper, lower)] for every zone that the rules define in the
    finest range rng: holes first, then shafts, each in letter order and
    grade order 01, 0, 1 ... 18."""
    entries = []
    for letters, rule in ((HOLE_LETTERS, hole_deviations),
                          (SHAFT_LETTERS, shaft_deviations)):
        for letter in letters:
            for grade in GRADES_TO_500:
                devs = rule(letter, grade, rng)
                if devs is not None:
                    entries.append((letter + grade, devs[0], devs[1]))
    return entries


def zone_defined(code, rng):
    letter = code.rstrip("0123456789")
    grade = code[len(letter):]
    rule = hole_deviations if letter[0].isupper() else shaft_deviations
    return rule(letter, grade, rng) is not None


def format_um(value):
    """A deviation in micrometres with the fewest decimals that state it
    exactly: 21, -7, 10.5, -0.15, 0."""
    value = Fraction(value)
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
        if places > 6:
            raise ValueError("not a short decimal: %r" % value)
    n = int(value * 10 ** places)
    digits = str(abs(n)).rjust(places + 1, "0")
    if places:
        digits = digits[:-places] + "." + digits[-places:]
    return ("-" if n < 0 else "") + digits


# ---------------------------------------------------------------------------
# Shtable.dat

SHTABLE_COMMENT = (
    "; Shtable.dat: 孔、轴极限偏差表, ISO 286-1/-2:2010 (GB/T 1800.1/.2-2020)",
    "; 尺寸段 \"lo hi\" (lo < d <= hi, mm), 其后 \"代号 上偏差 下偏差\" (微米)",
    "; generated by tools/datagen/gen_dat.py - do not edit",
)


def build_shtable():
    lines = list(SHTABLE_COMMENT)
    for rng in FINE_RANGES:
        lines.append("%d %d" % rng)
        for code, upper, lower in zone_entries(rng):
            assert len(code) <= ZONE_CODE_MAX, code
            grade = code[len(code.rstrip("0123456789")):]
            assert upper - lower == it_value(grade, rng), code
            lines.append("%s %s %s" % (code, format_um(upper),
                                       format_um(lower)))
    return _text(lines)


# ---------------------------------------------------------------------------
# QzTolDim.ini

def _class_grades(text):
    """'A9-13, B8-13, ...' -> {letter: [grades]}."""
    result = {}
    for item in text.replace("\n", " ").split(","):
        item = item.strip()
        letter = item.rstrip("0123456789-")
        first, _, last = item[len(letter):].partition("-")
        last = last or first
        result[letter] = list(range(int(first), int(last) + 1))
    return result


def _split_zone(code):
    letter = code.rstrip("0123456789")
    return letter, int(code[len(letter):])


def _fits(text):
    """'H7: f6 g6# ...' -> [(hole, shaft, preferred)] in list order."""
    fits = []
    for line in text.strip().splitlines():
        basic, _, others = line.partition(":")
        for other in others.split():
            preferred = other.endswith("#")
            other = other.rstrip("#")
            if basic[0].isupper():
                fits.append((basic, other, preferred))
            else:
                fits.append((other, basic, preferred))
    return fits


HOLE_BASIS_FITS = _fits(gbt1801_data.HOLE_BASIS_FITS)
SHAFT_BASIS_FITS = _fits(gbt1801_data.SHAFT_BASIS_FITS)
assert len(HOLE_BASIS_FITS) == 59 and len(SHAFT_BASIS_FITS) == 47
assert sum(p for _, _, p in HOLE_BASIS_FITS) == 13
assert sum(p for _, _, p in SHAFT_BASIS_FITS) == 13

PREFERRED_ZONES = set(gbt1801_data.PREFERRED_HOLE_ZONES.split()
                      + gbt1801_data.PREFERRED_SHAFT_ZONES.split())
COMMON_ZONES = set()
for _hole, _shaft, _p in HOLE_BASIS_FITS + SHAFT_BASIS_FITS:
    COMMON_ZONES.update((_hole, _shaft))
COMMON_ZONES_ABOVE_500 = set(
    gbt1801_data.COMMON_HOLE_ZONES_ABOVE_500.split()
    + gbt1801_data.COMMON_SHAFT_ZONES_ABOVE_500.split())

CLASSES = _class_grades(iso286_data.ISO286_2_HOLE_CLASSES)
CLASSES.update(_class_grades(iso286_data.ISO286_2_SHAFT_CLASSES))
assert sorted(CLASSES) == sorted(HOLE_LETTERS + SHAFT_LETTERS)


def _zone_items(letter, grades, marker_of):
    """Items of one grid column: runs of consecutive grades with the same
    marker, written as ranges (h1-h4, #h6-#h7) or single zones (*h5)."""
    items = []
    run = []

    def flush():
        if not run:
            return
        marker = marker_of(letter + str(run[0]))
        first = marker + letter + str(run[0])
        if len(run) == 1:
            items.append(first)
        else:
            items.append(first + "-" + marker + letter + str(run[-1]))
        run[:] = []

    for grade in sorted(grades):
        if run and (grade != run[-1] + 1
                    or marker_of(letter + str(grade))
                    != marker_of(letter + str(run[0]))):
            flush()
        run.append(grade)
    flush()
    return items


def _zone_marker_to_500(code):
    if code in PREFERRED_ZONES:
        return "#"
    if code in COMMON_ZONES:
        return "*"
    return ""


def _zone_marker_above_500(code):
    return "*" if code in COMMON_ZONES_ABOVE_500 else ""


BAND_TO_500 = [r for r in FINE_RANGES if r[1] <= 500]
BAND_ABOVE_500 = [r for r in FINE_RANGES if r[0] >= 500]


def _zone_section(letters, above_500):
    """Enable, Rows, Columns, Begin and the column item lists of a zone
    grid: one column per letter, one row per grade 1-18."""
    band = BAND_ABOVE_500 if above_500 else BAND_TO_500
    marker_of = _zone_marker_above_500 if above_500 else _zone_marker_to_500
    marked = COMMON_ZONES_ABOVE_500 if above_500 else (PREFERRED_ZONES
                                                       | COMMON_ZONES)
    columns = []
    for letter in letters:
        grades = set(CLASSES[letter])
        grades.update(g for (l, g) in map(_split_zone, marked) if l == letter)
        if above_500:
            # Only the zones that the rules define in every range of the band.
            grades = {g for g in grades
                      if all(zone_defined(letter + str(g), r) for r in band)}
        else:
            assert all(any(zone_defined(letter + str(g), r) for r in band)
                       for g in grades), letter
        if grades:
            columns.append(_zone_items(letter, grades, marker_of))
    assert not above_500 or all(
        all(zone_defined(z, r) for r in band) for z in COMMON_ZONES_ABOVE_500)
    return {"Enable": 1, "Rows": 18, "Columns": len(columns), "Begin": 1,
            "columns": columns}


def _fit_section(fits, hole_basis):
    """A fit grid: one column per letter of the non-basic zone, one row per
    grade of the shaft; preferred fits "#", the other common fits "*"."""
    letters = SHAFT_LETTERS if hole_basis else HOLE_LETTERS
    cells = {}
    for hole, shaft, preferred in fits:
        other = shaft if hole_basis else hole
        s_letter, s_grade = _split_zone(shaft)
        letter = _split_zone(other)[0]
        key = (letter, s_grade)
        assert key not in cells, (hole, shaft)
        cells[key] = ("#" if preferred else "*") + hole + "/" + shaft
    used = [l for l in letters if any(k[0] == l for k in cells)]
    shaft_grades = [k[1] for k in cells]
    begin, end = min(shaft_grades), max(shaft_grades)
    columns = []
    for letter in used:
        columns.append([cells[k] for k in sorted(cells) if k[0] == letter])
    return {"Enable": 1, "Rows": end - begin + 1, "Columns": len(columns),
            "Begin": begin, "columns": columns}


LAYOUT_COMMENT = (
    "; QzTolDim.ini: 推荐公差带与配合 (GB/T 1801-2009; 公差带 ISO 286-2:2010)",
    "; Type1-4: 500mm及以下 轴/孔公差带, 基轴制/基孔制配合; Type5-8: 500mm以上",
    "; #优先(红色) *常用(蓝色); generated by tools/datagen/gen_dat.py - do not edit",
)


def layout_sections():
    """[(section name, {key: value})] of the layout file."""
    return [
        ("Type1", _zone_section(SHAFT_LETTERS, False)),
        ("Type2", _zone_section(HOLE_LETTERS, False)),
        ("Type3", _fit_section(SHAFT_BASIS_FITS, False)),
        ("Type4", _fit_section(HOLE_BASIS_FITS, True)),
        ("Type5", _zone_section(SHAFT_LETTERS, True)),
        ("Type6", _zone_section(HOLE_LETTERS, True)),
        ("Type7", {"Enable": 0}),
        ("Type8", {"Enable": 0}),
    ]


def _check_item(item):
    first, _, second = item.partition("-")
    marker = first[0] if first[0] in "#*" else ""
    prefix = first[len(marker):].rstrip("0123456789")
    assert len(item) <= ITEM_MAX, item
    assert len(first) <= HALF_MAX and len(second) <= HALF_MAX, item
    assert len(marker + prefix) <= MARKER_PREFIX_MAX, item


def build_layout():
    lines = list(LAYOUT_COMMENT)
    for name, section in layout_sections():
        lines.append("")
        lines.append("[%s]" % name)
        for key in ("Enable", "Rows", "Columns", "Begin"):
            if key in section:
                lines.append("%s=%d" % (key, section[key]))
        for k, items in enumerate(section.get("columns", ()), 1):
            for item in items:
                _check_item(item)
            value = ",".join(items)
            assert len(value) <= PROFILE_VALUE_MAX, (name, k)
            lines.append("Column%d=%s" % (k, value))
    return _text(lines)


# ---------------------------------------------------------------------------
# Shapos1.dat ... Shapos4.dat

def _size_token(label):
    """'<=10' -> '≤10', '>10-16' -> '>10~16'."""
    if label.startswith("<="):
        return "\u2264" + label[2:]
    assert label.startswith(">"), label
    return label.replace("-", "~")


def format_mm(value_um):
    """A value in micrometres as millimetres, written like C's "%g"."""
    mm = Fraction(value_um) / 1000
    text = format_um(mm)
    assert text == "%g" % float(mm), (text, float(mm))
    return text


def parse_value_table(text):
    """(grades, [(size label, [values in µm])]) of a B table."""
    lines = text.strip().splitlines()
    grades = [t for t in lines[0].split() if t.isdigit()]
    rows = []
    for line in lines[1:]:
        fields = line.split()
        assert len(fields) == len(grades) + 1, line
        rows.append((fields[0], [_num(v) for v in fields[1:]]))
    return grades, rows


def build_value_table(text):
    grades, rows = parse_value_table(text)
    lines = []
    for i, grade in enumerate(grades):
        for label, values in rows:
            record = (grade, _size_token(label), format_mm(values[i]))
            for token in record:
                assert 0 < len(token.encode(ENCODING)) <= TOKEN_MAX, record
            size = record[1] + " " * (11 - len(record[1].encode(ENCODING)))
            lines.append("%-2s %s %s" % (record[0], size, record[2]))
    return _text(lines)


# ---------------------------------------------------------------------------

def _text(lines):
    return "".join(line + EOL for line in lines).encode(ENCODING)


def build_files():
    """{file name: bytes} of the whole data set."""
    files = {SHTABLE: build_shtable(), LAYOUT: build_layout()}
    for name, table, _ in gbt1184_data.VALUE_TABLES:
        files[name] = build_value_table(table)
    return files


def write_files(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    files = build_files()
    for name in sorted(files):
        path = os.path.join(out_dir, name)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(files[name])
        os.replace(tmp, path)
    return sorted(files)


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Write the Kelvora data set (Shtable.dat, QzTolDim.ini, "
                    "Shapos1.dat ... Shapos4.dat) into a directory.")
    parser.add_argument("--out", required=True,
                        help="output directory, e.g. build/Dat")
    args = parser.parse_args(argv)
    write_files(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
