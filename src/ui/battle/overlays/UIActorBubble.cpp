/*
 * Builds a hidden bubble template in code and copies it from the pool for each actor that gets a
 * bubble. The root maps actors to their copies; a copy fills itself in Setup, follows its actor in
 * Update, and shows either its big or its small half by a stored preference. That preference is
 * read only in Setup and when UpdateBubbles is called, so a changed preference shows after the
 * next such call. Touches end in OnBtnClick, which reaches the lobby through the root's two static
 * callbacks.
 */
#include "ui/battle/overlays/UIActorBubble.h"

#include <string>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/LocalPref.h"

namespace {
constexpr int kPool = 1;

// Without a LocalPref instance this gives 0, the same as a preference never stored, so Big then
// answers true for both actor kinds.
int32_t Pref(int32_t key) { return LocalPref::has_instance() ? LocalPref::getIntPrivate(key, 0) : 0; }

void SetActive(engine::GameObject* o, bool b) {
  if (o != nullptr) o->SetActive(b);
}

// With no icon manager, no such icon or no image, the image keeps the sprite it had.
void SetBoard(engine::Image* image, int index) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetBoardIcon(index) : nullptr;
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}
}  // namespace

// The positions and sizes are the template's, and copies start from them. Parts that Setup or
// UpdateBubble touches must be linked to a field here, as neither looks a part up by name.
UIActorBubbleRoot* UIActorBubbleRoot::Build(engine::GameObject& parent) {
  engine::GameObject* root = WidgetSamples::Rect("ActorBubbleRoot", &parent, {0, 0}, {1, 1});
  auto* bubbles = root->AddComponent<UIActorBubbleRoot>();
  engine::GameObject* item = WidgetSamples::Rect("ActorBubble", root, {0, 0}, {120, 60});
  auto* bubble = item->AddComponent<UIActorBubble>();
  // Room for the name and the line under it at the least letter a reader reads.
  bubble->root_big = WidgetSamples::Panel("Big", item, {0, 30}, {420, 90}, {1, 1, 0.95f, 0.95f})->gameObject();
  bubble->image_icon_big = bubble->root_big->GetComponent<engine::Image>();
  bubble->image_actor_soldier = WidgetSamples::Panel("Soldier", bubble->root_big, {-180, 0}, {40, 40}, {1, 1, 1, 1});
  bubble->image_actor_goblinmarket = WidgetSamples::Panel("Goblin", bubble->root_big, {-180, 0}, {40, 40}, {1, 1, 1, 1});
  // Its name's light colours read on the board by their outline.
  bubble->txt_name = WidgetSamples::Outlined(WidgetSamples::Label("Name", bubble->root_big, {25, 18}, {360, 32}, 14, ""));
  bubble->txt_desc = WidgetSamples::Label("Desc", bubble->root_big, {25, -18}, {360, 32}, 10, "");
  bubble->txt_desc->set_color({0.1f, 0.1f, 0.15f, 1});
  bubble->root_small = WidgetSamples::Panel("Small", item, {0, 10}, {40, 40}, {1, 1, 0.95f, 0.95f})->gameObject();
  bubble->bubble_icon = bubble->root_small->GetComponent<engine::Image>();
  // The folded bubble still says there is something to hear.
  WidgetSamples::Label("Mark", bubble->root_small, {0, 0}, {40, 40}, 30, "!")->set_color({0.1f, 0.1f, 0.15f, 1});
  item->AddComponent<engine::RaycastTarget>();
  item->AddComponent<engine::Button>()->AddListener([bubble] { bubble->OnBtnClick(); });
  bubbles->item_source = bubble;
  return bubbles;
}

void UIActorBubbleRoot::InitSingleton() {
  UISingleton<UIActorBubbleRoot>::InitSingleton();
  // The template is only a source for copies: it has no actor and must not be seen or touched
  // itself.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

void UIActorBubbleRoot::AddActorBubble(BaseActor* actor, BubbleType t) {
  // An actor has at most one bubble. A second add is ignored even with another type, so changing
  // the type takes a RemoveActorBubble first.
  if (actor == nullptr || dic_actor_.contains(actor) || item_source == nullptr) return;
  UIActorBubble* bubble = GameObjectCache::Make(*item_source, &transform(), kPool);
  bubble->Setup(actor, t);
  dic_actor_.emplace(actor, bubble);
}

// Call this before the actor is destroyed: the bubble holds a plain pointer to it and reads its
// position every Update. An actor without a bubble is ignored.
void UIActorBubbleRoot::RemoveActorBubble(BaseActor* actor) {
  const auto it = dic_actor_.find(actor);
  if (it == dic_actor_.end()) return;
  GameObjectCache::Delete(&it->second->transform());
  dic_actor_.erase(it);
}

// Re-reads the preference for each bubble. Call it after a feature's preference changes, because
// the bubbles' own Update only moves them.
void UIActorBubbleRoot::UpdateBubbles() {
  for (auto& [actor, bubble] : dic_actor_) bubble->UpdateBubble();
}

UIActorBubble* UIActorBubbleRoot::Find(const BaseActor* actor) const {
  const auto it = dic_actor_.find(actor);
  return it != dic_actor_.end() ? it->second : nullptr;
}

// The links set in Build name the template's parts. They are passed through PartLink with this
// object as the owner, so that a copy changes its own texts and images and not the template's.
void UIActorBubble::Awake() {
  engine::GameObject& self = *gameObject();
  root_small = PartLink::OwnObject(root_small, self);
  root_big = PartLink::OwnObject(root_big, self);
  bubble_icon = PartLink::Own(bubble_icon, self);
  image_icon_big = PartLink::Own(image_icon_big, self);
  image_actor_soldier = PartLink::Own(image_actor_soldier, self);
  image_actor_goblinmarket = PartLink::Own(image_actor_goblinmarket, self);
  txt_name = PartLink::Own(txt_name, self);
  txt_desc = PartLink::Own(txt_desc, self);
  if (auto* button = self.GetComponent<engine::Button>()) {
    // The listener added in Build captured the template. It gives way to one bound to this
    // instance, and clearing first keeps a touch from being handled twice.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
}

// A stored 0 means the feature was not used yet, so the bubble is big; any other value, say 1,
// folds it. Types without a preference are small from the start.
bool UIActorBubble::Big(BubbleType t) {
  switch (t) {
    case BubbleType::TraningSoldier:
      return Pref(Const::PrefID_Castle_Inform_Soldier) == 0;
    case BubbleType::GoblinShop:
      return Pref(Const::PrefID_Castle_Inform_GoblinMarket) == 0;
    default:
      return false;
  }
}

// Reads the state last applied by UpdateBubble, not the preference, so the two can differ until
// the next UpdateBubble.
bool UIActorBubble::big() const { return root_big != nullptr && root_big->activeSelf(); }

// The actor must not be null; AddActorBubble checks that. Missing parts are skipped one by one.
// Texts come from the actor's ref id, the name from string table 1 and the description from table
// 2.
void UIActorBubble::Setup(BaseActor* actor, BubbleType t) {
  actor_ = actor;
  bubble_type_ = t;
  if (txt_name != nullptr) txt_name->set_text(StringManager::FindString(1, actor->ref_id()));
  if (txt_desc != nullptr) txt_desc->set_text(StringManager::FindString(2, actor->ref_id()));
  if (image_actor_goblinmarket != nullptr) image_actor_goblinmarket->set_sprite("icon_img_goblin_market");
  if (image_actor_soldier != nullptr) image_actor_soldier->set_sprite("icon_img_soldier");
  // Board 0 serves every type but the soldier, which takes board 1; the big and the small half get
  // the same board.
  int board = 0;
  if (t == BubbleType::TraningSoldier) {
    if (image_actor_soldier != nullptr) SetActive(image_actor_soldier->gameObject(), true);
    if (image_actor_goblinmarket != nullptr) SetActive(image_actor_goblinmarket->gameObject(), false);
    if (auto* rect = bubble_icon != nullptr ? bubble_icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
      rect->SetSize({36, 36});
    }
    if (txt_name != nullptr) txt_name->set_color(name_colors[1]);
    board = 1;
  } else if (t == BubbleType::GoblinShop) {
    if (image_actor_soldier != nullptr) SetActive(image_actor_soldier->gameObject(), false);
    if (image_actor_goblinmarket != nullptr) SetActive(image_actor_goblinmarket->gameObject(), true);
    if (txt_name != nullptr) txt_name->set_color(name_colors[0]);
  }
  SetBoard(bubble_icon, board);
  SetBoard(image_icon_big, board);
  UpdateBubble();
  // Placed at once, so that the bubble does not wait for its first Update to stand over the actor.
  UpdatePosition();
}

void UIActorBubble::Update() {
  // The template, and a copy before Setup, has no actor, and UpdatePosition reads the actor
  // without a check.
  if (actor_ != nullptr) UpdatePosition();
}

// The actor's status position is a point in its parent's space. The parent takes it to the world,
// because the bubble hangs under another root; an actor without a parent has its point used as the
// world position.
void UIActorBubble::UpdatePosition() {
  const Vector2f at = actor_->status_position();
  const engine::Transform* field = actor_->transform().parent();
  const Vector3f local{at.x, at.y, 0.0f};
  transform().SetPosition(field != nullptr ? field->TransformPoint(local) : local);
}

void UIActorBubble::UpdateBubble() {
  const bool is_big = Big(bubble_type_);
  SetActive(root_big, is_big);
  SetActive(root_small, !is_big);
}

void UIActorBubble::OnBtnClick() {
  // Only the soldier's bubble answers touches; the goblin market's just shows its text.
  if (bubble_type_ != BubbleType::TraningSoldier) return;
  // An unset callback counts as no tutorial steps left. When steps remain, the player gets a
  // notice and neither the sound nor the screen follows.
  if (UIActorBubbleRoot::tutorial_remains && UIActorBubbleRoot::tutorial_remains()) {
    if (UIInform* inform = UIInform::instance()) inform->Single(0, StringManager::FindUIString("TUTORIAL_PLAY_FIRST"));
    return;
  }
  if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(Const::OutGameSnd_practice_train_welcome);
  if (UIActorBubbleRoot::open_bot_training) UIActorBubbleRoot::open_bot_training();
}
