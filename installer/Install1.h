#pragma once
// The installer's one window: it names the program, lets the user pick the drive that holds
// the distribution files and asks "Install Vestrio Now?". Yes checks the drive, prepares
// c:\vestrio, writes the two WIN.INI keys, copies the listed files and asks Program Manager for
// the program's group; then the window closes and the installer ends.
#include "os/DdeConversation.h"
#include "ui/TForm.h"

#include <QString>

namespace ui {
class TBitBtn;
class TDriveComboBox;
class TImage;
class TLabel;
class TPanel;
} // namespace ui

class TFInstall : public ui::TForm {
public:
    TFInstall();
    ~TFInstall() override;

    ui::TImage* Image1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TLabel* Label5 = nullptr;
    ui::TDriveComboBox* DriveComboBox1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* LabelInstall = nullptr;
    ui::TBitBtn* BitBtnYes = nullptr;
    ui::TBitBtn* BitBtnNo = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TLabel* Label3 = nullptr;
    os::TDdeClientConv DdeClientConv1;

    void FormActivate(ui::TObject* sender);
    void BitBtnNoClick(ui::TObject* sender);
    void BitBtnYesClick(ui::TObject* sender);

    void CopyFiles();
    void MakeGroup();
};

// The installer's window, made at start-up.
extern TFInstall* FInstall;

// Screen point of Panel1's top-left corner: where every box of the installer shows.
extern qint16 MsgX;
extern qint16 MsgY;
// The chosen drive letter and ":", set before the copy.
extern QString SourceDrive;

inline const QString TargetDir = QStringLiteral("c:\\vestrio");
