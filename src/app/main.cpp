// The program entry: the forms are built under the start screen, then the
// message loop runs until the main window closes.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "app/sheet_command.h"
#include "app/startup.h"
#include "config/version_info.h"
#include "forms/pronunciation.h"
#include "forms/speech_output.h"
#include "lexicon/resource_strings.h"
#include "platform/system.h"
#include "platform/text.h"

int main(int argc, char* argv[]) {
    // Answered before any window or display is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("flexin %s\n", flexin::version::kProductVersion);
            return 0;
        }
    }
    if (flexin::AsksForSheet(argc, argv)) return flexin::RunSheetCommand(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("flexin"));
    QApplication::setOrganizationName(QStringLiteral("flexin"));
    flexin::StringTable strings;
    // espeak-ng starts once a process: one pronunciation for the program's whole life.
    flexin::Pronunciation pronunciation;
    flexin::EspeakSpeech speech(pronunciation);
    try {
        flexin::Application flexinApp(strings, &pronunciation, &speech);
        return flexinApp.Run();
    } catch (const std::exception& e) {
        flexin::platform::MessageBox(nullptr, QString::fromLocal8Bit(e.what()),
                                     flexin::platform::ToQt(strings.Get(flexin::kTitleString)), QMessageBox::Ok,
                                     QMessageBox::Critical);
        return 1;
    }
}
