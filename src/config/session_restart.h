// Restart at the next logon: when the desktop session ends with the
// program running, it registers itself to start once at the next logon.
// On Windows that is the RunOnce value "Flexin"; elsewhere an autostart
// desktop entry that the program removes again when it starts.
#pragma once

#include <QObject>
#include <QString>

class QSessionManager;

namespace flexin::config {

// The folder of the autostart entries ($XDG_CONFIG_HOME/autostart).
QString AutostartFolder();
// The entry's file in `folder`.
QString RestartEntryPath(const QString& folder);

// Writes the registration for `programPath`; false when it cannot be
// written.
bool RegisterRestart(const QString& programPath, const QString& autostartFolder);
// Removes our entry so that the program starts only once.
void RemoveRestartEntry(const QString& autostartFolder);

// Registers at every session-end commit request, whether or not the
// logoff then goes ahead.
class SessionRestart : public QObject {
public:
    SessionRestart(QString programPath, QString autostartFolder, QObject* parent = nullptr);
    void CommitData();

private:
    QString programPath_;
    QString autostartFolder_;
};

}  // namespace flexin::config
