// A form's file dialog, built when it is first used: building one (its file
// system model and its icons) costs as much as the rest of the main window,
// and most sessions never open it.
#pragma once

#include <QFileDialog>
#include <QString>
#include <optional>

namespace flexin {

class DeferredFileDialog {
public:
    // The dialog will be a child of `owner` named `name`.
    DeferredFileDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode);

    // Where the dialog opens; kept for it until it is built.
    void setDirectory(const QString& folder);
    QFileDialog& dialog();

private:
    QWidget* owner_;
    const char* name_;
    QFileDialog::AcceptMode mode_;
    std::optional<QString> directory_;
    QFileDialog* dialog_ = nullptr;  // owned by owner_
};

}  // namespace flexin
