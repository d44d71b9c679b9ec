#pragma once
// The main window's notebook pages in tab order, and their tabs' captions: the one list that the
// window's design, its page handlers, the tests and the benchmarks share.
#include <array>

namespace notebook {

enum Page : int {
    Calendar,
    AddressBook,
    Prospects,
    Members,
    Organizations,
    Sermons,
    Events,
    Attendance,
    Giving,
    Budget,
};

inline constexpr int PageCount = Budget + 1;

inline constexpr std::array<const char*, PageCount> Captions{
    "Calendar", "Address Book", "Prospects",  "Members", "Organizations",
    "Sermons",  "Events",       "Attendance", "Giving",  "Budget",
};

} // namespace notebook
