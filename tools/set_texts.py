#!/usr/bin/env python3
"""Adds or changes texts in both shipped language files.

Usage: tools/set_texts.py TEXTS.tsv [...]   (lines: number<TAB>English<TAB>Japanese)

The files keep one line per text (line N + 1 holds text N, 1,000 lines), in code page 932 with
CR LF, as the program reads them.
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "LANGUAGE"
FILES = {"en": (ROOT / "English.txt", "cp932"), "ja": (ROOT / "Japanese.txt", "cp932")}
SIZE = 1000


def load(path, encoding):
    lines = path.read_bytes().decode(encoding).split("\r\n") if path.exists() else []
    if lines and lines[-1] == "":
        lines.pop()
    return lines + [""] * (SIZE - len(lines))


def main(tsv_files):
    texts = {key: load(*spec) for key, spec in FILES.items()}
    for tsv in tsv_files:
        for row in Path(tsv).read_text(encoding="utf-8").splitlines():
            if not row.strip() or row.startswith("#"):
                continue
            number, english, japanese = row.split("\t")[:3]
            n = int(number)
            if not 2 <= n < SIZE:
                sys.exit(f"{tsv}: text number {n} out of range")
            texts["en"][n], texts["ja"][n] = english, japanese
    for key, (path, encoding) in FILES.items():
        path.write_bytes(("\r\n".join(texts[key]) + "\r\n").encode(encoding))


if __name__ == "__main__":
    main(sys.argv[1:])
