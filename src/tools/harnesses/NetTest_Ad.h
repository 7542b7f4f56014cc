#pragma once
// A developer's label showing one rewarded-ad record: its reward type, its
// parameter and the time until it may be watched again.

#include <cstdint>

#include "engine/scene/Component.h"
#include "userdata/account/AdEmailData.h"

namespace engine {
class Text;
}

class NetTest_Ad : public engine::Component {
 public:
  engine::Text* txt_info = nullptr;

  void Setup(const UserAd& user_ad);
  void Update() override;

  const UserAd& user_ad() const { return _user_ad; }

 private:
  UserAd _user_ad;
  int32_t _user_ad_revision = -1;
  // Stays 0, so the label is rebuilt every frame and its time counts down.
  float _next_update_user_ad = 0.0f;
};
