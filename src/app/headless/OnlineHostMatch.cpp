/*
 * Plays one match through the game server and the match server: login, match start, play, result.
 * Run drives it from a single loop, while the servers' answers move phase_ on through callbacks:
 * kLogin, then kStart, then kPlay once StartMatch has built the match, and at the end kDone or
 * kFailed. The engine is either made here or borrowed from a KeptEngine. The constructor installs
 * the process-wide services that the match uses, and Teardown removes them in an order that
 * matters, also when the constructor fails halfway.
 */
#include "app/headless/OnlineHostMatch.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include <fmt/format.h>

#include "ai/brain/AIBrainFactory.h"
#include "app/AIFilePreparation.h"
#include "app/headless/AnswerDeadline.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HostTeamRoom.h"
#include "app/headless/KeptEngine.h"
#include "app/headless/LoginReplyIds.h"
#include "app/scripted/ScriptedPlayer.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/random/SharedRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/services/MatchPresentation.h"
#include "match/server/MatchServerLink.h"
#include "match/session/TimeScaleControl.h"
#include "match/online/MatchReconnecter.h"
#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "match/online/TcpMatchServerLink.h"
#include "match/online/TeamMatchStarter.h"
#include "net/BattleAIConfig.h"
#include "net/http/HttpSettings.h"
#include "net/http/ServerConfig.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/tcp/TcpNetwork.h"
#include "net/client/HttpClient.h"
#include "net/client/TcpClient.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "userdata/LocalPref.h"
#include "userdata/match/MatchStartMember.h"
#include "userdata/RefreshInterval.h"

namespace {

// The longest engine frame given at once: at the catch-up's time scale of
// 4 it stays under one fixed step, so every simulation frame is seen.
constexpr double kMaxFrameSeconds = 0.02;
// The host's own pace between engine frames.
constexpr auto kFramePause = std::chrono::milliseconds(2);

// Puts a new row under the key, adding it if there was none. The old row is replaced, not edited,
// so code that already holds a pointer to it keeps seeing the old value.
void SetRule(int32_t key, float value) {
  auto& table = RefDataManager::ref_datas()["RefMatchConfig"];
  auto row = std::make_shared<RefMatchConfig>();
  row->id = key;
  row->value = value;
  table[key] = row;
}

}  // namespace

// Must run after the reference tables are loaded, as the constructor does, so that these values
// stand over the loaded ones.
void ApplyShortNetworkLimits() {
  // Above the heartbeat's 2 s: a link with no frames to grant stays up.
  SetRule(Const::MatchConfig_Net_Timeout2, 5.0f);
  SetRule(Const::MatchConfig_Net_NoResponesThreadshold2, 1.0f);
  SetRule(Const::MatchConfig_Net_Reconnect_WaitTime, 0.2f);
}

// The abort popup and the network notices, kept for the report; the
// popup's confirmation is the player's, which a host does not give.
struct OnlineHostMatch::Screens : MatchPresentation {
  OnlineHostMatch* owner = nullptr;
  void ShowAbortPopup(std::string_view, std::string_view text, std::optional<int32_t> arg,
                      std::function<void()>) override {
    owner->abort_text_ = arg ? fmt::format("{} {}", text, *arg) : std::string(text);
  }
  void ShowNetworkError(int32_t status) override { engine::Log("host: network state {}", status); }
};

// Of these callbacks only MatchStarterCallback moves the run on. HostTeamRoom is given the same
// listener, so a team's search also ends in OnStartResult.
struct OnlineHostMatch::StartListener : MatchStarterListener {
  OnlineHostMatch* owner = nullptr;
  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t step) override { engine::Log("host: match start step {}", step); }
  void MatchStarterCallback(int32_t result) override { owner->OnStartResult(result); }
  void MatchCancelable(bool) override {}
};

OnlineHostMatch::OnlineHostMatch(const OnlineHostOptions& options, const MatchScript& script, KeptEngine* kept)
    : options_(options),
      kept_(kept),
      screens_(std::make_unique<Screens>()),
      listener_(std::make_unique<StartListener>()),
      scripted_(std::make_unique<ScriptedPlayer>(script)) {
  // This check stays outside the try below: Teardown stops the network and removes installed
  // services, which the match already running may still be using.
  if (MatchManager::instance() != nullptr) throw HeadlessMatchError("another match is running in this process");
  screens_->owner = this;
  listener_->owner = this;
  std::string error;
  if (!LoadReferenceData(options.data_folder, error)) throw HeadlessDataError(error);
  if (std::string missing = MissingCardTable(); !missing.empty()) throw HeadlessDataError(missing);
  if (options.short_limits) ApplyShortNetworkLimits();
  // The destructor does not run for an object whose constructor throws, so from here on a failure
  // has to call Teardown itself.
  try {
    if (kept_ != nullptr) {
      engine_ = &kept_->BeginRun(options.data_folder);
    } else {
      // The engine keeps the clock's address, so the clock is made first. A kept engine brings its
      // own clock and has its templates loaded already.
      clock_ = std::make_unique<engine::ManualClock>();
      engine::EngineOptions engine_options;
      engine_options.clock = clock_.get();
      own_engine_ = std::make_unique<engine::Engine>(engine_options);
      engine_ = own_engine_.get();
      if (!LoadActorTemplates(options.data_folder, *engine_, error)) throw HeadlessDataError(error);
    }
    // Set for a kept engine as well, since either kind must step at the headless match's fixed
    // rate.
    engine_->time().setFixedDeltaTime(static_cast<float>(HeadlessMatch::kStepSeconds));
    TimeScaleControl::reset();
    if (AsyncJobManager::instance() == nullptr) AsyncJobManager::InitSingleton();
    pref_object_ = engine_->CreateGameObject("LocalPref");
    LocalPref::InitSingleton(*pref_object_);
    MatchPresentation::Install(screens_.get());
    InstallAIBrains();
    HttpSettings::current().ca_file = options.ca_file;
    ServerConfig::current().server_url = options.game_server;
    // A computer's data files come from the game server's CDN folder, as
    // the client's shell finds it.
    BattleAIDataFile::cdn_base = [cdn = options.game_server + "/cdn"](bool) { return cdn; };
    // The factory is filled once per process; the heartbeat request stands for the whole set of
    // messages.
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
    link_ = std::make_unique<TcpMatchServerLink>(*TcpClient::InitSingleton());
    MatchServerLink::Install(link_.get());
    MatchReconnecter::InitSingleton();
    starter_ = MatchStarter::InitSingleton();
  } catch (...) {
    Teardown();
    throw;
  }
}

OnlineHostMatch::~OnlineHostMatch() { Teardown(); }

// Called from the destructor and from the constructor's catch, so each step has to cope with parts
// that were never made.
void OnlineHostMatch::Teardown() {
  // Goes first because the room's destructor calls into TeamMatchStarter, whose scene object is
  // destroyed further down.
  LeaveTeamRoom();
  if (match_ != nullptr && MatchManager::instance() == match_) {
    for (MatchBrain* brain : match_->brains()) brain->DiscardWaitSpawnList(-1);
    match_->ClearMatch();
    match_->DestroySingleton();
  }
  match_ = nullptr;
  // The network thread first: no report may reach a client being destroyed.
  TcpNetwork::Stop();
  // Uninstalled before it is destroyed, so the process never points at a dead link.
  MatchServerLink::Install(nullptr);
  link_.reset();
  BattleAIDataFile::cdn_base = nullptr;
  if (&MatchPresentation::current() == screens_.get()) MatchPresentation::Install(nullptr);
  if (engine_ != nullptr) {
    // The clients go with their scene objects, before the engine or the
    // next run on a kept one.
    std::vector<engine::GameObject*> objects{pref_object_};
    if (starter_ != nullptr) objects.push_back(starter_->gameObject());
    if (MatchReconnecter* r = MatchReconnecter::instance()) objects.push_back(r->gameObject());
    if (TeamMatchStarter* t = TeamMatchStarter::instance_if_any()) objects.push_back(t->gameObject());
    if (TcpClient* c = TcpClient::instance()) objects.push_back(c->gameObject());
    if (HttpClient* h = HttpClient::instance_if_any()) objects.push_back(h->gameObject());
    for (engine::GameObject* object : objects) {
      if (object != nullptr) engine_->Destroy(object);
    }
    // Destroy only queues the objects, and no further tick of this run would empty the queue.
    engine_->DestroyQueuedNow();
  }
  pref_object_ = nullptr;
  if (AsyncJobManager::instance() != nullptr) AsyncJobManager::DestroySingleton();
  // engine_ is still null when BeginRun threw. The kept engine may then be in use by another
  // match, and ending that run here would clear its scene.
  if (kept_ != nullptr && engine_ != nullptr) kept_->EndRun();
  starter_ = nullptr;
  field_ = nullptr;
  own_engine_.reset();
  engine_ = nullptr;
}

// Setting the phase is what stops both loops in Run. It throws nothing, so callbacks can use it,
// but the caller must return by itself. A later call replaces the reason.
void OnlineHostMatch::Fail(std::string why) {
  failure_ = std::move(why);
  phase_ = Phase::kFailed;
}

void OnlineHostMatch::Login() {
  phase_ = Phase::kLogin;
  // A real game server's login carries its refresh intervals as records.
  RefreshInterval::RegisterTypes();
  HttpClient& http = HttpClient::instance();
  // Two nested callbacks: the first sends the login once the server's address is ready, the second
  // reads the reply. Both capture this.
  http.prepareServerUrl([this] {
    HttpClient::instance().Login([this](std::shared_ptr<MsgPackMessage> reply) {
      const int32_t result = HttpClient::ResultCode(*reply);
      if (result != 1) return Fail("the login failed: " + std::to_string(result));
      // A bad id fails here, naming it, not steps later under another name.
      std::string why;
      const std::optional<LoginReplyIds> ids = ReadLoginReplyIds(*reply, why);
      if (!ids) return Fail(why);
      client_id_ = ids->client_id;
      // The session is set before the room or the match is requested, so those requests can go out
      // under it.
      HttpClient::instance().SetClientSession(ids->client_id, ids->session_id);
      // Set before the start is requested: if one of the calls below failed at once, a later
      // assignment would overwrite kFailed and the run would go on.
      phase_ = Phase::kStart;
      if (options_.team) return EnterTeamRoom();
      // A 1v1 against another player: no computer hero, bot or level.
      starter_->StartMatch(options_.match_type, options_.map_id, 0, -1, 0, 0, listener_.get());
    });
  });
}

void OnlineHostMatch::EnterTeamRoom() {
  // The room must exist before the request, since the reply's callback uses team_room_.
  team_room_ = std::make_unique<HostTeamRoom>(client_id_, listener_.get());
  HttpClient::instance().RequestCreateRoom(Const::MatchType_TeamMatch3v3, MatchStarter::kClientCodeVersion,
                                           [this](std::shared_ptr<MsgPackMessage> reply) {
                                             // Enter returns an empty text on success, so any text
                                             // is the reason for the failure.
                                             if (std::string why = team_room_->Enter(*reply); !why.empty()) Fail(why);
                                           });
}

void OnlineHostMatch::LeaveTeamRoom() { team_room_.reset(); }

void OnlineHostMatch::OnStartResult(int32_t result) {
  // 1 is the only result that counts as success, as in the login and room replies.
  if (result != 1) return Fail("the match start failed: " + std::to_string(result));
  if (!starter_->match_start().has_value()) return Fail("the match start has no start record");
  // A computer member's graphs and configurations must be in the cache
  // before its brain starts; the match waits for them.
  start_record_ = *starter_->match_start();
  // Only the coroutine is started here. The match itself is built in the callback, after the files
  // are prepared, and phase_ stays kStart until then.
  starter_->StartCoroutine(PrepareStartRecordAIFiles(*start_record_, [this] {
    // An exception from StartMatch becomes the run's failure, with its text, instead of passing
    // out through the coroutine.
    try {
      StartMatch();
    } catch (const std::exception& e) {
      Fail(e.what());
    }
  }));
}

// Builds the match in dependent steps: seed, field, manager, options, start record. phase_ becomes
// kPlay only at the end, so Tick gives no scripted input to a match that is half built. After a
// refusal match_ stays set, and Teardown clears it.
void OnlineHostMatch::StartMatch() {
  const int64_t match_id = starter_->match_id();
  // The cast keeps the low 32 bits of the id: match 4294967301 seeds with 5.
  SharedRandom::Seed(static_cast<uint32_t>(match_id));
  field_ = engine_->CreateGameObject("Field")->AddComponent<Field>();
  FieldData field_data;
  field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
  field_->Setup(field_data);
  match_ = starter_->match_type() == Const::MatchType_TeamMatch3v3 ? MatchManager_Team3v3::InitSingleton_Team3v3()
                                                                    : MatchManager::InitSingleton();
  match_->SetMatchType(starter_->match_type());
  // The record's map wins over the command line's, which only fills in when the record names none.
  const int32_t map = start_record_->contains("map_id") ? start_record_->get<int32_t>("map_id") : options_.map_id;
  // The log keeps the computer's bot and level with the map: a replay
  // rebuilds the computer from them, so they are the start record's.
  int32_t bot_id = 0, bot_difficulty = 0;
  try {
    for (const MatchStartMember& m : start_record_->get<std::vector<MatchStartMember>>("array_member")) {
      // Client id 0 marks a computer member. With several of them the last one's bot and level are
      // kept; with none both stay 0.
      if (m.client_id != 0) continue;
      bot_id = m.bot_id;
      bot_difficulty = m.bot_difficulty;
    }
  } catch (const std::exception&) {
    // No readable members: the start below refuses the record.
  }
  match_->SetTrainingOption(map, 0, bot_id, bot_difficulty);
  match_->PrepareMatch(match_id, starter_->server_id(), starter_->server_addr(), starter_->server_port());
  if (!match_->StartGame(*start_record_)) {
    // start_refusal may be empty, and the run still needs a reason to report.
    const std::string& why = match_->start_refusal();
    return Fail(why.empty() ? "the match refused its start record" : why);
  }
  match_->setMatchReady();
  phase_ = Phase::kPlay;
}

// Inputs that are due go in before the engine moves, so this tick can already act on them. Once
// the match is over the run still waits for the server's end answers, unless it was aborted.
void OnlineHostMatch::Tick(double real_delta) {
  if (phase_ == Phase::kPlay && match_->player() != nullptr) scripted_->GiveDueInputs(*match_, *match_->player());
  engine_->Tick(real_delta);
  // Read again because callbacks inside the engine's tick may have changed it; a run that failed
  // there must not be marked kDone below.
  if (phase_ != Phase::kPlay) return;
  // The result has come, or the match was given up: either ends the run.
  if (aborted() || (match_->is_match_over() && !match_->is_wait_match_end_ack())) phase_ = Phase::kDone;
}

// The loop sleeps, checks the limits, then passes the elapsed real time to the engine. Failures
// are not thrown from here but left in failure_ and phase_, for the caller to read afterwards.
void OnlineHostMatch::Run(const std::function<void(const OnlineHostMatch&)>& each_frame) {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  auto last = begin;
  Login();
  int32_t seen = 0;
  AnswerDeadline answers(options_.answer_deadline);
  while (phase_ != Phase::kDone && phase_ != Phase::kFailed) {
    std::this_thread::sleep_for(kFramePause);
    const auto now = Clock::now();
    double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    // Counted from before the login. While the run waits for an opponent AwaitedAnswer names
    // nothing, so this limit is the one that ends that wait.
    if (std::chrono::duration<double>(now - begin).count() > options_.time_limit) {
      return Fail("the run took longer than its time limit");
    }
    // AwaitedAnswer gives an empty name when no answer is due. The limits are checked once per
    // pass, not for each step below.
    if (auto late = answers.Late(AwaitedAnswer(), std::chrono::duration<double>(now - begin).count())) {
      return Fail(std::move(*late));
    }
    // A long pause of the host (a slow machine) is given as several frames.
    while (delta > 0.0 && phase_ != Phase::kDone && phase_ != Phase::kFailed) {
      // A pause of 0.05 s becomes steps of 0.02, 0.02 and 0.01. At a time scale of 4 the longest
      // step is 0.08 s of game time.
      const double step = std::min(delta, kMaxFrameSeconds);
      delta -= step;
      Tick(step);
      // Many ticks pass without a new simulation frame, so the callback runs only when the number
      // has changed. seen starts at 0, so frame 0 is not reported.
      if (match_ != nullptr && match_->frame() != seen) {
        seen = match_->frame();
        each_frame(*this);
      }
    }
  }
}

// Before the match is built this gives 0, the same as a match that has not played a frame.
int32_t OnlineHostMatch::frame() const { return match_ != nullptr ? match_->frame() : 0; }

// Needs a match that already has its player; neither pointer is checked here. The callback given
// to Run is called only once match_ exists.
MatchBrain& OnlineHostMatch::player() const { return *match_->player(); }

int32_t OnlineHostMatch::inputs_given() const { return scripted_->given(); }

int32_t OnlineHostMatch::inputs_refused() const { return scripted_->refused(); }
