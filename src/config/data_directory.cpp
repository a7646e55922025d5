#include "config/data_directory.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

namespace flexin::config {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDataFile = "flexin.dat";

}  // namespace

// The copy installed beside the program wins over the one of the build tree.
fs::path BundledDataFile() {
    const fs::path besideProgram =
        fs::path(QCoreApplication::applicationDirPath().toStdString()) / "../share/flexin" / kDataFile;
    std::error_code ec;
    if (fs::exists(besideProgram, ec)) return besideProgram;
    return fs::path(FLEXIN_BUNDLED_DATA);
}

fs::path ResolveDataDirectory(const fs::path& currentDir, const fs::path& userDataDir,
                              const fs::path& bundledFile) {
    std::error_code ec;
    if (fs::is_regular_file(currentDir / kDataFile, ec)) return currentDir;
    const fs::path target = userDataDir / kDataFile;
    if (!fs::exists(target, ec)) {
        fs::create_directories(userDataDir, ec);
        fs::copy_file(bundledFile, target, ec);
    }
    return userDataDir;
}

fs::path DataDirectory() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    const fs::path userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    return ResolveDataDirectory(current, userData, BundledDataFile());
}

}  // namespace flexin::config
