// An OnCalcFields handler that tries to close, move or change its own table gets a clear error;
// the table stays open and usable.
#include "ChurchTables.h"

#include "rtl/Exceptions.h"

#include <functional>

using namespace dbtest;

namespace {

// One forbidden call: the name labels the test, act makes the call on the table whose fields are
// being calculated.
struct GuardCase {
    const char* name;
    std::function<void(db::TTable&)> act;
};

void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalcFieldsGuard : public DbTest, public testing::WithParamInterface<GuardCase> {};

// GoToNext calculates the fields of the record it reaches, the handler makes the forbidden call
// there, and the error passes through the handler out of GoToNext. The table must then still
// browse, count, edit and move.
TEST_P(CalcFieldsGuard, TheHandlerGetsAClearErrorAndTheTableStaysUsable)
{
    Households h;
    People p{nullptr};
    // With no master the people are not narrowed to a household, so all three records count below.
    FillTwoSmithsAndAJones(h, p);
    p.Table.GoToFirst();
    bool armed = true;
    QString seen;
    p.Table.OnCalcFields = [&](db::TDataset&) {
        p.FullName.SetStringValue(p.FIRSTNAME.StringValue());
        if (!armed)
            return;
        // Disarmed before the call, because the call throws and nothing after it would run. Later
        // calculations then only fill FullName, which the edit below relies on.
        armed = false;
        try {
            GetParam().act(p.Table);
        } catch (const rtl::EDatabaseError& e) {
            // Noted here to prove that the forbidden call itself raised the error; rethrown so
            // that the move fails as well.
            seen = e.Message();
            throw;
        }
    };
    EXPECT_THROW(p.Table.GoToNext(), rtl::EDatabaseError);
    EXPECT_EQ(seen, "Cannot perform this operation while calculating fields");
    ASSERT_TRUE(p.Table.Active());
    EXPECT_EQ(p.Table.State(), db::dsBrowse);
    EXPECT_EQ(p.Table.RecordCount(), 3);

    p.Table.StartEdit();
    p.FIRSTNAME.SetStringValue("Mae");
    p.Table.SaveRecord();
    // "Mae" without a last name: this test's handler replaced the one People sets, and it still
    // runs after the error.
    EXPECT_EQ(p.FullName.StringValue(), "Mae");
    p.Table.GoToFirst();
    EXPECT_FALSE(p.Table.IsEmpty());
}

const GuardCase guardCases[] = {
    {"Close", [](db::TTable& t) { t.CloseDataset(); }},
    {"GoToNext", [](db::TTable& t) { t.GoToNext(); }},
    {"GoToFirst", [](db::TTable& t) { t.GoToFirst(); }},
    {"MoveToRow", [](db::TTable& t) { t.MoveToRow(0); }},
    {"Seek", [](db::TTable& t) { t.SeekNearestKey({"Jones"}); }},
    {"Range", [](db::TTable& t) { t.LimitToRange({"Jones"}, {"Jones"}); }},
    {"Index", [](db::TTable& t) { t.SetIndexName("ByMember"); }},
    {"Edit", [](db::TTable& t) { t.StartEdit(); }},
    {"Append", [](db::TTable& t) { t.StartAppend(); }},
    {"Delete", [](db::TTable& t) { t.DeleteCurrentRecord(); }},
    {"Refresh", [](db::TTable& t) { t.Refresh(); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, CalcFieldsGuard, testing::ValuesIn(guardCases),
                         [](const testing::TestParamInfo<GuardCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique.
                             return std::string(info.param.name);
                         });

} // namespace
