"""Copies UTF-8 sources to GBK copies below an output folder (same relative
paths), rewriting only files whose bytes change, so that unchanged copies keep
their times and nothing is rebuilt for them.

    mirror_gbk.py SOURCE_ROOT OUTPUT_ROOT STAMP FILE...
"""
import os
import sys


def main(argv):
    root, out, stamp, files = argv[1], argv[2], argv[3], argv[4:]
    for path in files:
        rel = os.path.relpath(path, root)
        target = os.path.join(out, rel)
        with open(path, encoding="utf-8") as f:
            data = f.read().encode("gbk", errors="replace")
        try:
            with open(target, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
    with open(stamp, "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
