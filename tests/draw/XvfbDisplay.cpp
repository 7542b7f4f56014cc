#include "XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// SDL's X11 start leaves one allocation of libdbus behind, which is not ours
// to free: the leak check of the sanitizer build leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

namespace draw_test {
namespace {

pid_t g_server = -1;
std::string g_failure;

std::string FindXvfb() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / "Xvfb";
    if (access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

}  // namespace

bool XvfbDisplay::Start(std::string& why) {
  if (g_server > 0) return true;
  if (!g_failure.empty()) {
    why = g_failure;
    return false;
  }
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) {
    why = g_failure = "Xvfb is not installed (the xvfb package); window tests skipped";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why = g_failure = "no pipe for Xvfb";
    return false;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // The server goes with the tests, should they be killed before their end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    // XVFB_DISPLAY=:N takes that display rather than the first free one, for
    // machines where displays are shared out among users.
    const char* fixed = std::getenv("XVFB_DISPLAY");
    if (fixed != nullptr && *fixed != '\0') {
      execl(xvfb.c_str(), "Xvfb", fixed, "-displayfd", fd.c_str(), "-screen", "0", "640x1024x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
    } else {
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x1024x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  close(fds[1]);
  // The server writes its display number and a newline once it is ready.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (pid < 0 || number.find('\n') == std::string::npos) {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    why = g_failure = "Xvfb did not start; window tests skipped";
    return false;
  }
  number.resize(number.find('\n'));
  g_server = pid;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  std::atexit(&XvfbDisplay::Stop);
  return true;
}

void XvfbDisplay::Stop() {
  if (g_server <= 0) return;
  kill(g_server, SIGTERM);
  waitpid(g_server, nullptr, 0);
  g_server = -1;
}

}  // namespace draw_test
