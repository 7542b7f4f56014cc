#pragma once
// The calls the client's message table names but that this client never
// sends and whose answer no table of its player data holds: the research
// slots' timers, the video card pack, recycle packs and the card exchange.
// The sample server keeps none of them: each is refused NOT_IMPLEMENTED,
// naming what is not offered, rather than succeeding for nothing.

#include <cstdint>
#include <memory>

class MsgPackMessage;

namespace SampleNotOffered {

// The refusal of such a call; none for any other. Message 11 is one of
// them only with a research slot named (without, it binds an account).
std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

}  // namespace SampleNotOffered
