#pragma once
// Exceptions of the program. Every failure carries a message text meant for the
// user; the message loop shows it in a message box and the program goes on.

#include <QByteArray>
#include <QString>
#include <exception>

class EAlmanacError : public std::exception
{
public:
    explicit EAlmanacError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A failure of a model operation or the rejection of a collection file.
class EData : public EAlmanacError
{
public:
    using EAlmanacError::EAlmanacError;
};

// An internal consistency check that failed: "%s (%s, line %d)".
class EAssertionFailed : public EAlmanacError
{
public:
    EAssertionFailed(const QString& text, const char* unit, int line)
        : EAlmanacError(QStringLiteral("%1 (%2, line %3)").arg(text, QString::fromLatin1(unit)).arg(line)) {}
};

// The settings file could not be written.
class EStoreError : public EAlmanacError
{
public:
    using EAlmanacError::EAlmanacError;
};

// Ends an operation without a message (the platform's silent abort).
class ESilentAbort : public std::exception
{
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Raises EAssertionFailed with the check's text, the unit's source name and the line.
#define ALMANAC_ASSERT(cond, text, unit)                                   \
    do {                                                                   \
        if (!(cond))                                                       \
            throw EAssertionFailed(QStringLiteral(text), unit, __LINE__);  \
    } while (false)
