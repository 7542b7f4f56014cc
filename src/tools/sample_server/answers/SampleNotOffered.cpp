/*
 * Sorts message ids into groups that share one refusal text. The switch either sets that text or
 * returns null, so the refusal after it always has a reason to give.
 */
#include "tools/sample_server/answers/SampleNotOffered.h"

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace SampleNotOffered {

std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) {
  const char* what = nullptr;
  switch (message_id) {
    case MessageID::Upgrade_Complete:
      // The one id that depends on the request's content: with a slot id it falls through to the
      // research refusal, without one it returns null like an id not listed here.
      if (!request.contains(NetConst::Message_SlotID)) return nullptr;
      [[fallthrough]];
    case MessageID::Upgrade_Start:
    case MessageID::Upgrade_Cancel:
    case MessageID::Upgrade_FinishNow:
    case MessageID::Upgrade_OpenSlot:
      what = "no research slots are kept: research goes by skill levels";
      break;
    case MessageID::AdGachaConsume:
      what = "no card pack is offered for a video";
      break;
    case MessageID::RecyclePack_Complete:
    case MessageID::RecyclePack_ChangeAll:
      what = "no recycle pack is offered";
      break;
    case MessageID::CardChange_Purchase_Slot:
    case MessageID::CardChange_Regist_Card:
    case MessageID::CardChange_Refund_Card:
    case MessageID::CardChange_Rewrad_Card:
      what = "no card exchange is offered";
      break;
    default:
      return nullptr;
  }
  return ReplyJson::Refusal(NetConst::ErrorCode::NOT_IMPLEMENTED, what);
}

}  // namespace SampleNotOffered
