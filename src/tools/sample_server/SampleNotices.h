#pragma once
// The sample server's notices, for a run that asks for them: a text notice,
// a picture notice (the login notice) and a banner, all started an hour ago
// and running for a week.

#include <memory>

class MsgPackMessage;

namespace SampleNotices {

// The notice query's reply.
std::shared_ptr<MsgPackMessage> Reply();

}  // namespace SampleNotices
