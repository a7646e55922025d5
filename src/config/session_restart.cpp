/*
 * Connects the end of a desktop session with an entry that starts the program again.
 * SessionRestart keeps the two paths and, on the application's commit request, hands them to
 * RegisterRestart, which writes a RunOnce value on Windows and a desktop entry elsewhere.
 * RemoveRestartEntry finds that file again through RestartEntryPath, so it must be given the same
 * folder.
 */
#include "config/session_restart.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>

namespace flexin::config {

namespace {

constexpr const char* kEntryName = "flexin-restart.desktop";

// A program path as one argument of an Exec line.
QString QuoteExecArgument(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        // These four characters stay special inside double quotes, so each gets a backslash: a$b
        // becomes a\$b.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    // "%" introduces field codes even inside quotes.
    quoted.replace(u'%', QLatin1String("%%"));
    return u'"' + quoted + u'"';
}

}  // namespace

QString AutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart");
}

QString RestartEntryPath(const QString& folder) { return QDir(folder).filePath(QLatin1String(kEntryName)); }

bool RegisterRestart(const QString& programPath, [[maybe_unused]] const QString& autostartFolder) {
#ifdef Q_OS_WIN
    QSettings runOnce(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
                      QSettings::NativeFormat);
    if (!runOnce.isWritable()) return false;
    runOnce.setValue(QStringLiteral("Flexin"), QDir::toNativeSeparators(programPath));
    // setValue reports nothing itself; syncing first lets status() reflect the actual write.
    runOnce.sync();
    return runOnce.status() == QSettings::NoError;
#else
    if (!QDir().mkpath(autostartFolder)) return false;
    QSaveFile file(RestartEntryPath(autostartFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Flexin\n"
                              "Exec=%1\n"
                              "NoDisplay=true\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(QuoteExecArgument(programPath));
    file.write(entry.toUtf8());
    // The entry replaces an older one only here, so a failure leaves that one intact; commit also
    // reports an earlier failed write.
    return file.commit();
#endif
}

void RemoveRestartEntry([[maybe_unused]] const QString& autostartFolder) {
#ifndef Q_OS_WIN
    QFile::remove(RestartEntryPath(autostartFolder));
#endif
}

SessionRestart::SessionRestart(QString programPath, QString autostartFolder, QObject* parent)
    : QObject(parent), programPath_(std::move(programPath)), autostartFolder_(std::move(autostartFolder)) {
    // The application object must already exist. With this as context, the connection ends when
    // the object is destroyed.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { CommitData(); });
}

void SessionRestart::CommitData() { RegisterRestart(programPath_, autostartFolder_); }

}  // namespace flexin::config
