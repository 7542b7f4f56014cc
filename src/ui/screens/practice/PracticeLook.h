#pragma once
// The practice list's grey look: images and texts drawn with the shared
// grey material while locked, with none otherwise.

namespace engine {
class Graphic;
}

namespace PracticeLook {
void Grey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);
}  // namespace PracticeLook
