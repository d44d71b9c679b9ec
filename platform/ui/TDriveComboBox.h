#pragma once
// A drop-down list of the machine's drives (the mapped DOS drives, "a:" to "z:"), starting on
// the current drive. The program uses only the selected letter.
#include "ui/TComboBox.h"

namespace ui {

class TDriveComboBox : public TComboBox {
public:
    explicit TDriveComboBox(TWinControl* parent);

    // The selected drive's letter, lower case, as the drive box shows it.
    QChar DriveLetter() const;
    // Selects a drive that is in the list.
    void SetDriveLetter(QChar letter);
    // Reads the drives again (a drive mapped since), keeping the selection where it can.
    void ReadDrives();
};

} // namespace ui
