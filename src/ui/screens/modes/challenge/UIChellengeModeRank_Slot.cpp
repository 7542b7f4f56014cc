/*
 * Puts a shared ranker record into the texts of one ranking row and passes clicks on its
 * description button to an action given by the owner.
 */
#include "ui/screens/modes/challenge/UIChellengeModeRank_Slot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/RefCountryName.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/modes/challenge/ChallengeTimes.h"
#include "userdata/league/RankingRecords.h"

void UIChellengeModeRank_Slot::Awake() {
  engine::GameObject& self = *gameObject();
  txt_rank = PartLink::Own(txt_rank, self);
  txt_name = PartLink::Own(txt_name, self);
  txt_cc = PartLink::Own(txt_cc, self);
  txt_clear_time = PartLink::Own(txt_clear_time, self);
  btn_desc_open = PartLink::Own(btn_desc_open, self);
}

// A null ranker drops the stored record and stops there: the texts and the active state stay as
// they were, so hiding an unused row is up to the caller.
void UIChellengeModeRank_Slot::Setup(std::shared_ptr<const Ranker> ranker, int frame_text_size) {
  _user_ranker = std::move(ranker);
  if (_user_ranker == nullptr) return;
  if (txt_rank != nullptr) txt_rank->set_text(std::to_string(_user_ranker->rank));
  if (txt_name != nullptr) txt_name->set_text(_user_ranker->name);
  if (txt_cc != nullptr) txt_cc->set_text(RefCountryName::GetName(_user_ranker->cc));
  if (txt_clear_time != nullptr) txt_clear_time->set_text(ChallengeTimes::BestTime(_user_ranker->point, frame_text_size));
  gameObject()->SetActive(true);
}

// An empty action leaves the earlier listeners in place. Clearing before adding keeps a reused row
// from also running its previous action.
void UIChellengeModeRank_Slot::SetupClickEvent(std::function<void()> action) {
  if (btn_desc_open == nullptr || !action) return;
  btn_desc_open->RemoveAllListeners();
  btn_desc_open->AddListener(std::move(action));
}

