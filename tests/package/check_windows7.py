#!/usr/bin/env python3
"""Every file of ours that a Windows build compiles sees the Windows headers, if at all, for
Windows 7, the oldest system the tools run on: it reached them through ui/win32/windows_api.h,
which sets the floor, so that a call only newer Windows has does not compile. Each of the build's
translation units is preprocessed with its own command, and the macros it ends with are read.
Usage: check_windows7.py BUILD_DIR   Last line: "windows7: N passed, N failed" (one per file that
sees the Windows headers)."""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FLOOR = "0x0601"
# Defined by <windows.h> and <windef.h>, which every other Windows header builds on.
WINDOWS_HEADERS = ("_WINDOWS_", "_WINDEF_")


def macros(entry):
    """The macros the translation unit ends with, by name; None and the compiler's words where it
    does not preprocess."""
    command = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    # The same command, writing the macros instead of the object.
    kept, skip = [], False
    for word in command:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            kept.append(word)
    done = subprocess.run(kept + ["-E", "-dM", "-o", "-"], cwd=entry["directory"], capture_output=True,
                          text=True, errors="replace")
    if done.returncode != 0:
        return None, done.stderr.strip()
    found = {}
    for line in done.stdout.splitlines():
        match = re.match(r"#define (\w+)(?: (.*))?$", line)
        if match:
            found[match.group(1)] = (match.group(2) or "").strip()
    return found, ""


def main():
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[-2].strip(), file=sys.stderr)
        return 2
    database = os.path.join(sys.argv[1], "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except OSError as error:
        print(f"FAIL {database}: {error.strerror} (is the build configured?)")
        print("windows7: 0 passed, 1 failed")
        return 1
    # Ours only: GoogleTest's sources keep their own choice.
    ours = sorted((e for e in entries if os.path.normpath(e["file"]).startswith(ROOT + os.sep)),
                  key=lambda e: e["file"])
    passed = failed = without = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for entry, (found, error) in zip(ours, pool.map(macros, ours)):
            name = os.path.relpath(entry["file"], ROOT)
            if found is None:
                failed += 1
                print(f"FAIL {name}: does not preprocess: {error}")
                continue
            if not any(header in found for header in WINDOWS_HEADERS):
                without += 1
                continue
            problems = [f"{macro} is {found.get(macro, 'not defined')}, not {FLOOR}"
                        for macro in ("_WIN32_WINNT", "WINVER") if found.get(macro) != FLOOR]
            if problems:
                failed += 1
                print(f"FAIL {name}: {'; '.join(problems)} (its Windows headers do not come through "
                      "ui/win32/windows_api.h)")
            else:
                passed += 1
                print(f"PASS {name}")
    print(f"({without} files see no Windows header)")
    print(f"windows7: {passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
