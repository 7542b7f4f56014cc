// Feeds arbitrary bytes to the sample server as a stored row of its
// player's state: the first byte picks the part (0 the wallet and cards,
// 1 the guilds, 2 the mailbox, 3 the quests, 4 the settings, 5 the account
// list), the rest is the row's text.
// A row is taken whole or refused with an error that changes nothing; the
// server then answers its calls over what it holds, never crashing.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"

namespace {

SampleAnswers& Answers() {
  static SampleAnswers* answers = [] {
    auto* made = new SampleAnswers(PROJECT_DATA_DIR);
    made->SetBaseUrl("https://127.0.0.1:4443");
    made->SetQuestSamples(true);
    return made;
  }();
  return *answers;
}

void Call(int32_t id, const char* field = nullptr, int32_t value = 0) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  if (field != nullptr) request.put(std::string_view(field), MsgPackValue(value));
  Answers().Call(request);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::map<std::string, std::string> seed = Answers().Snapshot();
  static const char* const kParts[] = {"cards", "guilds", "mail", "quests", "settings", "accounts"};
  Answers().Restore(seed);
  const std::string part = kParts[data[0] % 6];
  try {
    Answers().Restore({{part, std::string(reinterpret_cast<const char*>(data + 1), size - 1)}});
  } catch (const std::exception&) {
    return 0;
  }
  Call(MessageID::Login);
  Call(MessageID::Mail_Query);
  Call(MessageID::Mail_Claim, "slot_id", 11);
  Call(MessageID::Guild_Join_Req, "guild_id", 301);
  Call(MessageID::Guild_Chat_Recv, "slot_id", 0);
  Call(MessageID::Guild_Invite_Ack, "slot_id", 13);
  Call(MessageID::QuestDailyCastle_Reward, "slot_id", 1);
  Call(MessageID::AttendanceReward, "attendance_id", 1);
  Call(MessageID::Upgrade_Card, "card_ref_id", 102);
  Call(MessageID::Guild_CardSupport_Request, "ref_id", 101);
  return 0;
}
