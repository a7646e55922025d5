// The main window's side of editing: translations in place, adding and
// deleting verbs, opening the editors and the logical selection, saving.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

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

namespace {


// An item of a popup menu; both edit popups use the same names.
QAction* PopupItem(const QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    // Null for a name the menu lacks; OnEditMenuShown tests for it and passes over that item.
    return nullptr;
}

}  // namespace

// --- logical selection -------------------------------------------------------

void MainWindow::OnLogicalSelection() {
    LogicalSelectionDialog* dialog = Opened(logicalSelection_);
    if (!dialog) return;
    const int result = dialog->exec();
    if (result == LogicalSelectionDialog::kTake) {
        selectionMasks_ = dialog->Masks();
    } else if (result == LogicalSelectionDialog::kAll) {
        // Taking all verbs means empty masks. They go back into the dialog as well, so that it
        // does not keep showing a selection that no longer applies.
        selectionMasks_ = {};
        dialog->ShowMasks(selectionMasks_);
    } else {
        // Any other result leaves the masks and the shown list as they were, without a rebuild.
        return;
    }
    ApplyFilters();
}

// --- translation in the main window ------------------------------------------

void MainWindow::SetTranslationEditing(bool on) {
    // The read-only flag is the editing state itself: OnEditTranslation, StoreTranslation and
    // OnEditMenuShown all read it back, so colour and check mark must change together with it
    // here.
    translationEdit_->setReadOnly(!on);
    platform::SetColour(translationEdit_, on ? platform::clWindow : platform::clActiveBorder);
    translateItem_->setChecked(on);
    if (on) translationEdit_->setFocus();
}

void MainWindow::OnEditTranslation() {
    const Wortarray::Item* item = SelectedItem();
    if (!item) {
        platform::MessageBox(this, Text(kNoEntryString), Text(kTranslationCaptionString), QMessageBox::Ok,
                             QMessageBox::Warning);
        // Choosing a checkable item flips its mark, so when nothing comes of the command the mark
        // is set back from the field's real state.
        translateItem_->setChecked(!translationEdit_->isReadOnly());
        return;
    }
    // StoreTranslation writes to the entry selected in the list, not to the verb typed. When the
    // two differ, the user must agree to the list's verb before editing starts or ends.
    if (FromQt(verbEdit_->text()) != item->verb) {
        if (platform::MessageBox(this, Text(kTakeListVerbString), Text(kTranslationCaptionString),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes) {
            translateItem_->setChecked(!translationEdit_->isReadOnly());
            return;
        }
        verbEdit_->setText(ToQt(item->verb));
    }
    // This toggles: a read-only field becomes editable, an editable one read-only.
    SetTranslationEditing(translationEdit_->isReadOnly());
}

void MainWindow::OnEditTranslationFromPopup() {
    OnEditTranslation();
    // Copied after the command has run, so the popup's mark is right for a refused switch too.
    translatePopupItem_->setChecked(translateItem_->isChecked());
}

bool MainWindow::Storable(const QString& text) {
    return platform::CheckStorable(this, Text(kNotStorableString), Text(kAttributesCaptionString), {text});
}

bool MainWindow::StoreTranslation() {
    const int index = verbList_->itemIndex();
    // Nothing to store counts as success; otherwise SaveVerbList, which stops on false, could not
    // save while the field is read-only or no entry is selected.
    if (translationEdit_->isReadOnly() || index < 0 || index >= view_.visibleList().count()) return true;
    if (!Storable(translationEdit_->text())) return false;
    const Wort& old = view_.visibleList().wort(index);
    const Wort wort = MakeWort(old.attributes, FromQt(translationEdit_->text()));
    // An unchanged translation returns before LexiconModified, so merely saving or leaving the
    // field does not count as an edit.
    if (wort == old) return true;
    StoreWort(view_, lexicon_, index, wort);
    LexiconModified();
    return true;
}

void MainWindow::OnEditMenuShown() {
    const bool editing = !translationEdit_->isReadOnly();
    const bool selection = translationEdit_->hasSelectedText();
    // Copying and selecting need no editing. With text selected in a read-only field, Copy and
    // SelectAllPopup are enabled while Undo, Cut, Paste and Clear are not.
    const struct {
        const char* item;
        bool enabled;
    } states[] = {
        {"Undo", translationEdit_->isUndoAvailable() && editing},
        {"Cut", selection && editing},
        {"Copy", selection},
        {"Paste", !QGuiApplication::clipboard()->text().isEmpty() && editing},
        {"Clear", selection && editing},
        {"SelectAllPopup", !translationEdit_->text().isEmpty()},
    };
    for (const auto& state : states)
        if (QAction* action = PopupItem(translationPopup_, state.item)) action->setEnabled(state.enabled);
    translatePopupItem_->setChecked(editing);
}

// --- verbs: delete, add, the attribute editor --------------------------------

void MainWindow::OnDeleteSelectedVerb() {
    const int index = verbList_->itemIndex();
    if (index < 0 || index >= view_.visibleList().count()) return;
    // DeleteVerb returns the index to select next. LexiconModified follows before ShowVerb, so the
    // engine hears of the change before the verb is shown.
    ShowListSelection(DeleteVerb(view_, lexicon_, index));
    LexiconModified();
    ShowVerb();
}

void MainWindow::OnDeleteTypedVerb() {
    // Only the verb the field shows is deleted, never another selected one.
    const Wortarray::Item* item = SelectedItem();
    // With "gehen" selected and "geh" in the field, this beeps and deletes nothing.
    if (!item || item->verb != FromQt(verbEdit_->text())) {
        platform::Beep();
        return;
    }
    OnDeleteSelectedVerb();
}

void MainWindow::OnAddVerb() {
    // «日本» would be stored as «??».
    if (!Storable(verbEdit_->text())) return;
    const std::string verb = FromQt(verbEdit_->text());
    if (VerbListed(view_, lexicon_, verb)) {
        platform::MessageBox(this, Text(kAlreadyListedString), Text(kAttributesCaptionString),
                             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning);
        return;
    }
    if (!StorableVerb(verb)) {
        platform::Beep();
        return;
    }
    // Typing put the selection at the verb's sorted place; a selection moved
    // since must not put the verb out of order, so the place is searched.
    const int at = InsertionIndex(view_.visibleList(), verb);
    // The verb goes in with an empty entry before its editor opens, so it is listed even when no
    // editor dialog is available.
    InsertVerb(view_, lexicon_, at, verb, Wort{});
    // Selected first because OnEditSelectedVerb below works on the selected item.
    ShowListSelection(at);
    LexiconModified();
    ShowVerb();
    OnEditSelectedVerb();
}

void MainWindow::OnEditSelectedVerb() {
    if (!SelectedItem()) return;
    VerbAttributesDialog* dialog = Opened(verbAttributes_);
    if (!dialog) return;
    // The window passes itself as the EditorHost, through which the editor reports changes and
    // asks for entries to be shown.
    dialog->Open(view_, lexicon_, verbList_, *this);
    dialog->exec();
}

void MainWindow::OnVerbAttributes() {
    // An index below 0 means no selection; the first entry is then taken.
    if (verbList_->itemIndex() < 0) verbList_->setItemIndex(0);
    OnEditSelectedVerb();
}

// --- the rule editor ---------------------------------------------------------

int MainWindow::ShownRuleIndex() const {
    // Matched against the field's text, not the list's selection, so a verb missing from the list
    // can still find its rule.
    return static_cast<int>(FirstMatchingEntry(lexicon_.regelliste, FromQt(verbEdit_->text())).value_or(0));
}

void MainWindow::OnRuleEditor() {
    RuleEditorDialog* dialog = Opened(ruleEditor_);
    if (!dialog) return;
    dialog->Open(lexicon_.regelliste, *this);
    dialog->exec();
}

// The "&Konjugation" items open the rule editor on the rule of the shown verb.
void MainWindow::OnRuleOfShownVerb() {
    RuleEditorDialog* dialog = Opened(ruleEditor_);
    if (!dialog) return;
    dialog->Open(lexicon_.regelliste, *this, ShownRuleIndex());
    dialog->exec();
}

// One command serves both, since ShownRuleIndex reads the verb field in either case.
void MainWindow::OnRuleOfTypedVerb() { OnRuleOfShownVerb(); }

// --- saving ------------------------------------------------------------------

void MainWindow::OnSaveVerbList() { SaveVerbList(); }

// --- what the editors ask of the main window ---------------------------------

void MainWindow::LexiconModified() {
    // To be called after the lexicon has changed and before ShowVerb, as the verb commands here
    // do, so that nothing is shown from outdated data.
    view_.InvalidateIndex();
    engine_.LexiconChanged();
    unsavedEdits_ = true;
    // On a read-only list the edits still count as unsaved, but the save item stays disabled.
    saveVerbListItem_->setEnabled(readOnlyNote_.isEmpty());
}

void MainWindow::ShowEntry(const std::string& verb, const std::optional<std::string>& translation) {
    // The editor has selected the entry already; the field must not search again.
    const QString text = ToQt(verb);
    // QLineEdit reports a text change only when the text differs. Set for an equal text, the flag
    // would wait for a change that never comes and could swallow the search for the next verb
    // typed.
    suppressVerbSearch_ = verbEdit_->text() != text;
    verbEdit_->setText(text);
    ShowVerb();
    // Set after ShowVerb so that the editor's translation has the last word; without one the field
    // is emptied.
    translationEdit_->setText(translation ? ToQt(*translation) : QString());
}

void MainWindow::ShowStatusHint(const QString& text) { ShowHintOrStartNote(text); }

}  // namespace flexin
