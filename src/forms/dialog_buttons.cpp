/*
 * Makes one named push button with an optional hint.
 */
#include "forms/dialog_buttons.h"

#include <QPushButton>

#include "platform/components.h"

namespace flexin {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    // In a dialog Qt turns this on by itself, and Enter would then press whichever button has the
    // focus.
    button->setAutoDefault(false);
    if (*hint) platform::SetHint(button, QString::fromUtf8(hint));
    return button;
}

}  // namespace flexin
