#pragma once
// A component that wants to know, each drawn frame, that its object is
// about to be drawn (to pass a colour on, to set a team colour up). The
// drawer calls every active one before it draws the world; the headless
// build draws nothing and calls none.

namespace engine {

class WillRenderObject {
 public:
  virtual ~WillRenderObject() = default;
  virtual void OnWillRenderObject() = 0;
};

}  // namespace engine
