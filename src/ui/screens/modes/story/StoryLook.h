#pragma once
// The story screen's grey look: images with the shared grey material, texts
// with the grey text material, none otherwise.

namespace engine {
class Graphic;
}

namespace StoryLook {
void Grey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);
}  // namespace StoryLook
