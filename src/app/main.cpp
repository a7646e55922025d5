// The program entry: the forms are built under the start screen, then the
// message loop runs until the main window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/startup.h"
#include "lexicon/resource_strings.h"
#include "platform/system.h"
#include "platform/text.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("flexin"));
    QApplication::setOrganizationName(QStringLiteral("flexin"));
    flexin::StringTable strings;
    try {
        flexin::Application flexinApp(strings);
        flexinApp.mainWindow().show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        flexin::platform::MessageBox(nullptr, QString::fromLocal8Bit(e.what()),
                                     flexin::platform::ToQt(strings.Get(flexin::kTitleString)), QMessageBox::Ok,
                                     QMessageBox::Critical);
        return 1;
    }
}
