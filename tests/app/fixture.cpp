/*
 * Builds and tears down the set of windows the application tests drive, and reads back what they
 * show. The constructor redirects the settings and the working directory before it creates the
 * main window, then creates the dialogs and the help window and hands the main window callbacks
 * that return them. Those callbacks capture `this`, so the fixture must stay at its address for as
 * long as the windows live. The small accessors look the widgets up again on each call and cache
 * nothing.
 */
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "config/configuration.h"
#include "platform/statusbar.h"
#include "platform/verblist.h"

namespace flexin::test {

// Both statics are set up on the first call, `copy` before the lambda that uses it. Later calls
// return the same path, and the folder is deleted when the process ends.
const QString& FixtureData() {
    static const QTemporaryDir copy;
    static const QString path = [] {
        QFile::copy(QStringLiteral(FLEXIN_APP_TEST_DATA "/flexin.dat"), copy.filePath(QStringLiteral("flexin.dat")));
        return copy.path();
    }();
    return path;
}

MainWindowFixture::MainWindowFixture(const char* dataDir, const std::function<void()>& beforeStart,
                                     const std::function<void(StringTable&)>& adjustStrings,
                                     Pronunciation* pronunciation, SpeechOutput* speech) {
    // Every window starts as on a first start, never with the user's settings.
    static const QTemporaryDir settings;
    // Has to come before the windows are made: a changed path applies only to QSettings objects
    // created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // All fixtures of a process share this settings folder, so the file left by the previous one
    // goes first.
    QFile::remove(settings.filePath(QStringLiteral("QMX/Flexin.conf")));
    // The source folder itself is never worked on: other test processes
    // may hold its lock.
    const bool fixture = !dataDir || QString::fromUtf8(dataDir) == QStringLiteral(FLEXIN_APP_TEST_DATA);
    QDir::setCurrent(fixture ? FixtureData() : QString::fromUtf8(dataDir));
    if (beforeStart) beforeStart();
    if (adjustStrings) adjustStrings(strings);
    auto record = [this](int by) { steps.push_back(by); };
    form = std::make_unique<MainWindow>(strings, record, pronunciation, speech);
    logicalSelection = std::make_unique<LogicalSelectionDialog>(strings, form.get());
    windowColours = std::make_unique<WindowColoursDialog>(form->tenseWindows(), form->customColours(), form.get());
    form->SetColourDialog([this] { return windowColours.get(); });
    verbAttributes = std::make_unique<VerbAttributesDialog>(strings, form.get());
    ruleEditor = std::make_unique<RuleEditorDialog>(strings, form.get());
    form->SetEditorDialogs([this] { return logicalSelection.get(); }, [this] { return verbAttributes.get(); },
                           [this] { return ruleEditor.get(); });
    sheetDialog = std::make_unique<SheetDialog>(form.get());
    form->SetSheetDialog([this] { return sheetDialog.get(); });
    const std::filesystem::path progressFile = this->progressFile();
    // The day is read through a callback, so a test can change `today` after the drill was built.
    drill = std::make_unique<DrillDialog>(
        strings,
        DrillDialog::Sources{form->lexicon(), form->verbListView(), progressFile,
                             std::filesystem::path(FLEXIN_COMMON_VERBS), [this] { return today; }},
        form.get());
    form->SetDrillDialog([this] { return drill.get(); }, progressFile);
    // Read after `adjustStrings` has run, so a help file name replaced there takes effect.
    help.SetHelpFile(QString::fromStdString(strings.Get(kHelpFileString)));
    helpWindow = std::make_unique<HelpWindow>(help);
    form->SetHelpWindow([this] { return helpWindow.get(); });
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
}

MainWindowFixture::~MainWindowFixture() {
    // The dialogs are children of the main window, which would delete them with itself. They are
    // released first, so that no `unique_ptr` is left holding a deleted window.
    helpWindow.reset();
    drill.reset();
    sheetDialog.reset();
    ruleEditor.reset();
    verbAttributes.reset();
    windowColours.reset();
    logicalSelection.reset();
    form.reset();
}

std::filesystem::path MainWindowFixture::progressFile() const {
    return config::PathFromQt(progressFolder.filePath(QStringLiteral("drill-progress.sqlite")));
}

QString MainWindowFixture::memo(int tag) const {
    // `tag` is used as an index without a range check.
    return form->tenseWindows().controls[static_cast<std::size_t>(tag)].memo->text();
}

QString MainWindowFixture::panelText(int panel) const {
    return Find<flexin::platform::StatusBar>(*form, "StatusBar")->panelText(panel);
}

int MainWindowFixture::selected() const { return verbList()->itemIndex(); }

int MainWindowFixture::rows() const { return verbList()->verbModel()->rowCount(); }

QString MainWindowFixture::verbAt(int row) const { return verbList()->verbModel()->index(row).data().toString(); }

void MainWindowFixture::typeVerb(const QString& text) {
    verbEdit()->clear();
    QTest::keyClicks(verbEdit(), text);
}

}  // namespace flexin::test
