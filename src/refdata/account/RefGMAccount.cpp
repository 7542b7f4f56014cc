/*
 * Supplies the columns of operator grades and keys each row by the grade itself, so a table holds
 * one row per grade.
 */
#include "refdata/account/RefGMAccount.h"

const RecordType& RefGMAccount::Type() {
  using Self = RefGMAccount;
  static const RecordType type = RecordType::Of<Self>("RefGMAccount", {
      RECORD_FIELD(account_grade),
      RECORD_FIELD(grade_icon),
      RECORD_FIELD(grade_name),
  });
  return type;
}

int32_t RefGMAccount::GetKey() const { return account_grade; }
