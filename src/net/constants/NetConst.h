/*
 * Names the integers that client and server code compare: message keys, result codes and match
 * states. A key is the hash of its text, computed by the compiler, so a lookup can work with an
 * int32_t instead of a string. Result codes share one number line, split by who makes them: the
 * game server, the HTTP exchange, the match-server client or the match flow. The other groups
 * count on their own, so a number has a meaning only together with its group.
 */
#pragma once
// Hashed key names used on most game-server messages, and plain constants
// shared by the game-server and the match-server clients.

#include <cstdint>

#include "net/NetUtil.h"

// All members are static constexpr, so no object is needed and they can be used during static
// initialization without any concern for its order.
class NetConst {
 public:
  // The quoted text is what counts, not the constant's name: both ends of a message have to hash
  // the same text. Renaming the constant changes nothing on the wire, while editing the text gives
  // another key, and a lookup with it no longer finds the old entry.
  static constexpr int32_t Message_Param1 = NetUtil::MakeHashCode("param1");
  static constexpr int32_t Message_Result = NetUtil::MakeHashCode("result");
  static constexpr int32_t Message_ErrorMessage = NetUtil::MakeHashCode("error_message");
  static constexpr int32_t Message_ErrorParams = NetUtil::MakeHashCode("error_params");
  static constexpr int32_t Message_ForceComplete = NetUtil::MakeHashCode("force_complete");
  static constexpr int32_t Message_ID = NetUtil::MakeHashCode("message_id");
  // The requests built in TcpClient.cpp write "client_id" and "session_id" as string literals, so
  // a change of the text here does not reach them.
  static constexpr int32_t Message_ClientID = NetUtil::MakeHashCode("client_id");
  static constexpr int32_t Message_SessionID = NetUtil::MakeHashCode("session_id");
  static constexpr int32_t Message_ServerAddr = NetUtil::MakeHashCode("server_addr");
  static constexpr int32_t Message_ServerPort = NetUtil::MakeHashCode("server_port");
  static constexpr int32_t Message_MatchID = NetUtil::MakeHashCode("match_id");
  static constexpr int32_t Message_MatchType = NetUtil::MakeHashCode("match_type");
  static constexpr int32_t Message_ClientCodeVersion = NetUtil::MakeHashCode("client_code_version");
  static constexpr int32_t Message_RefDataRevision = NetUtil::MakeHashCode("refdata_revision");
  // The text is shorter than the name: "season_seq", and "prev_season_seq" for the next one.
  // Hashing the spelled-out word would give a different key.
  static constexpr int32_t Message_SeasonSequence = NetUtil::MakeHashCode("season_seq");
  static constexpr int32_t Message_PrevSeasonSequence = NetUtil::MakeHashCode("prev_season_seq");
  static constexpr int32_t Message_ProtocolDate = NetUtil::MakeHashCode("protocol_date");
  static constexpr int32_t Message_RefID = NetUtil::MakeHashCode("ref_id");
  static constexpr int32_t Message_RemainTime = NetUtil::MakeHashCode("remain_time");
  static constexpr int32_t Message_Key = NetUtil::MakeHashCode("key");
  static constexpr int32_t Message_Value = NetUtil::MakeHashCode("value");
  static constexpr int32_t Message_Seq = NetUtil::MakeHashCode("seq");
  static constexpr int32_t Message_ServerConfig = NetUtil::MakeHashCode("server_config");
  // The key is the abbreviated "dynm_params", to be kept letter for letter.
  static constexpr int32_t Message_DynamicParams = NetUtil::MakeHashCode("dynm_params");
  static constexpr int32_t Message_LeagueID = NetUtil::MakeHashCode("league_id");
  static constexpr int32_t Message_StageID = NetUtil::MakeHashCode("stage_id");
  static constexpr int32_t Message_StageLevel = NetUtil::MakeHashCode("stage_level");
  static constexpr int32_t Message_Count = NetUtil::MakeHashCode("count");
  static constexpr int32_t Message_SlotID = NetUtil::MakeHashCode("slot_id");
  static constexpr int32_t Message_Type = NetUtil::MakeHashCode("type");
  static constexpr int32_t Message_Data = NetUtil::MakeHashCode("data");
  static constexpr int32_t Message_DataArray = NetUtil::MakeHashCode("data_array");
  static constexpr int32_t Message_SyncData = NetUtil::MakeHashCode("sync_data");
  static constexpr int32_t Message_CommonOutput = NetUtil::MakeHashCode("common_output");
  static constexpr int32_t Message_GuildID = NetUtil::MakeHashCode("guild_id");
  static constexpr int32_t Message_Accept = NetUtil::MakeHashCode("accept");
  static constexpr int32_t Message_ReqTime = NetUtil::MakeHashCode("req_time");
  static constexpr int32_t Message_TargetUserID = NetUtil::MakeHashCode("target_user_id");
  // The text is just "cc"; searching the code for "country_code" will not find this key.
  static constexpr int32_t Message_CountryCode = NetUtil::MakeHashCode("cc");
  static constexpr int32_t Message_SkinID = NetUtil::MakeHashCode("skin_id");
  static constexpr int32_t Message_EmoticonID = NetUtil::MakeHashCode("emoticon_id");
  static constexpr int32_t Message_EmailType = NetUtil::MakeHashCode("email_type");
  static constexpr int32_t Message_EmailAddress = NetUtil::MakeHashCode("email_address");
  static constexpr int32_t Message_UserID = NetUtil::MakeHashCode("user_id");
  static constexpr int32_t Message_RoomID = NetUtil::MakeHashCode("room_id");
  // The waiting-room hero change uses the text "hero_id", while the match entry request in
  // TcpClient.cpp uses "hero_ref_id", for which there is no constant here.
  static constexpr int32_t Message_HeroID = NetUtil::MakeHashCode("hero_id");
  static constexpr int32_t Message_StatusID = NetUtil::MakeHashCode("status_id");

  // Same value as TcpClient::kResultSuccess, so a connect result and a server reply can be tested
  // for success in the same way. With Result_Fail these take 1 and 2, and the positive values of
  // ErrorCode start at 3.
  static constexpr int32_t Result_OK = 1;
  static constexpr int32_t Result_Fail = 2;

  // A scale of its own that also starts at 1: here 2 is a disconnected player, under "result" it
  // is Result_Fail. The type is int32_t for both, so the compiler does not notice a mix-up.
  static constexpr int32_t MatchStatus_Online = 1;
  static constexpr int32_t MatchStatus_PlayerDisconnected = 2;
  static constexpr int32_t MatchStatus_OpponentDisconnected = 3;
  static constexpr int32_t MatchStatus_ReponseTimeout = 4;
  static constexpr int32_t MatchStatus_WaitReadyAck = 5;

  static constexpr float SyncAck_Timeout = 3.0f;

  struct BitParams {
    static constexpr int32_t IsComebackUser = 1;
  };

  // Result codes under "result" (1, success, is Result_OK). Other values
  // have no name; they are ordinary failures for the caller.
  struct ErrorCode {
    // From the game server.
    static constexpr int32_t UNHANDLED_EXCEPTION = -1;
    // The game server's named codes go up from here to 61, with 200 and the range from 1000 apart
    // from them.
    static constexpr int32_t NOT_IMPLEMENTED = 3;
    static constexpr int32_t DB_FAIL = 4;
    static constexpr int32_t SHARED_MAP = 5;
    static constexpr int32_t CLIENT_SESSION_INVALID = 6;
    static constexpr int32_t REDIS_FAIL = 7;
    static constexpr int32_t EVENT_BUS_FAIL = 8;
    static constexpr int32_t INVALID_MATCH_ID = 9;
    static constexpr int32_t INVALID_PARAM = 10;
    static constexpr int32_t NOT_ENOUGH_GOLD = 11;
    static constexpr int32_t NOT_ENOUGH_CASTLE_POINT = 12;
    static constexpr int32_t NOT_YET = 13;
    static constexpr int32_t ALREADY_COMPLETED = 14;
    static constexpr int32_t NOT_ENOUGH_CASH = 15;
    static constexpr int32_t LOGIC_ERROR = 16;
    static constexpr int32_t INVALID_REQUEST = 17;
    static constexpr int32_t INVALID_CONDITION = 18;
    static constexpr int32_t MAINTENANCE_BREAK = 19;
    static constexpr int32_t IN_BLACKLIST = 20;
    static constexpr int32_t NOT_ROOM_MEMBER = 21;
    static constexpr int32_t REACH_TO_LIMIT = 22;
    static constexpr int32_t INVALID_REFERENCES = 23;
    // The names skip 24, and further down 28 and 29. A reply with such a number is still a
    // failure, so a test for failure has to compare with Result_OK and not look for a known name.
    static constexpr int32_t NEW_USER_BLOCKED_BY_COUNTRY_CODE = 25;
    static constexpr int32_t INVALID_CLIENT_CODE_VERSION = 26;
    static constexpr int32_t INVALID_AUTH = 27;
    static constexpr int32_t INVALID_MATCH_CODE = 30;
    static constexpr int32_t INVALID_ROOM_ID = 31;
    static constexpr int32_t ROOM_ENTER_FAIL = 32;
    static constexpr int32_t CHALLENGE_SEASON_CHANGED = 40;
    static constexpr int32_t REPLAY_SEARCH_CONDITION_FAILED = 50;
    // Two codes cover an account that is already bound, so a check for 60 alone misses 61.
    static constexpr int32_t ALREADY_BINDED_ACCOUNT = 60;
    static constexpr int32_t ALREADY_BINDED_ACCOUNT_BY_USER_ID = 61;
    // The reply's "error_message" is a string-table code to show.
    static constexpr int32_t OUTPUT_UI_STRING = 200;
    // The server refuses the client's protocol date; the whole range 1000
    // to 1099 counts as such a refusal.
    static constexpr int32_t INVALID_PROTOCOL_DATE_COMMON = 1000;
    // This and the next code lie inside the refusal range, so a range test catches them too. Code
    // that needs to tell them apart has to compare with them before it tests the range.
    static constexpr int32_t INVALID_PROTOCOL_DATE_BATTLE_CARD = 1001;
    static constexpr int32_t INVALID_PROTOCOL_DATE_SHOP_RENEWEL = 1002;
    // Both ends belong to the range: 1050 has no name but counts as a refusal, 1100 does not. The
    // first value equals INVALID_PROTOCOL_DATE_COMMON, so the two cannot both be case labels of
    // one switch.
    static constexpr int32_t PROTOCOL_DATE_FIRST = 1000;
    static constexpr int32_t PROTOCOL_DATE_LAST = 1099;
    // Made by the client for failed HTTP exchanges.
    static constexpr int32_t HTTP_CALL_FAIL_STATUS = 70;
    // The codes made on the client, 70 to 73, 80, 81 and 101 to 109, lie between the server's 61
    // and 200. The number alone thus tells where a failure arose, as long as a new code on either
    // side stays out of the other's values.
    static constexpr int32_t HTTP_CALL_FAIL_EXCEPTION_WEB = 71;
    static constexpr int32_t HTTP_CALL_FAIL_EXCEPTION_ETC = 72;
    static constexpr int32_t HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT = 73;
    // Made by the match-server client.
    static constexpr int32_t TCP_DISCONNECTED = 80;
    // TcpClient repeats 80 and 81 as its own literals, kResultDisconnected and kResultConnectFail,
    // so both places have to change together. A connect attempt gives 81 when the socket reports
    // failure and 80 when it closes before reporting.
    static constexpr int32_t TCP_CONNECT_FAIL = 81;
    // Made by the match start, reconnection and match-entry flow.
    static constexpr int32_t MATCH_JOIN_FAIL = 101;
    static constexpr int32_t MATCH_USER_CANCEL = 102;
    static constexpr int32_t MATCH_NOT_STARTED = 103;
    static constexpr int32_t MATCH_RECONNECT_MAX_TRY_COUNT = 104;
    static constexpr int32_t MATCH_DISCONNECTED_AT_WAIT_MATCH_END = 105;
    // Separate from MATCH_USER_CANCEL: a check for 102 alone does not match a cancel caused by
    // pausing the app.
    static constexpr int32_t MATCH_USER_CANCEL_BY_APP_PAUSE = 106;
    static constexpr int32_t MATCH_ENTER_TIMEOUT = 107;
    static constexpr int32_t MATCH_USER_DENY_FRIENDSHIP_MATCH = 108;
    static constexpr int32_t MATCH_PREPARE_AIDATA_FAIL = 109;

    // The kinds of the entries of "error_params".
    struct ParamType {
      // These are not result codes, although they are nested in ErrorCode: 1 marks a remaining
      // time in seconds here, while 1 under "result" is success.
      static constexpr int32_t str = 0;
      static constexpr int32_t remain_time_sec = 1;
    };
  };
};
