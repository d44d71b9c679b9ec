#pragma once
// The root of the layer's objects: what a handler receives as its Sender. Built on QObject so
// that a form's controls and components are owned by their parents the Qt way.
#include <QObject>

namespace ui {

class TObject : public QObject {
public:
    explicit TObject(QObject* parent = nullptr) : QObject(parent) {}
    ~TObject() override = default;
};

} // namespace ui
