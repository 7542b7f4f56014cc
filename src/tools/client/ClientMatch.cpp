#include "tools/client/ClientMatch.h"

#include <fmt/format.h>

#include "app/MainControl.h"
#include "app/assembly/tutorial/TutorialBattle.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/scripted/MatchScript.h"
#include "app/scripted/TutorialDirectorScript.h"
#include "app/scripted/TutorialStart.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/time/Time.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/server/LocalMatchServer.h"
#include "tools/client/ClientPlays.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "tools/client/ClientMatchModes.h"
#include "match/services/MatchResultScreens.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/session/MatchManager.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/battle/views/BattleView.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/battle/UIZoom.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "net/http/MsgPackMessage.h"
#include "net/client/TcpClient.h"
#include "net/tcp/TcpMessageID.h"

namespace {

int32_t IntOr(const MsgPackMessage& reply, std::string_view name, int32_t absent) {
  const MsgPackValue* value = reply.get(name);
  const int32_t* number = value != nullptr ? value->Get<int32_t>() : nullptr;
  return number != nullptr ? *number : absent;
}

}  // namespace

ClientMatch::Request ClientMatch::FromReply(const MsgPackMessage& reply) {
  Request r;
  r.map_id = IntOr(reply, "map_id", r.map_id);
  r.bot_id = IntOr(reply, "bot_id", r.bot_id);
  r.bot_difficulty = IntOr(reply, "bot_difficulty", r.bot_difficulty);
  r.seed = static_cast<uint32_t>(IntOr(reply, "seed", static_cast<int32_t>(r.seed)));
  const MsgPackValue* name = reply.get("opponent_name");
  if (const std::string* text = name != nullptr ? name->Get<std::string>() : nullptr) r.opponent_name = *text;
  return r;
}

ClientMatch::ClientMatch(const std::filesystem::path& data_folder, const Request& request) {
  // The client's own session goes; the match makes the one it plays.
  if (MatchManager* session = MatchManager::instance()) session->DestroySingleton();
  client_mode_screens_ = ModeScreens::IsInstalled() ? &ModeScreens::current() : nullptr;
  client_root_ = engine::MainControl::find();
  client_inform_ = UIInform::instance();
  client_popups_ = UIPopupRoot::instance();
  client_record_option_ = UIRecord_Option::instance();
  client_events_ = engine::EventSystem::current();
  engine::MainControl::Install(nullptr);
  client_cache_ = GameObjectCache::IsValid() ? &GameObjectCache::instance() : nullptr;
  GameObjectCache::Install(nullptr);
  client_results_ = UIMatchOver::instance();
  // A tutorial battle puts the scripted player's target frame in place of
  // the tutorial screens' for its length.
  client_tutorial_screen_ = &MatchTutorialScreen::current();
  MatchResultScreens::Install(nullptr);
  own_recorder_ = MatchLogRecorder::instance() == nullptr;
  MatchLogRecorder::Install();
  HeadlessMatchOptions options;
  options.data_folder = data_folder;
  options.map_id = request.map_id;
  options.seed = request.seed;
  options.bot_id = request.bot_id;
  options.bot_difficulty = request.bot_difficulty;
  options.ai_graphs = true;
  options.use_loaded_tables = true;
  options.person_paced = request.person_plays;
  std::filesystem::path script = ClientMatchModes::SetUp(data_folder, request, options);
  if (!request.script.empty() && request.tutorial_step < 0 && !request.person_plays) script = request.script;
  if (request.online) {
    options.online = request.online;
    ListenForEndAnswers();
  }
  // The client's director leads a tutorial battle when it has one to play
  // and the data holds the battle's touch deck; else the host's timed
  // director file stands in for it.
  const bool led = request.tutorial_step >= 0 && TutorialBattle::Leads() &&
                   std::filesystem::is_regular_file(TutorialTouchScriptPath(data_folder, request.tutorial_step));
  try {
    if (led) {
      script = TutorialTouchScriptPath(data_folder, request.tutorial_step);
      options.mode_hooks = TutorialModeHooks(request.tutorial_step, {});
    } else if (request.tutorial_step >= 0) {
      script = TutorialScriptPath(data_folder, request.tutorial_step);
      const std::filesystem::path director = TutorialDirectorPath(data_folder, request.tutorial_step);
      options.mode_hooks = TutorialModeHooks(request.tutorial_step, LoadTutorialDirector(director.string()));
    }
    match_ = std::make_unique<HeadlessMatch>(options, ClientMatchModes::PlayerSide(request, LoadMatchScript(script.string())));
    // The battle's screens take their taps through the battle engine's own
    // event system, made before them so that it reads the pointer first in
    // each frame.
    engine::EventSystem::Ensure();
    // The client's engine waits under an offline battle (and ticks beside
    // an online one): the battle's engine carries the root's capture watch.
    if (MainControl* root = MainControl::client_root()) root->CarryCaptureWatch(match_->engine());
    if (led) LeadTutorial();
  } catch (const MatchScriptError& e) {
    Restore();
    throw HeadlessMatchError(script.string() + ": " + e.what());
  } catch (...) {
    Restore();
    throw;
  }
}

// The battle screen over the match and the director's battle on it; the
// match's input side asks the client's tutorial seam (the touch lock), not
// the host's, which lets every play through.
bool ClientMatch::BuildScreen() {
  if (screen_built_) return true;
  Field* field = Field::instance();
  if (field == nullptr || !BattleView::Attach(match_->engine(), *field)) return false;
  screen_ = BattleScreen::Build(match_->engine(), *field);
  screen_built_ = screen_.battle != nullptr;
  return screen_built_;
}

void ClientMatch::LeadTutorial() {
  MatchTutorialScreen::Install(client_tutorial_screen_);
  if (!BuildScreen()) return;
  tutorial_ = TutorialBattle::Enter(*screen_.battle);
  if (tutorial_ != nullptr) tutorial_->Start();
}

void ClientMatch::ListenForEndAnswers() {
  TcpClient* client = TcpClient::instance();
  if (client == nullptr) return;
  end_listeners_.emplace_back(TcpMessageID::MatchEndFirstAck, client->AddHandler(TcpMessageID::MatchEndFirstAck,
      [this](const TcpMessage& m) { online_first_ = static_cast<const TcpMapPacket&>(m); }));
  end_listeners_.emplace_back(TcpMessageID::MatchEndSecondAck, client->AddHandler(TcpMessageID::MatchEndSecondAck,
      [this](const TcpMessage& m) { online_second_ = static_cast<const TcpMapPacket&>(m); }));
}

ClientMatch::~ClientMatch() {
  if (TcpClient* client = TcpClient::instance()) {
    for (const auto& [id, token] : end_listeners_) client->RemoveHandler(id, token);
  }
  // The progress goes back to the client's director while the battle's
  // screens still stand.
  tutorial_.reset();
  if (screen_built_) BattleHand::Install(nullptr);
  match_.reset();
  Restore();
}

// The client's roots back, and a session of its own again.
void ClientMatch::Restore() {
  if (own_recorder_) MatchLogRecorder::Uninstall();
  own_recorder_ = false;
  engine::MainControl::Install(client_root_);
  GameObjectCache::Install(client_cache_);
  MatchResultScreens::Install(client_results_);
  MatchTutorialScreen::Install(client_tutorial_screen_);
  ModeScreens::Install(client_mode_screens_);
  // The battle screen's popup root and notice layer went with its engine.
  if (client_popups_ != nullptr) UIPopupRoot::Reinstate(client_popups_);
  if (client_inform_ != nullptr) UIInform::Reinstate(client_inform_);
  if (client_record_option_ != nullptr) UIRecord_Option::Reinstate(client_record_option_);
  MatchManager::InitSingleton();
  // The battle's event system went with its engine: the client's takes the
  // taps again.
  if (client_events_ != nullptr && engine::EventSystem::current() == nullptr) client_events_->Awake();
}

bool ClientMatch::StartHallCrash() {
  const HeadlessMatchResult result = ResultOf(*match_);
  const auto& zoom = UIMatchOver::hooks().zoom_to_town_hall;
  if (!screen_built_ || screen_.zoom == nullptr || !result.ended || result.winner_team < 0 || !zoom) return false;
  zoom(1 - result.winner_team);
  return true;
}

bool ClientMatch::HallCrashPlaying() const {
  return screen_.zoom != nullptr && (screen_.zoom->IsZoomIng() || match_->engine().time().timeScale() < 1.0f);
}

// Won or lost by the player's own team: online the player may sit on team 1.
const char* ClientMatch::Outcome(const HeadlessMatchResult& result) const {
  if (result.winner_team < 0) return "Draw";
  return result.winner_team == match_->player().team_type() ? "Victory" : "Defeat";
}

std::string ClientMatch::ResultText() const {
  const HeadlessMatchResult result = ResultOf(*match_);
  return fmt::format("{}\n{}\n{} frames", Outcome(result), result.reason, result.final_frame);
}

std::string ClientMatch::EndLine() const {
  const HeadlessMatchResult result = ResultOf(*match_);
  return MatchEndLine(Outcome(result), result.reason, result.final_frame, ClientPlays::OfRunningMatch(match_->player()));
}

KeptMatch ClientMatch::Kept() const { return match_->finished() ? ClientMatchLog::Take(match_->match()) : KeptMatch{}; }

std::shared_ptr<UserMatchLog4> ClientMatch::Record() const {
  const MatchManager* session = MatchManager::instance();
  if (session == nullptr || !session->user_match_log_temp()) return nullptr;
  return std::make_shared<UserMatchLog4>(*session->user_match_log_temp());
}

std::optional<TcpMapPacket> ClientMatch::FirstEndAnswer() const {
  if (match_->online()) return online_first_;
  const LocalMatchServer& server = match_->server();
  if (server.end_reqs.empty()) return std::nullopt;
  return LocalMatchServer::MakeFirstAck(server.end_reqs.back());
}

std::optional<TcpMapPacket> ClientMatch::SecondEndAnswer() const {
  if (match_->online()) return online_second_;
  const LocalMatchServer& server = match_->server();
  if (server.end_reqs.empty()) return std::nullopt;
  return LocalMatchServer::MakeSecondAck(server.end_reqs.back());
}

int32_t ClientMatch::client_id() const {
  return match_->online() ? match_->options().online->link->client_id() : match_->server().client_id();
}
