// Our registry: one store of keys and typed values under the program's own
// key "\Software\QMX\Flexin" of the current user. On Windows that is that
// very registry key; elsewhere Qt's INI file in the user's configuration
// folder, where the types are told apart by the form of the text.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace flexin::config {

// The program's key; its subkeys are named by appending "\" and the name.
inline constexpr const char* kFlexinKey = "\\Software\\QMX\\Flexin";

// A value that exists but is not of the type asked for.
class RegistryError : public std::runtime_error {
public:
    explicit RegistryError(const QString& valueName);
};

class Registry {
public:
    // The store of the current user: organisation "QMX", application "Flexin".
    Registry();
    // Any other store, e.g. a settings file of a test.
    explicit Registry(std::unique_ptr<QSettings> settings);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Opens kFlexinKey or one of its subkeys ("\Software\QMX\Flexin\Window 3");
    // any other path cannot be opened. Without canCreate a key that holds
    // nothing counts as missing. Closes the key open before.
    bool OpenKey(const QString& path, bool canCreate);
    void CloseKey();

    bool ValueExists(const QString& name) const;
    // An absent value reads as "" or 0 or no bytes; a value of another type
    // throws RegistryError.
    QString ReadString(const QString& name) const;
    std::int32_t ReadInteger(const QString& name) const;
    QByteArray ReadBinaryData(const QString& name) const;
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, std::int32_t value);
    void WriteBinaryData(const QString& name, const QByteArray& value);

private:
    QString Path(const QString& name) const;

    std::unique_ptr<QSettings> settings_;
    QString group_;  // "" for the program's key, else the subkey's name
    bool open_ = false;
};

}  // namespace flexin::config
