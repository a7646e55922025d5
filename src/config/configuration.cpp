/*
 * Carries the configuration between the registry and a Configuration object. Tables pair each
 * stored name with a member pointer, and loading and saving walk the same tables, so the two stay
 * in step. Loading reads the root key's values, closes it, visits one key per tool bar and then
 * hands over to the window settings, which open the root again for themselves; saving takes the
 * same path with writes. The Registry object carries the open key as shared state, so a read or
 * write is meant for whichever key was opened last.
 */
#include "config/configuration.h"

#include "config/languages.h"

namespace flexin::config {

namespace {

const QString kRoot = QLatin1String(kFlexinKey);

// Builds the path from the root down, so "Window 3" becomes kRoot, a backslash and "Window 3".
QString SubKey(const QString& name) { return kRoot + u'\\' + name; }

QString WindowKey(int n) { return SubKey(QStringLiteral("Window %1").arg(n)); }

// Reads one value; a wrong type is reported and leaves the target alone.
template <class Read>
void Guarded(const ReportError& report, Read&& read) {
    // The target keeps its old value because the read throws before the assignment inside the
    // lambda happens. Only a RegistryError stops here; other exceptions go on to the caller.
    try {
        read();
    } catch (const RegistryError& e) {
        // The callback may be empty; the error is then dropped and loading goes on just the same.
        if (report) report(QString::fromStdString(e.what()));
    }
}

template <class T>
void ReadIntegerInto(const Registry& registry, const QString& name, T& target, const ReportError& report) {
    // A missing value is no error: the target keeps what it held and nothing is reported.
    if (!registry.ValueExists(name)) return;
    // The cast follows the field's type: a bool takes any non-zero number as true, and a colour
    // takes the bits unsigned, so -1 becomes 0xFFFFFFFF.
    Guarded(report, [&] { target = static_cast<T>(registry.ReadInteger(name)); });
}

struct WindowValue {
    const char* name;
    std::int16_t TenseWindowLayout::*place;  // a place or size, else a colour
    std::uint32_t TenseWindowColours::*colour;
};
// Each row sets exactly one of the two pointers. The code tests place first and otherwise uses
// colour unchecked, so a row with neither would dereference a null member pointer. The names are
// the stored ones: renaming one makes values saved under the old name go unread.
constexpr WindowValue kWindowValues[] = {
    {"Left", &TenseWindowLayout::left, nullptr},
    {"Top", &TenseWindowLayout::top, nullptr},
    {"Width", &TenseWindowLayout::width, nullptr},
    {"Height", &TenseWindowLayout::height, nullptr},
    {"Background Color", nullptr, &TenseWindowColours::windowBackground},
    {"Text Color", nullptr, &TenseWindowColours::windowText},
    {"Title Background Color", nullptr, &TenseWindowColours::titleBackground},
    {"Title Color", nullptr, &TenseWindowColours::titleText},
};

// The view's switches, 1 or 0.
struct ViewValue {
    const char* name;
    bool Configuration::*field;
};
constexpr ViewValue kViewValues[] = {
    {"ShowIPA", &Configuration::ipaShown},
    {"ShowMarks", &Configuration::marksShown},
    {"FeminineSubject", &Configuration::feminineSubject},
    {"PluralParticiples", &Configuration::pluralParticiples},
    {"BothGenders", &Configuration::bothGenders},
};

struct BoundsValue {
    const char* name;
    std::int32_t MainWindowBounds::*field;
};
// clang-format off
constexpr BoundsValue kBoundsValues[] = {
    {"Left", &MainWindowBounds::left},   {"Top", &MainWindowBounds::top},     {"Width", &MainWindowBounds::width},
    {"Height", &MainWindowBounds::height}, {"State", &MainWindowBounds::state},
};
// clang-format on

constexpr std::size_t kCustomColourBytes = 16 * 4;

}  // namespace

int LocaleOfStoredLanguage(std::int32_t stored) {
    for (const InterfaceLanguage& l : kInterfaceLanguages)
        if (l.stored == stored) return l.localeId;
    return 0;
}

// Both conversions go through UTF-16, which QString uses itself, so folder names with accents do
// not depend on the narrow character encoding.
QString PathToQt(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

std::filesystem::path PathFromQt(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

void LoadConfiguration(Registry& registry, Configuration& config, const DefaultDirectory& defaultDirectory,
                       const ReportError& report) {
    // Settings that cannot be written are still read; without any, the
    // default folder still counts.
    const bool writable = registry.OpenKey(kRoot, true);
    // The second attempt runs only when the first failed. From here on, writable tells whether the
    // default folder may be stored.
    if (!writable && !registry.OpenKey(kRoot, false)) {
        if (defaultDirectory) config.dataDirectory = defaultDirectory().directory;
        return;
    }

    QString directory;
    // A value of the wrong type leaves the string empty, which selects the default folder below
    // just as a stored empty string does.
    Guarded(report, [&] { directory = registry.ReadString(QStringLiteral("Directory")); });
    if (directory.isEmpty()) {
        const DataFolder folder = defaultDirectory ? defaultDirectory() : DataFolder{};
        config.dataDirectory = folder.directory;
        // While nothing is stored, the next load asks for the default again, so a copy that failed
        // this time gets another chance.
        if (writable && !folder.copyFailed)
            registry.WriteString(QStringLiteral("Directory"), PathToQt(folder.directory));
    } else {
        config.dataDirectory = PathFromQt(directory);
    }

    for (const BoundsValue& v : kBoundsValues)
        ReadIntegerInto(registry, QLatin1String(v.name), config.bounds.*v.field, report);

    // The optional is set only by a successful read, so a missing or mistyped value keeps what the
    // caller had there. A stored 0 counts as present.
    if (registry.ValueExists(QStringLiteral("Language")))
        Guarded(report, [&] { config.language = registry.ReadInteger(QStringLiteral("Language")); });
    for (const ViewValue& v : kViewValues) ReadIntegerInto(registry, QLatin1String(v.name), config.*v.field, report);
    ReadIntegerInto(registry, QStringLiteral("SentenceForm"), config.sentenceForm, report);
    registry.CloseKey();

    // The caller must have filled in the bars and their names beforehand; with an empty vector no
    // tool-bar key is read. A bar without a key keeps its place.
    for (ToolBarPlace& bar : config.toolBars) {
        if (!registry.OpenKey(SubKey(bar.name), false)) continue;
        ReadIntegerInto(registry, QStringLiteral("Top"), bar.top, report);
        ReadIntegerInto(registry, QStringLiteral("Left"), bar.left, report);
        registry.CloseKey();
    }

    LoadWindowSettings(registry, config, report);
}

// Opens the root key itself, so it can be called without LoadConfiguration before it.
void LoadWindowSettings(Registry& registry, Configuration& config, const ReportError& report) {
    if (!registry.OpenKey(kRoot, false)) return;
    Guarded(report, [&] {
        const QString name = QStringLiteral("CustomColor");
        const QByteArray bytes = registry.ReadBinaryData(name);
        // Sixteen colours of four bytes make 64; a longer value would index past customColours.
        // Throwing before the loop leaves all the colours as they were, and Guarded reports it.
        if (static_cast<std::size_t>(bytes.size()) > kCustomColourBytes) throw RegistryError(name);
        // Little-endian 32-bit values; a shorter value replaces only the
        // leading bytes, so an entry it ends in keeps its high bytes.
        for (std::size_t i = 0; i < static_cast<std::size_t>(bytes.size()); ++i) {
            // Byte 6, for example, belongs to entry 1 with a shift of 16, so it replaces only the
            // bits 0x00FF0000 there. A value of six bytes sets entry 0 whole and the low half of
            // entry 1.
            std::uint32_t& c = config.customColours[i / 4];
            const unsigned shift = 8 * (i % 4);
            c = (c & ~(0xFFu << shift)) |
                (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<qsizetype>(i)])) << shift);
        }
    });
    for (int n = 0; n < kPlacedWindowCount; ++n) {
        // Each window key takes over from the one before without a close between them; the one
        // CloseKey after the loop ends the last. Numbering starts at "Window 0", and a missing key
        // leaves that window's entry alone.
        if (!registry.OpenKey(WindowKey(n), false)) continue;
        ReadWindowValues(registry, config.windows[static_cast<std::size_t>(n)], report);
    }
    registry.CloseKey();
}

void ReadWindowValues(const Registry& registry, TenseWindowLayout& entry, const ReportError& report) {
    for (const WindowValue& v : kWindowValues) {
        const QString name = QLatin1String(v.name);
        // The branches look alike but instantiate the reader for different types, a 16-bit place
        // and a 32-bit colour.
        if (v.place)
            ReadIntegerInto(registry, name, entry.*v.place, report);
        else
            ReadIntegerInto(registry, name, entry.colours.*v.colour, report);
    }
    ReadIntegerInto(registry, QStringLiteral("Sized"), entry.sizedByUser, report);
}

// When the root key cannot be opened nothing at all is saved, tool bars and windows included.
// Unlike loading, the writes are not wrapped in Guarded, so an exception from one reaches the
// caller.
void ConfSave(Registry& registry, const Configuration& config) {
    if (!registry.OpenKey(kRoot, true)) return;
    registry.WriteString(QStringLiteral("Directory"), PathToQt(config.dataDirectory));
    for (const BoundsValue& v : kBoundsValues) registry.WriteInteger(QLatin1String(v.name), config.bounds.*v.field);
    // An absent language comes back from the next load as a present 0, not as an empty optional.
    registry.WriteInteger(QStringLiteral("Language"), config.language.value_or(0));
    for (const ViewValue& v : kViewValues) registry.WriteInteger(QLatin1String(v.name), config.*v.field ? 1 : 0);
    registry.WriteInteger(QStringLiteral("SentenceForm"), config.sentenceForm);
    registry.CloseKey();

    for (const ToolBarPlace& bar : config.toolBars) {
        if (!registry.OpenKey(SubKey(bar.name), true)) continue;
        registry.WriteInteger(QStringLiteral("Top"), bar.top);
        registry.WriteInteger(QStringLiteral("Left"), bar.left);
        registry.CloseKey();
    }

    SaveWindowSettings(registry, config);
}

void SaveWindowSettings(Registry& registry, const Configuration& config) {
    if (!registry.OpenKey(kRoot, true)) return;
    // Writes all 64 bytes, low byte first, as the loading expects: 0x00FF8040 is stored as 40 80
    // FF 00.
    QByteArray bytes(static_cast<qsizetype>(kCustomColourBytes), '\0');
    for (std::size_t i = 0; i < config.customColours.size(); ++i)
        for (std::size_t b = 0; b < 4; ++b)
            bytes[static_cast<qsizetype>(4 * i + b)] = static_cast<char>((config.customColours[i] >> (8 * b)) & 0xFF);
    registry.WriteBinaryData(QStringLiteral("CustomColor"), bytes);
    for (int n = 0; n < kPlacedWindowCount; ++n) {
        if (!registry.OpenKey(WindowKey(n), true)) continue;
        WriteWindowValues(registry, config.windows[static_cast<std::size_t>(n)]);
    }
    registry.CloseKey();
}

void WriteWindowValues(Registry& registry, const TenseWindowLayout& entry) {
    for (const WindowValue& v : kWindowValues) {
        const QString name = QLatin1String(v.name);
        // Colours are written as signed numbers with the same bits: 0xFF000000 goes out as
        // -16777216, and the cast on reading restores it.
        if (v.place)
            registry.WriteInteger(name, entry.*v.place);
        else
            registry.WriteInteger(name, static_cast<std::int32_t>(entry.colours.*v.colour));
    }
    registry.WriteInteger(QStringLiteral("Sized"), entry.sizedByUser ? 1 : 0);
}

}  // namespace flexin::config
