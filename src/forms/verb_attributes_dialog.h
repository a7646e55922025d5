// The verb-attribute editor: one entry of the shown verb list with its
// attribute boxes and translation; stores, renames, adds, deletes and steps
// through the list.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "forms/editor_host.h"
#include "forms/start_screen.h"
#include "lexicon/attributes.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "session/session.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace flexin {

namespace platform {
class VerbListBox;
}

class VerbAttributesDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TAttribute")
public:
    VerbAttributesDialog(const StringTable& strings, QWidget* parent = nullptr);

    // Remembers the list box and the session whose shown list it shows and
    // loads its selected entry; the dialog then works on these until it is
    // opened again.
    void Open(Session& session, platform::VerbListBox* box, EditorHost& host);

    void OnStoreChanges();
    void OnAdd();
    void OnDelete();
    void OnPrevious();
    void OnNext();
    void OnEnd();
    void OnVerbEdited();
    void OnTranslationEdited();
    void OnBoxClicked();

    // The attributes word the boxes stand for.
    std::uint16_t BoxAttributes() const;
    bool HasUnsavedChanges() const;

    // Closing the window is leaving with "&Ende".
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the fields from the selected entry; after a step inside the
    // dialog the main window follows.
    void Load(bool followInMainWindow);
    void UpdateStepButtons();
    // To the entry `delta` places away, asking first about unsaved changes.
    void Step(int delta);
    // OnStoreChanges; false when the new verb text was refused.
    bool Store();
    // The list box after the shown list changed, with `index` selected.
    void ShowList(int index);
    // Asks about a verb text that may not be stored; false when refused.
    bool AcceptVerbText(const std::string& verb);
    int Selected() const;
    QString Text(std::uint16_t id) const;

    const StringTable& strings_;
    Session* session_ = nullptr;
    platform::VerbListBox* box_ = nullptr;
    EditorHost* host_ = nullptr;
    bool loading_ = false;

    std::array<QCheckBox*, std::size(kVerbAttributes)> boxes_{};  // in table order
    QLineEdit* verbEdit_ = nullptr;
    QPlainTextEdit* translationEdit_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* changeButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

}  // namespace flexin
