#include "PersonProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace person_test {

namespace {

std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

Child Start(const std::vector<std::string>& args, const std::filesystem::path& out, const std::filesystem::path& err) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv = Argv(copy);
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Child c;
  c.pid = fork();
  if (c.pid == 0) {
    // Only async-signal-safe calls between fork and exec. The child goes
    // with the test, should the test be killed (a time-out) before its end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(out_fd);
  ::close(err_fd);
  return c;
}

bool Poll(Child& c) {
  if (c.status) return true;
  if (c.pid <= 0) return true;
  int status = 0;
  if (waitpid(c.pid, &status, WNOHANG) != c.pid) return false;
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

void Stop(Child& c, double grace_seconds) {
  if (c.pid <= 0 || Poll(c)) return;
  kill(c.pid, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(grace_seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (Poll(c)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, nullptr, 0);
  c.status = 128 + SIGKILL;
}

std::string RunToEnd(const std::vector<std::string>& args, int& status) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv = Argv(copy);
  int fds[2];
  status = -1;
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    ::close(fds[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int raw = 0;
  if (pid > 0 && waitpid(pid, &raw, 0) == pid) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return out;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path p = std::filesystem::path(dir) / name;
    if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

std::map<std::string, Point> ReadLayout(const std::filesystem::path& file) {
  std::map<std::string, Point> layout;
  std::istringstream in(ReadAll(file));
  // Names may hold spaces: the point is the last two fields.
  for (std::string line; std::getline(in, line);) {
    const size_t y_at = line.rfind(' ');
    const size_t x_at = y_at == std::string::npos || y_at == 0 ? std::string::npos : line.rfind(' ', y_at - 1);
    if (x_at == std::string::npos) continue;
    try {
      const Point p{std::stoi(line.substr(x_at + 1, y_at - x_at - 1)), std::stoi(line.substr(y_at + 1))};
      layout.emplace(line.substr(0, x_at), p);
    } catch (const std::exception&) {
      continue;
    }
  }
  return layout;
}

}  // namespace person_test
