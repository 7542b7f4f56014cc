// The key hashes are compile-time constants; this file only keeps the class
// in its own translation unit so that a change of a key name shows here.
#include "net/constants/NetConst.h"

static_assert(NetConst::Message_Result == NetUtil::MakeHashCode("result"));
