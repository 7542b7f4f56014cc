/*
 * Computes the field key that marks a byte payload in a message.
 */
#include "userdata/BinaryData.h"

#include "foundation/Util.h"

const int32_t BinaryData::id_data = Util::MakeHashCode("data");
