/*
 * Turns a token of the wrong form into a thrown MsgPackFormatError.
 */
#include "net/wire/WireRead.h"

namespace wire {

void ThrowWrongValue(const MsgPackToken& t, const char* expected) {
  throw MsgPackFormatError(std::string("expected ") + expected + " but found " + t.FormatName());
}

}  // namespace wire
