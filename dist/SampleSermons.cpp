// The sample's ten sermons, preached on the Sundays from 18 October to 20 December 2026,
// each with an outline (points at up to three levels) and a short text.
#include "SampleParts.h"

namespace dist::sample {
namespace {

// Expands a compact table of string literals into full sermon records, one a week in table order.
// AddSermons gives each entry its number and date, while OutlineOf and TextOf unpack the two
// fields that use their own small markup: '>' for outline depth and '|' between paragraphs.
// Neither helper touches the church, so a sermon is complete before it is appended. Numbers and
// dates come from an entry's place in the table, not from the entry itself.
struct SermonPlan {
    const char* Title;
    const char* Scripture;
    // A short lower-case name of at most eight characters in this table; the outline's content is
    // in Points.
    const char* Outline;
    // One outline item a line; each leading '>' is one level below the main points.
    const char* Points;
    // Paragraphs separated by '|'.
    const char* Text;
};

// The order decides the dates, and some texts depend on them: the seventh sermon speaks of Advent
// and falls on 29 November 2026, the First Sunday of Advent. Adjacent literals are joined without
// a separator, so a break between outline items needs its own \n, while a literal may end in the
// middle of an item.
constexpr SermonPlan Plans[] = {
    {"The Lord Is My Shepherd", "Psalm 23", "psalm23",
     "A shepherd who provides\n>Green pastures and still waters\n>Rest is a gift, not a reward\n"
     "A shepherd who guides\n>Paths of righteousness\n>>For his name's sake\n"
     "A shepherd who stays\n>Through the darkest valley\n>A table in the presence of enemies",
     "The psalm does not begin with what we must do, but with who the Lord is.|"
     "Sheep do not find pasture by cleverness. They follow a voice they know. "
     "This week, listen for that voice in the quiet places of your day."},
    {"A Father Runs to Meet Us", "Luke 15:11-32", "prodigal",
     "The son who left\n>Asking for the inheritance early\n>Coming to himself\n"
     "The father who waited\n>Seeing him from far off\n>Running, embracing, restoring\n"
     "The brother who stayed\n>Faithful but far away\n>The invitation still stands",
     "Both sons were lost: one in a far country, one at home.|"
     "The father goes out to each of them. Grace does not wait for us to earn our way back."},
    {"Salt and Light", "Matthew 5:13-16", "saltlite",
     "You are salt\n>Salt preserves\n>Salt gives flavour\n"
     "You are light\n>A city on a hill\n>A lamp on its stand\n"
     "So that others may see\n>Good works that point beyond us",
     "Jesus does not say \"try to become salt\". He says \"you are\".|"
     "Our calling is not to hide, but to let what God has done in us be seen."},
    {"Built on the Rock", "Matthew 7:24-27", "rock",
     "Two builders\n>The same storm for both\n"
     "Hearing and doing\n>Foundations are laid in ordinary "
     "days\n>>Prayer\n>>Scripture\n>>Fellowship\n"
     "The house that stands",
     "Storms come to every house. The difference lies below the ground, where no one looks.|"
     "What we practise in calm weather is what holds us in the storm."},
    {"The Good Samaritan", "Luke 10:25-37", "samaritn",
     "Who is my neighbour?\n>A question that sets limits\n"
     "The ones who passed by\n>Busy, careful, afraid\n"
     "The one who stopped\n>He saw\n>He came near\n>He paid the cost\n"
     "Go and do likewise",
     "The lawyer asked who his neighbour was. Jesus answered by asking who acted as one.|"
     "Mercy is not a feeling we wait for; it is a road we choose to cross."},
    {"Giving Thanks in All Things", "1 Thess. 5:16-18", "thanks",
     "Rejoice always\n"
     "Pray without ceasing\n>Prayer as breathing, not as an event\n"
     "Give thanks in all circumstances\n>In all, not for all\n>Remembering what God has "
     "done\n>>The harvest table\n>>The empty chair",
     "Thanksgiving is easy when the table is full. Paul wrote these words to a church under "
     "pressure.|"
     "Gratitude is not pretending that all is well; it is trusting the One who is good."},
    {"Waiting in Hope", "Isaiah 40:27-31", "hope",
     "When we feel forgotten\n>\"My way is hidden from the Lord\"\n"
     "The God who does not grow weary\n>Creator of the ends of the earth\n"
     "Strength for those who wait\n>Mounting up with wings\n>Running and not growing "
     "weary\n>Walking and not fainting",
     "Advent is a season of waiting, and waiting is hard work.|"
     "Isaiah promises strength, not a shortcut. Sometimes the miracle is simply that we keep "
     "walking."},
    {"Prepare the Way", "Mark 1:1-8", "prepare",
     "A voice in the wilderness\n>Good news begins in an unlikely place\n"
     "Make the paths straight\n>Repentance as turning around\n"
     "One more powerful is coming\n>John points away from himself",
     "Mark skips the manger and begins in the desert, with a man in camel's hair.|"
     "Preparing the way means clearing room: in our calendars, our homes and our hearts."},
    {"Joy to the World", "Psalm 98", "joy",
     "Sing a new song\n>For the marvellous things he has done\n"
     "Let all the earth rejoice\n>Seas, rivers and hills join in\n"
     "He comes to judge with righteousness\n>Good news for the whole creation",
     "The carol we sing each December began as a setting of this psalm.|"
     "Joy is not the absence of sorrow; it is the presence of the Lord who comes."},
    {"Mary's Song", "Luke 1:46-55", "magnific",
     "My soul magnifies the Lord\n>A young woman's praise\n"
     "He has looked with favour\n>On the lowly\n>From generation to generation\n"
     "The great reversal\n>The proud scattered\n>The hungry filled\n>>Good things, not leftovers",
     "Mary sings before anything has changed in the world around her.|"
     "Her song teaches us to praise God for promises we have not yet seen kept."},
};

std::vector<SampleOutlineItem> OutlineOf(const char* points)
{
    std::vector<SampleOutlineItem> items;
    // Empty lines are kept by split, so a trailing newline in Points would add an empty item at
    // level 1.
    for (const QString& line : QString::fromUtf8(points).split(QLatin1Char('\n'))) {
        int level = 1;
        // Each leading '>' raises the level by one, and the size test stops the scan on a line
        // made of nothing else. ">>For his name's sake" ends at level 3.
        while (level - 1 < line.size() && line[level - 1] == QLatin1Char('>'))
            ++level;
        // One less than the level is the number of markers to drop: level 3 skips two characters,
        // level 1 none. A '>' later in the line would stay in the text.
        items.push_back({level, line.mid(level - 1)});
    }
    return items;
}

QString TextOf(const char* paragraphs)
{
    QString text;
    // Each paragraph ends with a line break, and each one after the first also starts with one,
    // which leaves a blank line between them: "A|B" becomes A, an empty line, then B with a
    // closing break. The emptiness test looks at the text gathered so far, not at the paragraph.
    for (const QString& paragraph : QString::fromUtf8(paragraphs).split(QLatin1Char('|')))
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + paragraph
                + QStringLiteral("\r\n");
    return text;
}

} // namespace

void AddSermons(SampleChurch& church)
{
    // This must be a Sunday, since the loop only adds seven days at a time. The tenth sermon comes
    // 63 days later, on 20 December; an eleventh entry would fall on 27 December.
    QDate sunday(2026, 10, 18);
    qint32 number = 0;
    for (const SermonPlan& plan : Plans) {
        SampleSermon sermon;
        // Incremented before use, so numbering starts at 1.
        sermon.Number = ++number;
        sermon.Date = sunday;
        // Decoded as UTF-8, like the scripture, points and text, so these fields may hold
        // characters beyond ASCII. Outline below is read as Latin-1, which gives the same result
        // only while those names stay plain ASCII.
        sermon.Title = QString::fromUtf8(plan.Title);
        sermon.Scripture = QString::fromUtf8(plan.Scripture);
        sermon.Outline = QString::fromLatin1(plan.Outline);
        sermon.OutlineItems = OutlineOf(plan.Points);
        sermon.Text = TextOf(plan.Text);
        church.Sermons.push_back(sermon);
        // Advanced after the sermon is stored, so that the first one keeps the starting date.
        sunday = sunday.addDays(7);
    }
}

} // namespace dist::sample
