/*
 * Turns the text of a message key into an int32 at compile time, so code that builds or reads a
 * message finds its entries by number and hashes no text at run time. HttpClient, for instance,
 * puts the client id, session id, data revision and protocol date into a request under these keys,
 * then reads the reply's result under another and compares it with the result and error codes. The
 * constants hold no state and need no set-up. The key text is part of the message format, so both
 * ends must hash the same text.
 */
#pragma once
// Hashed key names used on most game-server messages, and plain constants
// shared by the game-server and the match-server clients.

#include <cstdint>

#include "net/NetUtil.h"

class NetConst {
 public:
  // With one argument the call picks the constexpr overload of NetUtil::MakeHashCode and not the
  // format template, which runs only at run time. Two texts with the same hash would be one key,
  // so a new key must hash apart from those it travels with.
  static constexpr int32_t Message_Param1 = NetUtil::MakeHashCode("param1");
  static constexpr int32_t Message_Result = NetUtil::MakeHashCode("result");
  static constexpr int32_t Message_ErrorMessage = NetUtil::MakeHashCode("error_message");
  static constexpr int32_t Message_ErrorParams = NetUtil::MakeHashCode("error_params");
  static constexpr int32_t Message_ForceComplete = NetUtil::MakeHashCode("force_complete");
  static constexpr int32_t Message_ID = NetUtil::MakeHashCode("message_id");
  static constexpr int32_t Message_ClientID = NetUtil::MakeHashCode("client_id");
  static constexpr int32_t Message_SessionID = NetUtil::MakeHashCode("session_id");
  static constexpr int32_t Message_ServerAddr = NetUtil::MakeHashCode("server_addr");
  static constexpr int32_t Message_ServerPort = NetUtil::MakeHashCode("server_port");
  static constexpr int32_t Message_MatchID = NetUtil::MakeHashCode("match_id");
  static constexpr int32_t Message_MatchType = NetUtil::MakeHashCode("match_type");
  static constexpr int32_t Message_ClientCodeVersion = NetUtil::MakeHashCode("client_code_version");
  static constexpr int32_t Message_RefDataRevision = NetUtil::MakeHashCode("refdata_revision");
  // The quoted text makes the key, not the constant's name: "season_seq" here and "dynm_params"
  // below are hashed as spelled. Tidying the text changes the key; renaming the constant does not.
  static constexpr int32_t Message_SeasonSequence = NetUtil::MakeHashCode("season_seq");
  static constexpr int32_t Message_PrevSeasonSequence = NetUtil::MakeHashCode("prev_season_seq");
  static constexpr int32_t Message_ProtocolDate = NetUtil::MakeHashCode("protocol_date");
  static constexpr int32_t Message_RefID = NetUtil::MakeHashCode("ref_id");
  static constexpr int32_t Message_RemainTime = NetUtil::MakeHashCode("remain_time");
  static constexpr int32_t Message_Key = NetUtil::MakeHashCode("key");
  static constexpr int32_t Message_Value = NetUtil::MakeHashCode("value");
  static constexpr int32_t Message_Seq = NetUtil::MakeHashCode("seq");
  static constexpr int32_t Message_ServerConfig = NetUtil::MakeHashCode("server_config");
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
  static constexpr int32_t Message_CountryCode = NetUtil::MakeHashCode("cc");
  static constexpr int32_t Message_SkinID = NetUtil::MakeHashCode("skin_id");
  static constexpr int32_t Message_EmoticonID = NetUtil::MakeHashCode("emoticon_id");
  static constexpr int32_t Message_EmailType = NetUtil::MakeHashCode("email_type");
  static constexpr int32_t Message_EmailAddress = NetUtil::MakeHashCode("email_address");
  static constexpr int32_t Message_UserID = NetUtil::MakeHashCode("user_id");
  static constexpr int32_t Message_RoomID = NetUtil::MakeHashCode("room_id");
  static constexpr int32_t Message_HeroID = NetUtil::MakeHashCode("hero_id");
  static constexpr int32_t Message_StatusID = NetUtil::MakeHashCode("status_id");

  // HttpClient::ProcessAck takes exactly 1 as success: a result of 0, or no result at all, goes
  // down the failure path.
  static constexpr int32_t Result_OK = 1;
  static constexpr int32_t Result_Fail = 2;

  static constexpr int32_t MatchStatus_Online = 1;
  static constexpr int32_t MatchStatus_PlayerDisconnected = 2;
  static constexpr int32_t MatchStatus_OpponentDisconnected = 3;
  static constexpr int32_t MatchStatus_ReponseTimeout = 4;
  static constexpr int32_t MatchStatus_WaitReadyAck = 5;

  static constexpr float SyncAck_Timeout = 3.0f;

  struct BitParams {
    static constexpr int32_t IsComebackUser = 1;
  };

  // Result codes the client makes itself for failed HTTP exchanges.
  struct ErrorCode {
    // These codes are read from the same result entry as the codes a server sends, so a server
    // code of 70 to 73 could not be told from them.
    static constexpr int32_t HTTP_CALL_FAIL_STATUS = 70;
    // With a server id configured, ProcessAck first reloads the server status on 71, then decides
    // whether the caller hears of the failure.
    static constexpr int32_t HTTP_CALL_FAIL_EXCEPTION_WEB = 71;
    // Also stands for a null reply and for one whose result is missing or is not an int32.
    static constexpr int32_t HTTP_CALL_FAIL_EXCEPTION_ETC = 72;
    static constexpr int32_t HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT = 73;
  };
};
