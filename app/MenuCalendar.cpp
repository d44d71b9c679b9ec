// The Calendar page's refresh and the Preferences menu. The reminders and the birthday list
// come with the Calendar page; until then the refreshes leave the page as it is.
#include "Menu.h"

void TFVestrio::ShowReminders() {}
void TFVestrio::BuildBirthdayList() {}

void TFVestrio::MBByDateClick(ui::TObject*) {}
void TFVestrio::MBByWeekClick(ui::TObject*) {}
void TFVestrio::MBByMonthClick(ui::TObject*) {}
void TFVestrio::MRByDateClick(ui::TObject*) {}
void TFVestrio::MRByWeekClick(ui::TObject*) {}
void TFVestrio::MRByMonthClick(ui::TObject*) {}
