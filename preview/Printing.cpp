/*
 * Builds the progress window and handles its Cancel button. PrintReport shows it without waiting
 * on it, updates the captions, and tests before each copy whether it is still showing. Hiding the
 * window is therefore the signal that stops the remaining copies.
 */
#include "Printing.h"

#include "ui/TApplication.h"
#include "ui/TBitBtn.h"
#include "ui/TLabel.h"
#include "ui/TPanel.h"

TFPrinting* FPrinting = nullptr;

TFPrinting::TFPrinting()
{
    SetName(QStringLiteral("FPrinting"));
    SetCaption(QStringLiteral("Printing..."));
    SetBorderStyle(ui::bsDialog);
    // No system menu: only Cancel closes it.
    SetBorderIcons({});
    SetFormStyle(ui::fsStayOnTop);
    // Keeps the Left and Top set below, where the other dialogs are centred.
    SetPosition(ui::poDesigned);
    Font() = ui::TFont(QStringLiteral("System"), 13);
    SetClientSize(276, 84);
    SetLeft(292);
    SetTop(222);

    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBounds(16, 16, 241, 33);
    Panel1->SetBevelOuter(ui::bvLowered);
    Panel1->SetAlignment(ui::taLeftJustify);
    Panel1->SetCaption(QStringLiteral(" Now Printing..."));

    // PrintReport writes the number of the copy here, not of the sheet within it.
    LPage = new ui::TLabel(Panel1);
    LPage->SetName(QStringLiteral("LPage"));
    LPage->SetAutoSize(false);
    LPage->SetBounds(184, 8, 45, 16);
    LPage->SetCaption(QStringLiteral("Page 1"));

    BitBtn1 = new ui::TBitBtn(this);
    BitBtn1->SetName(QStringLiteral("BitBtn1"));
    BitBtn1->SetKind(ui::bkCancel);
    BitBtn1->SetBounds(96, 56, 81, 25);
    SetActiveControl(BitBtn1);

    BitBtn1->OnClick = [this](ui::TObject* sender) { BitBtn1Click(sender); };
}

void TFPrinting::BitBtn1Click(ui::TObject* sender)
{
    Q_UNUSED(sender);
    ui::TPrinter& printer = ui::Printer();
    // Between copies no job is open to abort. During one, PrintCopy checks Aborted before each
    // row.
    if (printer.JobInProgress())
        printer.AbortJob();
    HideForm();
    CloseForm();
}

TFPrinting::~TFPrinting()
{
    if (FPrinting == this)
        FPrinting = nullptr;
}
