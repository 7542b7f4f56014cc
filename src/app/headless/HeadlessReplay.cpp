/*
 * Plays a saved match log again on an engine of its own or on a kept one. The constructor does the
 * whole set-up in a fixed order: tables, engine, field, views, template check, then the replay
 * session. After that each Step() is one engine tick, and finished() ends the run at the log's
 * end, the frame limit or the tick limit. Teardown() undoes the set-up in an order that keeps the
 * engine alive until the match and the views are gone.
 */
#include "app/headless/HeadlessReplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/brain/AIBrainFactory.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessViews.h"
#include "app/headless/KeptEngine.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "match/session/ActorTemplates.h"
#include "match/log/MatchLog.h"
#include "match/session/MatchStateDigest.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"
#include "replay/MatchManager_Replay.h"

namespace {

// A card or hall of the log without its template would spawn nothing and
// the replay would show another match.
void CheckTemplates(const MatchLog& log) {
  // Members without a deck list add nothing to the check. A map id that has no row only switches
  // the team halls off here; it does not refuse the log.
  std::vector<std::vector<BattleCardItem>> decks;
  for (const MatchLog_Player& p : log.members) {
    if (p.deck_list) decks.push_back(*p.deck_list);
  }
  const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(log.training_field);
  const bool team_halls = map != nullptr && !map->castle_pos_3v3.empty();
  if (std::string missing = FindMissingActorTemplate(decks, team_halls, false); !missing.empty()) {
    throw HeadlessMatchError("replay refused : " + missing);
  }
}

}  // namespace

HeadlessReplay::HeadlessReplay(const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log)
    : HeadlessReplay(nullptr, options, std::move(log)) {}

HeadlessReplay::HeadlessReplay(KeptEngine& kept, const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log)
    : HeadlessReplay(&kept, options, std::move(log)) {}

HeadlessReplay::HeadlessReplay(KeptEngine* kept, const HeadlessReplayOptions& options, std::shared_ptr<MatchLog> log)
    : options_(options), log_(std::move(log)), kept_(kept) {
  // These checks come before the try block because nothing has been built yet that Teardown()
  // would have to undo.
  if (MatchManager::instance() != nullptr) throw HeadlessMatchError("another match is running in this process");
  if (log_ == nullptr) throw HeadlessMatchError("replay refused : no match log");
  std::string error;
  // Revision 0 means that no tables are loaded, so the option alone is not enough and data_folder
  // is read after all.
  const bool loaded = options.use_loaded_tables && RefDataManager::current_revision() != 0;
  if (!loaded && !LoadReferenceData(options.data_folder, error)) throw HeadlessDataError(error);
  if (std::string missing = MissingCardTable(); !missing.empty()) throw HeadlessDataError(missing);
  try {
    TimeScaleControl::reset();
    StartEngine();
    field_ = engine_->CreateGameObject("Field")->AddComponent<Field>();
    FieldData field_data;
    field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_->Setup(field_data);
    if (options.views) views_ = HeadlessViews::Make(*engine_, *field_);

    // Must follow StartEngine(), which loads the actor templates when the engine is the replay's
    // own.
    CheckTemplates(*log_);
    // The computer member is rebuilt as the match built it.
    InstallAIBrains();
    replay_ = MatchManager_Replay::InitSingleton_Replay();
    std::shared_ptr<UserMatchLog4> entry = MatchManager_Replay::MakeEntry(log_, options.viewer_user_id);
    entry->member_id = options.viewer_member;
    replay_->PrepareMatch(entry);
    if (!replay_->StartGame_Replay()) throw HeadlessMatchError(replay_->refusal());
    replay_->setMatchReady();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so a half-made replay is
    // cleared here.
    Teardown();
    throw;
  }
  // The smaller of the two known lengths wins. With a log of 1200 frames, max_frames 500 gives
  // 500, while 2000 or 0 gives 1200. With a log length of 0, 500 gives 500 and 0 gives
  // kOpenEndedFrames.
  if (options.max_frames > 0) {
    frame_limit_ = log_->elapsed_frame > 0 ? std::min(options.max_frames, log_->elapsed_frame) : options.max_frames;
  } else {
    frame_limit_ = log_->elapsed_frame > 0 ? log_->elapsed_frame : kOpenEndedFrames;
  }
  tick_limit_ = HeadlessTickLimit(frame_limit_);
}

void HeadlessReplay::StartEngine() {
  if (kept_ != nullptr) {
    engine_ = &kept_->BeginRun(options_.data_folder);
  } else {
    // The engine gets a bare pointer to the clock, so clock_ is declared before own_engine_ and is
    // destroyed after it.
    clock_ = std::make_unique<engine::ManualClock>();
    engine::EngineOptions engine_options;
    engine_options.clock = clock_.get();
    own_engine_ = std::make_unique<engine::Engine>(engine_options);
    engine_ = own_engine_.get();
  }
  // The same constant that Step() ticks with; change both together.
  engine_->time().setFixedDeltaTime(static_cast<float>(HeadlessMatch::kStepSeconds));
  std::string error;
  if (kept_ == nullptr && !LoadActorTemplates(options_.data_folder, *engine_, error)) throw HeadlessDataError(error);
}

HeadlessReplay::~HeadlessReplay() { Teardown(); }

// Also runs on a partly built replay, so each step tests for what was made. The pointers are
// nulled, which keeps a second call from ending the kept engine's run twice.
void HeadlessReplay::Teardown() {
  if (replay_ != nullptr && MatchManager::instance() == replay_) {
    // As the live runner does: the battlefield's actors and the shots still
    // in flight go back to their pools while their engine is alive, so the
    // projectile list of the next match holds nothing of this engine.
    replay_->ClearMatch();
    replay_->DestroySingleton();
  }
  replay_ = nullptr;
  views_.reset();  // before the engine that holds them
  // The battlefield goes with the run's other objects.
  if (kept_ != nullptr && engine_ != nullptr) kept_->EndRun();
  field_ = nullptr;
  own_engine_.reset();
  engine_ = nullptr;
  TimeScaleControl::reset();
}

void HeadlessReplay::Step() {
  engine_->Tick(HeadlessMatch::kStepSeconds);
  ++ticks_;
}

bool HeadlessReplay::finished() const {
  // A tick may leave the frame where it was, so ticks are bounded too; otherwise Run() could loop
  // forever.
  return replay_->replay_finished() || frame() >= frame_limit_ || ticks_ >= tick_limit_;
}

bool HeadlessReplay::stopped_at_limit() const { return !replay_->replay_finished() && frame() >= frame_limit_; }

bool HeadlessReplay::stalled() const {
  // When both limits are reached on the same tick, the frame limit is the one reported.
  return !replay_->replay_finished() && frame() < frame_limit_ && ticks_ >= tick_limit_;
}

int32_t HeadlessReplay::frame() const { return replay_->frame(); }

uint64_t HeadlessReplay::hash() const { return MatchStateDigest(*replay_, false); }
