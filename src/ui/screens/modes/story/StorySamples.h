#pragma once
// The story page built by code: title ribbon, hero portrait place, the
// scrolling text and the font-size button, with the page's animations; and
// the hero story screen: the hero strip, the world-map page with its region
// buttons and the hero page's chapter list.

namespace engine {
class GameObject;
}
class UIStory;
class UIStory_Desc_Item;
class UIStoryPage;

namespace StorySamples {

// Under `ui_root`, below its popups, notices and locks; not yet registered.
UIStoryPage* BuildStoryPage(engine::GameObject& ui_root);
// Inside `page_parent` (the achievements screen's panel), over its pages and
// below its tabs; hidden and not yet registered.
UIStory* BuildStory(engine::GameObject& page_parent);
// The mission row a notice banner shows, filling the banner's story view.
UIStory_Desc_Item* BuildBannerMissionItem(engine::GameObject& view);

}  // namespace StorySamples
