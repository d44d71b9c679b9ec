/*
 * Holds the wording of the program's help and packs it into a help file value with a single topic.
 * The value is built in memory; the disk builder turns it into bytes and stores it as VESTRIO.HLP.
 * The text describes pages, buttons and menus by name and is tied to them by nothing but the
 * wording, so a change to one of those has to be repeated here by hand.
 */
#include "HelpContents.h"

namespace dist {

// Reads no input and no state, so each call builds the same contents, which keeps the disk
// reproducible.
os::HelpFile VestrioHelp()
{
    os::HelpFile help;
    // Each QStringLiteral is one entry of the list: first the introduction, then the notebook
    // pages, then the File, View and Preferences menus. The introduction promises ten pages, and
    // the entries after it name ten, from Calendar to Budget, some of them two to an entry; keep
    // the number and the entries in step. Neighbouring string pieces are joined with nothing
    // between them, so each piece carries its own blank at the end: "its week ", "or " and "month"
    // read "its week or month". The breaks between pieces are only in the source and put no line
    // break into the text.
    help.AddTopic(
        0, QStringLiteral("Contents"),
        {
            QStringLiteral(
                "Vestrio keeps the records of your congregation: its households and their people, "
                "members and prospects, the organizations and the positions people hold, sermons, "
                "gifts and the budget. The main window shows the open church in a notebook of ten "
                "pages; choose a page by its tab."),
            QStringLiteral(
                "Calendar shows the reminders for the date chosen in the calendar, or for its week "
                "or "
                "month, and lists the birthdays and anniversaries that fall in that time. Type "
                "reminders straight into the box on the left. Click the church picture to change "
                "the "
                "church's name, address and picture."),
            QStringLiteral(
                "Address Book shows one household at a time with its family members below. Move "
                "through the households with the arrow buttons, jump to a last name with the "
                "letter "
                "tabs, look one up with Find, and dial the household's home phone through the "
                "modem "
                "with the telephone button."),
            QStringLiteral("Prospects and Members show only the households of that group. Members "
                           "also lists the "
                           "positions that the member selected holds."),
            QStringLiteral(
                "Organizations shows the church's organizations, groups and positions as a tree. "
                "Select an item to see its title, holder and term. Add puts a new position beside "
                "it, "
                "Add Child one below it, Update stores your changes, and Remove takes away a "
                "position "
                "that has no positions below it."),
            QStringLiteral("Sermons keeps numbered sermons with their date, title and scripture. "
                           "For each sermon "
                           "you can write an outline of points and sub-points and a text; Save "
                           "keeps both in files "
                           "named after the sermon's file name. Choose a date in the calendar to "
                           "see the sermon "
                           "of that day, or find one by its title or scripture."),
            QStringLiteral("Events and Attendance are kept for a later version."),
            QStringLiteral("Giving shows the gifts of one day with each giver's name and account. "
                           "Step the date by "
                           "a day or a week with the small arrows, and type new gifts into the "
                           "grid. Budget lists "
                           "the income accounts with this year's and next year's budget."),
            QStringLiteral(
                "The File menu: New starts an empty church, Open opens another church file, Save "
                "As "
                "saves the church under a new name with its own copy of every table, Print Setup "
                "chooses the printer, Print prints the return-address labels, and Exit ends "
                "Vestrio."),
            QStringLiteral("The View menu shows the Phone List or the Mailing Labels in a preview, "
                           "where you can "
                           "choose the groups to include, change the font and print."),
            QStringLiteral("The Preferences menu chooses whether the Calendar page lists the "
                           "birthdays, and shows "
                           "the reminders, of the chosen date, its week or its month."),
        });
    return help;
}

} // namespace dist
