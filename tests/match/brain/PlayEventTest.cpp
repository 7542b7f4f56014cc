// Input events: how values pack into an event, reserved frames, offline
// filing and reports, surrender, refused events, and events from outside
// that name no member.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "foundation/random/SharedRandom.h"
#include "ai/brain/MatchBrain_AI.h"
#include "actors/buildings/Barracks.h"
#include "engine/scene/GameObject.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/brain/PlayEvent.h"
#include "net/wire/SyncConst.h"

namespace match_test {
namespace {

// Each case lists every parameter, so one the event should leave unset must still read as zero.
// data_mask adds one bit per filled parameter: 1 for the int, 2 for the float, 4 for the first
// position and 8 for the second. Two positions therefore give 4 + 8 = 12, and a float with an int
// gives 2 + 1 = 3.
TEST(PlayEventPackingTest, ValuesFillTheParametersByKind) {
  struct Case {
    const char* name;
    PlayEvent event;
    int32_t mask, i;
    IntVector2 v, v2;
    float f;
  };
  const Case cases[] = {
      {"later int wins", MakePlayEvent(5, {0, 7}), 1, 7, {}, {}, 0.0f},
      {"two positions in order", MakePlayEvent(5, {IntVector2(1, 2), IntVector2(3, 4)}), 12, 0, {1, 2}, {3, 4}, 0.0f},
      {"third position replaces the second",
       MakePlayEvent(5, {IntVector2(1, 2), IntVector2(3, 4), IntVector2(5, 6)}), 12, 0, {1, 2}, {5, 6}, 0.0f},
      {"float vector truncates toward zero", MakePlayEvent(0, {Vector2f{2.9f, -2.9f}}), 4, 0, {2, -2}, {}, 0.0f},
      {"float and int", MakePlayEvent(0, {1.5f, 42}), 3, 42, {}, {}, 1.5f},
      {"nothing", MakePlayEvent(12, {}), 0, 0, {}, {}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.event.data_mask, c.mask) << c.name;
    EXPECT_EQ(c.event.param_i, c.i) << c.name;
    EXPECT_EQ(c.event.param_v, c.v) << c.name;
    EXPECT_EQ(c.event.param_v2, c.v2) << c.name;
    EXPECT_EQ(c.event.param_f, c.f) << c.name;
  }
}

class PlayEventTest : public MatchFixture {
 protected:
  // Runs fixed steps until the simulation has run `frame`.
  void RunTo(MatchManager& match, int32_t frame) {
    while (match.frame() < frame && match.start_game()) match.FixedStepTick();
  }
  // Builds the record of one member with a single frame. The member id is passed through
  // unchecked, which lets a test name members that do not exist.
  SyncFrameMember Frames(int32_t member, int32_t frame, std::vector<PlayEvent> events) {
    return {member, {{frame, std::move(events)}}};
  }
};

// Both grants name member 1 and frame 5, and only the second carries a surrender. The match ending
// in frame 5 for member 1 shows that the second grant took effect.
TEST_F(PlayEventTest, TheLaterOfTwoGrantsForAFrameWins) {
  MatchManager& match = Start(/*offline=*/false);
  match.setMatchReady();
  match.FixedStepTick();
  match.ProcessPacket_SyncAck({3, {Frames(1, 5, {MakePlayEvent(SyncConst::Event_Emotion, {101})})}});
  match.ProcessPacket_SyncAck({6, {Frames(1, 5, {MakePlayEvent(SyncConst::Event_Surrender, {0})})}});
  // Stops one frame short of the granted one, so the check proves that the surrender waits for its
  // frame and does not apply when the ack arrives.
  RunTo(match, 4);
  EXPECT_FALSE(match.is_match_over());
  match.FixedStepTick();
  EXPECT_EQ(match.frame(), 5);
  EXPECT_TRUE(match.is_match_over());
  EXPECT_EQ(match.surrender_member_id(), 1);
}

TEST_F(PlayEventTest, OfflineEventsApplyInTheirTargetFrameAndReportsIncludeTheLastReportedFrame) {
  MatchManager& match = Start();
  static_cast<MatchBrain_AI*>(match.opponent())->set_process_ai(false);  // only the player's inputs
  MatchBrain* player = match.player();
  // The card in slot 0 and the barracks are both needed before the builds below; without a
  // barracks a build is refused and leaves no record.
  player->card_deck()->AddDeck(0, {100, 1, 0}, false);
  player->card_builder().OnAddBarracks(engine_->CreateGameObject("barracks")->AddComponent<Barracks>());
  match.setMatchReady();
  match.FixedStepTick();
  // A build of the goblin (card 100) in training slot 0, queued once the
  // next frame to run is 20 and once it is 23.
  auto queue_build = [&] { player->Add_PlayEvent(SyncConst::Event_BuildCard, {IntVector2(100, 0)}); };
  while (match.reserved_frame() < 19) match.FixedStepTick();
  // reserved_frame() is 19 here, so the event belongs to frame 20; the second one, queued at 22,
  // belongs to 23.
  queue_build();
  while (match.reserved_frame() < 22) match.FixedStepTick();
  queue_build();
  RunTo(match, 30);
  match.FixedStepTick();  // reports frame 30 from the step that grants it

  const RecordingLog& log = *logs_.by_member[0];
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].frame, 20);
  EXPECT_EQ(log.events[1].frame, 23);
  // Each goblin costs 15, so both builds were paid for exactly once.
  EXPECT_EQ(log.spent, 2 * 15);

  std::vector<std::pair<int32_t, std::vector<int32_t>>> reports;
  for (const SyncReq_SinglePlay& r : server_->reports) {
    for (const SyncFrameMember& m : r.members) {
      ASSERT_EQ(m.member_id, 0);  // the computer made no input
      std::vector<int32_t> frames;
      for (const SyncFrame& f : m.frame_list) frames.push_back(f.frame);
      // Pairs the frame a report was sent for with the frames it holds, so a wrong window shows up
      // as well as a wrong report time.
      reports.emplace_back(r.frame, frames);
    }
  }
  using Report = std::pair<int32_t, std::vector<int32_t>>;
  // The window starts at the last reported frame, not after it, so frame 20 is sent again in the
  // report for 30. Nothing is listed for frame 10, because there was no input by then.
  EXPECT_EQ(reports, (std::vector<Report>{{20, {20}}, {30, {20, 23}}}));
  // A forced flush reports at any frame.
  queue_build();
  // 33 is not a tenth frame, so only the force flag brings this report out; the queued event is
  // filed under the frame passed in. The unforced call for 34 then returns no report.
  std::optional<SyncFrameMember> forced = player->flushReq_SinglePlay(33, /*force_flush=*/true);
  ASSERT_TRUE(forced.has_value());
  EXPECT_EQ(forced->frame_list.back().frame, 33);
  EXPECT_FALSE(player->flushReq_SinglePlay(34, false).has_value());
}

TEST_F(PlayEventTest, ALoneSurrenderEndsTheMatchForItsOwnMember) {
  MatchManager& match = Start();
  match.setMatchReady();
  match.FixedStepTick();
  match.opponent()->TrySurrenderMatch();
  match.opponent()->TrySurrenderMatch();  // once per match
  EXPECT_EQ(match.opponent()->req_play_events().size(), 1u);
  // Frame 10 is only an upper bound: RunTo also stops as soon as start_game() turns false, which
  // the end of the match causes.
  RunTo(match, 10);
  EXPECT_TRUE(match.is_match_over());
  EXPECT_EQ(match.surrender_member_id(), 1);
  EXPECT_FALSE(match.start_game());
}

TEST_F(PlayEventTest, RefusedEventsLeaveNoRecordAndKeepTheMana) {
  MatchManager& match = Start();
  MatchBrain* player = match.player();
  player->card_deck()->AddDeck(0, {100, 1, 0}, false);
  match.setMatchReady();
  match.FixedStepTick();
  // Events are handed straight to ProcessSync_Event from here on and no step runs, so no refill
  // can blur the comparison with this amount.
  const IntFloat before = player->mana_ifloat();
  const std::vector<PlayEvent> refused = {
      MakePlayEvent(SyncConst::Event_BuildCard, {IntVector2(100, 0)}),  // no barracks yet
      MakePlayEvent(SyncConst::Event_BuildCard, {IntVector2(100, 3)}),  // no such slot
      MakePlayEvent(SyncConst::Event_BuildCard, {IntVector2(100, -1)}),
      MakePlayEvent(SyncConst::Event_BuildCard, {IntVector2(999, 0)}),  // no such card
      MakePlayEvent(SyncConst::Event_CancelBuildCard, {0}),             // nothing queued
      MakePlayEvent(SyncConst::Event_CancelBuildCard, {-1}),
      MakePlayEvent(SyncConst::Event_CancelBuildCard, {35}),
      MakePlayEvent(7, {1}),
      MakePlayEvent(99, {1}),
      MakePlayEvent(-3, {1}),
  };
  for (const PlayEvent& e : refused) player->ProcessSync_Event(e);
  EXPECT_TRUE(logs_.by_member[0]->events.empty());
  EXPECT_EQ(player->mana_ifloat(), before);

  // A full queue refuses the sixth build with the mana kept.
  player->card_builder().OnAddBarracks(engine_->CreateGameObject("barracks")->AddComponent<Barracks>());
  // Six builds cost 90, so with 100 extra mana the sixth can only fail because the queue is full.
  // The event is the first of the refused list, which now finds a barracks.
  player->AddMana(IntFloat(100), 0);
  for (int32_t i = 0; i < 6; ++i) player->ProcessSync_Event(refused[0]);
  EXPECT_EQ(logs_.by_member[0]->events.size(), 5u);
  // Five builds cost 75, which leaves 25 more than before.
  EXPECT_EQ(player->mana_ifloat(), before + IntFloat(100) - IntFloat(5 * 15));
  // A cancel that applies is recorded like a build: five builds and one cancel make six records.
  player->ProcessSync_Event(MakePlayEvent(SyncConst::Event_CancelBuildCard, {4}));
  EXPECT_EQ(logs_.by_member[0]->events.size(), 6u);
}

TEST_F(PlayEventTest, GrantsNamingNoMemberAreSkippedAndTwinsStayEqual) {
  engine::LogCapture log;
  MatchManager& match = Start(/*offline=*/false);
  match.setMatchReady();
  match.FixedStepTick();
  // Grants the next frame to run and then runs it, so each call advances the match by one frame.
  // The strangers share the ack with a valid member, whose event must still apply.
  auto grant = [&](MatchManager& match, bool with_stranger) {
    SyncAck ack{match.frame() + 1, {Frames(0, match.frame() + 1, {MakePlayEvent(SyncConst::Event_Emotion, {101})})}};
    if (with_stranger) {
      // A surrender is used because applying it to any real member would end the match, which the
      // checks below would notice.
      ack.members.push_back(Frames(7, match.frame() + 1, {MakePlayEvent(SyncConst::Event_Surrender, {0})}));
      ack.members.push_back(Frames(-1, match.frame() + 1, {MakePlayEvent(SyncConst::Event_Surrender, {0})}));
    }
    match.ProcessPacket_SyncAck(ack);
    match.FixedStepTick();
  };
  std::vector<uint64_t> plain, stranger;
  for (int32_t i = 0; i < 20; ++i) {
    grant(match, false);
    plain.push_back(MatchStateDigest(match));
  }
  // The match is a singleton, so the first one has to go before its twin starts; only its digests
  // are kept for the comparison.
  match.DestroySingleton();
  MatchManager& twin = Start(/*offline=*/false);
  twin.setMatchReady();
  twin.FixedStepTick();
  for (int32_t i = 0; i < 20; ++i) {
    grant(twin, true);
    stranger.push_back(MatchStateDigest(twin));
  }
  EXPECT_EQ(plain, stranger);
  EXPECT_FALSE(twin.is_match_over());
  bool logged = false;
  for (const auto& line : log.lines()) logged = logged || line.text.find("SyncAck names no member : 7") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(PlayEventTest, MalformedStartRecordsAreRefusedAndChangeNothing) {
  engine::LogCapture log;
  MatchManager* match = MatchManager::InitSingleton();
  match->SetTrainingOption(1, 1002, 1, 0);
  const std::vector<std::vector<MatchStartMember>> records = {
      {},
      {Member(0, 1001, 0, 1000), Member(0, 0, 1, 1009)},   // member id twice
      {Member(0, 1001, 0, 1000), Member(2, 0, 1, 1009)},   // a gap
      {Member(-1, 1001, 0, 1000), Member(0, 0, 1, 1009)},  // negative
      {Member(0, 1001, 0, 1000), Member(7, 0, 1, 1009)},   // past the end
      {Member(0, 3003, 0, 1000), Member(1, 0, 1, 1009)},   // no local member
  };
  // One manager takes all the records in turn, so anything a refused one left behind would still
  // be there for the next.
  for (const auto& record : records) {
    EXPECT_FALSE(match->StartGame(StartRecord(record)));
    EXPECT_TRUE(match->brains().empty());
    EXPECT_FALSE(match->start_game());
  }
  // Without a local client (id 0) even a member of client 0 is not ours.
  server_->set_client_id(0);
  // Computer members carry client id 0 in these records, so an unset local id would otherwise
  // match them.
  EXPECT_FALSE(match->StartGame(StartRecord({Member(0, 0, 0, 1000), Member(1, 0, 1, 1009)})));
  server_->set_client_id(1001);
  // The members are listed in reverse on purpose: brains are looked up by member id, not by their
  // place in the record.
  const auto valid = StartRecord({Member(1, 0, 1, 1009), Member(0, 1001, 0, 1000)});
  EXPECT_TRUE(match->StartGame(valid));
  EXPECT_EQ(match->getBrain(0), match->player());
  EXPECT_EQ(match->getBrain(1), match->opponent());
  // The refused records left nothing behind: a twin that saw only the
  // valid one plays the same frames.
  auto play = [this](MatchManager& m) {
    std::vector<uint64_t> digests;
    // The random source is shared between matches, so without the same seed the twin would
    // continue from the first match's draws and the digests would differ.
    SharedRandom::Seed(3);  // the computer's draws
    m.setMatchReady();
    for (int32_t i = 0; i < 40; ++i) {
      Tick();
      digests.push_back(MatchStateDigest(m));
    }
    return digests;
  };
  std::vector<uint64_t> after_refusals = play(*match);
  match->DestroySingleton();
  MatchManager* twin = MatchManager::InitSingleton();
  // The twin needs the same training option as the first match, so that the refused records are
  // the only difference between the two.
  twin->SetTrainingOption(1, 1002, 1, 0);
  ASSERT_TRUE(twin->StartGame(valid));
  EXPECT_EQ(play(*twin), after_refusals);
}

}  // namespace
}  // namespace match_test
