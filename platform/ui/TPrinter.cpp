#include "ui/TPrinter.h"

#include <QPrinter>

namespace ui {

TPrinter::TPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

QString TPrinter::PrinterName() const
{
    return m_printer->printerName();
}

QPrinter& QtPrinterOf(TPrinter& printer)
{
    return *printer.m_printer;
}

} // namespace ui
