#!/usr/bin/env python3
"""Makes the package with CPack and checks that the zip is named
<name>.zip and holds, under the folder <name>, the installed tree."""
import os
import shutil
import subprocess
import sys
import zipfile


def main():
    cpack, config, work, name, prefix = sys.argv[1:6]
    shutil.rmtree(work, ignore_errors=True)
    subprocess.run([cpack, "-G", "ZIP", "--config", config, "-B", work], check=True, stdout=subprocess.DEVNULL)
    path = os.path.join(work, name + ".zip")
    if not os.path.isfile(path):
        sys.exit(f"no {path}; made: {os.listdir(work)}")
    with zipfile.ZipFile(path) as z:
        zipped = {n for n in z.namelist() if not n.endswith("/")}
    installed = set()
    for folder, _, files in os.walk(prefix):
        for f in files:
            installed.add(name + "/" + os.path.relpath(os.path.join(folder, f), prefix).replace(os.sep, "/"))
    for n in sorted(zipped ^ installed):
        print(("only in the zip: " if n in zipped else "only installed: ") + n)
    print(f"{len(zipped)} files in {name}.zip")
    return 0 if zipped == installed else 1


if __name__ == "__main__":
    sys.exit(main())
