#pragma once
// The pieces that MakeSampleChurch puts together, in this order: people come first because
// the positions and the gifts refer to them.
#include "SampleChurch.h"

namespace dist::sample {

void AddHouseholds(SampleChurch& church);
void AddOrganizations(SampleChurch& church);
void AddSermons(SampleChurch& church);
void AddGiving(SampleChurch& church);
void AddReminders(SampleChurch& church);

// The people of one household, as stored in the church, in sort index order.
std::vector<const SamplePerson*> PeopleOf(const SampleChurch& church,
                                          const SampleHousehold& household);

} // namespace dist::sample
