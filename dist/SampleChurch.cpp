/*
 * Puts together the sample church as one plain value: the name and address here, the rest by the
 * sample::Add functions, which each receive the same church. PeopleOf joins people to their
 * household.
 */
#include "SampleChurch.h"

#include "SampleParts.h"

#include <algorithm>

namespace dist {

namespace sample {

// Last name and NameIndex together identify a household. The pointers lead into church.People and
// are good only while that vector is unchanged.
std::vector<const SamplePerson*> PeopleOf(const SampleChurch& church,
                                          const SampleHousehold& household)
{
    std::vector<const SamplePerson*> people;
    for (const SamplePerson& person : church.People) {
        if (person.LastName == household.LastName && person.NameIndex == household.NameIndex)
            people.push_back(&person);
    }
    // Stable, so people with the same SortIndex stay in the order entered.
    std::stable_sort(
        people.begin(), people.end(),
        [](const SamplePerson* a, const SamplePerson* b) { return a->SortIndex < b->SortIndex; });
    return people;
}

} // namespace sample

SampleChurch MakeSampleChurch()
{
    SampleChurch church;
    church.Name = QStringLiteral("Grace Community Church");
    church.Address1 = QStringLiteral("1200 Meadow Lane");
    church.Address2 = QStringLiteral("P.O. Box 45");
    church.CityStateZip = QStringLiteral("Elmstead, IN 46999");
    sample::AddHouseholds(church);
    sample::AddOrganizations(church);
    sample::AddSermons(church);
    sample::AddGiving(church);
    sample::AddReminders(church);
    return church;
}

} // namespace dist
