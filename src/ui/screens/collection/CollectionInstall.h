#pragma once
// The ways into the research and castle screens for the lobby and the
// profile, and their after-login preparation.

#include <cstdint>

namespace CollectionInstall {

// False while the screen is not built.
bool OpenResearch();
bool OpenCastleInfo(int32_t castle_level);
// The basic-skill mark for the resource bar and the profile.
bool SkillMarkDue();
void InitUserData();

}  // namespace CollectionInstall
