#include "fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "platform/statusbar.h"
#include "platform/verblist.h"

namespace flexin::test {

MainWindowFixture::MainWindowFixture(const char* dataDir) {
    QDir::setCurrent(QString::fromUtf8(dataDir));
    auto record = [this](int by) { steps.push_back(by); };
    form = std::make_unique<TMainForm>(strings, record);
    farben = std::make_unique<TFarben>(form->tenseWindows(), form->customColours, record, form.get());
    form->SetColourDialog(farben.get());
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
}

MainWindowFixture::~MainWindowFixture() {
    farben.reset();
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
