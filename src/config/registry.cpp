/*
 * Stores typed values in a QSettings object, with one key open at a time. OpenKey turns a registry
 * path into a settings group, and the readers and writers join that group with the value's name.
 * While no key is open, reads give empty results and writes are dropped without an error.
 * CloseKey, which OpenKey also calls first, brings the changes to the store.
 */
#include "config/registry.h"

#include <limits>

namespace flexin::config {

namespace {

QString TypeMessage(const QString& valueName) { return QStringLiteral("Invalid data type for '%1'").arg(valueName); }

// Key paths of our store use "/" between a subkey and its value.
QString SubkeyOf(const QString& path, bool& ok) {
    const QString root = QLatin1String(kFlexinKey);
    ok = true;
    if (path.compare(root, Qt::CaseInsensitive) == 0) return {};
    // Needs a backslash and at least one character after the root, so "\Software\QMX\Flexinator"
    // is refused. "\Software\QMX\Flexin\A\B" gives "A/B". The root itself gives "" as well, which
    // is why success is told through `ok`.
    if (path.size() > root.size() + 1 && path.startsWith(root, Qt::CaseInsensitive) && path.at(root.size()) == u'\\')
        return path.mid(root.size() + 1).replace(u'\\', u'/');
    ok = false;
    return {};
}

}  // namespace

RegistryError::RegistryError(const QString& valueName) : std::runtime_error(TypeMessage(valueName).toStdString()) {}

Registry::Registry()
    : Registry(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"),
                                           QStringLiteral("Flexin"))) {}

// Takes ownership; the pointer must not be null.
Registry::Registry(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {
    // Only the user's own key counts, not defaults of the system or of
    // other programs of the same maker.
    settings_->setFallbacksEnabled(false);
}

Registry::~Registry() = default;

bool Registry::OpenKey(const QString& path, bool canCreate) {
    // The old key is closed even if the new one then fails to open, so after false no key is open.
    CloseKey();
    bool ok = false;
    const QString group = SubkeyOf(path, ok);
    if (!ok) return false;
    if (canCreate) {
        // Nothing is written here; a new key comes into being with its first value.
        if (!settings_->isWritable()) return false;
    } else {
        settings_->beginGroup(group);
        // allKeys() includes values in nested subkeys, so a key that holds only filled subkeys
        // counts as present. The group is left again at once because Path() adds it to every name
        // itself.
        const bool holdsSomething = !settings_->allKeys().isEmpty();
        settings_->endGroup();
        if (!holdsSomething) return false;
    }
    group_ = group;
    open_ = true;
    return true;
}

void Registry::CloseKey() {
    if (!open_) return;
    settings_->sync();
    open_ = false;
    group_.clear();
}

// "Left" under "Window 3" becomes "Window 3/Left".
QString Registry::Path(const QString& name) const { return group_.isEmpty() ? name : group_ + u'/' + name; }

bool Registry::ValueExists(const QString& name) const { return open_ && settings_->contains(Path(name)); }

QString Registry::ReadString(const QString& name) const {
    if (!ValueExists(name)) return {};
    const QVariant v = settings_->value(Path(name));
    // No conversion is tried: a value stored as a number throws here.
    if (v.metaType().id() != QMetaType::QString) throw RegistryError(name);
    return v.toString();
}

std::int32_t Registry::ReadInteger(const QString& name) const {
    if (!ValueExists(name)) return 0;
    const QVariant v = settings_->value(Path(name));
    qint64 n = 0;
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: n = v.toLongLong(); break;
        case QMetaType::QString: {
            // An INI file holds every number as text.
            bool ok = false;
            n = v.toString().trimmed().toLongLong(&ok, 10);
            if (!ok) throw RegistryError(name);
            break;
        }
        default: throw RegistryError(name);
    }
    // A 32-bit value, signed or not (colours use the high bit).
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::uint32_t>::max())
        throw RegistryError(name);
    // The upper half of the unsigned range wraps to negative: 4294967295 reads as -1, while
    // 4294967296 has already thrown above.
    return n < 0 ? static_cast<std::int32_t>(n) : static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

QByteArray Registry::ReadBinaryData(const QString& name) const {
    if (!ValueExists(name)) return {};
    const QVariant v = settings_->value(Path(name));
    if (v.metaType().id() != QMetaType::QByteArray) throw RegistryError(name);
    return v.toByteArray();
}

void Registry::WriteString(const QString& name, const QString& value) {
    if (open_) settings_->setValue(Path(name), value);
}

void Registry::WriteInteger(const QString& name, std::int32_t value) {
    if (open_) settings_->setValue(Path(name), value);
}

void Registry::WriteBinaryData(const QString& name, const QByteArray& value) {
    if (open_) settings_->setValue(Path(name), value);
}

}  // namespace flexin::config
