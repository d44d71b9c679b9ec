/*
 * Turns an in-memory SampleChurch into Paradox table files, one file per kind of record. Each
 * table goes through the same chain: a TableBuilder is bound to the folder and file name, takes
 * its definitions, and then Fill creates the file, opens it and saves one record per item. The
 * lambda given to Fill copies one item into the current record through a Row, and the returned
 * file name joins the result list. The definitions have to be set before Fill, because the file is
 * created from them.
 */
#include "SampleTables.h"

#include "app/ChurchFields.h"
#include "app/ChurchIndexes.h"
#include "db/TField.h"
#include "db/TTable.h"
#include "os/DosPath.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

#include <QDir>

#include <functional>

namespace dist {
namespace {

// The record being filled: each setter leaves an empty value empty.
class Row {
public:
    // Keeps only a reference, so a Row must not outlive the table. Fill makes a new one after each
    // StartAppend, and the setters write into the record the table is then editing.
    explicit Row(db::TTable& table) : m_table(table) {}
    Row& Text(const char* field, const QString& value)
    {
        // An empty string is not written at all, so the field stays as StartAppend left it.
        if (!value.isEmpty())
            m_table.FieldByName(QLatin1String(field)).SetStringValue(value);
        return *this;
    }
    Row& Number(const char* field, qint32 value)
    {
        // Zero is written like any other number. Where 0 means "none", the caller has to skip the
        // call, as is done for the member numbers below.
        m_table.FieldByName(QLatin1String(field)).SetIntegerValue(value);
        return *this;
    }
    Row& Date(const char* field, const QDate& value)
    {
        // A null or impossible QDate is skipped, so an unknown birthday stays unset.
        if (value.isValid())
            m_table.FieldByName(QLatin1String(field)).SetDateTimeValue(rtl::FromQDate(value));
        return *this;
    }
    Row& Money(const char* field, double value)
    {
        // An amount of 0.0 is written as a value too: an account without a budget gets a zero.
        m_table.FieldByName(QLatin1String(field)).SetMoneyValue(value);
        return *this;
    }

private:
    db::TTable& m_table;
};

// One builder makes one file. ChurchTable and DateHolder return the builder itself, so the whole
// sequence can be chained on a temporary, which lives until the end of the statement.
class TableBuilder {
public:
    TableBuilder(const QString& dosDir, const QString& fileName) : m_fileName(fileName)
    {
        m_table.SetDatabaseName(dosDir);
        m_table.SetTableName(fileName);
        m_table.SetTableType(db::ttParadox);
    }

    // The fields and indexes of table k of a church, as the program builds a church's tables.
    TableBuilder& ChurchTable(int k)
    {
        // The argument k and the digit in the file name are matched by hand in the calls below:
        // ChurchTable(2) goes with SAMPLE2.DB. The field names used in that table's lambda have to
        // match these definitions, since they are looked up by name.
        m_table.FieldDefinitions().Assign(church::StandardFields(k));
        m_table.IndexDefinitions().CopyFrom(church::StandardIndexes(k));
        return *this;
    }
    TableBuilder& DateHolder()
    {
        m_table.FieldDefinitions().Assign(church::DateHolderFields());
        return *this;
    }

    // Builds the file and stores the records one by one, as the program would enter them.
    template <typename Item>
    QString Fill(const std::vector<Item>& items, const std::function<void(Row&, const Item&)>& fill)
    {
        // Creates the file from the definitions assigned before, so it comes ahead of opening the
        // table.
        m_table.BuildTable();
        m_table.OpenDataset();
        for (const Item& item : items) {
            // The setters need a record in progress, so fill runs between StartAppend and
            // SaveRecord. Three items give three rounds; an empty vector gives a table that is
            // built, opened and closed without records.
            m_table.StartAppend();
            Row row(m_table);
            fill(row, item);
            m_table.SaveRecord();
        }
        m_table.CloseDataset();
        return m_fileName;
    }

private:
    QString m_fileName;
    db::TTable m_table;
};

} // namespace

QStringList BuildSampleTables(const QString& hostDir, const SampleChurch& church)
{
    // The table is addressed by a DOS path, so the host folder is made absolute and translated
    // first. An empty result stops the work before a file is built.
    const QString dosDir = os::DosPathOf(QDir(hostDir).absolutePath());
    if (dosDir.isEmpty())
        throw rtl::EInOutError(QStringLiteral("%1 lies on no drive").arg(hostDir));
    QStringList built;

    // The item type is spelled out because the compiler cannot deduce Item from a lambda passed
    // for a std::function parameter.
    built << TableBuilder(dosDir, QStringLiteral("SAMPLE1.DB"))
                 .ChurchTable(1)
                 .Fill<SampleHousehold>(church.Households, [](Row& row, const SampleHousehold& h) {
                     row.Text("GROUP", h.Group)
                         .Text("LAST NAME", h.LastName)
                         .Number("NAME INDEX", h.NameIndex)
                         .Text("CITY", h.City)
                         .Text("ADDRESS", h.Address)
                         .Text("STATE", h.State)
                         .Text("ZIP", h.Zip)
                         .Text("PHONE (Home)", h.HomePhone)
                         .Date("ANNIVERSARY", h.Anniversary)
                         .Text("MAIL NAME", h.MailName)
                         .Text("Notes", h.Notes);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE2.DB"))
                 .ChurchTable(2)
                 .Fill<SamplePerson>(church.People, [](Row& row, const SamplePerson& p) {
                     row.Text("LAST NAME", p.LastName)
                         .Number("NAME INDEX", p.NameIndex)
                         .Text("FIRST NAME", p.FirstName)
                         .Number("SORT INDEX", p.SortIndex)
                         .Date("BIRTHDAY", p.Birthday)
                         .Text("WORK PHONE", p.WorkPhone)
                         .Text("GROUP", p.Group)
                         .Date("DATE JOINED", p.DateJoined)
                         .Text("HOW JOINED", p.HowJoined)
                         .Text("CLASS", p.Class)
                         .Date("LAST CONTACT", p.LastContact)
                         .Text("POSITIONS", p.Positions)
                         .Text("NOTES", p.Notes);
                     // Number would store a 0, so a person without a member number skips the call
                     // and the field stays unset.
                     if (p.MemberNo != 0)
                         row.Number("Member No", p.MemberNo);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE3.DB"))
                 .ChurchTable(3)
                 .Fill<SampleReminder>(church.Reminders, [](Row& row, const SampleReminder& r) {
                     row.Date("Date", r.Date).Text("Reminders", r.Text);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE4.DB"))
                 .ChurchTable(4)
                 .Fill<SamplePosition>(church.Positions, [](Row& row, const SamplePosition& p) {
                     // Node and Parent are stored exactly as given, 0 included, so the sample data
                     // has to supply numbers that agree with each other. A position without an
                     // Until date leaves that field unset.
                     row.Text("Organization", p.Organization)
                         .Text("Group", p.Group)
                         .Number("Node", p.Node)
                         .Number("Parent", p.Parent)
                         .Text("Last Name", p.LastName)
                         .Number("Name Index", p.NameIndex)
                         .Text("First Name", p.FirstName)
                         .Text("Title", p.Title)
                         .Date("Since", p.Since)
                         .Date("Until", p.Until)
                         .Text("Remarks", p.Remarks);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE5.DB"))
                 .ChurchTable(5)
                 .Fill<SampleSermon>(church.Sermons, [](Row& row, const SampleSermon& s) {
                     row.Number("Number", s.Number)
                         .Date("Date", s.Date)
                         .Text("Title", s.Title)
                         .Text("Scripture", s.Scripture)
                         .Text("Outline", s.Outline);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE6.DB"))
                 .ChurchTable(6)
                 .Fill<SampleAccount>(church.Accounts, [](Row& row, const SampleAccount& a) {
                     row.Number("Account", a.Account)
                         .Text("Description", a.Description)
                         .Money("Budget - This Year", a.BudgetThisYear)
                         .Money("Budget - Next Year", a.BudgetNextYear);
                 });

    built << TableBuilder(dosDir, QStringLiteral("SAMPLE7.DB"))
                 .ChurchTable(7)
                 .Fill<SampleGift>(church.Gifts, [](Row& row, const SampleGift& g) {
                     row.Date("Date", g.Date)
                         .Number("Account", g.Account)
                         .Money("Amount", g.Amount)
                         .Text("Remarks", g.Remarks);
                     if (g.MemberNo != 0) // the loose plate has no giver
                         row.Number("Member No", g.MemberNo);
                 });

    // The date holder: one record, which the program dates afresh at every start.
    built << TableBuilder(dosDir, QStringLiteral("TEMPDATE.DB"))
                 .DateHolder()
                 .Fill<QDate>({SampleFirstSunday},
                              [](Row& row, const QDate& date) { row.Date("TempDate", date); });
    // A full run returns eight names, without the folder. If a step throws, the caller gets no
    // list, and this function does not remove the files already built.
    return built;
}

} // namespace dist
