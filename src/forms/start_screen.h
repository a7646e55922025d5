// The start screen: shown while the forms are built, with a progress bar
// that every step of the start-up advances.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

#include "lexicon/loader.h"

class QProgressBar;

namespace flexin {

class StartScreen : public QWidget {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TStartScreen")
public:
    explicit StartScreen(QWidget* parent = nullptr);

    // The bar stops at its maximum; later steps change nothing visible.
    // It is repainted only now and then: often enough to be seen moving.
    void StepProgress(int by);
    int progress() const;
    ProgressStep stepper() {
        return [this](int by) { StepProgress(by); };
    }

private:
    QProgressBar* progressBar_;
    int progress_ = 0;
    QElapsedTimer sinceRepaint_;
};

}  // namespace flexin
