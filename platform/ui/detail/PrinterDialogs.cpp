/*
 * Builds two modal printer dialogs from Qt widgets and writes the answers back only after OK. Both
 * use the same printer row and buttons, and ApplyPrinter turns the chosen text back into printer
 * settings. The text itself is the key: anything that is not the name of an installed printer
 * means PDF output. The installed names are asked for anew at each step, not kept from the time
 * the dialog opened.
 */
#include "ui/detail/PrinterDialogs.h"

#include "os/DosPath.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

namespace ui::detail {

namespace {

QString PdfPrinterName()
{
    return QStringLiteral("PDF file in %1")
        .arg(QDir::toNativeSeparators(os::VestrioHome() + QStringLiteral("/printed")));
}

// Also true when no printer is installed, whatever output format is set; the list then holds the
// PDF entry alone.
bool UsesPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat
           || QPrinterInfo::availablePrinterNames().isEmpty();
}

// The printer row shared by both dialogs.
QComboBox* AddPrinterRow(QDialog& dialog, QFormLayout& form, const QPrinter& printer)
{
    auto* printers = new QComboBox(&dialog);
    printers->addItems(PrinterChoices());
    // findText gives -1 for a printer that is no longer in the list; the first entry is then shown
    // in place of an empty box.
    if (!UsesPdf(printer))
        printers->setCurrentIndex(std::max(0, printers->findText(printer.printerName())));
    auto* label = new QLabel(QStringLiteral("&Printer:"), &dialog);
    label->setBuddy(printers);
    printers->setAccessibleName(QStringLiteral("Printer"));
    form.addRow(label, printers);
    return printers;
}

// The names are looked up again here, so a printer removed while the dialog was open falls to the
// PDF branch, as the PDF entry itself does.
void ApplyPrinter(QPrinter& printer, const QString& choice)
{
    if (QPrinterInfo::availablePrinterNames().contains(choice)) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(choice);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
}

// The buttons belong to the dialog but are not yet in a layout; the caller adds them as the last
// row of its form.
QDialogButtonBox* AddButtons(QDialog& dialog, const QString& okCaption)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okCaption);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace

// The result is never empty, so the printer row has at least one entry to select.
QStringList PrinterChoices()
{
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    return installed.isEmpty() ? QStringList{PdfPrinterName()} : installed;
}

// The printer is only read while the dialog is built; a cancelled dialog returns false with all
// its settings as they were.
bool RunPrinterSetup(QPrinter& printer)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    auto* form = new QFormLayout(&dialog);
    QComboBox* printers = AddPrinterRow(dialog, *form, printer);

    struct Paper {
        const char* name;
        QPageSize::PageSizeId id;
    };
    const Paper papers[] = {
        {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}, {"A4", QPageSize::A4}};
    auto* paper = new QComboBox(&dialog);
    for (const Paper& p : papers) {
        paper->addItem(QString::fromLatin1(p.name), int(p.id));
        // The first item added becomes current by itself; a match moves the selection to the item
        // just added, at count - 1.
        if (printer.pageLayout().pageSize().id() == p.id)
            paper->setCurrentIndex(paper->count() - 1);
    }
    auto* paperLabel = new QLabel(QStringLiteral("Paper &size:"), &dialog);
    paperLabel->setBuddy(paper);
    form->addRow(paperLabel, paper);

    auto* orientation = new QComboBox(&dialog);
    orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    orientation->setCurrentIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1
                                                                                              : 0);
    auto* orientationLabel = new QLabel(QStringLiteral("&Orientation:"), &dialog);
    orientationLabel->setBuddy(orientation);
    form->addRow(orientationLabel, orientation);
    form->addRow(AddButtons(dialog, QStringLiteral("OK")));

    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer goes first, so that paper and orientation are set on the output it selects and
    // are not disturbed by the switch.
    ApplyPrinter(printer, printers->currentText());
    // The list keeps the page size id as an int in the item data, which has to be cast back to the
    // enum.
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
    printer.setPageOrientation(orientation->currentIndex() == 1 ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    return true;
}

// Copies travel in the request both ways: they start the spin box and are written back on OK. They
// are not set on the printer here.
bool RunPrintDialog(QPrinter& printer, PrintDialogRequest& request, bool jobInProgress)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print"));
    auto* form = new QFormLayout(&dialog);
    QComboBox* printers = AddPrinterRow(dialog, *form, printer);
    auto* copies = new QSpinBox(&dialog);
    // The range must come before the value: a spin box starts with 0 to 99 and would cut a request
    // for 150 copies to 99. With it, a request of 0 shows as 1 and one of 5000 as 999.
    copies->setRange(1, 999);
    copies->setValue(std::max(1, request.Copies));
    copies->setAccessibleName(QStringLiteral("Copies"));
    auto* copiesLabel = new QLabel(QStringLiteral("&Copies:"), &dialog);
    copiesLabel->setBuddy(copies);
    form->addRow(copiesLabel, copies);
    form->addRow(AddButtons(dialog, QStringLiteral("OK")));
    // With the number focused and selected, typing replaces it at once.
    copies->setFocus();
    copies->selectAll();

    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!jobInProgress)
        ApplyPrinter(printer, printers->currentText());
    request.Copies = copies->value();
    return true;
}

} // namespace ui::detail
