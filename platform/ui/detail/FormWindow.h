#pragma once
// The top-level Qt window of a form: a menu bar over the client area.
#include <QWidget>

class QMenuBar;

namespace ui {
class TForm;
}

namespace ui::detail {

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget* Client() const { return m_client; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QMenuBar* menuBar);
    int MenuBarHeight() const;
    void LayoutParts();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& m_form;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
};

} // namespace ui::detail
