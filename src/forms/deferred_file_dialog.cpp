/*
 * Remembers a start folder while no dialog exists and hands it over when dialog() first builds
 * one.
 */
#include "forms/deferred_file_dialog.h"

namespace flexin {

DeferredFileDialog::DeferredFileDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode)
    : owner_(owner), name_(name), mode_(mode) {}

void DeferredFileDialog::setDirectory(const QString& folder) {
    if (dialog_)
        dialog_->setDirectory(folder);
    else
        directory_ = folder;
}

QFileDialog& DeferredFileDialog::dialog() {
    if (!dialog_) {
        dialog_ = new QFileDialog(owner_);
        dialog_->setObjectName(QLatin1String(name_));
        dialog_->setAcceptMode(mode_);
        if (directory_) dialog_->setDirectory(*directory_);
        // From here on the dialog itself keeps the folder, and setDirectory goes straight to it.
        directory_.reset();
    }
    return *dialog_;
}

}  // namespace flexin
