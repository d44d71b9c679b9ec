#pragma once
// What ties a household and its people together: the last name (compared exactly, case
// counting) and the household's number among those of that name.
#include <QString>

struct HouseholdKey {
    QString LastName;
    int NameIndex = 0;
    friend bool operator==(const HouseholdKey&, const HouseholdKey&) = default;
};
