/*
 * Hands this process's own folders to the shared look-up, which does the choosing. The application
 * object must exist first, since Qt derives the program's path from it.
 */
#include "config/data_directory.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

#include "config/configuration.h"
#include "lexicon/data_location.h"

namespace flexin::config {

namespace fs = std::filesystem;

fs::path BundledDataFile() {
    // The qualified name picks the shared function; unqualified, the call would find this
    // namespace's own.
    return flexin::BundledDataFile(PathFromQt(QCoreApplication::applicationFilePath()), fs::path(FLEXIN_BUNDLED_DATA));
}

fs::path BundledCommonVerbsFile() {
    const fs::path tree(FLEXIN_BUNDLED_COMMON_VERBS);
    return BundledFile(PathFromQt(QCoreApplication::applicationFilePath()), tree.filename(), tree);
}

fs::path UserDataFolder() { return PathFromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)); }

DataFolder DataDirectory() {
    std::error_code ec;
    // With the error code a failure yields an empty path instead of an exception.
    const fs::path current = fs::current_path(ec);
    // The stored folder is the configuration's to read.
    return LocateDataFolder({}, current, UserDataFolder(), BundledDataFile());
}

}  // namespace flexin::config
