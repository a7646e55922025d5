// The main window's side of its data folder at start and at saving: a list
// missing beside its backup, another program window on the same folder, a
// folder that cannot be written, the damaged original kept aside.
#include <QAction>
#include <QFileDialog>
#include <QLockFile>

#include "config/configuration.h"
#include "config/data_directory.h"
#include "forms/main_window.h"
#include "lexicon/data_location.h"
#include "lexicon/loader.h"
#include "lexicon/saver.h"
#include "platform/components.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

namespace {

constexpr const char* kDataName = "flexin.dat";
// Held while a program window works on the folder; saves lock the folder
// only while they write.
constexpr const char* kInstanceLockName = "flexin.dat.lock";

std::string Cp1252Path(const std::filesystem::path& path) { return FromQt(config::PathToQt(path)); }

// Why a save failed, as the system or the saver says it.
std::string FailureReason(const SaveResult& r) {
    using Status = SaveResult::Status;
    switch (r.status) {
        case Status::UnreadableRule:
        case Status::UnreadableVerb: return "\"" + r.record + "\"";
        case Status::NotAFile: return std::make_error_code(std::errc::invalid_argument).message();
        case Status::Busy:
        case Status::Failed:
        case Status::Saved: break;
    }
    return r.error.message();
}

}  // namespace

QString MainWindow::Format(std::uint16_t id, const std::string& cp1252Argument) const {
    return ToQt(FormatResource(strings_.Get(id), {cp1252Argument}));
}

std::filesystem::path MainWindow::SourceOfMissingList() {
    const std::string listPath = Cp1252Path(dataDirectory_ / kDataName);
    if (platform::MessageBox(this, Format(kRestoreBackupString, listPath), Text(kTitleString),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) == QMessageBox::Yes) {
        const SaveResult restored = RestoreBackup(dataDirectory_);
        if (restored.ok()) return dataDirectory_;
        ShowSaveFailure(restored);
    }
    if (platform::MessageBox(this, Text(kOpenOtherString), Text(kTitleString), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Question) == QMessageBox::Yes) {
        QFileDialog& open = openDialog_.dialog();
        open.setFileMode(QFileDialog::ExistingFile);
        open.setNameFilter(QString::fromLatin1(kDataName));
        if (open.exec() == QDialog::Accepted && !open.selectedFiles().isEmpty()) {
            // The chosen folder becomes the one the program works on.
            dataDirectory_ = config::PathFromQt(open.selectedFiles().front()).parent_path();
            return dataDirectory_;
        }
    }
    // Saving still goes to the data folder, next to the backup it leaves alone.
    return config::BundledDataFile().parent_path();
}

bool MainWindow::OpenVerbList(LoadFeedback& feedback) {
    // A copy of an older bundled list follows the newer one unless the user changed it.
    const bool newerShips =
        FollowShippedList(dataDirectory_, config::UserDataFolder(), config::BundledDataFile()) == ShippedList::NewerShips;
    std::filesystem::path source = dataDirectory_;
    if (CanRestoreBackup(dataDirectory_)) source = SourceOfMissingList();

    // Two windows on one folder: the last save would silently win.
    instanceLock_ = std::make_unique<QLockFile>(config::PathToQt(dataDirectory_ / kInstanceLockName));
    if (!instanceLock_->tryLock(0)) {
        const bool elsewhere = instanceLock_->error() == QLockFile::LockFailedError;
        instanceLock_.reset();
        if (elsewhere) {
            if (platform::MessageBox(this, Format(kOpenElsewhereString, Cp1252Path(dataDirectory_ / kDataName)),
                                     Text(kTitleString), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Question) != QMessageBox::Yes)
                return false;
            readOnlyNote_ = Text(kOpenedReadOnlyString);
        }
    }

    const LoadResult loaded = session_.Load(source, feedback, strings_);
    damagedLoad_ = source == dataDirectory_ && !loaded.warnings.empty();

    if (readOnlyNote_.isEmpty()) {
        if (const std::error_code ec = FolderWritable(dataDirectory_)) readOnlyNote_ = Format(kReadOnlyString, ec.message());
    }
    if (!readOnlyNote_.isEmpty()) {
        saveVerbListItem_->setEnabled(false);
        platform::SetHint(saveVerbListItem_, readOnlyNote_);
        startNote_ = readOnlyNote_;
    } else if (newerShips) {
        startNote_ = Text(kNewerListShipsString);
    }
    if (!startNote_.isEmpty()) ShowHintOrStartNote(QString());
    return true;
}

void MainWindow::ShowSaveFailure(const SaveResult& result) {
    const std::string text = Cp1252Path(dataDirectory_ / kDataName) + " (" + FailureReason(result) + ")";
    platform::MessageBox(this, Format(kSaveFailedString, text), Text(kAttributesCaptionString), QMessageBox::Ok,
                         QMessageBox::Warning);
}

bool MainWindow::SaveVerbList() {
    // The menu or a shortcut leaves the focus in the translation field: what
    // is typed there belongs to what is saved.
    if (!verbField_->StoreTranslation()) return false;
    SaveOptions options;
    options.keepDamaged = damagedLoad_;
    SaveResult result;
    {
        platform::WaitCursor wait;
        result = session_.Save(dataDirectory_, options);
    }
    if (!result.ok()) {
        ShowSaveFailure(result);
        return false;
    }
    saveVerbListItem_->setEnabled(false);
    unsavedEdits_ = false;
    damagedLoad_ = false;
    if (!result.damagedCopy.empty())
        platform::MessageBox(this, Format(kDamagedKeptString, Cp1252Path(result.damagedCopy)),
                             Text(kAttributesCaptionString), QMessageBox::Ok, QMessageBox::Information);
    return true;
}

}  // namespace flexin
