#include "tools/client/ClientMatch.h"

#include <fmt/format.h>

#include "app/assembly/tutorial/TutorialBattle.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/scripted/MatchScript.h"
#include "app/scripted/TutorialDirectorScript.h"
#include "app/scripted/TutorialStart.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "field/Field.h"
#include "match/server/LocalMatchServer.h"
#include "tools/client/ClientMatchModes.h"
#include "match/services/MatchResultScreens.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/session/MatchManager.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/views/BattleView.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "net/http/MsgPackMessage.h"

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
  client_events_ = engine::EventSystem::current();
  engine::MainControl::Install(nullptr);
  client_cache_ = GameObjectCache::IsValid() ? &GameObjectCache::instance() : nullptr;
  GameObjectCache::Install(nullptr);
  client_results_ = UIMatchOver::instance();
  // A tutorial battle puts the scripted player's target frame in place of
  // the tutorial screens' for its length.
  client_tutorial_screen_ = &MatchTutorialScreen::current();
  MatchResultScreens::Install(nullptr);
  HeadlessMatchOptions options;
  options.data_folder = data_folder;
  options.map_id = request.map_id;
  options.seed = request.seed;
  options.bot_id = request.bot_id;
  options.bot_difficulty = request.bot_difficulty;
  options.ai_graphs = true;
  options.use_loaded_tables = true;
  std::filesystem::path script = ClientMatchModes::SetUp(data_folder, request, options);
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
void ClientMatch::LeadTutorial() {
  MatchTutorialScreen::Install(client_tutorial_screen_);
  Field* field = Field::instance();
  if (field == nullptr || !BattleView::Attach(match_->engine(), *field)) return;
  const BattleScreen screen = BattleScreen::Build(match_->engine(), *field);
  if (screen.battle == nullptr) return;
  screen_built_ = true;
  // The hand's slots and the tutorial's targets take their taps through
  // the battle engine's own event system.
  engine::EventSystem::Ensure();
  tutorial_ = TutorialBattle::Enter(*screen.battle);
  if (tutorial_ != nullptr) tutorial_->Start();
}

ClientMatch::~ClientMatch() {
  // The progress goes back to the client's director while the battle's
  // screens still stand.
  tutorial_.reset();
  if (screen_built_) BattleHand::Install(nullptr);
  match_.reset();
  Restore();
}

// The client's roots back, and a session of its own again.
void ClientMatch::Restore() {
  engine::MainControl::Install(client_root_);
  GameObjectCache::Install(client_cache_);
  MatchResultScreens::Install(client_results_);
  MatchTutorialScreen::Install(client_tutorial_screen_);
  ModeScreens::Install(client_mode_screens_);
  MatchManager::InitSingleton();
  // The battle's event system went with its engine: the client's takes the
  // taps again.
  if (client_events_ != nullptr && engine::EventSystem::current() == nullptr) client_events_->Awake();
}

std::string ClientMatch::ResultText() const {
  const HeadlessMatchResult result = ResultOf(*match_);
  const char* outcome = result.winner_team == 0 ? "Victory" : result.winner_team == 1 ? "Defeat" : "Draw";
  return fmt::format("{}\n{}\n{} frames", outcome, result.reason, result.final_frame);
}

std::optional<TcpMapPacket> ClientMatch::FirstEndAnswer() const {
  const LocalMatchServer& server = match_->server();
  if (server.end_reqs.empty()) return std::nullopt;
  return LocalMatchServer::MakeFirstAck(server.end_reqs.back());
}

std::optional<TcpMapPacket> ClientMatch::SecondEndAnswer() const {
  const LocalMatchServer& server = match_->server();
  if (server.end_reqs.empty()) return std::nullopt;
  return LocalMatchServer::MakeSecondAck(server.end_reqs.back());
}

int32_t ClientMatch::client_id() const { return match_->server().client_id(); }
