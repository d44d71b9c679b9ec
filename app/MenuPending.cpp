// Handlers of the pages and commands that are still to come. Each is bound in the design and
// does nothing yet, so the window already behaves as a whole.
#include "Menu.h"

void TFVestrio::PReturnAddrClick(ui::TObject*) {}
void TFVestrio::MMailingLabelsClick(ui::TObject*) {}
void TFVestrio::MPhoneListClick(ui::TObject*) {}

void TFVestrio::Table4NewRecord(db::TDataset&) {}
void TFVestrio::Table5AfterOpen(db::TDataset&) {}
void TFVestrio::Table5NewRecord(db::TDataset&) {}
void TFVestrio::Table5CalcFields(db::TDataset&) {}
