#pragma once
// A string list of its own: lines in order, each cut to 255 characters.
#include "rtl/TStrings.h"

#include <QStringList>

namespace rtl {

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(const TStringList&) = default;
    TStringList& operator=(const TStringList&) = default;

    int StringCount() const override;
    // An index outside the list raises EStringListError "List index out of bounds".
    QString StringAt(int index) const override;
    void SetStringAt(int index, const QString& text) override;
    void InsertString(int index, const QString& text) override;
    void DeleteString(int index) override;
    void RemoveAll() override;

    const QStringList& Lines() const { return m_lines; }

private:
    void CheckIndex(int index, int limit) const;

    QStringList m_lines;
};

} // namespace rtl
