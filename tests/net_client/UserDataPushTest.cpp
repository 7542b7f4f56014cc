// The player data's own requests over a real HTTP server: the login's
// excluded-card query, and the once-a-second push of the chosen hero and of
// quest progress with what becomes of an accepted, refused or dropped push.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net_client/ClientFixture.h"
#include "net_client/WireText.h"
#include "refdata/RefTablesFixture.h"
#include "support/LoopbackHttpServer.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace {

using namespace net_client_test;

// What the server answers to the push requests.
enum class Answer { kAccept, kRefuse, kDrop };

class UserDataPush : public ClientFixture {
 protected:
  UserDataPush() {
    reftest::LoadFresh({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                        {"RefQuest", R"({"c":["id","group_id","goal"],"r":[[501,1,5]]})"}});
    server_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> body(req.body.begin(), req.body.end());
      auto request = MsgPackMessage::Read(body);
      int64_t id = request->getLong(NetConst::Message_ID);
      std::lock_guard lock(mutex_);
      bodies_.push_back({id, DecodeWire(body, {"hero", "slot_list", "progress_list"})});
      if (id == MessageID::QueryExcludedCardList) {
        auto reply = MsgPackMessage::createFail(1, std::nullopt);
        reply->put("list_result", MsgPackValue(std::string(R"({"c":["id"],"r":[[110],[120]]})")));
        Send(res, *reply);
      } else if (answer_ == Answer::kDrop) {
        // The connection closes before any reply byte.
        res.set_content_provider("application/octet-stream", [](size_t, httplib::DataSink&) { return false; });
      } else {
        Send(res, *MsgPackMessage::createFail(answer_ == Answer::kAccept ? 1 : 200, std::nullopt));
      }
    });
    server_.Start();
    ServerConfig::current().server_url = server_.BaseUrl();
    bool ready = false;
    Client().prepareServerUrl([&ready] { ready = true; });
    EXPECT_TRUE(ready);
    UserDataManager::DestroyInstance();
    Client();  // installs itself as the player data's server
    Store().Init();
  }
  ~UserDataPush() override {
    server_.Stop();
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }

  static void Send(httplib::Response& res, const MsgPackMessage& reply) {
    auto bytes = reply.Write();
    res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
  }
  static UserDataManager& Store() { return UserDataManager::instance(); }

  // The requests of that operation the server received, as it decoded them.
  std::vector<WireEntries> Received(int32_t message_id) {
    std::lock_guard lock(mutex_);
    std::vector<WireEntries> out;
    for (const auto& [id, entries] : bodies_) {
      if (id == message_id) out.push_back(entries);
    }
    return out;
  }
  static std::string Field(const WireEntries& entries, const std::string& name) {
    for (const auto& [key, value] : entries) {
      if (key == name) return value;
    }
    return "";
  }
  // The push check on `clock`, then engine frames until `answered` holds.
  bool PushAt(float clock, const std::function<bool()>& answered) {
    Store().OnFrame(clock);
    return RunUntil(answered);
  }

  testing_support::LoopbackHttpServer server_;
  std::mutex mutex_;
  std::vector<std::pair<int64_t, WireEntries>> bodies_;
  Answer answer_ = Answer::kAccept;
};

TEST_F(UserDataPush, LoginAsksForTheExcludedCards) {
  Store().SetUserData(*logintest::Pack(logintest::ReadFixture("login_reply.json")));
  ASSERT_TRUE(RunUntil([&] { return Store().CheckExceptionActors(120); }));
  EXPECT_TRUE(Store().CheckExceptionActors(110));
  EXPECT_FALSE(Store().CheckExceptionActors(130));
  EXPECT_EQ(Received(MessageID::QueryExcludedCardList).size(), 1u);
}

TEST_F(UserDataPush, AcceptedRefusedAndDroppedPushes) {
  Store().SetUserData(*logintest::Pack(logintest::ReadFixture("login_reply.json")));
  Store().OnFrame(0.0f);
  Store().ChangeHero(1102);
  Store().ChangeHero(1103);
  for (const auto& quest : Store().quest_list()) quest->AddProgress(1);

  // One hero request with the last hero, one quest request with three slots.
  ASSERT_TRUE(PushAt(1.0f, [&] { return Store().dirty_count() == 0 && !Store().quest_list()[2]->is_dirty(); }));
  auto heroes = Received(MessageID::ChangeHero);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(Field(heroes[0], "hero"), "i:1103");
  EXPECT_EQ(Field(Received(MessageID::Quest_UpdateMulti)[0], "slot_list"), "a[i:1,i:2,i:3]");
  EXPECT_FALSE(Store().game_data()->is_dirty());

  // Dropped: the hero goes again after the wait, not before.
  answer_ = Answer::kDrop;
  Store().ChangeHero(1104);
  ASSERT_TRUE(PushAt(2.0f, [&] { return Received(MessageID::ChangeHero).size() == 2 && Store().dirty_count() == 1; }));
  Store().OnFrame(2.5f);
  EXPECT_EQ(Received(MessageID::ChangeHero).size(), 2u);
  answer_ = Answer::kRefuse;
  ASSERT_TRUE(PushAt(3.0f, [&] { return host_.error_notices == 1; }));
  EXPECT_EQ(Field(Received(MessageID::ChangeHero)[2], "hero"), "i:1104");

  // Refused: the server's word stands; nothing is sent again.
  for (float t : {4.0f, 10.0f, 70.0f}) Store().OnFrame(t);
  EXPECT_EQ(Store().dirty_count(), 0u);
  EXPECT_EQ(Received(MessageID::ChangeHero).size(), 3u);
  EXPECT_TRUE(Store().game_data()->is_dirty());
}

}  // namespace
