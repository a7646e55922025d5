// The program's side of its data folder: what it offers when the list is
// missing, shared with another window, unwritable or damaged.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <system_error>

#include "config/language.h"
#include "fixture.h"
#include "lexicon/data_location.h"
#include "lexicon/loader.h"
#include "platform/components.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/verblist.h"
#include "support/load_feedback.h"

using flexin::test::MainWindowFixture;
namespace platform = flexin::platform;

namespace {

// Answers the message boxes in order and keeps their texts; one beyond the
// answers is cancelled.
class Boxes {
public:
    explicit Boxes(QList<int> answers)
        : answers_(std::move(answers)),
          previous_(platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& box) {
              texts << box.text;
              requests.push_back(box);
              return answers_.isEmpty() ? int(QMessageBox::Cancel) : answers_.takeFirst();
          })) {}
    ~Boxes() { platform::SetMessageBoxHook(previous_); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    bool done() const { return answers_.isEmpty(); }
    QStringList texts;
    std::vector<platform::MessageBoxRequest> requests;

private:
    QList<int> answers_;
    platform::MessageBoxHook previous_;
};

// A data folder of its own, named in the settings as a stored
// configuration names it.
// Given `at`, that folder instead of a temporary one.
struct Folder {
    // The copy does not overwrite: if a list already stands in `at`, QFile::copy fails and the old
    // file stays.
    explicit Folder(bool withList = true, const QString& at = {}) : root(at.isEmpty() ? dir.path() : at) {
        QDir().mkpath(root);
        if (withList) QFile::copy(QString(FLEXIN_APP_TEST_DATA) + "/flexin.dat", file());
    }
    QString file(const char* name = "flexin.dat") const { return QDir(root).filePath(QLatin1String(name)); }
    QByteArray path() const { return root.toUtf8(); }
    // The returned function refers to this Folder and reads root only when called, so the Folder
    // must outlive it.
    std::function<void()> stored() const {
        return [this] {
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"))
                .setValue(QStringLiteral("Directory"), root);
        };
    }
    // A missing or unreadable file gives the same empty array as an empty one. The tests use this
    // to check that a file was not created.
    QByteArray read(const char* name = "flexin.dat") const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Must stay declared before root, whose initialiser reads dir.path().
    QTemporaryDir dir;
    const QString root;
};

// The program's per-user data folder, in a temporary home for the test.
class UserDataHome {
public:
    UserDataHome() : saved_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
    }
    ~UserDataHome() {
        if (had_)
            qputenv("XDG_DATA_HOME", saved_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;
    QString folder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private:
    QTemporaryDir home_;
    QByteArray saved_;
    bool had_;
};

// Panel 0 after the mouse went over a control with a hint and left it,
// once the user did something (before, a note said at start stays).
QString AfterHover(const MainWindowFixture& f) {
    QTest::keyClick(f.verbEdit(), Qt::Key_Shift);
    QStatusTipEvent over(QStringLiteral("hint")), left{QString()};
    QApplication::sendEvent(f.verbEdit(), &over);
    if (f.panelText(0) != QStringLiteral("hint")) return QStringLiteral("hint not shown");
    QApplication::sendEvent(f.verbEdit(), &left);
    return f.panelText(0);
}

QAction* SaveItem(const MainWindowFixture& f) { return f.form->Action("M_SAVE_VERB"); }

// An edit the list must not lose: «laver» deleted.
void DeleteLaver(MainWindowFixture& f) {
    f.typeVerb("laver");
    f.form->OnDeleteSelectedVerb();
}

// The fixture list as another writer (flexin-cli resave, a copy) leaves it:
// «abader» gone, the same length kept where it can be.
QByteArray OtherVersion(const QByteArray& list) { return QByteArray(list).replace("P abader\r\n", "P abadeq\r\n"); }

void Replace(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The captions of a question's named buttons, in the order given.
QStringList Captions(const platform::MessageBoxRequest& box) {
    QStringList captions;
    for (const platform::NamedButton& b : box.names) captions << b.text;
    return captions;
}

}  // namespace

class DataFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void missingListBesideItsBackup_data();
    void missingListBesideItsBackup();
    void noListKeepsTheLayout();
    void secondWindowOffersReadOnlyOrQuit();
    void listThatDidNotLoadIsNeverSavedOver_data();
    void listThatDidNotLoadIsNeverSavedOver();
    void fileChangedSinceReadingIsAskedAbout_data();
    void fileChangedSinceReadingIsAskedAbout();
    void lostInstanceLockRefusesTheSave();
    void unwritableFolderIsNoticedAtStart();
    void homeThatCannotBeWrittenOpensTheBundledList();
    void damagedOriginalIsKeptAtTheFirstSave();
    void newerShippedList_data();
    void newerShippedList();
};

void DataFolderTest::missingListBesideItsBackup_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("chooseOther");
    QTest::addColumn<bool>("restored");
    QTest::newRow("backup restored") << QList<int>{QMessageBox::Yes} << false << true;
    // The first answer declines the backup, the second agrees to open another list; only this row
    // then gets a file dialog.
    QTest::newRow("another list opened") << QList<int>{QMessageBox::No, QMessageBox::Yes} << true << false;
    QTest::newRow("bundled list") << QList<int>{QMessageBox::No, QMessageBox::No} << false << false;
}

void DataFolderTest::missingListBesideItsBackup() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, chooseOther);
    QFETCH(bool, restored);
    Folder data, other;
    QVERIFY(QFile::rename(data.file(), data.file("flexin.sav")));
    const QByteArray backup = data.read("flexin.sav");
    if (chooseOther) {
        // Queued before the window is built, because the file dialog runs its own event loop
        // inside that constructor and later lines wait until it closes. The timer fires in that
        // loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectFile(other.file());
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    Boxes boxes(answers);
    MainWindowFixture f(data.path().constData(), data.stored());
    // Together with the next line this proves that exactly the expected boxes came up, neither
    // fewer nor more.
    QVERIFY(boxes.done());
    QCOMPARE(boxes.texts.size(), answers.size());
    QCOMPARE(boxes.texts[0], QString("Die Verbliste " + data.file() +
                                     " fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?"));
    // Only restoring writes a list into this folder; in the other two rows flexin.dat stays
    // absent. The backup remains in every row, so restoring copies it and does not move it.
    QCOMPARE(data.read(), restored ? backup : QByteArray());
    QCOMPARE(data.read("flexin.sav"), backup);
    QCOMPARE(f.form->dataDirectory(), std::filesystem::path((chooseOther ? other : data).dir.path().toStdString()));
    // The fixture's ten verbs, or the bundled thousands.
    QVERIFY(restored || chooseOther ? f.rows() == 10 : f.rows() > 1000);
}

void DataFolderTest::noListKeepsTheLayout() {
    // The fixture's longest verbs have seven letters, as many as an empty
    // list makes room for.
    QList<int> widths;
    {
        // Measured in a scope of its own, so this window is gone before the one without a list is
        // built.
        MainWindowFixture shortVerbs;
        widths << shortVerbs.verbList()->width();
        for (const auto& c : shortVerbs.form->tenseWindows().controls) widths << c.panel->width();
    }
    Folder empty(false);
    Boxes boxes({QMessageBox::Ok});
    MainWindowFixture f(empty.path().constData(), empty.stored());
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(f.rows(), 0);
    QList<int> emptyWidths{f.verbList()->width()};
    for (const auto& c : f.form->tenseWindows().controls) emptyWidths << c.panel->width();
    QCOMPARE(emptyWidths, widths);
}

void DataFolderTest::secondWindowOffersReadOnlyOrQuit() {
    Folder data;
    const QString question = "Die Verbliste " + data.file() +
                             " ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern "
                             "nicht möglich) oder beenden?";
    auto first = std::make_unique<MainWindowFixture>(data.path().constData());
    QVERIFY(!first->form->quitRequested());
    const QByteArray list = data.read();
    {
        Boxes no({QMessageBox::No});
        MainWindowFixture second(data.path().constData());
        QCOMPARE(no.texts, QStringList{question});
        // Named buttons, the one that never writes as the default.
        QCOMPARE(Captions(no.requests[0]), (QStringList{QString::fromUtf8("Schreibgeschützt öffnen"), "Beenden"}));
        QCOMPARE(no.requests[0].names[0].button, QMessageBox::Yes);
        QCOMPARE(no.requests[0].defaultButton, QMessageBox::Yes);
        QVERIFY(second.form->quitRequested());
        // A window that read nothing never saves, even when asked to in code.
        QCOMPARE(second.rows(), 0);
        second.form->LexiconModified();
        QVERIFY(!SaveItem(second)->isEnabled());
        Boxes refused({QMessageBox::Ok});
        QVERIFY(!second.form->SaveVerbList());
        QCOMPARE(refused.texts.size(), 1);
        QCOMPARE(data.read(), list);
    }
    {
        Boxes yes({QMessageBox::Yes});
        MainWindowFixture second(data.path().constData());
        QCOMPARE(yes.texts, QStringList{question});
        QVERIFY(!second.form->quitRequested());
        QCOMPARE(second.rows(), 10);
        // Edits stay possible, saving does not.
        second.typeVerb("laver");
        second.form->OnDeleteSelectedVerb();
        QVERIFY(!SaveItem(second)->isEnabled());
        const QString note = "Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet";
        QCOMPARE(second.panelText(0), note);
        QCOMPARE(AfterHover(second), note);
        QCOMPARE(platform::Hint(SaveItem(second)), note);
        // Closing says that the edits cannot be kept: No stays, Yes closes.
        Boxes closing({QMessageBox::No, QMessageBox::Yes});
        QVERIFY(!second.form->close());
        QVERIFY(second.form->close());
        QCOMPARE(closing.texts, QStringList(2, "Die Änderungen an der Verbliste können nicht gespeichert werden (" +
                                                   note + "). Trotzdem beenden?"));
        // Enter keeps the program and the edits.
        for (const platform::MessageBoxRequest& box : closing.requests) QCOMPARE(box.defaultButton, QMessageBox::No);
    }
    // The first window still saves; once it is closed a new one asks nothing.
    first->typeVerb("laver");
    first->form->OnDeleteSelectedVerb();
    QVERIFY(SaveItem(*first)->isEnabled());
    first.reset();
    Boxes none({});
    MainWindowFixture again(data.path().constData());
    QVERIFY(none.texts.isEmpty());
}

void DataFolderTest::listThatDidNotLoadIsNeverSavedOver_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no verb list") << QByteArray("DXYZ, no verb list") << false << "keine lesbare Verbliste";
    QTest::newRow("unreadable") << QByteArray("P abader\r\n") << true << "Permission denied";
}

void DataFolderTest::listThatDidNotLoadIsNeverSavedOver() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, unreadable);
    QFETCH(QString, reason);
    Folder data;
    Replace(data.file(), contents);
    if (unreadable) QVERIFY(QFile::setPermissions(data.file(), QFileDevice::WriteOwner));
    const auto restore =
        qScopeGuard([&] { QFile::setPermissions(data.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    if (unreadable && QFile(data.file()).open(QIODevice::ReadOnly)) QSKIP("permissions do not stop this user");
    Boxes boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    MainWindowFixture f(data.path().constData());
    QCOMPARE(f.rows(), 0);
    const QString note = "Verbliste " + data.file() + " nicht geladen, Speichern nicht möglich: " + reason;
    QCOMPARE(f.panelText(0), note);
    QCOMPARE(platform::Hint(SaveItem(f)), note);
    // A rule added to the empty list would have replaced the file by a few bytes.
    f.form->LexiconModified();
    QVERIFY(!SaveItem(f)->isEnabled());
    const qsizetype shown = boxes.texts.size();
    QVERIFY(!f.form->SaveVerbList());
    QCOMPARE(boxes.texts.size(), shown + 1);
    QVERIFY(boxes.texts.last().contains(note));
    QVERIFY(QFile::setPermissions(data.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(data.read(), contents);
}

void DataFolderTest::fileChangedSinceReadingIsAskedAbout_data() {
    // The answers to the question and to a second one; what the data file
    // then holds: the other version or this window's list.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("oursSaved");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("cancel") << QList<int>{QMessageBox::Cancel} << false << 9;
    QTest::newRow("overwrite, the other kept") << QList<int>{QMessageBox::Apply, QMessageBox::Ok} << true << 9;
    QTest::newRow("reload") << QList<int>{QMessageBox::Reset, QMessageBox::Yes} << false << 10;
    QTest::newRow("reload, then not") << QList<int>{QMessageBox::Reset, QMessageBox::Cancel} << false << 9;
    QTest::newRow("save as") << QList<int>{QMessageBox::Save} << false << 9;
}

void DataFolderTest::fileChangedSinceReadingIsAskedAbout() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, oursSaved);
    QFETCH(int, rowsAfter);
    Folder data, elsewhere(false);
    MainWindowFixture f(data.path().constData());
    DeleteLaver(f);
    QCOMPARE(f.rows(), 9);
    // flexin-cli resave or a copy replaces the file meanwhile.
    const QByteArray other = OtherVersion(data.read());
    Replace(data.file(), other);
    const bool saveAs = answers.first() == QMessageBox::Save;
    if (saveAs) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectFile(elsewhere.file());
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    Boxes boxes(answers);
    const bool saved = f.form->SaveVerbList();
    QVERIFY(boxes.done());
    QCOMPARE(boxes.texts.value(0), "Die Verbliste " + data.file() +
                                       QString::fromUtf8(" wurde seit dem Laden außerhalb dieses Fensters geändert. "
                                                         "Neu laden verwirft die Änderungen dieses Fensters; "
                                                         "Überschreiben bewahrt die andere Fassung als eigene Datei."));
    QCOMPARE(Captions(boxes.requests[0]),
             (QStringList{"Neu laden", QString::fromUtf8("Speichern unter…"), QString::fromUtf8("Überschreiben"), ""}));
    QCOMPARE(saved, oursSaved || saveAs);
    QCOMPARE(f.rows(), rowsAfter);
    const QStringList kept = QDir(data.root).entryList({"flexin.dat.other-*"});
    QCOMPARE(kept.size(), oursSaved ? 1 : 0);
    if (oursSaved) {
        QVERIFY(!data.read().contains("laver"));
        QCOMPARE(data.read(kept[0].toUtf8().constData()), other);
        QCOMPARE(boxes.texts.value(1), "Verbliste gespeichert. Die andere Fassung bleibt als " +
                                           data.file(kept[0].toUtf8().constData()) + " erhalten.");
    } else {
        QCOMPARE(data.read(), other);
    }
    if (saveAs) QVERIFY(!elsewhere.read().contains("laver") && elsewhere.read().contains("abader"));
    // What was saved or reloaded is what the next save compares with.
    if (oursSaved || rowsAfter == 10) {
        DeleteLaver(f);
        Boxes none({});
        QVERIFY(f.form->SaveVerbList());
        QVERIFY(none.texts.isEmpty());
        // A save that asks nothing still says it is done.
        QCOMPARE(f.panelText(0), QString("Verbliste gespeichert"));
    }
}

void DataFolderTest::lostInstanceLockRefusesTheSave() {
    Folder data;
    auto first = std::make_unique<MainWindowFixture>(data.path().constData());
    // The folder removed and made again: its lock file is gone, so a second
    // window opens it writable without a question.
    QVERIFY(QFile::remove(data.file("flexin.dat.lock")));
    Boxes none({});
    MainWindowFixture second(data.path().constData());
    QVERIFY(none.texts.isEmpty());
    DeleteLaver(*first);
    const QByteArray list = data.read();
    Boxes refused({QMessageBox::Ok});
    QVERIFY(!first->form->SaveVerbList());
    QCOMPARE(refused.texts,
             QStringList{
                 QString::fromUtf8("Die Verbliste kann nicht gespeichert werden: Dieses Fenster hält die Sperre ") +
                 data.file("flexin.dat.lock") +
                 QString::fromUtf8(" nicht mehr; ein anderes Fenster kann die Verbliste inzwischen geöffnet haben.")});
    QCOMPARE(data.read(), list);
    // The window that holds the lock now saves.
    DeleteLaver(second);
    QVERIFY(second.form->SaveVerbList());
}

void DataFolderTest::unwritableFolderIsNoticedAtStart() {
    Folder data;
    const QString path = data.dir.path();
    // Permissions stop others; the immutable flag stops an administrator too.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Tries to create a file instead of reading the permission bits, since an administrator can
    // write in spite of them. The probe is removed again, so the folder's contents stay as they
    // were.
    const auto writable = [&] {
        QFile probe(data.file("probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        if (opened) probe.remove();
        return opened;
    };
    if (writable()) QProcess::execute("chattr", {"+i", path});
    // Set up before QSKIP, which returns from the test, so the folder is restored on that way out
    // too. The flag goes first because permissions cannot be changed while it is set. Being
    // declared after data, the guard runs before the temporary folder is deleted.
    const auto restore = qScopeGuard([&] {
        if (QFile::exists("/usr/bin/chattr")) QProcess::execute("chattr", {"-i", path});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const bool blocked = !writable();
    if (!blocked) QSKIP("no way to make a folder unwritable here");
    Boxes none({});
    MainWindowFixture f(data.path().constData());
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(f.rows(), 10);
    QVERIFY(f.panelText(0).startsWith("Verbliste schreibgeschützt, Speichern nicht möglich: "));
    // The reason after the colon comes from the system and varies, so the test checks only that
    // there is one.
    QVERIFY(f.panelText(0).size() > QString("Verbliste schreibgeschützt, Speichern nicht möglich: ").size());
    QCOMPARE(platform::Hint(SaveItem(f)), f.panelText(0));
    f.typeVerb("laver");
    f.form->OnDeleteSelectedVerb();
    QVERIFY(!SaveItem(f)->isEnabled());
}

void DataFolderTest::homeThatCannotBeWrittenOpensTheBundledList() {
    // No per-user copy can be made: its folder would lie inside a file.
    QTemporaryDir root;
    QFile blocker(root.filePath("home"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", root.filePath("home").toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", saved); });
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    Folder empty(false);
    Boxes none({});
    MainWindowFixture f(empty.path().constData());
    QVERIFY(none.texts.isEmpty());
    QVERIFY(f.rows() > 1000);
    // The reason first: the status bar shows the beginning.
    const QRegularExpression note(
        QString::fromUtf8("^Mitgelieferte Verbliste schreibgeschützt geöffnet \\(.+\\), keine eigene Kopie in ") +
        QRegularExpression::escape(user) + QString::fromUtf8(" möglich$"));
    QVERIFY2(note.match(f.panelText(0)).hasMatch(), qPrintable(f.panelText(0)));
    QCOMPARE(platform::Hint(SaveItem(f)), f.panelText(0));
    f.form->LexiconModified();
    QVERIFY(!SaveItem(f)->isEnabled());
    // The stand-in is not stored: a later start with a home tries the copy again.
    QVERIFY(!QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"))
                 .contains(QStringLiteral("Directory")));
}

void DataFolderTest::damagedOriginalIsKeptAtTheFirstSave() {
    Folder data;
    QByteArray lfOnly = data.read();
    lfOnly.replace("\r\n", "\n");
    {
        QFile f(data.file());
        // The inner scope closes the file, and so writes it out, before the window loads it.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lfOnly);
    }
    Boxes boxes({QMessageBox::Ok, QMessageBox::Ok});
    MainWindowFixture f(data.path().constData());
    // value() gives an empty string when no box came up, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(boxes.texts.value(0), QString("Zeilenende falsch in Zeile 1"));
    // The change is reported before saving because triggering a disabled action does nothing.
    f.form->LexiconModified();
    SaveItem(f)->trigger();
    QVERIFY(boxes.done());
    QCOMPARE(boxes.texts.value(1), "Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als " +
                                       data.file("flexin.dat.damaged") + " erhalten.");
    QCOMPARE(data.read("flexin.dat.damaged"), lfOnly);
    // Later saves say nothing more and keep the damaged original as it is.
    f.form->LexiconModified();
    SaveItem(f)->trigger();
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(data.read("flexin.dat.damaged"), lfOnly);
    QVERIFY(!QFile::exists(data.file("flexin.dat.damaged.2")));
}

void DataFolderTest::newerShippedList_data() {
    QTest::addColumn<bool>("perUser");
    QTest::newRow("per-user copy") << true;
    // The current or a stored folder: the user's own, never followed.
    QTest::newRow("own folder") << false;
}

void DataFolderTest::newerShippedList() {
    QFETCH(bool, perUser);
    // The fixture list stands for a copy of an older bundled list.
    const QString note = "Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert.";
    const UserDataHome home;
    const auto record = [](const Folder& data, const std::string& checksum) {
        QFile f(data.file("flexin.dat.shipped"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(checksum + "\n"));
    };
    {
        // Unchanged since it was copied: replaced, the old copy kept.
        Folder data(true, perUser ? home.folder() : QString());
        const QByteArray old = data.read();
        record(data, flexin::FileChecksum(data.file().toStdString()));
        MainWindowFixture f(data.path().constData());
        QCOMPARE(f.rows() > 1000, perUser);
        QCOMPARE(data.read("flexin.sav").isEmpty(), !perUser);
        if (perUser) QCOMPARE(data.read("flexin.sav"), old);
        QVERIFY(f.panelText(0) != note);
    }
    QDir(home.folder()).removeRecursively();
    // Changed by the user: left alone, said once, and not hidden by hints.
    Folder data(true, perUser ? home.folder() : QString());
    const QByteArray own = data.read();
    record(data, "0123456789abcdef");
    for (const bool first : {true, false}) {
        MainWindowFixture f(data.path().constData());
        QCOMPARE(f.rows(), 10);
        QCOMPARE(f.panelText(0) == note, first && perUser);
        QCOMPARE(AfterHover(f) == note, first && perUser);
        QCOMPARE(data.read(), own);
        if (first && perUser) {
            // Said anew in the language switched to.
            flexin::config::ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
            modules.AdoptForm(f.form.get());
            f.form->SetResources(&modules, nullptr);
            f.form->Action("M_FRANZOESISCH")->trigger();
            QCOMPARE(f.panelText(0),
                     QString::fromUtf8("Une liste de verbes plus récente est fournie\u00A0; votre liste "
                                       "modifiée reste inchangée."));
            f.form->SetResources(nullptr, nullptr);
        }
    }
    // No record of a note is kept where no note is given.
    if (!perUser) QCOMPARE(data.read("flexin.dat.shipped"), QByteArray("0123456789abcdef\n"));
}

QTEST_MAIN(DataFolderTest)
#include "data_folder_test.moc"
