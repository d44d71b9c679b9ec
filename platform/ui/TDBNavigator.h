#pragma once
// A row of buttons that move through a data source's dataset and edit it. A press carries out
// its action first (Delete after the question "Delete record?" with OK and Cancel) and then
// runs OnClick with the button, so the handler sees the record the button left current.
#include "ui/TWinControl.h"

#include <array>
#include <initializer_list>
#include <memory>

namespace db {
class TDataSource;
}

namespace ui {

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh
};

using TNavClickEvent = std::function<void(TObject* sender, TNavigateBtn button)>;

class TDBNavigator : public TWinControl {
public:
    explicit TDBNavigator(TWinControl* parent);
    ~TDBNavigator() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);

    void SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons);
    bool ButtonVisible(TNavigateBtn button) const { return m_visible[button]; }
    // Whether the button can be pressed now (by the dataset's state and position).
    bool ButtonEnabled(TNavigateBtn button) const;
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    bool ConfirmDelete() const { return m_confirmDelete; }
    void SetConfirmDelete(bool confirm) { m_confirmDelete = confirm; }

    // What a press of the button does (program code: errors go to the caller).
    void BtnClick(TNavigateBtn button);

    TNavClickEvent OnClick;

protected:
    void BoundsChanged() override;
    bool ClicksOnMouseRelease() const override { return false; }

private:
    class Link;
    void LayoutButtons();
    void UpdateButtons();

    std::unique_ptr<Link> m_link;
    std::array<bool, 10> m_visible{};
    bool m_flat = false;
    bool m_confirmDelete = true;
};

} // namespace ui
