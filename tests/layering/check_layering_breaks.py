#!/usr/bin/env python3
"""The layering check fails on each kind of break planted in a copy of src/.

Each case adds a file or two to a copy of the tree, runs the check on the copy
and takes them out again; the untouched copy must pass. The headers included are picked from the
tree as it stands, so moving files does not stale the cases.

Usage: check_layering_breaks.py CHECK_SCRIPT SRC_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

PROBE = "LayeringProbe"


def header_in(src, folder, skip=()):
    """The first header under src/folder, outside the skipped sub-folders."""
    for root, dirs, files in sorted(os.walk(os.path.join(src, folder))):
        rel = os.path.relpath(root, src)
        if any(rel == s or rel.startswith(s + "/") for s in skip):
            continue
        for name in sorted(files):
            if name.endswith(".h"):
                return os.path.join(rel, name)
    raise SystemExit(f"no header under src/{folder} to include")


def cases(src):
    """(name, files to plant {path: text}, whether the check must fail, text its output must hold)."""
    field = header_in(src, "field", skip=("field/navigation",))
    userdata = header_in(src, "userdata")
    match = header_in(src, "match", skip=("match/online", "match/modes"))
    screens_b = {"ui/screens/b/UIScreenB.h": "#pragma once\n"}

    def probe(folder, include, suffix=".cpp"):
        return {f"{folder}/{PROBE}{suffix}": f"#include {include}\n"}

    return [
        ("untouched tree", {}, False, "layering: ok"),
        ("navigation includes the field", probe("field/navigation", f'"{field}"'), True, None),
        ("app includes ui", probe("app", f'"{header_in(src, "ui")}"'), True, None),
        ("match includes replay", probe("match", f'"{header_in(src, "replay")}"'), True, None),
        ("engine includes userdata", probe("engine", f'"{userdata}"', ".h"), True, None),
        ("net includes refdata", probe("net", f'"{header_in(src, "refdata")}"'), True, None),
        ("upward header in angle brackets", probe("foundation", f"<{header_in(src, 'engine')}>"), True, None),
        ("upward header through ../", probe("refdata", f'"../{userdata}"'), True, None),
        ("one feature includes another",
         {**screens_b, "ui/screens/a/UIScreenA.cpp": '#include "ui/screens/b/UIScreenB.h"\n'}, True, None),
        ("SDL outside drawing", probe("app", "<SDL.h>"), True, None),
        ("a feature's own and shared headers",
         {**screens_b, "ui/screens/b/UIScreenB.cpp": f'#include "UIScreenB.h"\n#include "{header_in(src, "ui")}"\n#include "{match}"\n'},
         False, "layering: ok"),
        ("tools include everything",
         probe("tools", f'"{header_in(src, "ui")}"\n#include <SDL.h>\n#include "{field}"'), False, "layering: ok"),
        ("the actors include the AI", probe("actors", f'"{header_in(src, "ai")}"'), True, f"actors/{PROBE}.cpp"),
    ]


def plant(copy, planted):
    """Writes the planted files into copy; returns every file and folder it made."""
    made = []
    for path, text in planted.items():
        full = os.path.join(copy, path)
        folder = os.path.dirname(full)
        while not os.path.isdir(folder):
            made.append(folder)
            folder = os.path.dirname(folder)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "x", encoding="utf-8") as f:
            f.write(text)
        made.append(full)
    return made


def run_case(check, copy, planted):
    """Runs the check on copy with the planted files, then takes them out again."""
    made = []
    try:
        made = plant(copy, planted)
        result = subprocess.run([check, copy], capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr
    finally:
        for path in sorted(made, key=len, reverse=True):
            if os.path.isdir(path):
                os.rmdir(path)
            else:
                os.remove(path)


def main():
    check, src = sys.argv[1], os.path.abspath(sys.argv[2])
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "src")
        shutil.copytree(src, copy, ignore=shutil.ignore_patterns(".*"))
        # Two screen features of their own, as every feature is a library.
        with open(os.path.join(copy, "CMakeLists.txt"), "a", encoding="utf-8") as f:
            f.write("game_library(ui_a DIRS ui/screens/a DEPS ui)\ngame_library(ui_b DIRS ui/screens/b DEPS ui)\n")
        for name, planted, must_fail, must_print in cases(src):
            code, output = run_case(check, copy, planted)
            wrong = []
            if must_fail is not None and (code != 0) != must_fail:
                wrong.append("passed" if must_fail else f"failed with {code}")
            if must_print is not None and must_print not in output:
                wrong.append(f"printed no '{must_print}'")
            if must_fail and PROBE not in output and "UIScreenA" not in output:
                wrong.append("named no planted file")
            if "belongs to no game_library" in output:
                wrong.append("planted a file outside every library")
            if wrong:
                failures += 1
                print(f"FAIL {name}: {', '.join(wrong)}\n{output}")
            else:
                print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
