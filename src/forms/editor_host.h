// What the editor dialogs need of the main window while they change the
// lexicon in memory.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace flexin {

class EditorHost {
public:
    virtual ~EditorHost() = default;
    // The verb list or the rule table changed: the save command is due.
    virtual void LexiconModified() = 0;
    // The verb field shows `verb` (conjugated) and the translation field
    // `translation`, nothing when absent. Windows-1252.
    virtual void ShowEntry(const std::string& verb, const std::optional<std::string>& translation) = 0;
    // A status-bar message; empty clears it.
    virtual void ShowStatusHint(const QString& text) = 0;
};

}  // namespace flexin
