#pragma once
// What the Calendar page's birthday list was built from: the calendar's date, the period
// chosen, the date format, and what the households and the people tables showed. Equal inputs
// give the same list, so it need not be built again.
#include "db/TTable.h"
#include "rtl/IntlFormats.h"

struct BirthdayListInputs {
    int year = 0;
    int month = 0;
    int day = 0;
    int period = 0;
    rtl::IntlFormats formats;
    db::TTable::ContentStamp households;
    db::TTable::ContentStamp people;
    QString peopleFile;
    friend bool operator==(const BirthdayListInputs&, const BirthdayListInputs&) = default;
};
