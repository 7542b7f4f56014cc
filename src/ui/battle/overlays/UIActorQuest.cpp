/*
 * Draws one quest bubble and passes its touches on. Setup ties the bubble to an actor and a quest
 * and picks the sprites at once; after that Update compares the quest's revision with the one last
 * drawn and does nothing while they agree. A touch hands the quest to the static open_detail hook,
 * if one is installed.
 */
#include "ui/battle/overlays/UIActorQuest.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "refdata/constants/AnimationIds.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/quests/UserQuest.h"

void UIActorQuest::Link() {
  engine::GameObject& self = *gameObject();
  board = self.GetComponent<engine::Image>() != nullptr ? self.GetComponent<engine::Image>() : PartLink::Own(board, self);
  icon_state = PartLink::Own(icon_state, self);
  effect = PartLink::OwnObject(effect, self);
  if (auto* button = self.GetComponent<engine::Button>()) {
    engine::Ref<UIActorQuest> me(this);
    // Link runs from Awake and again from Setup, so the old listeners go first; otherwise one
    // touch would open the detail twice.
    button->RemoveAllListeners();
    button->AddListener([me] {
      if (UIActorQuest* b = me.get()) b->OnBtnQuestInfo();
    });
  }
}

// A flipped bubble is drawn mirrored, so bubbles after the first face away.
void UIActorQuest::Setup(BaseActor* actor, std::shared_ptr<UserQuest> quest, bool flipped) {
  Link();
  actor_ = actor;
  quest_ = std::move(quest);
  flipped_ = flipped;
  // UpdateStatus below sets only the sprites. The cleared revision lets the next Update see a
  // change and send the animator its two floats.
  revision_ = -1;
  animator_ = board != nullptr ? board->gameObject()->GetComponent<engine::Animator>() : nullptr;
  const Vector3f scale = transform().localScale();
  // The size of x is taken without its sign, so a bubble flipped before (x = -1) comes back to 1
  // when set up unflipped.
  const float x = scale.x < 0.0f ? -scale.x : scale.x;
  transform().SetLocalScale({flipped ? -x : x, scale.y, scale.z});
  UpdateStatus();
  gameObject()->SetActive(true);
}

void UIActorQuest::Update() {
  if (quest_ == nullptr || quest_->revision() == revision_) return;
  revision_ = quest_->revision();
  UpdateStatus();
  if (animator_ == nullptr) return;
  animator_->SetFloat(engine::NameHash("flipped"), flipped_ ? 1.0f : 0.0f);
  animator_->SetFloat(engine::NameHash("complete"), quest_->is_complete() ? 1.0f : 0.0f);
}

void UIActorQuest::UpdateStatus() {
  if (quest_ == nullptr) return;
  int index = -1;
  if (quest_->is_complete()) {
    index = 1;
  } else if (quest_->is_proceeding()) {
    index = 0;
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // A quest neither complete nor proceeding keeps the sprites it had.
  if (index < 0 || icons == nullptr) return;
  const auto name = [](const std::shared_ptr<const IconSprite>& s) { return s != nullptr ? s->name : std::string(); };
  if (board != nullptr) board->set_sprite(name(icons->GetQuestStateBoard(index)));
  if (icon_state != nullptr) icon_state->set_sprite(name(icons->GetQuestStateIcon(index)));
}

void UIActorQuest::OnBtnQuestInfo() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (quest_ != nullptr && open_detail) open_detail(quest_);
}
