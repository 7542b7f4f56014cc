#pragma once
// One online client on the manual clock against the loopback relay: the
// match-server client, the reconnecter and the sample tables, with match
// rules set per test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/server/MatchReconnectListener.h"
#include "match/online/MatchReconnecter.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/client/TcpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/match/RefMatchConfig.h"
#include "support/TcpLinkFixture.h"

namespace online_test {

// What a reconnection told its listener.
struct RecordingListener : MatchReconnectListener {
  std::vector<int32_t> progress;
  std::vector<int32_t> results;
  std::optional<TcpMapPacket> ack;
  void ReconnectProgress(int32_t try_count) override { progress.push_back(try_count); }
  void ReconnectCallback(int32_t result, const TcpMapPacket* a) override {
    results.push_back(result);
    if (a != nullptr) ack = *a;
  }
};

class OnlineFixture : public testing_support::TcpLinkFixture {
 protected:
  OnlineFixture() {
    saved_ = Table();
    client_ = TcpClient::InitSingleton();
    reconnecter_ = MatchReconnecter::InitSingleton();
  }
  ~OnlineFixture() override {
    engine_.Destroy(reconnecter_->gameObject());
    engine_.Destroy(client_->gameObject());
    engine_.DestroyQueuedNow();
    Table() = saved_;
  }
  static void SetUpTestSuite() {
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  }
  static void TearDownTestSuite() { RefDataManager::Clear(); }

  static RefDataManager::Table& Table() { return RefDataManager::ref_datas().find("RefMatchConfig").value(); }
  // One match rule set for this test.
  void SetRule(int32_t key, float value) {
    auto row = std::make_shared<RefMatchConfig>();
    row->id = key;
    row->value = value;
    Table()[key] = row;
  }

  // A frame after `seconds` of scaled and real time (the frame itself moves
  // the manual clock on).
  void Pass(double seconds) { engine_.Tick(seconds); }

  int ConnectClient(int port) {
    std::optional<int> result;
    const int accepted = relay_.connections();
    client_->ConnectToServer("127.0.0.1", port, 11, 22, [&result](int r) { result = r; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    if (result == TcpClient::kResultSuccess) {
      EXPECT_TRUE(RunUntil([&] { return relay_.connections() > accepted; }));
    }
    return result.value_or(0);
  }

  // A port with nothing listening: connects to it fail at once.
  static int ClosedPort();

  testing_support::LoopbackMatchRelay relay_;
  TcpClient* client_ = nullptr;
  MatchReconnecter* reconnecter_ = nullptr;

 private:
  RefDataManager::Table saved_;
};

}  // namespace online_test
