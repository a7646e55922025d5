// The main window's side of its data folder at start and at saving: a list
// missing beside its backup, another program window on the same folder, a
// folder that cannot be written, a list that did not load, a file someone
// else wrote since it was read, the damaged original kept aside.
#include <QAction>
#include <QFileDialog>
#include <QLockFile>
#include <chrono>

#include "config/configuration.h"
#include "config/data_directory.h"
#include "forms/data_messages.h"
#include "forms/main_window.h"
#include "forms/main_window_parts.h"
#include "lexicon/data_location.h"
#include "lexicon/file_identity.h"
#include "lexicon/loader.h"
#include "lexicon/program_lock.h"
#include "lexicon/saver.h"
#include "platform/components.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using data_messages::Message;
using platform::FromQt;
using platform::ToQt;

namespace {

constexpr const char* kDataName = "flexin.dat";
// Held while a program window works on the folder; saves lock the folder
// only while they write.

std::string Cp1252Path(const std::filesystem::path& path) { return FromQt(config::PathToQt(path)); }

// The lock file as this window made it; another one in its place means the
// folder was removed or the lock taken over.
FileIdentity LockIdentity(const std::filesystem::path& lockFile) {
    std::error_code ignored;
    return IdentifyFile(lockFile, ignored);
}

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
        ShowSaveFailure(restored, dataDirectory_);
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
    const bool newerShips = FollowShippedList(dataDirectory_, config::UserDataFolder(), config::BundledDataFile()) ==
                            ShippedList::NewerShips;
    std::filesystem::path source = dataDirectory_;
    if (CanRestoreBackup(dataDirectory_)) source = SourceOfMissingList();

    // Two windows on one folder: the last save would silently win.
    const std::filesystem::path lockFile = dataDirectory_ / kProgramLockName;
    instanceLock_ = std::make_unique<QLockFile>(config::PathToQt(lockFile));
    if (instanceLock_->tryLock(0)) {
        lockIdentity_ = LockIdentity(lockFile);
    } else {
        const bool elsewhere = instanceLock_->error() == QLockFile::LockFailedError;
        instanceLock_.reset();
        if (elsewhere) {
            // Read-only is the safe answer: it never writes.
            const int answer =
                platform::MessageBox(this, Format(kOpenElsewhereString, Cp1252Path(dataDirectory_ / kDataName)),
                                     Text(kTitleString), QMessageBox::Question,
                                     {{QMessageBox::Yes, Message(data_messages::kOpenReadOnlyButton)},
                                      {QMessageBox::No, Message(data_messages::kQuitButton)}},
                                     QMessageBox::Yes);
            readOnlyNote_ = [this] { return Text(kOpenedReadOnlyString); };
            openElsewhere_ = true;
            if (answer != QMessageBox::Yes) return false;
        }
    }

    const bool changedOutside = LoadList(source, feedback);

    if (!readOnlyNote_ && defaultFolder_.copyFailed && dataDirectory_ == defaultFolder_.directory)
        readOnlyNote_ = [folder = config::PathToQt(config::UserDataFolder()),
                         reason = ToQt(defaultFolder_.copyFailed.message())] {
            return Message(data_messages::kBundledReadOnly).arg(folder, reason);
        };
    if (!readOnlyNote_) {
        if (const std::error_code ec = FolderWritable(dataDirectory_))
            readOnlyNote_ = [this, reason = ec.message()] { return Format(kReadOnlyString, reason); };
    }
    if (readOnlyNote_)
        ShowReadOnlyNote();
    else if (changedOutside)
        startNote_ = [this, list = Cp1252Path(dataDirectory_ / kDataName)] {
            return Format(kChangedOutsideString, list);
        };
    else if (newerShips)
        startNote_ = [this] { return Text(kNewerListShipsString); };
    if (startNote_) ShowHintOrStartNote(QString());
    return true;
}

bool MainWindow::LoadList(const std::filesystem::path& source, LoadFeedback& feedback) {
    // Noted before reading: a change in between is then asked about at the
    // save, never missed. The list read here brings its own, of the bytes
    // read.
    std::error_code readError;
    if (source != dataDirectory_) loadedFile_ = IdentifyFile(dataDirectory_ / kDataName, readError);
    const LoadResult loaded = session_.Load(source, feedback, strings_);
    if (source == dataDirectory_) loadedFile_ = loaded.file;
    damagedLoad_ = source == dataDirectory_ && !loaded.warnings.empty();
    if (loaded.status == 0) return loaded.changedOutside && source == dataDirectory_;
    // Whatever this window holds now, it is not that file: saving it would
    // replace the user's list by an empty one.
    const FileIdentity file = IdentifyFile(source / kDataName, readError);
    // The system's reason stays in the system's language; ours follows a switch.
    QString systemReason = readError ? ToQt(readError.message()) : QString();
    if (!readError && !file.exists)
        systemReason = ToQt(std::make_error_code(std::errc::no_such_file_or_directory).message());
    readOnlyNote_ = [list = config::PathToQt(source / kDataName), systemReason] {
        return Message(data_messages::kNotLoaded).arg(list) + ": " +
               (systemReason.isEmpty() ? Message(data_messages::kUnknownFormat) : systemReason);
    };
    return false;
}

void MainWindow::ShowReadOnlyNote() {
    saveVerbListItem_->setEnabled(false);
    platform::SetHint(saveVerbListItem_, readOnlyNote_());
    startNote_ = readOnlyNote_;
    ShowTitle();
}

void MainWindow::ShowTitle() {
    // A window that cannot save says so where it is always in sight.
    setWindowTitle(readOnlyNote_ ? Message(data_messages::kReadOnlyTitle).arg(Text(kTitleString)) : Text(kTitleString));
}

bool MainWindow::HoldsInstanceLock() const {
    return instanceLock_ && LockIdentity(dataDirectory_ / kProgramLockName) == lockIdentity_;
}

void MainWindow::ShowSaveFailure(const SaveResult& result, const std::filesystem::path& directory) {
    const std::string path = Cp1252Path(directory / kDataName);
    const QString message = Format(kSaveFailedString, path + " (" + FailureReason(result) + ")")
                                .replace(ToQt(path), platform::Unbreakable(ToQt(path)));
    platform::MessageBox(this, message, Text(kAttributesCaptionString), QMessageBox::Ok, QMessageBox::Warning);
}

bool MainWindow::SaveVerbList() {
    // The menu or a shortcut leaves the focus in the translation field: what
    // is typed there belongs to what is saved.
    if (!verbField_->StoreTranslation()) return false;
    const auto refuse = [this](const QString& why) {
        platform::MessageBox(this, Format(kSaveFailedString, FromQt(why)), Text(kAttributesCaptionString),
                             QMessageBox::Ok, QMessageBox::Warning);
        return false;
    };
    // The command is disabled then, but the close question saves too.
    if (readOnlyNote_) return refuse(readOnlyNote_());
    if (!HoldsInstanceLock())
        return refuse(Message(data_messages::kLockLost).arg(config::PathToQt(dataDirectory_ / kProgramLockName)));
    const std::filesystem::path file = dataDirectory_ / kDataName;
    std::error_code ec;
    std::filesystem::path otherVersion;
    if (const FileIdentity now = IdentifyFile(file, ec); now != loadedFile_) {
        switch (AskChangedOnDisk()) {
            case QMessageBox::Reset: ReloadVerbList(); return false;
            case QMessageBox::Save: return SaveVerbListAs();
            case QMessageBox::Apply:
                if (!now.exists) break;
                otherVersion = KeepOtherVersion(file, std::chrono::system_clock::now(), ec);
                if (otherVersion.empty()) return refuse(config::PathToQt(file) + " (" + ToQt(ec.message()) + ")");
                break;
            default: return false;
        }
    }
    if (!WriteVerbList(dataDirectory_)) return false;
    loadedFile_ = IdentifyFile(file, ec);
    if (!otherVersion.empty())
        platform::MessageBox(this, Message(data_messages::kOtherVersionKept).arg(config::PathToQt(otherVersion)),
                             Text(kAttributesCaptionString), QMessageBox::Ok, QMessageBox::Information);
    return true;
}

int MainWindow::AskChangedOnDisk() {
    return platform::MessageBox(
        this, Message(data_messages::kChangedOnDisk).arg(config::PathToQt(dataDirectory_ / kDataName)),
        Text(kAttributesCaptionString), QMessageBox::Warning,
        {{QMessageBox::Reset, Message(data_messages::kReloadButton)},
         {QMessageBox::Save, Message(data_messages::kSaveAsButton)},
         {QMessageBox::Apply, Message(data_messages::kOverwriteButton)},
         {QMessageBox::Cancel, QString()}},
        QMessageBox::Save);
}

void MainWindow::ReloadVerbList() {
    if (unsavedEdits_ &&
        platform::MessageBox(
            this, Message(data_messages::kReloadConfirm), Text(kAttributesCaptionString), QMessageBox::Warning,
            {{QMessageBox::Yes, Message(data_messages::kReloadButton)}, {QMessageBox::Cancel, QString()}},
            QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    const ProgressStep none;
    main_window::MessageFeedback feedback(none);
    LoadList(dataDirectory_, feedback);
    unsavedEdits_ = false;
    saveVerbListItem_->setEnabled(false);
    if (readOnlyNote_) {
        ShowReadOnlyNote();
        ShowHintOrStartNote(QString());
    }
    FillVerbList();
    ShowVerb();
}

bool MainWindow::SaveVerbListAs() {
    QFileDialog& dialog = saveDialog_.dialog();
    dialog.setNameFilter(QString::fromLatin1(kDataName));
    dialog.selectFile(QString::fromLatin1(kDataName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // The list is always flexin.dat: another file is one in another folder.
    const std::filesystem::path folder = config::PathFromQt(dialog.selectedFiles().constFirst()).parent_path();
    std::error_code ec;
    if (std::filesystem::equivalent(folder, dataDirectory_, ec)) return false;
    return WriteVerbList(folder);
}

bool MainWindow::WriteVerbList(const std::filesystem::path& directory) {
    SaveOptions options;
    options.keepDamaged = damagedLoad_ && directory == dataDirectory_;
    SaveResult result;
    {
        platform::WaitCursor wait;
        result = session_.Save(directory, options);
    }
    if (!result.ok()) {
        ShowSaveFailure(result, directory);
        return false;
    }
    saveVerbListItem_->setEnabled(false);
    unsavedEdits_ = false;
    if (directory == dataDirectory_) damagedLoad_ = false;
    SetStatusNote(Message(data_messages::kSaved));
    if (!result.damagedCopy.empty())
        platform::MessageBox(this, Format(kDamagedKeptString, Cp1252Path(result.damagedCopy)),
                             Text(kAttributesCaptionString), QMessageBox::Ok, QMessageBox::Information);
    return true;
}

}  // namespace flexin
