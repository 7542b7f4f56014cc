#pragma once
// The profile screen as every link opens it: the player's own, or another
// player's by name, points and id (the mail's, battle log's and rankings'
// rows all open it the same way).
#include <cstdint>
#include <string>

#include "ui/screens/social/profile/UIProfile.h"

namespace profile_opening {

inline void OpenMine() {
  if (UIProfile* profile = UIProfile::instance()) {
    profile->Show();
    profile->SetMyInfo();
  }
}

inline void OpenOther(const std::string& name, int32_t point, int32_t user_id) {
  if (UIProfile* profile = UIProfile::instance()) {
    profile->Show();
    profile->SetOtherInfo(name, point, user_id);
  }
}

}  // namespace profile_opening
