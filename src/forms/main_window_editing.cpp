// The main window's side of editing: adding and deleting verbs, opening
// the editors and the logical selection, saving.
#include <QAction>

#include "drill/progress_store.h"
#include "forms/data_messages.h"
#include "forms/logical_selection_dialog.h"
#include "forms/main_window.h"
#include "forms/rule_editor_dialog.h"
#include "forms/verb_attributes_dialog.h"
#include "lexicon/saver.h"
#include "lexicon/vgl.h"
#include "lookup/verb_editing.h"
#include "platform/colours.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

// --- logical selection -------------------------------------------------------

void MainWindow::OnLogicalSelection() {
    LogicalSelectionDialog* dialog = Opened(logicalSelection_);
    if (!dialog) return;
    // The selection as it is, also after «Alle Verben» cleared it.
    dialog->ShowMasks(verbField_->selectionMasks());
    const int result = dialog->exec();
    if (result == LogicalSelectionDialog::kTake) {
        verbField_->SetSelectionMasks(dialog->Masks());
    } else if (result == LogicalSelectionDialog::kAll) {
        verbField_->SetSelectionMasks({});
        dialog->ShowMasks(verbField_->selectionMasks());
    } else {
        return;
    }
    verbField_->ApplyFilters();
    // The entry the selection highlights is the verb shown, unless the verb
    // field names one it kept.
    if (verbField_->Typed().entry < 0) verbField_->OnVerbListClicked();
}

void MainWindow::OnAllVerbs() { verbField_->ClearFilters(); }

void MainWindow::OnAlikeVerbs() { verbField_->FilterAlike(); }

// --- verbs: delete, add, the attribute editor --------------------------------

void MainWindow::OnDeleteSelectedVerb() {
    const int index = verbList_->itemIndex();
    if (index < 0 || index >= session_.visibleList().count()) return;
    verbField_->ShowListSelection(session_.DeleteVerb(index));
    LexiconModified();
    ShowVerb();
}

void MainWindow::OnDeleteTypedVerb() {
    // Only the verb the field shows is deleted, never another selected one.
    const std::optional<Wortarray::Item> item = verbField_->SelectedItem();
    if (!item || item->verb != FromQt(verbField_->verbText())) {
        platform::Beep();
        return;
    }
    OnDeleteSelectedVerb();
}

void MainWindow::OnAddVerb() {
    // «日本» would be stored as «??».
    if (!verbField_->Storable(verbField_->verbText())) return;
    const std::string verb = FromQt(verbField_->verbText());
    if (session_.Listed(verb)) {
        // Nothing to choose: either answer would leave the list as it is.
        platform::MessageBox(this, Text(kAlreadyListedString), Text(kAttributesCaptionString), QMessageBox::Ok,
                             QMessageBox::Warning);
        return;
    }
    if (!StorableVerb(verb)) {
        platform::Beep();
        return;
    }
    // Typing put the selection at the verb's sorted place; a selection moved
    // since must not put the verb out of order, so the place is searched.
    const int at = InsertionIndex(session_.visibleList(), verb);
    session_.InsertVerb(at, verb, Wort{});
    verbField_->ShowListSelection(at);
    LexiconModified();
    ShowVerb();
    OnEditSelectedVerb();
}

void MainWindow::OnEditSelectedVerb() {
    if (!verbField_->SelectedItem()) return;
    VerbAttributesDialog* dialog = Opened(verbAttributes_);
    if (!dialog) return;
    dialog->Open(session_, verbList_, *this);
    dialog->exec();
}

void MainWindow::OnVerbAttributes() {
    // An index below 0 means no selection; the first entry is then taken.
    if (verbList_->itemIndex() < 0) verbList_->setItemIndex(0);
    OnEditSelectedVerb();
}

// --- the rule editor ---------------------------------------------------------

int MainWindow::ShownRuleIndex() const {
    return static_cast<int>(
        FirstMatchingEntry(session_.lexicon().regelliste, FromQt(verbField_->verbText())).value_or(0));
}

void MainWindow::OnRuleEditor() {
    RuleEditorDialog* dialog = Opened(ruleEditor_);
    if (!dialog) return;
    dialog->Open(session_, *this);
    dialog->exec();
}

// The "&Konjugation" items open the rule editor on the rule of the shown verb.
void MainWindow::OnRuleOfShownVerb() {
    RuleEditorDialog* dialog = Opened(ruleEditor_);
    if (!dialog) return;
    dialog->Open(session_, *this, ShownRuleIndex());
    dialog->exec();
}

// One command serves both, since ShownRuleIndex reads the verb field in either case.
void MainWindow::OnRuleOfTypedVerb() { OnRuleOfShownVerb(); }

// --- saving ------------------------------------------------------------------

void MainWindow::OnSaveVerbList() { SaveVerbList(); }

// --- what the editors ask of the main window ---------------------------------

void MainWindow::LexiconModified() {
    unsavedEdits_ = true;
    saveVerbListItem_->setEnabled(!readOnlyNote_);
}

void MainWindow::ShowEntry(const std::string& verb, const std::optional<std::string>& translation) {
    verbField_->ShowEntry(verb, translation);
}

void MainWindow::ShowStatusHint(const QString& text) { ShowHintOrStartNote(text); }

// --- the drill's progress follows the verbs ----------------------------------

void MainWindow::VerbRenamed(std::string_view from, std::string_view to) {
    FollowInProgress([&] { RenameVerbProgress(progressFile_, from, to); });
}

void MainWindow::VerbDeleted(std::string_view verb) {
    FollowInProgress([&] { DeleteVerbProgress(progressFile_, verb); });
}

void MainWindow::FollowInProgress(const std::function<void()>& change) {
    // The verb's edit is done: a store that fails (locked, damaged) is only noted.
    try {
        change();
    } catch (const ProgressStoreError& error) {
        ShowHintOrStartNote(
            data_messages::Message(data_messages::kProgressNotFollowed).arg(QString::fromUtf8(error.what())));
    }
}

}  // namespace flexin
