/*
 * Runs an HTTPS server on an inner port with the connection gate in front of it. The constructor
 * registers the routes, and Start binds the inner port, opens the gate and then runs the server's
 * blocking loop on a thread. Game calls are decoded, noted, perhaps held and then answered, while
 * other paths are looked up as files. Handlers run on the server's workers and share the held ids
 * and the stop flag under one mutex.
 */
#include "tools/sample_server/net/SampleGameServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/net/SampleServerLimits.h"

namespace {

std::map<std::string, std::string> Params(const httplib::Request& req) {
  std::map<std::string, std::string> params;
  // For a repeated name emplace keeps the first value: "a=1&a=2" gives 1.
  for (const auto& [name, value] : req.params) params.emplace(name, value);
  return params;
}

}  // namespace

SampleGameServer::SampleGameServer(const std::filesystem::path& data_folder)
    : answers_(data_folder), certificates_(SampleCertificates::Make()) {
  server_ = std::make_unique<httplib::SSLServer>(certificates_.server.get(), certificates_.server_key.get());
  SampleServerLimits::Apply(*server_);
  Routes();
}

SampleGameServer::~SampleGameServer() { Stop(); }

std::string SampleGameServer::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

void SampleGameServer::Start(int port) {
  // A worker for each connection the gate lets in: no admitted connection
  // waits for another's.
  if (static_cast<size_t>(limits_.max_connections) > SampleServerLimits::kWorkers) {
    throw std::runtime_error("sample server: more connections than workers");
  }
  // Bound first because the gate needs the inner port to connect to.
  const int inner_port = server_->bind_to_any_port("127.0.0.1");
  if (inner_port <= 0) throw std::runtime_error("sample server: cannot listen on 127.0.0.1");
  gate_ = std::make_unique<ConnectionGate>(inner_port, limits_);
  port_ = gate_->Start(port);
  // Follows the gate's start, which settles the public port when 0 was asked for.
  answers_.SetBaseUrl(BaseUrl());
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about two seconds, 400 steps of 5 ms, for the loop to run.
  for (int i = 0; i < 400 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!server_->is_running()) throw std::runtime_error("sample server: did not start");
}

// Held handlers are released first: the server's loop waits for its workers when it ends, so a
// handler still asleep would block the join.
void SampleGameServer::Stop() {
  {
    // Changing the flag under the mutex keeps a waiter from missing the wake-up between its test
    // and its sleep.
    std::lock_guard hold(hold_mutex_);
    stopping_ = true;
  }
  hold_changed_.notify_all();
  if (gate_) gate_->Stop();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

void SampleGameServer::Hold(int32_t message_id) {
  std::lock_guard hold(hold_mutex_);
  held_.insert(message_id);
}

void SampleGameServer::ReleaseHeld() {
  {
    std::lock_guard hold(hold_mutex_);
    held_.clear();
  }
  hold_changed_.notify_all();
}

// True when the answer may go; false when the server stops meanwhile.
bool SampleGameServer::WaitIfHeld(int32_t message_id) {
  std::unique_lock hold(hold_mutex_);
  // Every wake-up tests again, so releasing the ids lets all waiting handlers go on, and an id
  // held anew keeps its handler here.
  hold_changed_.wait(hold, [&] { return stopping_ || held_.count(message_id) == 0; });
  return !stopping_;
}

void SampleGameServer::Routes() {
  server_->Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
    std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
    std::shared_ptr<MsgPackMessage> request;
    try {
      request = MsgPackMessage::Read(bytes);
    } catch (const std::exception&) {
      request = nullptr;
    }
    std::shared_ptr<MsgPackMessage> reply;
    if (request == nullptr) {
      reply = ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "unreadable request");
    } else {
      // Noted before the wait, so a test can see that a held call has arrived.
      answers_.Note(*request);
      // Answered only after the wait, so the reply reflects the state at release; on a stop no
      // answer is made.
      if (!WaitIfHeld(static_cast<int32_t>(request->getLong(NetConst::Message_ID)))) return;
      reply = answers_.Answer(*request);
    }
    std::vector<uint8_t> out = reply->Write();
    res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
  });
  // The stand-in push service: a device fetches the pushes of its token.
  server_->Get(R"(/push/([0-9a-f]{32,64}))", [this](const httplib::Request& req, httplib::Response& res) {
    res.set_content(answers_.TakePushes(req.matches[1]).dump(), "application/json");
  });
  auto get = [this](const httplib::Request& req, httplib::Response& res) {
    // Drops the leading slash: "/refdata/x" is looked up as "refdata/x".
    std::string path = req.path.substr(1);
    std::optional<SampleAnswers::File> file = answers_.Get(path, Params(req));
    if (!file) {
      res.status = 404;
      return;
    }
    // The library sends HEAD requests through Get handlers too; those take the plain path below,
    // as they need no slices.
    if (path.ends_with(".assetbundle") && req.method == "GET") {
      // The provider runs after this handler has returned, so the lambda shares ownership of the
      // body.
      auto body = std::make_shared<std::string>(std::move(file->body));
      res.set_content_provider(body->size(), file->content_type,
                               [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(kBundleSliceMs));
                                 // May send less than asked; the library calls again from the new
                                 // offset. A body of 40 KiB goes as 16, 16 and 8 KiB, with a pause
                                 // before each.
                                 sink.write(body->data() + offset, std::min(length, kBundleSlice));
                                 return true;
                               });
      return;
    }
    res.set_content(file->body, file->content_type);
  };
  // Matches every path, so it is registered last: handlers are tried in order, and "/push/" must
  // come first.
  server_->Get(R"(/.*)", get);
}
