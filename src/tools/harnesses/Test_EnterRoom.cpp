/*
 * Parses the typed text strictly as a 64-bit room id before handing it to the match starter.
 */
#include "tools/harnesses/Test_EnterRoom.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/ui/widgets/InputField.h"
#include "match/online/TeamMatchStarter.h"

void Test_EnterRoom::OnBtnEnterRoom() {
  if (input_field_room_id == nullptr) return;
  const std::string text = input_field_room_id->text();
  input_field_room_id->set_text({});
  int64_t room_id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), room_id);
  // from_chars stops at the first non-digit, so "12a" yields 12 without an error; only the end
  // check rejects it.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
    engine::LogWarning("[Test_EnterRoom] not a room number: {0}", text);
    return;
  }
  TeamMatchStarter::instance().EnterWaitingRoom(server_addr, server_port, kTeamMatch, room_id);
}
