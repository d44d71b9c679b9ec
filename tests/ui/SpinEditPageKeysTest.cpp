/*
 * Presses Page Up and Page Down in a focused spin edit and checks that each moves the value by one
 * increment, not by a larger page.
 */
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TSpinEdit.h"

namespace {

class SpinEditPageKeysTest : public testsupport::UiTest {
protected:
    SpinEditPageKeysTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(300, 200);
    }
    ui::TForm* Form = nullptr;
};

TEST_F(SpinEditPageKeysTest, PageUpAndPageDownStepByOneIncrement)
{
    auto* spin = new ui::TSpinEdit(Form);
    spin->SetMinValue(0);
    // Limits of 0 and 0 mean no limits, so 1997 is kept.
    spin->SetMaxValue(0);
    spin->SetValue(1997);
    Form->ShowForm();
    ProcessEvents();
    spin->TakeFocus();
    testsupport::PressKey(*spin, Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), 1998);
    testsupport::PressKey(*spin, Qt::Key_PageDown);
    testsupport::PressKey(*spin, Qt::Key_PageDown);
    EXPECT_EQ(spin->Value(), 1996);
    spin->SetIncrement(5);
    testsupport::PressKey(*spin, Qt::Key_PageUp);
    // One step of 5 up from 1996.
    EXPECT_EQ(spin->Value(), 2001);
}

} // namespace
