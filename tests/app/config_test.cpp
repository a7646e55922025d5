// The stored configuration against a settings file of its own: the first
// start, a save and load round trip, partial and wrong-typed values.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "config/configuration.h"
#include "config/languages.h"
#include "config/registry.h"

using namespace flexin;
using namespace flexin::config;

namespace {

// The key path with backslashes, as Registry::OpenKey takes it; subkeys are appended to it, as in
// "\\ToolBar1".
const QString kRoot = QLatin1String(kFlexinKey);

// A settings file in a temporary folder, named by its path so that the user's own settings stay
// out of play. registry() and raw() both open this same file, one as the program does and one as
// plain QSettings, and the Store must outlive them because its folder is deleted with it.
struct Store {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("Flexin.conf")); }
    Registry registry() const { return Registry(std::make_unique<QSettings>(file(), QSettings::IniFormat)); }
    QSettings raw() const { return QSettings(file(), QSettings::IniFormat); }
};

// The state before loading, which also serves as the expected value for whatever a load must leave
// alone. The custom colours form a ramp, 0x000000, 0x101010 up to 0xF0F0F0, so no two entries are
// equal and one filled by mistake shows.
Configuration Defaults() {
    Configuration c;
    c.toolBars = {{"ToolBar5", 11, 2}, {"ToolBar3", 258, 2}, {"ToolBar1", 11, 25}};
    for (std::size_t i = 0; i < c.customColours.size(); ++i)
        c.customColours[i] = 0x101010 * static_cast<std::uint32_t>(i);
    c.windows = DefaultTenseWindowLayout();
    return c;
}

// One start of the program: a value the store lacks keeps its default in `config`, and complaints
// are collected in `messages` instead of being shown. The folder callback reads `fallback` only
// when it is called, so a test may change it up to the call of from().
struct Load {
    Configuration config = Defaults();
    QStringList messages;
    std::filesystem::path fallback = "/fallback";
    void from(Registry& registry) {
        LoadConfiguration(
            registry, config,
            [this] {
                return flexin::DataFolder{fallback, {}};
            },
            [this](const QString& m) { messages << m; });
    }
};

}  // namespace

// The tests make their own Store, so none depends on what another one wrote or on their order.
class ConfigTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartStoresOnlyTheDirectory();
    void saveThenLoadRestoresEverything();
    void keysAndValuesAsStored();
    void languageOutsideTheTableIsKeptAsRead();
    void shortCustomColourFillsTheLeadingEntries();
    void windowKeyWithOneValueChangesOnlyThat();
    void wrongTypesAreReportedAndSkipped_data();
    void wrongTypesAreReportedAndSkipped();
    void onlyTheProgramsKeyOpens();
};

void ConfigTest::firstStartStoresOnlyTheDirectory() {
    Store store;
    Load load;
    {
        // The inner block ends the Registry, and with it its QSettings, which writes pending
        // values to the file before raw() looks at it.
        Registry registry = store.registry();
        load.from(registry);
    }
    QCOMPARE(load.config.dataDirectory, std::filesystem::path("/fallback"));
    QVERIFY(load.messages.isEmpty());
    QCOMPARE(load.config.bounds, MainWindowBounds{});
    QVERIFY(!load.config.language);
    QCOMPARE(load.config.windows, DefaultTenseWindowLayout());
    // allKeys() lists subkeys too, so this also rules out stored tool bar or window values.
    QCOMPARE(store.raw().allKeys(), QStringList{QStringLiteral("Directory")});

    // The next start takes the stored folder, not the fallback.
    Load again;
    again.fallback = "/elsewhere";
    Registry registry = store.registry();
    again.from(registry);
    QCOMPARE(again.config.dataDirectory, std::filesystem::path("/fallback"));
}

// The changed values differ from Defaults(), from which the load starts; a field that either side
// forgot would come back as its default and fail the comparison.
void ConfigTest::saveThenLoadRestoresEverything() {
    Store store;
    Configuration saved = Defaults();
    // The umlaut checks that the path survives its way through the text encoding of the file.
    saved.dataDirectory = "/home/anne/Französisch";
    saved.bounds = {-20, 40, 800, 600, 2};
    saved.language = 4;
    saved.toolBars = {{"ToolBar5", 300, 25}, {"ToolBar3", 11, 2}, {"ToolBar1", 120, 0}};
    saved.customColours[0] = 0x00FF8000;
    saved.customColours[15] = 0x80000005;  // a system colour keeps its high bit
    // Positions may be negative, so they have to come back signed.
    saved.windows[0].left = -5;
    saved.windows[0].top = 300;
    saved.windows[7].width = 250;
    saved.windows[7].height = 77;
    saved.windows[7].sizedByUser = true;
    saved.sentenceForm = 3;
    saved.bothGenders = true;
    saved.windows[21].colours = {0x123456, 0x80000008, 0xABCDEF, 0x010203};
    {
        Registry registry = store.registry();
        ConfSave(registry, saved);
    }
    Load load;
    Registry registry = store.registry();
    load.from(registry);
    QVERIFY(load.messages.isEmpty());
    QCOMPARE(load.config.dataDirectory, saved.dataDirectory);
    QCOMPARE(load.config.bounds, saved.bounds);
    QCOMPARE(load.config.language, saved.language);
    QCOMPARE(load.config.toolBars, saved.toolBars);
    QCOMPARE(load.config.customColours, saved.customColours);
    QCOMPARE(load.config.windows, saved.windows);
    QCOMPARE(load.config.sentenceForm, saved.sentenceForm);
    // Left at its default in `saved`: storing bothGenders must not switch this one on.
    QCOMPARE(load.config.feminineSubject, false);
    QCOMPARE(load.config.bothGenders, true);
}

// Reads the file without LoadConfiguration. A key renamed in both saving and loading would pass
// the round trip, yet lose the values in existing settings files; here it fails.
void ConfigTest::keysAndValuesAsStored() {
    Store store;
    Configuration saved = Defaults();
    saved.customColours[1] = 0x00112233;
    {
        Registry registry = store.registry();
        ConfSave(registry, saved);
    }
    QSettings raw = store.raw();
    QCOMPARE(raw.value("Language").toInt(), 0);  // no language chosen
    QCOMPARE(raw.value("ToolBar3/Left").toInt(), 258);
    QVERIFY(raw.childGroups().contains(QStringLiteral("Window 0")));
    QVERIFY(raw.childGroups().contains(QStringLiteral("Window 21")));
    QVERIFY(!raw.childGroups().contains(QStringLiteral("Window 22")));
    // Colours are stored as signed 32-bit numbers, hence the cast: a system colour such as
    // 0x80000005 stands in the file as -2147483643.
    QCOMPARE(raw.value("Window 3/Title Background Color").toLongLong(),
             static_cast<qint32>(DefaultTenseWindowLayout()[3].colours.titleBackground));
    const QByteArray colours = raw.value("CustomColor").toByteArray();
    // 16 entries of 4 bytes; entry 1, set above, therefore starts at byte 4.
    QCOMPARE(colours.size(), 64);
    QCOMPARE(colours.mid(4, 4), QByteArray("\x33\x22\x11\x00", 4));  // little-endian
}

// A stored number without a table entry stays in the configuration, and only the lookup of its
// locale yields 0. Since saving without a chosen language writes 0, that state comes back as 0,
// not as the empty optional of a first start.
void ConfigTest::languageOutsideTheTableIsKeptAsRead() {
    // One above the highest number in the table, so the test still holds when a language is added.
    const std::int32_t unused = std::ranges::max(kInterfaceLanguages, {}, &InterfaceLanguage::stored).stored + 1;
    for (const std::int32_t stored : {0, unused}) {
        Store store;
        store.raw().setValue("Language", stored);
        Load load;
        Registry registry = store.registry();
        load.from(registry);
        QCOMPARE(load.config.language, std::optional<std::int32_t>(stored));
        QCOMPARE(LocaleOfStoredLanguage(stored), 0);
    }
    QCOMPARE(LocaleOfStoredLanguage(1), 1036);
    QCOMPARE(LocaleOfStoredLanguage(4), 1046);
}

// 16 bytes make four whole entries. Bytes A0 A1 A2 A3 become 0xA3A2A1A0, the last four 0xAFAEADAC,
// and entries 4 to 15 keep their defaults.
void ConfigTest::shortCustomColourFillsTheLeadingEntries() {
    Store store;
    QByteArray bytes;
    for (int i = 0; i < 16; ++i) bytes.append(static_cast<char>(0xA0 + i));
    store.raw().setValue("CustomColor", bytes);
    Load load;
    Registry registry = store.registry();
    load.from(registry);
    QCOMPARE(load.config.customColours[0], 0xA3A2A1A0u);
    QCOMPARE(load.config.customColours[3], 0xAFAEADACu);
    QCOMPARE(load.config.customColours[4], Defaults().customColours[4]);
    QCOMPARE(load.config.customColours[15], Defaults().customColours[15]);

    // A value ending inside an entry replaces only that entry's low bytes.
    Store partial;
    partial.raw().setValue("CustomColor", QByteArray("\x01\x02\x03\x04\xEE\xFF", 6));
    Load partly;
    Registry other = partial.registry();
    partly.from(other);
    QVERIFY(partly.messages.isEmpty());
    QCOMPARE(partly.config.customColours[0], 0x04030201u);
    // EE FF are the low bytes of entry 1, whose default is 0x00101010; the upper half stays, which
    // gives 0x0010FFEE.
    QCOMPARE(partly.config.customColours[1], (Defaults().customColours[1] & 0xFFFF0000u) | 0xFFEEu);
    QCOMPARE(partly.config.customColours[2], Defaults().customColours[2]);
}

// Comparing the whole layout shows that the other values of window 3 and the other windows keep
// their defaults, and that a window number past the last one, 21, is ignored.
void ConfigTest::windowKeyWithOneValueChangesOnlyThat() {
    Store store;
    store.raw().setValue("Window 3/Title Color", 0x0000FF);
    store.raw().setValue("Window 22/Left", 999);  // no such window
    Load load;
    Registry registry = store.registry();
    load.from(registry);
    auto expected = DefaultTenseWindowLayout();
    expected[3].colours.titleText = 0x0000FF;
    QCOMPARE(load.config.windows, expected);
}

// `key` is the path in the file, `name` what the message calls it: the last part only, so
// "ToolBar1/Top" is reported as "Top".
void ConfigTest::wrongTypesAreReportedAndSkipped_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("text for a number") << "Left" << QVariant("links") << "Left";
    QTest::newRow("bytes for a number") << "Language" << QVariant(QByteArray("\x01", 1)) << "Language";
    QTest::newRow("text for bytes") << "CustomColor" << QVariant("grey") << "CustomColor";
    // 68 bytes are 17 entries, one more than the table holds; the value is refused as a whole, not
    // cut to 64 bytes.
    QTest::newRow("too many bytes") << "CustomColor" << QVariant(QByteArray(68, '\0')) << "CustomColor";
    QTest::newRow("bytes for a folder") << "Directory" << QVariant(QByteArray("/x")) << "Directory";
    QTest::newRow("tool bar") << "ToolBar1/Top" << QVariant("oben") << "Top";
    QTest::newRow("window colour") << "Window 5/Text Color" << QVariant("rot") << "Text Color";
    // This is 2^32, whose low 32 bits are all zero: cut to 32 bits it would load as width 0
    // without a message.
    QTest::newRow("beyond 32 bits") << "Width" << QVariant("4294967296") << "Width";
}

void ConfigTest::wrongTypesAreReportedAndSkipped() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, name);
    Store store;
    {
        QSettings raw = store.raw();
        // In the tool bar row this is "ToolBar1/Top", a different key from the main window's "Top"
        // set below, so the good value does not overwrite the bad one.
        raw.setValue(key, value);
        // Values around the bad one still load.
        raw.setValue("Top", 77);
        raw.setValue("Window 6/Left", 123);
    }
    Load load;
    Registry registry = store.registry();
    load.from(registry);
    // The list is compared whole: exactly one message, and none for the good values or the missing
    // ones.
    QCOMPARE(load.messages, QStringList{QStringLiteral("Invalid data type for '%1'").arg(name)});
    QCOMPARE(load.config.bounds.top, 77);
    QCOMPARE(load.config.windows[6].left, 123);
    // Matters for the CustomColor rows: a refused value must not have filled some entries before
    // it was rejected.
    QCOMPARE(load.config.customColours, Defaults().customColours);
}

// The second argument of OpenKey asks for a missing key to be created. It does not help a path
// outside the program's key.
void ConfigTest::onlyTheProgramsKeyOpens() {
    Store store;
    Registry registry = store.registry();
    QVERIFY(!registry.OpenKey(QStringLiteral("\\Software\\Other"), true));
    // A group in an ini file exists only through its values, so ToolBar1 cannot be opened without
    // creating it until the write below gives it one.
    QVERIFY(!registry.OpenKey(kRoot + QStringLiteral("\\ToolBar1"), false));  // holds nothing yet
    QVERIFY(registry.OpenKey(kRoot + QStringLiteral("\\ToolBar1"), true));
    registry.WriteInteger(QStringLiteral("Top"), -3);
    registry.CloseKey();
    // Opens without creating now, because "Top" was written; the negative number must come back
    // with its sign.
    QVERIFY(registry.OpenKey(kRoot + QStringLiteral("\\ToolBar1"), false));
    QCOMPARE(registry.ReadInteger(QStringLiteral("Top")), -3);
    QVERIFY(!registry.ValueExists(QStringLiteral("Left")));
}

QTEST_MAIN(ConfigTest)
#include "config_test.moc"
