// The main window's side of editing: translations in place, adding and
// deleting verbs, opening the editors and the logical selection, saving.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include "forms/verb_attributes_dialog.h"
#include "forms/rule_editor_dialog.h"
#include "forms/logical_selection_dialog.h"
#include "forms/main_window.h"
#include "lexicon/saver.h"
#include "lexicon/vgl.h"
#include "lookup/verb_editing.h"
#include "platform/colors.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

namespace {

constexpr std::uint16_t kSaveFailedString = 65518;
constexpr std::uint16_t kTranslationCaptionString = 65533;  // "Übersetzung bearbeiten"
constexpr std::uint16_t kNoEntryString = 65534;
constexpr std::uint16_t kTakeListVerbString = 65535;

// An item of a popup menu; both edit popups use the same names.
QAction* PopupItem(const QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

}  // namespace

// --- logical selection -------------------------------------------------------

void MainWindow::M_Auswahl() {
    if (!logSelection_) return;
    const int result = logSelection_->exec();
    if (result == LogicalSelectionDialog::kTake) {
        selectionMasks = logSelection_->Masks();
    } else if (result == LogicalSelectionDialog::kAll) {
        selectionMasks = {};
        logSelection_->ShowMasks(selectionMasks);
    } else {
        return;
    }
    MaskEditChange();
}

// --- translation in the main window ------------------------------------------

void MainWindow::SetTranslationEditing(bool on) {
    Translation->setReadOnly(!on);
    platform::SetColor(Translation, on ? platform::clWindow : platform::clActiveBorder);
    M_TRANSLATE->setChecked(on);
    if (on) Translation->setFocus();
}

void MainWindow::M_TRANSLATEClick() {
    const Wortarray::Item* item = SelectedItem();
    if (!item) {
        platform::MessageBox(this, Text(kNoEntryString), Text(kTranslationCaptionString), QMessageBox::Ok,
                             QMessageBox::Warning);
        M_TRANSLATE->setChecked(!Translation->isReadOnly());
        return;
    }
    if (FromQt(VerbEdit->text()) != item->verb) {
        if (platform::MessageBox(this, Text(kTakeListVerbString), Text(kTranslationCaptionString),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes) {
            M_TRANSLATE->setChecked(!Translation->isReadOnly());
            return;
        }
        VerbEdit->setText(ToQt(item->verb));
    }
    SetTranslationEditing(Translation->isReadOnly());
}

void MainWindow::AddTransPopupClick() {
    M_TRANSLATEClick();
    TranslateTransPopup->setChecked(M_TRANSLATE->isChecked());
}

void MainWindow::TransExit() {
    const int index = AuswahlWindow->itemIndex();
    if (Translation->isReadOnly() || index < 0 || index >= view_.visibleList().count()) return;
    const Wort& old = view_.visibleList().wort(index);
    const Wort wort = MakeWort(old.attributes, FromQt(Translation->text()));
    if (wort == old) return;
    StoreWort(view_, lexicon_, index, wort);
    LexiconModified();
}

void MainWindow::TranslationPopupPopup() {
    const bool editing = !Translation->isReadOnly();
    const bool selection = Translation->hasSelectedText();
    const struct {
        const char* item;
        bool enabled;
    } states[] = {
        {"Undo", Translation->isUndoAvailable() && editing},
        {"Cut", selection && editing},
        {"Copy", selection},
        {"Paste", !QGuiApplication::clipboard()->text().isEmpty() && editing},
        {"Clear", selection && editing},
        {"SelectAllPopup", !Translation->text().isEmpty()},
    };
    for (const auto& state : states)
        if (QAction* action = PopupItem(TranslationPopup, state.item)) action->setEnabled(state.enabled);
    TranslateTransPopup->setChecked(editing);
}

// --- verbs: delete, add, the attribute editor --------------------------------

void MainWindow::AttributesPopupDeleteClick() {
    const int index = AuswahlWindow->itemIndex();
    if (index < 0 || index >= view_.visibleList().count()) return;
    ShowListSelection(DeleteVerb(view_, lexicon_, index));
    LexiconModified();
    ShowVerb();
}

void MainWindow::VerbPopupDeleteClick() {
    // Only the verb the field shows is deleted, never another selected one.
    const Wortarray::Item* item = SelectedItem();
    if (!item || item->verb != FromQt(VerbEdit->text())) {
        platform::Beep();
        return;
    }
    AttributesPopupDeleteClick();
}

void MainWindow::AddVerbPopupClick() {
    const std::string verb = FromQt(VerbEdit->text());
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
    InsertVerb(view_, lexicon_, at, verb, Wort{});
    ShowListSelection(at);
    LexiconModified();
    ShowVerb();
    AuswahlWindowDblClick();
}

void MainWindow::AuswahlWindowDblClick() {
    if (!attribute_ || !SelectedItem()) return;
    attribute_->Open(view_, lexicon_, AuswahlWindow, *this);
    attribute_->exec();
}

void MainWindow::M_ATTRIBUTESClick() {
    if (AuswahlWindow->itemIndex() < 0) AuswahlWindow->setItemIndex(0);
    AuswahlWindowDblClick();
}

// --- the rule editor ---------------------------------------------------------

int MainWindow::ShownRuleIndex() const {
    return static_cast<int>(FirstMatchingEntry(lexicon_.regelliste, FromQt(VerbEdit->text())).value_or(0));
}

void MainWindow::M_KONJUGATIONClick() {
    if (!konjDefinition_) return;
    konjDefinition_->Open(lexicon_.regelliste, *this);
    konjDefinition_->exec();
}

// The "&Konjugation" items open the rule editor on the rule of the shown verb.
void MainWindow::AttributesPopupKonjClick() {
    if (!konjDefinition_) return;
    konjDefinition_->Open(lexicon_.regelliste, *this, ShownRuleIndex());
    konjDefinition_->exec();
}

void MainWindow::VerbPopupKonjClick() { AttributesPopupKonjClick(); }

// --- saving ------------------------------------------------------------------

bool MainWindow::SaveVerbList() {
    // The menu or a shortcut leaves the focus in the translation field: what
    // is typed there belongs to what is saved.
    TransExit();
    int result = 0;
    {
        platform::WaitCursor wait;
        result = SaveLexicon(lexicon_, dataDirectory_.string());
    }
    if (result == 0) {
        M_SAVE_VERB->setEnabled(false);
        return true;
    }
    const std::string path = FromQt(QString::fromStdString((dataDirectory_ / "flexin.dat").string()));
    platform::MessageBox(this, ToQt(FormatResource(strings_.Get(kSaveFailedString), {path})),
                         Text(kAttributesCaptionString), QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

void MainWindow::M_SAVE_VERBClick() { SaveVerbList(); }

// --- what the editors ask of the main window ---------------------------------

void MainWindow::LexiconModified() {
    view_.InvalidateIndex();
    M_SAVE_VERB->setEnabled(true);
}

void MainWindow::ShowEntry(const std::string& verb, const std::optional<std::string>& translation) {
    // The editor has selected the entry already; the field must not search again.
    const QString text = ToQt(verb);
    suppressVerbSearch_ = VerbEdit->text() != text;
    VerbEdit->setText(text);
    ShowVerb();
    Translation->setText(translation ? ToQt(*translation) : QString());
}

void MainWindow::ShowStatusHint(const QString& text) { StatusBar->setPanelText(0, text); }

}  // namespace flexin
