// The help window: the help file of the active language with its sections
// as contents, back and forward, and a search. It opens beside the window
// that asked for it and follows a language switch while open.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "config/help.h"
#include "config/help_sections.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace flexin {

class HelpWindow : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("TranslationContext", "THelpViewer")

public:
    // `help` names the file of the active language; it outlives the window.
    explicit HelpWindow(const config::HelpSystem& help);

    // The section at the top of the view; false, after a message naming the
    // file, when it is missing. Opened beside `beside`, which also parents
    // the message.
    bool ShowContents(QWidget* beside);
    bool ShowHelpOnHelp(QWidget* beside);
    bool ShowContext(int context, QWidget* beside);

    // After a language switch: the help of the new language, at the section
    // shown before.
    Q_INVOKABLE void Retranslate();

    // The anchor of the section at the top of the view.
    QString shownSection() const;
    QTextBrowser* browser() const { return browser_; }
    QListWidget* contentsList() const { return contents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Show(const QString& anchor, QWidget* beside);
    // The help file into the view, unless it is there already.
    bool Load(const QString& path);
    void GoTo(const QString& anchor);
    // Room after the last section, so that any section can reach the top.
    void PadEnd();
    void PlaceBeside(const QWidget* beside);
    int AnchorTop(const QString& anchor) const;
    void OnSourceChanged(const QUrl& source);
    void OnSearchChanged(const QString& query);
    void OnFindNext();
    void OnSectionChosen(int row);

    const config::HelpSystem& help_;
    QString loadedPath_;
    std::vector<config::HelpSection> sections_;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListWidget* contents_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace flexin
