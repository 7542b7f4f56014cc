#!/usr/bin/env python3
"""The hook check on a small planted tree: it names each hook that nothing
fills (an emptying assignment is no fill), passes once the list gives each a
reason, and fails on a listed hook that is filled or listed without reason.

Usage: check_hooks_planted.py CHECK_HOOKS
"""

import json
import os
import subprocess
import sys
import tempfile

HEADER = """#pragma once
#include <functional>
struct PlantedHooks {
  std::function<void()> filled;
  std::function<void()> planted;
  std::function<void()> cleared;
  std::function<bool()> defaulted = [] { return true; };
  int not_a_hook = 0;
  struct Capture {
    std::function<void()> overlay;
  } capture;
};
struct Other {
  std::function<void()> not_a_table;
};
struct Screen {
  struct Hooks {
    std::function<void(int)> nested;
  };
};
"""

FILL = """#include "tools/client/PlantedHooks.h"
// Fills the planted hooks.
void Fill(PlantedHooks& hooks, Screen::Hooks& screen, Other& other) {
  other.not_a_table = nullptr;
  hooks.filled = [] {};
  hooks.cleared = nullptr;
  screen.nested = {};
}
"""


def run(check, build, src, listing, entries):
    list_file = os.path.join(build, "empty.list")
    with open(list_file, "w") as f:
        f.write("# hooks left empty\n" + "".join(f"{line}\n" for line in entries))
    done = subprocess.run([check, build, src, list_file], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    check = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, "src")
        build = os.path.join(root, "build")
        os.makedirs(os.path.join(src, "tools", "client"))
        os.makedirs(build)
        with open(os.path.join(src, "CMakeLists.txt"), "w") as f:
            f.write("game_library(client DIRS tools/client)\n")
        with open(os.path.join(src, "tools", "client", "PlantedHooks.h"), "w") as f:
            f.write(HEADER)
        fill = os.path.join(src, "tools", "client", "Fill.cpp")
        with open(fill, "w") as f:
            f.write(FILL)
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump([{"directory": build, "file": fill,
                        "command": f"/usr/bin/c++ -std=c++20 -I{src} -Wall "
                                   f"-o src/CMakeFiles/client.dir/tools/client/Fill.cpp.o -c {fill}"}], f)

        def expect(name, entries, status, present, absent=()):
            code, out = run(check, build, src, None, entries)
            if code != status:
                failures.append(f"{name}: exit {code}, expected {status}\n{out}")
            for text in present:
                if text not in out:
                    failures.append(f"{name}: no '{text}' in\n{out}")
            for text in absent:
                if text in out:
                    failures.append(f"{name}: '{text}' in\n{out}")

        expect("planted", [], 1,
               ["PlantedHooks::planted is filled nowhere", "PlantedHooks::cleared is filled nowhere",
                "Screen::Hooks::nested is filled nowhere", "PlantedHooks::Capture::overlay is filled nowhere",
                "tools/client/PlantedHooks.h:5:"],
               ["PlantedHooks::filled ", "PlantedHooks::defaulted", "not_a_hook", "not_a_table"])
        reasons = ["PlantedHooks::planted  no such platform here", "PlantedHooks::cleared  an operator's build only",
                   "Screen::Hooks::nested  built later", "PlantedHooks::Capture::overlay  no video client here"]
        expect("listed", reasons, 0, ["hooks: ok", "4 left empty with a reason"])
        expect("listed but filled", reasons + ["PlantedHooks::filled  stale"], 1,
               ["PlantedHooks::filled is filled; take it off the list"])
        expect("no reason", reasons[1:] + ["PlantedHooks::planted"], 1, ["PlantedHooks::planted is listed without a reason"])
        expect("no such hook", reasons + ["PlantedHooks::gone  renamed"], 1, ["PlantedHooks::gone is no hook"])
    for failure in failures:
        print(failure)
    print("check_hooks_planted: " + ("FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
