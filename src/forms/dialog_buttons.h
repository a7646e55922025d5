// The push buttons of the dialogs, made from tables of data.
#pragma once

#include <QPushButton>

namespace flexin {

// A button of a dialog: the member that keeps it, its objectName, caption
// and hint (empty for none), and what a click runs.
template <typename Dialog>
struct ButtonDef {
    QPushButton* Dialog::*button;
    const char* name;
    const char* caption;  // UTF-8, as are the hints
    const char* hint;
    void (Dialog::*handler)();
};

// A button of `parent` that Enter reaches only when it is the default one.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint);

// The button `def` describes, kept in its member of `dialog` and bound to
// its handler.
template <typename Dialog>
QPushButton* MakeButton(Dialog* dialog, const ButtonDef<Dialog>& def) {
    QPushButton* button = MakeButton(dialog, def.name, def.caption, def.hint);
    QObject::connect(button, &QPushButton::clicked, dialog, def.handler);
    dialog->*def.button = button;
    return button;
}

}  // namespace flexin
