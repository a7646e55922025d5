// The conjugation-definitions editor: one entry of the rule table at a
// time, its pattern, its 48 affixes on nine pages, flags and table number.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "forms/editor_host.h"
#include "forms/start_screen.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "session/session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace flexin {

class RuleEditorDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TKonjDefinition")
public:
    RuleEditorDialog(const StringTable& strings, QWidget* parent = nullptr);

    // Works on the rule table of `session` from now on and reloads the item
    // list with entry `selected` chosen; the caller then shows the dialog.
    void Open(Session& session, EditorHost& host, int selected = 0);
    void ReloadItems();

    void OnShown();
    void OnEntryChosen();
    void OnPatternEdited();
    void OnFieldEdited(QLineEdit* field);
    void OnFlagClicked();
    void OnStoreChanges();
    void OnAdd();
    void OnDelete();
    void OnEnd();

    // The rule the fields stand for; absent (after telling the user) when
    // the Bescherelle number does not fit.
    std::optional<Daten> BuildRule(bool quiet = false);

    // One row of the page table: its fixed run of slots and, bound at
    // creation by name, class and Tag, its affix fields and root labels.
    struct PageRow {
        int count;
        int firstSlot;
        std::array<QLineEdit*, 6> fields{};
        std::array<QLabel*, 6> roots{};
    };
    const std::array<PageRow, 9>& pageTable() const { return pages_; }

    // Closing the window is leaving with "Ende".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindPageTable();
    // Index of the entry the fields belong to: the remembered one, else the
    // selected one; -1 when there is none.
    int TargetIndex() const;
    // Selects entry `index` of a freshly loaded item list and loads it.
    void SelectAndLoad(int index);
    void ShowRoot(const PageRow& row, int position);
    void WarnAboutPattern(const std::string& pattern);
    std::string PatternText() const;
    QString Text(std::uint16_t id) const;
    // The session's rule table, nullptr before the first Open.
    const Vglliste* rules() const;

    const StringTable& strings_;
    Session* session_ = nullptr;
    EditorHost* host_ = nullptr;
    std::array<PageRow, 9> pages_;
    int remembered_ = -1;
    std::string rootText_;
    bool warningShown_ = false;

    QComboBox* patternBox_ = nullptr;  // the patterns of the table; typing edits the entry's
    QLineEdit* tableNumberEdit_ = nullptr;
    std::array<QCheckBox*, 8> flagBoxes_{};
    QPushButton* changeButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

}  // namespace flexin
