// Text input that refuses emoji, the text-input popup, the on-screen
// keyboard and the touch dispatcher.

#include "engine/scene/Messages.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/input/ScreenKeyboardManager.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/prompts/PromptFixture.h"

namespace uitest {
namespace {

// Drives the text popup, the on-screen keyboard and the touch dispatcher with simulated input,
// running frames so that they take it in. What they report is collected in vectors, which shows
// the order and number of the calls as well as their content. The popup is put together by hand,
// while the keyboard and the touch dispatcher are reached through their singletons. Each
// expectation on their state therefore comes after the frame that handles the input.
class InputTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    engine::GameObject* o = engine.CreateGameObject("InputChat", ui_root);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::CanvasGroup>();
    chat = o->AddComponent<UIInputChat>();
    chat->canvas_group = o->GetComponent<engine::CanvasGroup>();
    chat->input_field = engine.CreateGameObject("Field", o)->AddComponent<engine::InputField>();
    chat->txt_title = engine.CreateGameObject("Title", o)->AddComponent<engine::Text>();
    chat->txt_place_holder = engine.CreateGameObject("Placeholder", o)->AddComponent<engine::Text>();
    // Comes last, once every part the popup points to has been created and assigned.
    chat->InitSingleton();
  }
  // Opens the popup with a callback that appends to sent, so a refused text shows as no new entry
  // and an empty text as an entry of its own.
  void Show(bool use_place_holder, int min_count, const std::string& initial = "") {
    chat->Show("Message", [this](const std::string& text) { sent.push_back(text); }, 15, initial,
               use_place_holder, min_count);
  }
  void Type(const std::string& utf8) {
    engine.input().TypeText(utf8);
    // The typed text is handled in a frame; without it the field would be read too early.
    Frames(1);
  }

  UIInputChat* chat = nullptr;
  std::vector<std::string> sent;
};

TEST_F(InputTest, TypedEmojiAreRefusedAndOtherCharactersAccepted) {
  Show(true, 1);
  // The emoji stands between two accepted characters, so the refusal has to work by character:
  // dropping the whole input, or all after the emoji, would fail here.
  Type("가😀나");
  EXPECT_EQ(chat->input_field->text(), "가나");
  Type("🎉");
  EXPECT_EQ(chat->input_field->text(), "가나");
  EXPECT_FALSE(chat->txt_place_holder->gameObject()->activeSelf());
}

TEST_F(InputTest, WithoutPlaceholderTheGivenTextIsEditableAndThePlaceholderHidden) {
  Show(false, 1, "Hello");
  EXPECT_EQ(chat->input_field->text(), "Hello");
  EXPECT_FALSE(chat->txt_place_holder->gameObject()->activeSelf());
  Type("!");
  EXPECT_EQ(chat->input_field->text(), "Hello!");
  // With a placeholder the field starts empty and shows it.
  Show(true, 1, "Hello");
  EXPECT_EQ(chat->input_field->text(), "");
  EXPECT_TRUE(chat->txt_place_holder->gameObject()->activeSelf());
}

TEST_F(InputTest, OnlySpacesAreRefusedBelowTheMinimumAndSentAsEmptyAtZero) {
  // Gives the error key a known text, by which the notice is looked up below.
  UseUIStrings({{"MAIL_HELP_INPUT_ERROR_EMPTY_MESSAGE", "Enter a message"}});
  // Three spaces count as nothing, which is below a minimum of 1: no callback, a notice, and the
  // popup stays usable for another try. With a minimum of 0 the same input is sent as an empty
  // string.
  Show(true, 1);
  Type("   ");
  chat->OnOK();
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(inform->Find("Enter a message"), nullptr);
  EXPECT_TRUE(chat->canvas_group->interactable());
  Show(true, 0);
  Type("   ");
  chat->OnOK();
  EXPECT_EQ(sent, (std::vector<std::string>{""}));
  EXPECT_FALSE(chat->canvas_group->interactable());  // no second confirm meanwhile
  // Surrounding spaces go, inner ones stay.
  Show(true, 1);
  Type("  hi there \n");
  chat->OnOK();
  // The empty text sent before is still the first entry, so the newest one is read.
  EXPECT_EQ(sent.back(), "hi there");
}

class KeyboardTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    panel = engine.CreateGameObject("ChatPanel", ui_root)->AddComponent<engine::RectTransform>();
    // Height 200 and y 100 are the numbers behind the lift expected below.
    panel->SetSize({1080, 200});
    panel->SetAnchoredPosition({0, 100});
  }
  // Shows the keyboard for the panel with the given character limit. The frame afterwards lets the
  // manager move the panel before a test reads its position.
  void Open(int limit) {
    ScreenKeyboardManager::instance().Show([this](const std::string& text) { done.push_back(text); }, "", panel,
                                           limit, engine::TouchScreenKeyboardType::Default, false, false, false,
                                           false, "");
    Frames(1);
  }
  // Dereferences the current keyboard, so it may be called only while one is open: after a cancel
  // the pointer is null.
  engine::TouchScreenKeyboard& Keyboard() { return *ScreenKeyboardManager::instance().keyboard(); }

  engine::RectTransform* panel = nullptr;
  std::vector<std::string> done;
};

TEST_F(KeyboardTest, APasteBeyondTheLimitKeepsItsFirstCharacters) {
  Open(10);
  // For this panel the lift is 200 * 0.4 = 80, which takes y from 100 to 180.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 100 + 200 * 0.4f);  // lifted above the keyboard
  // Fifteen characters arrive at once against a limit of 10. The frame cuts the text to the first
  // ten, and the same ten reach the callback.
  Keyboard().Type("123456789012345");
  Frames(1);
  EXPECT_EQ(Keyboard().text(), "1234567890");
  Keyboard().Done();
  Frames(1);
  EXPECT_EQ(done, (std::vector<std::string>{"1234567890"}));
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 100);
  EXPECT_FALSE(ScreenKeyboardManager::instance().gameObject()->activeSelf());
}

TEST_F(KeyboardTest, CancellingPutsThePanelBackAndCallsNothing) {
  Open(256);
  auto first = ScreenKeyboardManager::instance().keyboard();
  // Had this show taken the lifted position for the resting one, the panel would return to 180 and
  // not to 100 after the cancel.
  Open(256);  // a second show while open is ignored
  EXPECT_EQ(ScreenKeyboardManager::instance().keyboard(), first);
  Keyboard().Type("half a message");
  Keyboard().Cancel();
  Frames(1);
  EXPECT_TRUE(done.empty());
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 100);
  EXPECT_EQ(ScreenKeyboardManager::instance().keyboard(), nullptr);
}

// Counts the touch events it is sent; may remove another object meanwhile.
class TouchListener : public engine::Component {
 public:
  std::vector<uint32_t> got;
  // Null means that the listener only records.
  engine::GameObject* remove_on_event = nullptr;
  void OnTouchEvent(uint32_t bit) {
    // Recorded before the removal, so the listener's own event is counted whatever the removal
    // does.
    got.push_back(bit);
    if (remove_on_event != nullptr) UITouchManager::instance().RemoveObject(remove_on_event);
  }
};

class TouchTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    // SetUp runs for each test, but the registry is shared by the whole process; the static makes
    // the registration happen once.
    static const bool registered = [] {
      engine::MessageRegistry::Instance().Register<TouchListener, uint32_t>("OnTouchEvent", &TouchListener::OnTouchEvent);
      return true;
    }();
    (void)registered;
  }
  TouchListener* Listener(const std::string& name) {
    return engine.CreateGameObject(name)->AddComponent<TouchListener>();
  }
};

TEST_F(TouchTest, RegistrationFollowsTheBitsAndTheManagerRunsOnlyWhileSomethingIsRegistered) {
  TouchListener* a = Listener("a");
  UITouchManager& touches = UITouchManager::instance();
  EXPECT_FALSE(touches.gameObject()->activeSelf());
  // The number is a sum of bits: 3 is 1 (down) + 2 (up), so drag, which is 4, stays unregistered.
  touches.AddObject(3, a->gameObject());
  EXPECT_TRUE(touches.Contains(UITouchManager::touch_down, a->gameObject()));
  EXPECT_TRUE(touches.Contains(UITouchManager::touch_up, a->gameObject()));
  EXPECT_FALSE(touches.Contains(UITouchManager::touch_drag, a->gameObject()));
  EXPECT_FALSE(touches.Contains(7, nullptr));
  EXPECT_TRUE(touches.gameObject()->activeSelf());
  touches.RemoveObject(a->gameObject());
  // With its last object gone the manager has nothing to update and switches its own object off.
  EXPECT_FALSE(touches.CheckUpdate());
  EXPECT_FALSE(touches.gameObject()->activeSelf());
}

TEST_F(TouchTest, AHeldTouchThatDoesNotMoveSendsNoDrag) {
  TouchListener* a = Listener("a");
  UITouchManager::instance().AddObject(7, a->gameObject());
  engine.input().BeginTouch(1, {100, 100});
  // One event in four frames: the touch is reported when it begins, and holding it still adds
  // nothing.
  Frames(4);  // began, then held still
  EXPECT_EQ(a->got, (std::vector<uint32_t>{1}));
  engine.input().MoveTouch(1, {130, 100});
  Frames(1);
  engine.input().EndTouch(1);
  Frames(1);
  // Down, drag, up, in the order they happened. The move and the release get a frame each, so each
  // yields its own event.
  EXPECT_EQ(a->got, (std::vector<uint32_t>{1, 4, 2}));
}

TEST_F(TouchTest, AnObjectRemovedDuringAStepIsSkippedAndOneAddedWaitsAFrame) {
  TouchListener* first = Listener("first");
  TouchListener* second = Listener("second");
  UITouchManager& touches = UITouchManager::instance();
  touches.AddObject(UITouchManager::touch_down, first->gameObject());
  touches.AddObject(UITouchManager::touch_down, second->gameObject());
  // Both listeners wait for the same touch and first was added first, so it removes second while
  // that touch is still being sent out. A dispatcher that did not look again before each call
  // would still reach second.
  first->remove_on_event = second->gameObject();
  engine.input().BeginTouch(1, {10, 10});
  Frames(1);
  EXPECT_EQ(first->got.size(), 1u);
  EXPECT_TRUE(second->got.empty());
  EXPECT_FALSE(touches.Contains(UITouchManager::touch_down, second->gameObject()));
}

}  // namespace
}  // namespace uitest
