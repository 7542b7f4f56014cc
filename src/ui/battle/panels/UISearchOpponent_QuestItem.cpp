/*
 * Draws one quest record as two labels and keeps them current by polling. Setup stores the record
 * with its revision number and draws once; each Update compares the record's present revision with
 * the stored one and rebuilds the texts only when they differ.
 */
#include "ui/battle/panels/UISearchOpponent_QuestItem.h"

#include <string>
#include <vector>

#include "engine/ui/text/Text.h"
#include "fmt/format.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/quests/UserQuest.h"

namespace {

std::string Grouped(int32_t value) { return NumberFormat::Format(static_cast<double>(value), "N0"); }

}  // namespace

void UISearchOpponent_QuestItem::Awake() {
  txt_title = PartLink::Own(txt_title, *gameObject());
  txt_remain_count = PartLink::Own(txt_remain_count, *gameObject());
}

void UISearchOpponent_QuestItem::Setup(std::shared_ptr<UserQuest> userQuest) {
  // The record is stored before the check, so a null or id-less one still replaces the old record,
  // while the labels keep their last text.
  _user_quest = std::move(userQuest);
  if (_user_quest == nullptr || _user_quest->ref_id == 0) return;
  _revision = _user_quest->revision();
  UpdateState();
}

void UISearchOpponent_QuestItem::UpdateState() {
  if (_user_quest == nullptr) return;
  const RefQuest* quest = _user_quest->ref_data();
  if (quest == nullptr) return;
  if (txt_title != nullptr) {
    // The order is fixed: the goal fills argument 0 and the five conditions fill 1 to 5.
    const std::vector<std::string> args = {Grouped(quest->goal),  Grouped(quest->cond1), Grouped(quest->cond2),
                                           Grouped(quest->cond3), Grouped(quest->cond4), Grouped(quest->cond5)};
    txt_title->set_text(StringManager::Format(StringManager::GetQuestDesc1(quest->id), args));
  }
  if (txt_remain_count != nullptr) {
    txt_remain_count->set_text(fmt::format("{0}/{1}", _user_quest->progress_display(), quest->goal));
  }
}

void UISearchOpponent_QuestItem::Update() {
  if (_user_quest == nullptr || _user_quest->ref_id == 0 || _user_quest->revision() == _revision) return;
  // Stored before drawing, so one change causes one redraw.
  _revision = _user_quest->revision();
  UpdateState();
}
