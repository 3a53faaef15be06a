#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace Platform {

// Errors that the platform layer reports to its callers. They carry a readable message; none of them
// ever holds a secret.
class PlatformException : public std::runtime_error
{
public:
    explicit PlatformException(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

// A stored value of another type than the one asked for.
class InvalidCastException : public PlatformException
{
public:
    using PlatformException::PlatformException;
};

// Text that is not a web address of the kind asked for.
class UriFormatException : public PlatformException
{
public:
    using PlatformException::PlatformException;
};

// Text that is not of the expected form (JSON, XML, numbers).
class FormatException : public PlatformException
{
public:
    using PlatformException::PlatformException;
};

// A file or folder operation that failed.
class IOException : public PlatformException
{
public:
    using PlatformException::PlatformException;
};

class FileNotFoundException : public IOException
{
public:
    using IOException::IOException;
};

class ArgumentException : public PlatformException
{
public:
    using PlatformException::PlatformException;
};

class NotImplementedException : public PlatformException
{
public:
    NotImplementedException()
        : PlatformException(QStringLiteral("The method or operation is not implemented."))
    { }
};

} // namespace Platform
