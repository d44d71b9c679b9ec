#pragma once
// The program's one printer object: the printer chosen in the set-up and print dialogs.
#include <QString>
#include <memory>

class QPrinter;

namespace ui {

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    QString PrinterName() const;

private:
    friend QPrinter& QtPrinterOf(TPrinter& printer);
    std::unique_ptr<QPrinter> m_printer;
};

// The Qt printer behind it, for the layer's dialogs and printing.
QPrinter& QtPrinterOf(TPrinter& printer);

} // namespace ui
