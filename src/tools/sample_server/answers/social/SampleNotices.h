#pragma once
// The sample server's notices, for a run that asks for them: a text notice,
// a picture notice (the login notice) and a banner, all started an hour ago
// and running for a week.

#include <memory>

class MsgPackMessage;

namespace SampleNotices {

// The notice query's reply.
std::shared_ptr<MsgPackMessage> Reply();
// The reply of a day without notices: an empty list.
std::shared_ptr<MsgPackMessage> NoneToday();

}  // namespace SampleNotices
