"""The EXPORTS of a module-definition file, as (name, ordinal) in file order;
a __stdcall name keeps its decoration (Name@4)."""
import re
import sys


def exports(path):
    in_exports = False
    for line in open(path, encoding="utf-8"):
        line = line.split(";")[0].strip()
        if not line:
            continue
        if line.upper() == "EXPORTS":
            in_exports = True
            continue
        if in_exports:
            m = re.match(r"(\S+?)(?:=\S+)?\s+@(\d+)", line)
            if not m:
                sys.exit(f"unreadable export line: {line}")
            yield m.group(1), int(m.group(2))
