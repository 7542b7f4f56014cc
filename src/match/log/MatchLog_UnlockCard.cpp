/*
 * Stores one unlocked card by position, four ints and then the optional card, so both methods must
 * keep the same field order.
 */
#include "match/log/MatchLog_UnlockCard.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRead.h"

void MatchLog_UnlockCard::Pack(MsgPackWriter& w) const {
  w.WriteInt(frame);
  w.WriteInt(card_id);
  w.WriteInt(slot_id);
  w.WriteInt(random);
  MsgPackUtil::PackObject(w, card);
}

void MatchLog_UnlockCard::Unpack(MsgPackReader& r) {
  frame = wire::ReadInt(r);
  card_id = wire::ReadInt(r);
  slot_id = wire::ReadInt(r);
  random = wire::ReadInt(r);
  MsgPackUtil::UnpackObject(r, card);
}
