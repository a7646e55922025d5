// The about box: product name, version and legal notice of the program.
#pragma once

#include <QDialog>

#include "forms/start_screen.h"

namespace flexin {

class AboutBox : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TAboutBox")
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace flexin
