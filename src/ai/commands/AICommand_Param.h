#pragma once
// One parameter record of a command: a card slot (or card id), a selector,
// and a position in whole field units (or a territory cell). Pooled: a
// `Create` sets only the fields it names, the others keep what the pooled
// record last held, so a command reads only the fields its producer sets.

#include <cstdint>

#include "foundation/maths/IntVector2.h"
#include "foundation/pools/ObjectFactory.h"

struct AICommand_Param {
  int32_t i_value = 0;
  int32_t i_value2 = 0;
  int32_t i_value3 = 0;
  float f_value = 0.0f;
  IntVector2 p_value;
  IntVector2 p_value2;

  static AICommand_Param* Create(int32_t i, int32_t x, int32_t y) {
    AICommand_Param* p = ObjectFactory::Pop<AICommand_Param>();
    p->i_value = i;
    p->p_value = IntVector2(x, y);
    return p;
  }
  static AICommand_Param* Create(IntVector2 pos) {
    AICommand_Param* p = ObjectFactory::Pop<AICommand_Param>();
    p->p_value = pos;
    return p;
  }
  static AICommand_Param* Create(int32_t i) {
    AICommand_Param* p = ObjectFactory::Pop<AICommand_Param>();
    p->i_value = i;
    return p;
  }
  static void Release(AICommand_Param* p) {
    if (p != nullptr) ObjectFactory::Push(p);
  }
};
