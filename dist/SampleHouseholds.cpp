// The sample's households and their people. Names, streets and numbers are made up; the
// phone numbers lie in the 555-0100 to 555-0199 block, which is set aside for fiction.
#include "SampleParts.h"
#include "SampleRandom.h"

#include <algorithm>
#include <numeric>

namespace dist::sample {
namespace {

struct HouseholdPlan {
    const char* LastName;
    char Group;           // M(ember), P(rospect), O(ther)
    const char* Adults;   // comma-separated first names, one or two
    const char* Children; // comma-separated, maybe none
    const char* Notes;
};

// In last-name order; two Carter households share the name and are numbered 1 and 2.
constexpr HouseholdPlan Plans[] = {
    {"Abbott", 'M', "Walter,June", "", "Walter drives the van for the shut-in visits."},
    {"Alvarez", 'M', "Luis,Marisol", "Sofia,Mateo", ""},
    {"Bennett", 'M', "Gregory,Anne", "Lily,Owen,Grace", "Anne coordinates the nursery."},
    {"Brooks", 'P', "Tamara", "Jordan", "First visit on Easter Sunday."},
    {"Carter", 'M', "Howard,Evelyn", "", ""},
    {"Carter", 'M', "Daniel,Rachel", "Noah,Emma", "Daniel is Howard and Evelyn's son."},
    {"Chen", 'M', "David,Linda", "Kevin", ""},
    {"Delgado", 'O', "Ramon,Teresa", "Isabel", "Use the church hall for family gatherings."},
    {"Dixon", 'M', "Harold,Betty", "", "Home-bound; visit monthly."},
    {"Ellison", 'M', "Mark,Susan", "Caleb,Hannah", ""},
    {"Fischer", 'P', "Stefan,Ingrid", "Lukas", "Moved here in the spring."},
    {"Foster", 'M', "Raymond,Dorothy", "", ""},
    {"Garcia", 'M', "Miguel,Ana", "Diego,Lucia,Elena", ""},
    {"Greene", 'O', "Patricia", "Simon", "Simon attends the youth group."},
    {"Hale", 'M', "Thomas,Karen", "Megan,Tyler", ""},
    {"Hayes", 'M', "Robert,Nancy", "Julia", "Newsletter by e-mail."},
    {"Ingram", 'P', "Curtis,Monica", "", "Asked about the adult class."},
    {"Jensen", 'M', "Erik,Helga", "Anders,Freya", ""},
    {"Keller", 'M', "Joseph,Margaret", "", ""},
    {"Kowalski", 'M', "Peter,Irene", "Adam,Zofia", ""},
    {"Lambert", 'O', "Vincent,Claire", "", "Neighbours; help with the fall fair."},
    {"Larsen", 'M', "Nils,Britta", "Oscar", ""},
    {"Mendez", 'P', "Carlos,Rosa", "Gabriel,Camila", "Children came to vacation Bible school."},
    {"Monroe", 'M', "Franklin,Ellen", "", ""},
    {"Nakamura", 'M', "Kenji,Yumi", "Hana", ""},
    {"Novak", 'M', "Martin,Eva", "Jakub,Tereza,Pavel", ""},
    {"Olsen", 'M', "Arne,Solveig", "", "Winter months in Arizona."},
    {"Park", 'P', "Steven,Jenny", "Lucas", ""},
    {"Patel", 'M', "Raj,Priya", "Anika,Dev", ""},
    {"Quinn", 'O', "Brendan", "Maeve", ""},
    {"Ramirez", 'M', "Jorge,Carmen", "Andres", ""},
    {"Reyes", 'M', "Antonio,Gloria", "Marco,Daniela", ""},
    {"Sanders", 'M', "Leonard,Shirley", "", ""},
    {"Schultz", 'P', "Dieter,Ursula", "Karl", "Visited the choir rehearsal."},
    {"Tanaka", 'M', "Hiroshi,Akiko", "Ren,Mei", ""},
    {"Turner", 'M', "George,Phyllis", "", ""},
    {"Vance", 'O', "Douglas,Janet", "Amber", ""},
    {"Walsh", 'M', "Patrick,Maureen", "Sean,Bridget,Liam", ""},
    {"Weber", 'P', "Frank,Heidi", "", ""},
    {"Zimmerman", 'M', "Arthur,Edith", "Ruth", "Ruth is the church pianist."},
};

constexpr const char* Streets[] = {
    "Maple Avenue",   "Church Street", "Willow Lane",    "Orchard Road",      "Hillcrest Drive",
    "Lincoln Street", "Birch Court",   "Mill Race Road", "Prairie View Road", "Sycamore Street",
};

struct Town {
    const char* City;
    const char* Zip;
};
constexpr Town Towns[] = {
    {"Elmstead", "46999"}, {"North Elmstead", "46998"}, {"Cedar Hollow", "46997"}};

constexpr const char* AdultWays[] = {"Transfer", "Profession", "Confirmation", "Baptism"};

constexpr int ReferenceYear = 2026; // ages and classes are those of this year

QString GroupName(char group)
{
    switch (group) {
    case 'M':
        return QStringLiteral("Member");
    case 'P':
        return QStringLiteral("Prospect");
    default:
        return QStringLiteral("Other");
    }
}

QString Phone(int block)
{
    return QStringLiteral("317-555-01%1").arg(block, 2, 10, QLatin1Char('0'));
}

QString ClassOf(int birthYear)
{
    const int age = ReferenceYear - birthYear;
    if (age >= 18)
        return QStringLiteral("Adult");
    return age >= 12 ? QStringLiteral("Youth") : QStringLiteral("Child");
}

// One birthday or anniversary waiting for its month and day.
struct DatedEntry {
    bool IsHousehold = false;
    std::size_t Index = 0; // into the households or the people
    int Year = 0;
};

// Spreads the entries' months and days over the whole year, 1 January and 31 December
// included, no more than three days apart, so that every month and every week of any year
// has some birthdays or anniversaries to show. The order of entries is scrambled by a step
// that shares no factor with their number, so that families do not sit on neighbouring days.
void SpreadOverTheYear(SampleChurch& church, const std::vector<DatedEntry>& entries)
{
    const int n = static_cast<int>(entries.size());
    int step = 37;
    while (std::gcd(step, n) != 1)
        ++step;
    const QDate yearStart(2025, 1, 1); // a year without 29 February
    for (int j = 0; j < n; ++j) {
        const int slot = (j * step + 11) % n;
        const int dayOfYear = n > 1 ? (slot * 364 + (n - 1) / 2) / (n - 1) : 0;
        const QDate monthDay = yearStart.addDays(dayOfYear);
        const QDate date(entries[j].Year, monthDay.month(), monthDay.day());
        if (entries[j].IsHousehold)
            church.Households[entries[j].Index].Anniversary = date;
        else
            church.People[entries[j].Index].Birthday = date;
    }
}

} // namespace

void AddHouseholds(SampleChurch& church)
{
    SampleRandom random(0x5eed'cafe'0001ULL);
    std::vector<DatedEntry> dated;
    int phoneBlock = 0;
    int workPhoneBlock = 40;
    int ordinal = 0;

    for (const HouseholdPlan& plan : Plans) {
        const QStringList adults =
            QString::fromLatin1(plan.Adults).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList children =
            QString::fromLatin1(plan.Children).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString lastName = QString::fromLatin1(plan.LastName);

        SampleHousehold household;
        household.Group = GroupName(plan.Group);
        household.LastName = lastName;
        household.NameIndex = 1;
        for (const SampleHousehold& earlier : church.Households) {
            if (earlier.LastName == lastName)
                household.NameIndex = earlier.NameIndex + 1;
        }
        const Town& town = Towns[random.Chance(75) ? 0 : random.Between(1, 2)];
        household.City = QString::fromLatin1(town.City);
        household.Zip = QString::fromLatin1(town.Zip);
        household.State = QStringLiteral("IN");
        household.Address =
            QStringLiteral("%1 %2")
                .arg(random.Between(2, 98) * 10 + random.Between(0, 9))
                .arg(QString::fromLatin1(Streets[random.Between(0, std::size(Streets) - 1)]));
        household.HomePhone = Phone(phoneBlock++);
        household.MailName = adults.join(QStringLiteral(" & "));
        household.Notes = QString::fromLatin1(plan.Notes);

        // Birth years: families with children are younger, couples on their own older.
        std::vector<int> childYears;
        if (!children.isEmpty()) {
            int year = random.Between(2002, 2016);
            for (qsizetype i = 0; i < children.size(); ++i) {
                childYears.push_back(year);
                year = std::min(year + random.Between(2, 4), 2022);
            }
        }
        std::vector<int> adultYears;
        const int firstAdultYear = childYears.empty() ? random.Between(1938, 1960)
                                                      : childYears.front() - random.Between(27, 36);
        adultYears.push_back(firstAdultYear);
        if (adults.size() > 1)
            adultYears.push_back(firstAdultYear + random.Between(-3, 3));

        const std::size_t householdIndex = church.Households.size();
        if (adults.size() > 1) {
            const int youngest = std::max(adultYears[0], adultYears[1]);
            int married = youngest + random.Between(21, 30);
            if (!childYears.empty())
                married = std::min(married, childYears.front() - random.Between(1, 4));
            dated.push_back({true, householdIndex, std::max(married, youngest + 19)});
        }
        church.Households.push_back(household);

        // The family in sort index order: the adults, then the children by age.
        struct Member {
            SamplePerson Person;
            int BirthYear;
        };
        std::vector<Member> family;
        auto addPerson = [&](const QString& firstName, int birthYear, bool adult) {
            SamplePerson person;
            person.LastName = lastName;
            person.NameIndex = household.NameIndex;
            person.FirstName = firstName;
            person.SortIndex = static_cast<int>(family.size()) + 1;
            person.Group = household.Group;
            person.Class = ClassOf(birthYear);
            if (adult && ReferenceYear - birthYear < 66 && random.Chance(60))
                person.WorkPhone = Phone(workPhoneBlock++);
            family.push_back({person, birthYear});
        };
        for (qsizetype i = 0; i < adults.size(); ++i)
            addPerson(adults[i], adultYears[static_cast<std::size_t>(i)], true);
        for (qsizetype i = 0; i < children.size(); ++i)
            addPerson(children[i], childYears[static_cast<std::size_t>(i)], false);

        // Some families were entered children first (they came to Sunday School before their
        // parents joined), so the stored order is not always the family order.
        if (ordinal % 3 == 1 && !children.isEmpty())
            std::rotate(family.begin(), family.begin() + adults.size(), family.end());

        for (const Member& member : family) {
            dated.push_back({false, church.People.size(), member.BirthYear});
            church.People.push_back(member.Person);
        }
        ++ordinal;
    }

    SpreadOverTheYear(church, dated);

    // Membership: envelope numbers by household and family order; join dates after birth.
    qint32 memberNo = 101;
    for (const SampleHousehold& household : church.Households) {
        for (const SamplePerson* member : PeopleOf(church, household)) {
            SamplePerson& person =
                church.People[static_cast<std::size_t>(member - church.People.data())];
            if (household.Group == QLatin1String("Member")) {
                person.MemberNo = memberNo++;
                if (person.Class == QLatin1String("Adult") && person.Birthday.year() < 2000) {
                    const int year =
                        random.Between(std::max(person.Birthday.year() + 18, 1975), 2024);
                    person.DateJoined = QDate(year, random.Between(1, 12), random.Between(1, 28));
                    person.HowJoined =
                        QString::fromLatin1(AdultWays[random.Between(0, std::size(AdultWays) - 1)]);
                } else {
                    person.DateJoined = person.Birthday.addDays(random.Between(40, 120));
                    person.HowJoined = QStringLiteral("Baptism");
                }
            } else if (household.Group == QLatin1String("Prospect")) {
                person.LastContact = QDate(ReferenceYear, 1, 4).addDays(7 * random.Between(0, 50));
            }
        }
    }
}

} // namespace dist::sample
