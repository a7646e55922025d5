#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include "platform/statusbar.h"
#include "platform/verblist.h"

namespace flexin::test {

MainWindowFixture::MainWindowFixture(const char* dataDir, const std::function<void()>& beforeStart,
                                     const std::function<void(StringTable&)>& adjustStrings) {
    // Every window starts as on a first start, never with the user's settings.
    static const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QFile::remove(settings.filePath(QStringLiteral("QMX/Flexin.conf")));
    QDir::setCurrent(QString::fromUtf8(dataDir));
    if (beforeStart) beforeStart();
    if (adjustStrings) adjustStrings(strings);
    auto record = [this](int by) { steps.push_back(by); };
    form = std::make_unique<MainWindow>(strings, record);
    logSelection = std::make_unique<LogicalSelectionDialog>(strings, record, form.get());
    farben = std::make_unique<WindowColoursDialog>(form->tenseWindows(), form->customColours, record, form.get());
    form->SetColourDialog(farben.get());
    attribute = std::make_unique<VerbAttributesDialog>(strings, record, form.get());
    konjDefinition = std::make_unique<RuleEditorDialog>(strings, record, form.get());
    form->SetEditorDialogs(logSelection.get(), attribute.get(), konjDefinition.get());
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
}

MainWindowFixture::~MainWindowFixture() {
    konjDefinition.reset();
    attribute.reset();
    farben.reset();
    logSelection.reset();
    form.reset();
}

QString MainWindowFixture::memo(int tag) const {
    return form->tenseWindows().controls[static_cast<std::size_t>(tag)].memo->text();
}

QString MainWindowFixture::panelText(int panel) const { return form->StatusBar->panelText(panel); }

int MainWindowFixture::selected() const { return form->AuswahlWindow->itemIndex(); }

int MainWindowFixture::rows() const { return form->AuswahlWindow->verbModel()->rowCount(); }

QString MainWindowFixture::verbAt(int row) const {
    return form->AuswahlWindow->verbModel()->index(row).data().toString();
}

void MainWindowFixture::typeVerb(const QString& text) {
    form->VerbEdit->clear();
    QTest::keyClicks(form->VerbEdit, text);
}

}  // namespace flexin::test
