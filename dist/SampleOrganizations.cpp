// The sample's organization tree: three organizations with their groups and positions,
// numbered depth first (Node 1 to n, Parent = the parent's Node), holders from the people.
#include "SampleParts.h"

#include <stdexcept>

namespace dist::sample {
namespace {

// Turns a flat table, written as a reader would walk the tree from top to bottom, into linked
// positions and records each post on the person who holds it. AddOrganizations goes through the
// table once, remembering the latest node and title at each level, so a line finds its parent
// without a search. FindPerson matches holders against church.People, which AddHouseholds must
// therefore have filled first. Both church.Positions and the Positions text of the holders are
// written here.
struct TreeLine {
    int Level; // 1 = an organization
    const char* Title;
    const char* HolderFirst; // nullptr: no holder
    const char* HolderLast;
    // Tells households with the same last name apart: Rachel Carter needs 2, because Howard and
    // Evelyn are the first Carter household.
    int HolderNameIndex;
    const char* Remarks;
};

// A line belongs to the nearest line above it that is one level higher, so order matters and a
// level must not be skipped on the way down. Levels run from 1 to 3, which is what the
// four-element arrays in AddOrganizations can hold.
constexpr TreeLine Tree[] = {
    {1, "Church Council", nullptr, nullptr, 0, "Meets the second Tuesday"},
    {2, "Chairperson", "Thomas", "Hale", 1, "Elected at the annual meeting"},
    {2, "Vice Chair", "Susan", "Ellison", 1, ""},
    {2, "Secretary", "Nancy", "Hayes", 1, "Keeps the minutes"},
    {2, "Treasurer", "David", "Chen", 1, "Reports monthly to the council"},
    {2, "Trustees", nullptr, nullptr, 0, ""},
    {3, "Property", "Joseph", "Keller", 1, "Building and grounds"},
    {3, "Cemetery", "Franklin", "Monroe", 1, ""},
    {3, "Parsonage", "Leonard", "Sanders", 1, ""},
    {2, "Finance", nullptr, nullptr, 0, ""},
    {3, "Chair", "Raj", "Patel", 1, ""},
    {3, "Counter", "Irene", "Kowalski", 1, "First and third Sundays"},
    {3, "Counter", "Gloria", "Reyes", 1, "Second and fourth Sundays"},
    {1, "Sunday School", nullptr, nullptr, 0, "Sundays 9:30 a.m."},
    {2, "Superintendent", "Anne", "Bennett", 1, ""},
    {2, "Children", nullptr, nullptr, 0, ""},
    {3, "Teacher", "Rachel", "Carter", 2, "Ages 4 to 8"},
    {3, "Helper", "Yumi", "Nakamura", 1, ""},
    {2, "Youth", nullptr, nullptr, 0, ""},
    {3, "Teacher", "Miguel", "Garcia", 1, "Grades 6 to 12"},
    {2, "Adults", nullptr, nullptr, 0, ""},
    {3, "Teacher", "Arthur", "Zimmerman", 1, "Bible study in the library"},
    {1, "Worship", nullptr, nullptr, 0, "Sundays 10:45 a.m."},
    {2, "Music", nullptr, nullptr, 0, ""},
    {3, "Pianist", "Ruth", "Zimmerman", 1, ""},
    {3, "Choir Director", "Maureen", "Walsh", 1, "Rehearsal Wednesdays 7:00 p.m."},
    {2, "Ushers", nullptr, nullptr, 0, ""},
    {3, "Head Usher", "Howard", "Carter", 1, ""},
    {3, "Usher", "Patrick", "Walsh", 1, ""},
    {2, "Altar Guild", nullptr, nullptr, 0, ""},
    {3, "Chair", "Evelyn", "Carter", 1, ""},
    {2, "Lay Readers", nullptr, nullptr, 0, ""},
    {3, "Reader", "Kenji", "Nakamura", 1, ""},
};

SamplePerson& FindPerson(SampleChurch& church, const QString& last, int nameIndex,
                         const QString& first)
{
    for (SamplePerson& person : church.People) {
        if (person.LastName == last && person.NameIndex == nameIndex && person.FirstName == first)
            return person;
    }
    // Reached when a name in Tree differs from the household plans, or when the people have not
    // been added yet.
    throw std::logic_error("sample position holder is not one of the sample's people");
}

} // namespace

void AddOrganizations(SampleChurch& church)
{
    // nodeAtLevel[k] is the Node of the item at level k on the path to the line just placed.
    int nodeAtLevel[4] = {0, 0, 0, 0};
    QString titleAtLevel[4];
    int node = 0;
    for (const TreeLine& line : Tree) {
        ++node;
        SamplePosition position;
        position.Node = node;
        // Level 1 reads slot 0, which stays 0, so an organization has Parent 0. Property is node 7
        // at level 3 and reads slot 2, set to 6 by Trustees.
        position.Parent = nodeAtLevel[line.Level - 1];
        position.Title = QString::fromLatin1(line.Title);
        nodeAtLevel[line.Level] = node;
        titleAtLevel[line.Level] = position.Title;
        // Read only after this line's own title is stored, so that an organization names itself
        // rather than the one before it.
        position.Organization = titleAtLevel[1];
        position.Group = line.Level == 1 ? position.Title : titleAtLevel[line.Level - 1];
        position.Remarks = QString::fromLatin1(line.Remarks);
        if (line.HolderFirst != nullptr) {
            SamplePerson& holder =
                FindPerson(church, QString::fromLatin1(line.HolderLast), line.HolderNameIndex,
                           QString::fromLatin1(line.HolderFirst));
            position.LastName = holder.LastName;
            position.NameIndex = holder.NameIndex;
            position.FirstName = holder.FirstName;
            // Council terms run three years from the annual meeting; the others are open.
            if (position.Organization == QLatin1String("Church Council")) {
                position.Since = QDate(2025, 1, 26);
                position.Until = QDate(2027, 12, 31);
            } else {
                // The start year depends on the node number: Superintendent is node 15, 15 % 6 is
                // 3, giving 1 September 2022. Inserting a line above moves the later dates.
                position.Since = QDate(2019 + node % 6, 9, 1);
            }
            const QString held = position.Organization + QStringLiteral(": ") + position.Title;
            // A further post goes on a new line instead of replacing the first.
            holder.Positions = holder.Positions.isEmpty()
                                   ? held
                                   : holder.Positions + QStringLiteral("\r\n") + held;
        }
        church.Positions.push_back(position);
    }
}

} // namespace dist::sample
