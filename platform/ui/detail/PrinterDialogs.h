#pragma once
// The printer set-up dialog (printer, paper, orientation; OK) and the print dialog (printer and
// copies; no page range, no selection, no printing to a file) on Qt's printer. With no printer
// installed both name the PDF printer that jobs go to, and where it writes.
#include "ui/TDialogService.h"

#include <QStringList>

class QPrinter;

namespace ui::detail {

// The printers offered: the installed ones, or the PDF printer alone.
QStringList PrinterChoices();

bool RunPrinterSetup(QPrinter& printer);
// A job in progress keeps its printer: the choice is then not applied.
bool RunPrintDialog(QPrinter& printer, PrintDialogRequest& request, bool jobInProgress);

} // namespace ui::detail
