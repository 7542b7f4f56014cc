#pragma once
// The pieces the person test drives the client with: a child process with
// its output in a file, a program run to its end (xdotool), a file read
// whole, and the client's layout file (tools/client/LayoutDump.h) read into
// named points of its window.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace person_test {

struct Child {
  pid_t pid = -1;
  std::optional<int> status;
};

// Starts `args` (the program first) with its standard output and error in
// `out` and `err`.
Child Start(const std::vector<std::string>& args, const std::filesystem::path& out, const std::filesystem::path& err);
// Whether it has ended (the status then set).
bool Poll(Child& child);
// Ends it (SIGTERM, then SIGKILL after `grace_seconds`) if it still runs.
void Stop(Child& child, double grace_seconds = 5.0);
// Runs `args` to its end; its standard output, and its exit status in `status`.
std::string RunToEnd(const std::vector<std::string>& args, int& status);
std::string ReadAll(const std::filesystem::path& path);
// The program on the PATH, or empty.
std::string OnPath(const std::string& name);

struct Point {
  int x = 0;
  int y = 0;
};

// NAME -> point, in file order (the first of a name kept).
std::map<std::string, Point> ReadLayout(const std::filesystem::path& file);

}  // namespace person_test
