// Help: one HTML file per language, named by the active module, with a
// section per help context. The help window (forms/help_window) opens it at
// the contents, at the section on using help, or at a context.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace flexin::config {

// The help contexts, named by what they explain. The number is the anchor
// of the section in every help file ("context-1010"), so it never changes;
// 0 on a component means it has none of its own.
enum HelpContext : int {
    kFlexinBarHelp = 10,
    kFlexinMenuHelp = 20,
    kConjugationMenuHelp = 30,
    kConfigurationMenuHelp = 40,
    kModeBarHelp = 100,
    kAvoirModeHelp = 300,
    kEtreModeHelp = 310,
    kReflexiveModeHelp = 320,
    kPassiveModeHelp = 330,
    kVerbFieldHelp = 1000,
    kVerbListHelp = 1010,
    kMaskHelp = 1020,
    kConjugatedWordHelp = 1030,
    kTranslationHelp = 1040,
    kPronunciationHelp = 1050,
    kLetterMarksHelp = 1060,
    kSentenceFormHelp = 1070,
    kAlikeVerbsHelp = 1080,
    kDrillHelp = 2000,
};
// Every context, in the order of the help files' contents.
// clang-format off
inline constexpr HelpContext kHelpContexts[] = {
    kFlexinBarHelp, kFlexinMenuHelp, kConjugationMenuHelp, kConfigurationMenuHelp, kModeBarHelp,
    kAvoirModeHelp, kEtreModeHelp,   kReflexiveModeHelp,   kPassiveModeHelp,       kVerbFieldHelp,
    kVerbListHelp,  kMaskHelp,       kConjugatedWordHelp,  kTranslationHelp,       kPronunciationHelp,
    kLetterMarksHelp, kSentenceFormHelp, kAlikeVerbsHelp, kDrillHelp,
};
// clang-format on

// Anchors of the sections that are not help contexts.
inline constexpr const char* kContentsAnchor = "contents";
inline constexpr const char* kHelpOnHelpAnchor = "help-on-help";
// The anchor of a help context, e.g. "context-1010".
QString ContextAnchor(int context);

// The help's heading as its window title: the window system adds the
// program's name (the application display name) itself, so a leading one goes.
QString WithoutProgramName(const QString& title, const QString& programName);

// The help context of a widget, action or menu: its own, else that of the
// nearest parent that has one; 0 for none.
int HelpContextOf(const QObject* component);

// F1 anywhere in the program asks for the help of the item under the mouse
// in an open menu, else of the widget with the focus.
class HelpKey : public QObject {
public:
    explicit HelpKey(std::function<void(const QObject*)> onHelp, QObject* parent = nullptr);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QObject*)> onHelp_;
};

// The help file of the active language and where it is found.
class HelpSystem {
public:
    // The folders searched for the help file, in order.
    explicit HelpSystem(QStringList folders) : folders_(std::move(folders)) {}

    void SetHelpFile(const QString& fileName) { fileName_ = fileName; }
    const QString& helpFile() const { return fileName_; }
    // The full path of the help file, empty when none of the folders has it.
    QString FindHelpFile() const;

private:
    QStringList folders_;
    QString fileName_;
};

}  // namespace flexin::config
