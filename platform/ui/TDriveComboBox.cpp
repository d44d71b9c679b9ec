/*
 * Lists the mapped drives as texts such as "c:" and takes the first character of the selected text
 * as the drive letter.
 */
#include "ui/TDriveComboBox.h"

#include "os/DosPath.h"
#include "rtl/TStrings.h"

namespace ui {

TDriveComboBox::TDriveComboBox(TWinControl* parent) : TComboBox(parent)
{
    SetStyle(csDropDownList);
    ReadDrives();
    SetDriveLetter(os::CurrentDrive());
}

void TDriveComboBox::ReadDrives()
{
    // Read before the list is cleared, so that the same letter can be selected again afterwards.
    const QChar selected = DriveLetter();
    Items().RemoveAll();
    for (const QChar letter : os::MappedDrives())
        Items().AppendString(QString(letter.toLower()) + u':');
    if (!selected.isNull())
        SetDriveLetter(selected);
}

QChar TDriveComboBox::DriveLetter() const
{
    const QString text = Text();
    return text.isEmpty() ? QChar() : text[0];
}

void TDriveComboBox::SetDriveLetter(QChar letter)
{
    SetText(QString(letter.toLower()) + u':');
}

} // namespace ui
