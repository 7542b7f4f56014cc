// The load routine of the reference data: revision check, cache or download,
// parse on a worker, cache write.
#include <atomic>
#include <fstream>

#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/AsyncJob_Bare.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "refdata/RefDataManager.h"

namespace {

// The outcome of a worker job, shared with the job so that it stays valid
// even if the routine is stopped while the job runs.
struct JobState {
  std::atomic<bool> done{false};
  std::atomic<bool> ok{false};
};

// Runs `work` on worker 0; the state reports when its completion has run.
AsyncJob_Bare* StartWork(std::shared_ptr<JobState> state, std::function<bool()> work) {
  return AsyncJob_Bare::StartJob(
      [work = std::move(work)](AsyncJob_Bare& job) { job.SetSuccess(work()); },
      [state](AsyncJob_Bare& job) {
        state->ok = job.IsSuccess();
        state->done = true;
      });
}

// The waits capture plain pointers only: what they point to outlives the
// wait (the state is also held by the routine, the call stays out of the
// pool until the routine deletes it).
engine::WaitUntil WaitFor(const JobState* state) {
  return engine::WaitUntil([state] { return state->done.load(); });
}
engine::WaitUntil WaitFor(const AsyncHttpCall_Native* call) {
  return engine::WaitUntil([call] { return call->IsDone(); });
}

std::span<const uint8_t> Body(const AsyncHttpCall_Native& call) {
  return {call.ack_data().data(), static_cast<size_t>(call.read_length())};
}

}  // namespace

bool RefDataManager::ReadCachedBundle(const std::string& url) {
  try {
    auto path = MakePath(url + "_all_ain_one");
    std::error_code ec;
    // Absent or not to be opened: no line, the bundle is downloaded.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UnpackRefData(bytes);
    return true;
  } catch (const std::exception& e) {
    engine::LogError("load cached ref data : {0}", e.what());
    return false;
  }
}

bool RefDataManager::LoadFromCache(const std::string& url) {
  int32_t revision = ReadLocalRevision(url);
  if (revision == -1 || !ReadCachedBundle(url)) return false;
  _current_revision = revision;
  return true;
}

engine::Routine RefDataManager::UnpackRefDataFromURL(std::string url, std::function<void(bool)> result_callback) {
  auto report = [&result_callback](bool ok) {
    if (result_callback) result_callback(ok);
  };
  if (AsyncJobManager::instance() == nullptr) {
    engine::LogError("ref data load without the job service");
    report(false);
    co_return;
  }
  int32_t local_revision = ReadLocalRevision(url);

  AsyncHttpCall_Native* call = AsyncHttpCall_Native::Start(url, nullptr, std::vector<std::string>{"name", "revision"});
  co_await WaitFor(call);
  if (!call->IsSuccess()) {
    call->Delete();
    report(false);
    co_return;
  }
  std::optional<int32_t> server_revision = ReadRevision(Body(*call));
  call->Delete();
  // An unreadable revision reply fails the load: the server has not told us
  // which data is current, so neither the cache nor a download can be
  // trusted to match it.
  if (!server_revision) {
    report(false);
    co_return;
  }
  engine::Log("redata check revision : local[{0}] remote[{1}]", local_revision, *server_revision);

  if (local_revision != -1 && local_revision == *server_revision) {
    auto state = std::make_shared<JobState>();
    AsyncJob_Bare* job = StartWork(state, [url] { return ReadCachedBundle(url); });
    co_await WaitFor(state.get());
    bool ok = state->ok;
    job->Delete();
    if (ok) {
      _current_revision = local_revision;
      report(true);
      co_return;
    }
  }

  call = AsyncHttpCall_Native::Start(url, nullptr, std::vector<std::string>{"name", "all_in_one"});
  co_await WaitFor(call);
  if (!call->IsSuccess()) {
    call->Delete();
    report(false);
    co_return;
  }
  auto parse_state = std::make_shared<JobState>();
  AsyncJob_Bare* parse_job = StartWork(parse_state, [call] {
    try {
      UnpackRefData(Body(*call));
      return true;
    } catch (const std::exception& e) {
      engine::LogError("load ref data : {0}", e.what());
      return false;
    }
  });
  co_await WaitFor(parse_state.get());
  if (!parse_state->ok) {
    call->Delete();
    parse_job->Delete();
    report(false);
    co_return;
  }

  int32_t revision = *server_revision;
  _current_revision = revision;
  auto save_state = std::make_shared<JobState>();
  AsyncJob_Bare* save_job = StartWork(save_state, [call, url, revision] {
    try {
      // The revision file goes last, so a bundle file cut short is never
      // taken for the current one.
      SaveData(url, revision, Body(*call));
      WriteLocalRevision(url, revision);
    } catch (const std::exception& e) {
      engine::LogError("save ref data : {0}", e.what());
    }
    return true;
  });
  co_await WaitFor(save_state.get());
  save_job->Delete();
  report(true);
  call->Delete();
  parse_job->Delete();
}
