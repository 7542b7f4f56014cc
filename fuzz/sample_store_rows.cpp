// Feeds arbitrary bytes to the sample server as a stored row of its
// players' state, with two devices logged in: the first byte picks the part
// (its value mod 6: 0 the wallet and cards, 1 the guilds, 2 the mailbox,
// 3 the quests, 4 the settings, 5 the account list) and, by its bit 3,
// whose part of a player's it is (the first device's or the second's); the
// rest is the row's text.
// A row is taken whole or refused with an error that changes nothing; the
// server then logs both devices in again and answers their calls over what
// it holds, never crashing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"

namespace {

constexpr const char* kDevices[] = {"device-a", "device-b"};

// The ids of a device's login; none when the login is refused.
struct Session {
  int64_t client = 0;
  int64_t session = 0;
};

Session LogIn(SampleAnswers& answers, const char* device) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(int32_t{MessageID::Login}));
  request.put("uuid", MsgPackValue(std::string(device)));
  const std::shared_ptr<MsgPackMessage> reply = answers.Call(request);
  if (reply == nullptr) std::abort();
  if (!reply->succeeded()) return {};
  return {reply->getLong("client_id"), reply->getLong(NetConst::Message_SessionID)};
}

SampleAnswers& Answers() {
  static SampleAnswers* answers = [] {
    auto* made = new SampleAnswers(PROJECT_DATA_DIR);
    made->SetBaseUrl("https://127.0.0.1:4443");
    made->SetQuestSamples(true);
    for (const char* device : kDevices) LogIn(*made, device);
    return made;
  }();
  return *answers;
}

void Call(const Session& as, int32_t id, const char* field = nullptr, int32_t value = 0) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  request.put(NetConst::Message_ClientID, MsgPackValue(as.client));
  request.put(NetConst::Message_SessionID, MsgPackValue(as.session));
  if (field != nullptr) request.put(std::string_view(field), MsgPackValue(value));
  if (Answers().Call(request) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::map<std::string, std::string> seed = Answers().Snapshot();
  static const char* const kParts[] = {"cards", "guilds", "mail", "quests", "settings", "accounts"};
  // The second device's account, as the seed's account list names it.
  static const std::string second = [] {
    for (const auto& [key, text] : seed) {
      if (const size_t slash = key.find('/'); slash != std::string::npos) return key.substr(0, slash + 1);
    }
    std::abort();
  }();
  Answers().Restore(seed);
  const std::string part = kParts[data[0] % 6];
  const bool world = part == "guilds" || part == "accounts";
  const std::string key = (data[0] & 8) != 0 && !world ? second + part : part;
  try {
    Answers().Restore({{key, std::string(reinterpret_cast<const char*>(data + 1), size - 1)}});
  } catch (const std::exception&) {
    return 0;
  }
  Session sessions[2];
  for (int i = 0; i < 2; ++i) sessions[i] = LogIn(Answers(), kDevices[i]);
  for (const Session& as : sessions) {
    Call(as, MessageID::Mail_Query);
    Call(as, MessageID::Mail_Claim, "slot_id", 11);
    Call(as, MessageID::Guild_Join_Req, "guild_id", 301);
    Call(as, MessageID::Guild_Chat_Recv, "slot_id", 0);
    Call(as, MessageID::Guild_Invite_Req, "target_user_id", static_cast<int32_t>(sessions[1].client));
    Call(as, MessageID::Guild_Invite_Ack, "slot_id", 13);
    Call(as, MessageID::QuestDailyCastle_Reward, "slot_id", 1);
    Call(as, MessageID::AttendanceReward, "attendance_id", 1);
    Call(as, MessageID::Upgrade_Card, "card_ref_id", 102);
    Call(as, MessageID::Guild_CardSupport_Request, "ref_id", 101);
    Call(as, MessageID::Friend_QueryShard);
    Call(as, MessageID::LinkDevice_GenerateCode);
  }
  return 0;
}
