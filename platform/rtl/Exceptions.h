#pragma once
// The error classes the program raises and catches. Every layer throws these; the one
// dispatch point of platform/ui turns them into the application's error box.
#include <QString>

#include <exception>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }
    const QString& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define VESTRIO_RTL_EXCEPTION(Name, Base)                                                          \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    };

VESTRIO_RTL_EXCEPTION(EConvertError, Exception)
VESTRIO_RTL_EXCEPTION(EInOutError, Exception)
VESTRIO_RTL_EXCEPTION(EDatabaseError, Exception)
VESTRIO_RTL_EXCEPTION(EStringListError, Exception)
VESTRIO_RTL_EXCEPTION(EInvalidOperation, Exception)
VESTRIO_RTL_EXCEPTION(EInvalidGraphic, Exception)
VESTRIO_RTL_EXCEPTION(EInvalidGridOperation, Exception)
VESTRIO_RTL_EXCEPTION(EOutlineError, Exception)
VESTRIO_RTL_EXCEPTION(EPrinterError, Exception)
VESTRIO_RTL_EXCEPTION(EIniFileError, Exception)
// Ends a command quietly: the dispatch point shows no error box for it.
VESTRIO_RTL_EXCEPTION(EAbort, Exception)

#undef VESTRIO_RTL_EXCEPTION

} // namespace rtl
