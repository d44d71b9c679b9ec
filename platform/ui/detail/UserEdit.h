#pragma once
// What the one-field data-aware controls share: the user's change of the shown value puts the
// dataset into editing first (the news this brings must not overwrite what was typed), and what
// was typed stays the control's until it is handed to the field or the record changes.
#include "ui/detail/FieldLink.h"

namespace ui::detail {

class UserEdit {
public:
    explicit UserEdit(FieldLink& link) : m_link(link) {}

    bool Modified() const { return m_modified; }
    // The dataset's own news while the control starts an edit are its own doing.
    bool Starting() const { return m_starting; }
    // The user changed the value: true when the dataset now edits the record. On false (or an
    // error) the control shows the field again.
    bool Begin(const std::function<void()>& showField);
    void Forget() { m_modified = false; }

private:
    FieldLink& m_link;
    bool m_modified = false;
    bool m_starting = false;
};

inline bool UserEdit::Begin(const std::function<void()>& showField)
{
    if (m_modified)
        return true;
    m_modified = true;
    m_starting = true;
    bool editing = false;
    try {
        editing = m_link.StartEditing() && m_link.CanModify();
    } catch (...) {
        m_starting = false;
        m_modified = false;
        showField();
        throw;
    }
    m_starting = false;
    if (!editing) {
        m_modified = false;
        showField();
    }
    return editing;
}

} // namespace ui::detail
