#!/usr/bin/env python3
"""Writes the module-definition file's exports as lines
    KV_EXPORT(ordinal, "name in the DLL", "import symbol of a Microsoft-ABI host")
for the host test, so that every export listed there is checked by import,
name and ordinal without a list of its own. With --x64 the symbols are the
64-bit ones (no leading underscore)."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from def_file import exports  # noqa: E402


def main():
    x64 = "--x64" in sys.argv[1:]
    deffile, out = [a for a in sys.argv[1:] if a != "--x64"][:2]
    lines = []
    for name, ordinal in exports(deffile):
        if name.startswith("?"):  # C++ names are imported as they are
            dll_name, symbol = name, name
        elif x64:  # x64 decorates nothing
            dll_name, symbol = name, name
        else:  # C names: the DLL has them without a __stdcall decoration
            dll_name, symbol = re.sub(r"@\d+$", "", name), "_" + name
        lines.append(f'KV_EXPORT({ordinal}, "{dll_name}", "__imp_{symbol}")\n')
    with open(out, "w", encoding="utf-8") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
