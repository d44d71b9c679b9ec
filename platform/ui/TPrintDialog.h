#pragma once
// The print dialog: the printer and the number of copies, no page range, no selection and no
// printing to a file.
#include "ui/TComponent.h"

namespace ui {

class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(QObject* owner) : TComponent(owner) {}

    int Copies() const { return m_copies; }
    void SetCopies(int copies) { m_copies = copies; }

    bool Execute();

private:
    int m_copies = 1;
};

} // namespace ui
