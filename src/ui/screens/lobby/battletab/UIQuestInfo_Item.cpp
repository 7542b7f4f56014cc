#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/quests/RefQuest.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "userdata/quests/UserQuest.h"

void UIQuestInfo_Item::Setup(const std::shared_ptr<UserQuest>& quest) {
  _quest = quest;
  const RefQuest* row = quest != nullptr ? quest->ref_data() : nullptr;
  if (row == nullptr) return;
  const int goal = std::max(row->goal, 1);
  const int done = std::clamp(quest->progress_display(), 0, goal);
  if (txt_name != nullptr) txt_name->set_text(quest->name());
  if (txt_progress != nullptr) txt_progress->set_text(std::to_string(done) + "/" + std::to_string(goal));
  if (img_gauge != nullptr) img_gauge->set_fillAmount(static_cast<float>(done) / static_cast<float>(goal));
  if (tr_complete != nullptr) tr_complete->SetActive(quest->is_complete());
}

void UIQuestInfo_Item::OnBtnDetail() {
  if (_quest == nullptr) return;
  if (show_detail) {
    show_detail(_quest);
  } else {
    LobbyHooks::Show("UIQuestInfoDetail_2");
  }
}
