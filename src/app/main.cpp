// Start-up: the start screen first, then the forms in their fixed order,
// each advancing the start screen's progress, then the message loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "forms/colorsetting.h"
#include "forms/start.h"
#include "forms/unit1.h"
#include "lexicon/resource_strings.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
constexpr std::uint16_t kTitleString = 65496;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("flexin"));
    QApplication::setOrganizationName(QStringLiteral("flexin"));
    flexin::StringTable strings;
    try {
        flexin::TStartScreen startScreen;
        startScreen.show();
        startScreen.repaint();

        QApplication::setApplicationDisplayName(flexin::platform::ToQt(strings.Get(kTitleString)));

        flexin::TMainForm mainForm(strings, startScreen.stepper());
        flexin::TFarben farben(mainForm.tenseWindows(), mainForm.customColours, startScreen.stepper(), &mainForm);
        mainForm.SetColourDialog(&farben);

        startScreen.StepProgress(2);
        startScreen.hide();

        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        flexin::platform::MessageBox(nullptr, QString::fromLocal8Bit(e.what()),
                                     flexin::platform::ToQt(strings.Get(kTitleString)), QMessageBox::Ok,
                                     QMessageBox::Critical);
        return 1;
    }
}
