#pragma once
// The story page built by code: title ribbon, hero portrait place, the
// scrolling text and the font-size button, with the page's animations.

namespace engine {
class GameObject;
}
class UIStoryPage;

namespace StorySamples {

// Under `ui_root`, below its popups, notices and locks; not yet registered.
UIStoryPage* BuildStoryPage(engine::GameObject& ui_root);

}  // namespace StorySamples
