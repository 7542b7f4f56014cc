// The replay audit's worker processes: the same batch of stored matches
// replayed one worker at a time and six at once, alternated within each
// iteration, wall time. The batch is 24 copies of the sample's five-minute
// sudden-death log (6 in a smoke run).
//
// BM_AuditJobs: counter "speedup" = median wall time with --jobs 1 over the
// median with --jobs 6 (target: at least 4 on six free cores).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/audit/AuditWorkers.h"

namespace {

namespace fs = std::filesystem;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_AuditJobs(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("bench_audit_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path source = fs::path(PROJECT_DATA_DIR) / ".." / "tests" / "data" / "match_log" / "sudden_death_1v1.log";
  std::vector<fs::path> logs;
  const int count = bench::Smoke() ? 6 : 24;
  for (int i = 0; i < count; ++i) {
    logs.push_back(dir / ("match_" + std::to_string(i) + ".log"));
    fs::copy_file(source, logs.back(), fs::copy_options::overwrite_existing);
  }
  AuditWorkers workers;
  workers.program = REPLAY_AUDIT_PROGRAM;
  workers.data_folder = PROJECT_DATA_DIR;
  std::vector<double> one, six;
  const auto timed = [&](int jobs) {
    workers.jobs = jobs;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<ReplayVerdict> v = workers.Run(logs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const ReplayVerdict& r : v) {
      if (!r.loaded || !r.error.empty()) state.SkipWithError("a replay failed");
    }
    return seconds;
  };
  for (auto _ : state) {
    one.push_back(timed(1));
    six.push_back(timed(6));
  }
  fs::remove_all(dir);
  const double m6 = Median(six);
  state.counters["speedup"] = m6 > 0.0 ? Median(one) / m6 : 0.0;
  state.counters["logs"] = count;
}
BENCHMARK(BM_AuditJobs)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(bench::Iterations(3));

}  // namespace
