/*
 * Replays logs in child processes, at most `jobs` alive at a time, and turns what each child
 * prints into a verdict. Run starts children through Start, watches their pipes from a single
 * thread, and hands a child that has ended or run late to Finish, which reaps it and parses its
 * output. Verdicts are stored by the child's index, so the order in which workers finish does not
 * matter.
 */
#include "tools/audit/AuditWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Holds a live process id and the read end of its pipe; Finish must be called once for it, to wait
// for the one and close the other.
struct Child {
  pid_t pid = -1;
  int out = -1;
  size_t index = 0;
  Clock::time_point deadline;
  std::string output;
};

bool Start(const AuditWorkers& w, const std::filesystem::path& log, size_t index, Child& child) {
  int pipe_fds[2];
  // Close-on-exec keeps both ends out of other workers; the dup2 below clears the flag for this
  // worker's standard output alone. A write end held elsewhere, the parent's included, would keep
  // the pipe from reaching its end.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  const std::string program = w.program.string();
  const std::string data = w.data_folder.string();
  const std::string file = log.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--worker"),
                             const_cast<char*>("--data"), const_cast<char*>(data.c_str()),
                             const_cast<char*>(file.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (rc != 0) {
    ::close(pipe_fds[0]);
    return false;
  }
  child = Child{pid, pipe_fds[0], index, Clock::now() + w.time_limit, {}};
  return true;
}

ReplayVerdict Finish(Child& child, bool timed_out) {
  if (timed_out) ::kill(child.pid, SIGKILL);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  ::close(child.out);
  ReplayVerdict v;
  if (timed_out) {
    v.error = "the replay took longer than its time limit";
    return v;
  }
  // The verdict is the last line that reads as one.
  size_t end = child.output.size();
  // Walks back line by line. For "a\nV\n" the first pass sees the empty piece after the last
  // break, the second "V".
  while (end > 0) {
    const size_t start = child.output.rfind('\n', end - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    if (auto parsed = ReplayVerdict::FromLine(std::string_view(child.output).substr(from, end - from))) return *parsed;
    if (start == std::string::npos) break;
    end = start;
  }
  v.error = WIFSIGNALED(status) ? "the worker died" : "the worker gave no verdict";
  return v;
}

}  // namespace

std::vector<ReplayVerdict> AuditWorkers::Run(const std::vector<std::filesystem::path>& logs) const {
  std::vector<ReplayVerdict> verdicts(logs.size());
  std::vector<Child> running;
  size_t next = 0;
  const size_t width = static_cast<size_t>(std::max(1, jobs));
  while (next < logs.size() || !running.empty()) {
    // Skipping to the end only prevents new starts; workers already running are still waited for.
    if (stop != nullptr && stop->load()) next = logs.size();
    while (running.size() < width && next < logs.size()) {
      Child c;
      if (Start(*this, logs[next], next, c)) {
        running.push_back(std::move(c));
      } else {
        verdicts[next].error = "the worker could not be started";
        engine::LogError("[replay_audit] no worker for {0}", logs[next].string());
      }
      ++next;
    }
    if (running.empty()) continue;
    std::vector<pollfd> fds;
    // fds[i] belongs to running[i]. The 100 ms limit on the wait lets deadlines and `stop` be
    // noticed while the workers are silent.
    for (const Child& c : running) fds.push_back({c.out, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 100);
    const auto now = Clock::now();
    // Goes backwards, so erasing entry i shifts only entries already handled and the pairing with
    // fds holds.
    for (size_t i = running.size(); i-- > 0;) {
      Child& c = running[i];
      bool done = false;
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char chunk[4096];
        const ssize_t n = ::read(c.out, chunk, sizeof chunk);
        if (n > 0) {
          // A worker writes one short line; more is not kept.
          if (c.output.size() < 64 * 1024) c.output.append(chunk, static_cast<size_t>(n));
        } else {
          done = true;
        }
      }
      const bool late = !done && now >= c.deadline;
      if (done || late) {
        verdicts[c.index] = Finish(c, late);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  return verdicts;
}
