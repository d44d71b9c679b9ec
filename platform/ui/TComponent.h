#pragma once
// A named part of a form (control, menu item, dialog) with the program's free Tag value.
#include "ui/TObject.h"

#include <QString>

namespace ui {

class TComponent : public TObject {
public:
    explicit TComponent(QObject* owner = nullptr) : TObject(owner) {}

    QString Name() const { return objectName(); }
    virtual void SetName(const QString& name) { setObjectName(name); }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

private:
    int m_tag = 0;
};

} // namespace ui
