// The sample's budget accounts and its giving record: the member households' gifts on every
// Sunday of the sample's span, in the order the counters entered them.
#include "SampleParts.h"
#include "SampleRandom.h"

#include <algorithm>

namespace dist::sample {
namespace {

constexpr qint32 GeneralFund = 100;
constexpr qint32 BuildingFund = 200;
constexpr qint32 Missions = 300;
constexpr qint32 Benevolence = 400;
constexpr qint32 YouthMinistry = 500;
constexpr qint32 Music = 600;

struct Giver {
    qint32 MemberNo = 0;
    int Habit = 0;   // percent of Sundays on which the household gives
    int Amount = 0;  // usual gift, whole dollars
    int CheckNo = 0; // next check number; 0 gives cash or online
    bool BuildingPledge = false;
};

QString RemarksFor(Giver& giver, SampleRandom& random)
{
    if (giver.CheckNo > 0)
        return QStringLiteral("Check %1").arg(giver.CheckNo++);
    return random.Chance(50) ? QStringLiteral("Cash") : QStringLiteral("Online");
}

} // namespace

void AddGiving(SampleChurch& church)
{
    church.Accounts = {
        {GeneralFund, QStringLiteral("General Fund"), 182000, 188500},
        {BuildingFund, QStringLiteral("Building Fund"), 24000, 30000},
        {Missions, QStringLiteral("Missions"), 15000, 16500},
        {Benevolence, QStringLiteral("Benevolence"), 6000, 6500},
        {YouthMinistry, QStringLiteral("Youth Ministry"), 4800, 5200},
        {Music, QStringLiteral("Music"), 3000, 3250},
    };

    SampleRandom random(0x5eed'cafe'0002ULL);
    std::vector<Giver> givers;
    for (const SampleHousehold& household : church.Households) {
        if (household.Group != QLatin1String("Member"))
            continue;
        const std::vector<const SamplePerson*> people = PeopleOf(church, household);
        Giver giver;
        giver.MemberNo = people.front()->MemberNo;
        giver.Habit = random.Between(25, 85);
        giver.Amount = random.Between(4, 30) * 5;
        giver.CheckNo = random.Chance(60) ? random.Between(1001, 4800) : 0;
        giver.BuildingPledge = random.Chance(35);
        givers.push_back(giver);
    }

    std::vector<SampleGift> mailedLate; // gifts of last Sunday that arrive with this week's mail
    for (QDate sunday = SampleFirstSunday; sunday <= SampleLastSunday; sunday = sunday.addDays(7)) {
        std::vector<SampleGift> gifts;
        std::vector<SampleGift> lateNextWeek;
        const bool firstSunday = sunday.day() <= 7;
        const bool fifthSunday = sunday.day() > 28;
        for (Giver& giver : givers) {
            if (!random.Chance(giver.Habit))
                continue;
            const int cents =
                (giver.Amount + 5 * random.Between(-1, 2)) * 100 + (random.Chance(15) ? 50 : 0);
            SampleGift gift{sunday, giver.MemberNo, GeneralFund, std::max(cents, 500) / 100.0,
                            RemarksFor(giver, random)};
            if (random.Chance(4)) {
                gift.Remarks = QStringLiteral("Mailed in");
                lateNextWeek.push_back(gift);
            } else {
                gifts.push_back(gift);
            }
            if (giver.BuildingPledge && firstSunday)
                gifts.push_back({sunday, giver.MemberNo, BuildingFund, 25.0 * random.Between(1, 4),
                                 QStringLiteral("Pledge")});
            if (fifthSunday && random.Chance(40))
                gifts.push_back({sunday, giver.MemberNo, Missions, 5.0 * random.Between(2, 10),
                                 QStringLiteral("Fifth Sunday offering")});
            else if (random.Chance(3))
                gifts.push_back(
                    {sunday, giver.MemberNo,
                     random.Chance(50) ? Benevolence : (random.Chance(50) ? YouthMinistry : Music),
                     5.0 * random.Between(2, 8), QString()});
        }
        gifts.push_back({sunday, 0, GeneralFund,
                         random.Between(40, 160) + (random.Chance(50) ? 0.5 : 0.0),
                         QStringLiteral("Loose plate")});

        // The counters enter the envelopes as they come out of the plate, not by number.
        for (std::size_t i = gifts.size(); i > 1; --i)
            std::swap(gifts[i - 1],
                      gifts[static_cast<std::size_t>(random.Between(0, static_cast<int>(i) - 1))]);
        // Last week's mailed gifts are entered after this week's plate.
        church.Gifts.insert(church.Gifts.end(), gifts.begin(), gifts.end());
        church.Gifts.insert(church.Gifts.end(), mailedLate.begin(), mailedLate.end());
        mailedLate = lateNextWeek;
    }
    church.Gifts.insert(church.Gifts.end(), mailedLate.begin(), mailedLate.end());
}

} // namespace dist::sample
