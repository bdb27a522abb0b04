#!/usr/bin/env python3
"""Checks that a DLL exports exactly the names of its module-definition file,
each at the ordinal the file gives it (read from `objdump -p`)."""
import re
import subprocess
import sys

import def_file


def def_exports(path):
    # A __stdcall name (Name@4) is exported without its decoration.
    return {re.sub(r"@\d+$", "", name): ordinal for name, ordinal in def_file.exports(path)}


def dll_exports(objdump, dll):
    text = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    base = re.search(r"Ordinal Base (\d+)", text)
    table = text.split("[Ordinal/Name Pointer] Table", 1)
    found = {}
    if base and len(table) == 2:
        for m in re.finditer(r"^\s*\[\s*(\d+)\] (\S+)", table[1], re.M):
            found[m.group(2)] = int(base.group(1)) + int(m.group(1))
    return found


def main():
    objdump, dll, deffile = sys.argv[1:4]
    wanted, found = def_exports(deffile), dll_exports(objdump, dll)
    problems = [f"{n}: wanted @{o}, found {found.get(n)}" for n, o in sorted(wanted.items()) if found.get(n) != o]
    problems += [f"{n}: exported @{o} but not in {deffile}" for n, o in sorted(found.items()) if n not in wanted]
    for p in problems:
        print(p)
    print(f"{len(wanted)} exports checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
