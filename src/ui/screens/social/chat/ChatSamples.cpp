/*
 * Builds the guild chat page, the chat input popup and the emoticon popup in code. Each builder
 * creates an object, adds the screen component to it, then creates the parts and stores pointers
 * to them in the component's public fields. Buttons and scroll listeners call back into that
 * component through a captured raw pointer or reference, so it must live as long as they can fire.
 * The list rows are inactive templates handed to a scroll list, which the screens fill by index.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/social/SocialSamples.h"
#include "ui/screens/social/chat/ChatCellSamples.h"
#include "ui/screens/social/chat/UISelectEmoticon.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// Serves as the list's row spacing and as the divisor for the number of rows kept, so the two
// change together.
constexpr float kLineHeight = 110.0f;

UISocial_Guild_Item* OwnGuildRow(engine::GameObject* parent, Vector2f at, float width) {
  engine::GameObject* o = Rect("MyGuild", parent, at, {width, 120});
  o->AddComponent<engine::Image>()->set_color(kBox);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>();
  auto* row = o->AddComponent<UISocial_Guild_Item>();
  // Positions count from the centre of the row, so the left edge is at minus half the width. The
  // 100 wide flag centred at left + 65 ends at left + 115, and the 400 wide name centred at left +
  // 330 begins at left + 130, which leaves a gap of 15.
  const float left = -width / 2;
  row->icon_flag_back = Box("Back", o, {left + 65, 0}, {100, 100}, {0.55f, 0.35f, 0.2f, 1.0f});
  row->icon_flag_symbol = Box("Symbol", o, {left + 65, 0}, {60, 60}, {0.95f, 0.85f, 0.4f, 1.0f});
  row->txt_name = Label("Name", o, {left + 330, 0}, {400, 60}, 34);
  row->txt_name->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_point = Label("Points", o, {width / 2 - 120, 0}, {200, 50}, 28);
  return row;
}

engine::LoopScrollRect* ChatList(UISocial_GuildPage& page, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect("Chat", parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  page.rt_mask = o->AddComponent<engine::RectMask2D>();
  auto* list = o->AddComponent<engine::LoopScrollRect>();
  page.drag_handler = o->AddComponent<DragEventHandler>();
  list->content = Rect("Content", o, {0, 0}, size)->GetComponent<engine::RectTransform>();
  // The templates hang under the page, not under the list's content, and their parent is switched
  // off before any row is built in it.
  engine::GameObject* templates = Rect("Templates", page.gameObject(), {0, 0}, size);
  templates->SetActive(false);
  list->cell_template = BuildChatRow(*o, *templates, size.x - 20);
  list->cell_spacing = kLineHeight;
  // The division is cut to whole rows, and the two extra cover rows partly seen at the edges. A
  // height of 800 gives 7 + 2 = 9 rows.
  list->visibleCells = static_cast<int>(size.y / kLineHeight) + 2;
  // The listener drops the value it is given and passes the page's own ChatPosition() instead. The
  // page is held by reference; the list sits inside the page's object.
  list->AddListener([&page](Vector2f) { page.ScrollValueChanged({0.0f, page.ChatPosition()}); });
  page.tr_chat_root = o;
  return list;
}

void Buttons(UISocial_GuildPage& page, engine::GameObject* parent, float y) {
  engine::GameObject* row = Rect("Buttons", parent, {0, y}, {1000, 110});
  page.tr_btn_root = row;
  struct Entry {
    const char* name;
    const char* label;
    float x;
    void (UISocial_GuildPage::*press)();
  };
  // The order here becomes the index in arr_btn, and Support must stay third because it is fetched
  // as arr_btn[2] below. The centres are 250 apart and the buttons 230 wide, so neighbours are 20
  // apart.
  const Entry entries[4] = {{"Write", "Write", -375, &UISocial_GuildPage::OnBtnWriting},
                            {"Emoticon", "Emoticon", -125, &UISocial_GuildPage::OnBtnSelectEmoticon},
                            {"Support", "", 125, &UISocial_GuildPage::OnBtnSupport},
                            {"GuildShip", "Guild match", 375, &UISocial_GuildPage::OnBtnGuildShipMatch}};
  for (const Entry& e : entries) {
    // The member pointer is copied for the lambda, because the entry table is local and is gone by
    // the time a button is pressed.
    auto press = e.press;
    engine::Button* b = Tap(e.name, row, {e.x, 0}, {230, 100}, [&page, press] { (page.*press)(); }, e.label);
    page.arr_btn.push_back(b);
  }
  // Support was made with an empty caption; its text, remaining time and badge are separate labels
  // that the page can reach through its own fields.
  engine::GameObject* support = page.arr_btn[2]->gameObject();
  page.txt_btn_support = Label("Label", support, {0, 10}, {220, 50}, 26);
  engine::GameObject* wait = Rect("Wait", support, {0, -28}, {220, 36});
  page.txt_request_remain_time = Label("Time", wait, {0, 0}, {220, 36}, 22);
  page.tr_noti = Box("Badge", support, {100, 40}, {44, 44}, {0.9f, 0.2f, 0.2f, 1.0f})->gameObject();
  page.txt_support_noti_count = Label("Count", page.tr_noti, {0, 0}, {44, 44}, 24);
}

}  // namespace

UISocial_GuildPage* BuildGuildChatPage(engine::GameObject& pages) {
  const Vector2f size = pages.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("GuildChat", &pages, {0, 0}, size);
  auto* page = o->AddComponent<UISocial_GuildPage>();
  // Heights also count from the centre. With a page 1600 high the guild row is centred at 730 and
  // reaches down to 670, the list covers -640 to 640, and the buttons, centred at -730, reach up
  // to -675, so the three do not overlap.
  const float top = size.y / 2;
  page->my_guild = OwnGuildRow(o, {0, top - 70}, size.x - 40);
  page->loop_scroll_rect = ChatList(*page, o, {0, 0}, {size.x - 40, size.y - 320});
  Buttons(*page, o, -top + 70);
  page->clr_chat_notice_effect = {{1.0f, 0.9f, 0.5f, 0.3f}, {0.9f, 0.5f, 0.5f, 0.3f}};
  // This must come after OwnGuildRow and ChatList, which create the two objects listed here.
  page->arr_root_3v3 = {page->my_guild->gameObject(), page->tr_chat_root};
  return page;
}

UIInputChat* BuildInputChat(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("InputChat", ui_root, {860, 420}, &background);
  // PopupLayer returns the inner panel. The component and its canvas group go on the panel's
  // parent, so they cover the whole popup and not just the panel.
  engine::GameObject* o = panel->parent();
  auto* input = o->AddComponent<UIInputChat>();
  input->canvas_group = o->AddComponent<engine::CanvasGroup>();
  input->txt_title = Label("Title", panel, {0, 150}, {760, 60}, 36);
  input->input_field = Input("Line", panel, {0, 30}, {780, 90});
  input->txt_place_holder = Label("Placeholder", input->input_field->gameObject(), {0, 0}, {760, 80}, 26);
  Tap("OK", panel, {-170, -140}, {300, 90}, [input] { input->OnOK(); }, "Send");
  Tap("Cancel", panel, {170, -140}, {300, 90}, [input] { input->OnCancel(); }, "Cancel");
  return input;
}

}  // namespace SocialSamples

namespace SocialSamples {

UISelectEmoticon* BuildSelectEmoticon(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("SelectEmoticon", ui_root, {860, 900}, &background);
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UISelectEmoticon>();
  // UISelectEmoticon::Show snaps this background each time the popup opens.
  screen->background = background;
  Label("Title", panel, {0, 390}, {700, 60}, 34, "Emoticons");
  engine::GameObject* view = Rect("List", panel, {0, 20}, {800, 640});
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* list = view->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", view, {0, 0}, {800, 640})->GetComponent<engine::RectTransform>();
  engine::GameObject* row = Rect("Row", view, {0, 0}, {800, 180});
  auto* cells = row->AddComponent<UISelectEmoticon_Row>();
  // The items must number kPerRow: RefreshItemRoot counts rows with that constant, while the row
  // finds its emoticons by the size of arr_item. The centres fall at -300, -100, 100 and 300, and
  // items 170 wide leave gaps of 30.
  for (int i = 0; i < UISelectEmoticon::kPerRow; ++i) {
    engine::GameObject* item = Rect("Item" + std::to_string(i), row, {-300.0f + 200.0f * i, 0}, {170, 170});
    item->AddComponent<engine::RaycastTarget>();
    auto* image = item->AddComponent<engine::Image>();
    image->set_color({0.9f, 0.85f, 0.6f, 1.0f});
    // No listener is added here; UISelectEmoticon_Row::Awake gives each row's buttons their own.
    item->AddComponent<engine::Button>();
    cells->arr_item.push_back(image);
  }
  row->SetActive(false);
  list->cell_template = row;
  // Rows 180 high at a spacing of 190 leave a gap of 10. The 640 high view spans about 3.4
  // spacings, so five rows also cover those cut off at both edges.
  list->cell_spacing = 190.0f;
  list->visibleCells = 5;
  screen->lsr = list;
  Tap("Wardrobe", panel, {-170, -380}, {300, 90}, [screen] { screen->OnBtnWardrobe(); }, "Wardrobe");
  Tap("Close", panel, {170, -380}, {300, 90}, [screen] { screen->OnBtnClose(); }, "Close");
  return screen;
}

}  // namespace SocialSamples
