#include "app/startup.h"

#include <QApplication>

#include "platform/text.h"

namespace flexin {

namespace {
constexpr std::uint16_t kTitleString = 65496;
}

Application::Application(const StringTable& strings) {
    startScreen_.show();
    startScreen_.repaint();

    QApplication::setApplicationDisplayName(platform::ToQt(strings.Get(kTitleString)));

    mainForm_ = std::make_unique<TMainForm>(strings, startScreen_.stepper());
    farben_ = std::make_unique<TFarben>(mainForm_->tenseWindows(), mainForm_->customColours, startScreen_.stepper(),
                                        mainForm_.get());
    mainForm_->SetColourDialog(farben_.get());

    startScreen_.StepProgress(2);
    startScreen_.hide();
}

Application::~Application() {
    farben_.reset();
    mainForm_.reset();
}

}  // namespace flexin
