/*
 * Keeps the verb field, the translation field and the list box in step with the session's visible
 * list. Typing resolves the text to an entry, selects it in the list and emits verbChosen; a click
 * in the list goes the other way and fills the field. suppressVerbSearch_ stops the second path
 * from setting off the first. The filters rebuild the visible list in the session, after which the
 * list box gets it anew. The Bind methods have to run before the fields are used, since the
 * handlers reach the list, the filter fields and the menu items without testing for null.
 */
#include "forms/verb_field_controller.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>

#include "config/help.h"
#include "forms/data_messages.h"
#include "forms/main_window_parts.h"
#include "lexicon/attributes.h"
#include "lookup/mask.h"
#include "lookup/verb_editing.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using main_window::U;
using platform::FromQt;
using platform::ToQt;

namespace {

// A menu or another window taking the focus is not leaving the field.
bool LeavesField(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    // Without these exceptions, opening the popup to paste would store a half-typed translation,
    // and a switch to another program would rebuild the list from the word field.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

VerbFieldController::VerbFieldController(QWidget* fieldRow, Session& session, const StringTable& strings)
    : QObject(fieldRow), session_(session), strings_(strings) {
    verbEdit_ = new QLineEdit(fieldRow);
    verbEdit_->setObjectName("VerbEdit");
    platform::SetHint(verbEdit_, U("zu konjugierendes Verb"));
    platform::SetHelpContext(verbEdit_, config::kVerbFieldHelp);
    verbEdit_->setMinimumWidth(main_window::kVerbEditMinimumWidth);
    verbEdit_->installEventFilter(this);
    connect(verbEdit_, &QLineEdit::textChanged, this, &VerbFieldController::OnVerbTyped);

    translationEdit_ = new QLineEdit(fieldRow);
    translationEdit_->setObjectName("Translation");
    platform::SetHint(translationEdit_, U("Übersetzung des Verbs, falls vorhanden"));
    platform::SetHelpContext(translationEdit_, config::kTranslationHelp);
    translationEdit_->setReadOnly(true);
    platform::SetColour(translationEdit_, platform::clActiveBorder);
    // Comes last, because it names both fields and needs them built.
    Retranslate();
}

void VerbFieldController::Retranslate() {
    verbEdit_->setAccessibleName(data_messages::Message(data_messages::kVerbFieldName));
    translationEdit_->setAccessibleName(data_messages::Message(data_messages::kTranslationFieldName));
}

// To be called once per list: a second call would connect the signal again and run the click
// handler twice.
void VerbFieldController::BindList(platform::VerbListBox* list) {
    verbList_ = list;
    connect(verbList_, &platform::VerbListBox::userSelected, this, &VerbFieldController::OnVerbListClicked);
    verbList_->installEventFilter(this);
}

void VerbFieldController::BindFilters(QLineEdit* mask, QLineEdit* word) {
    maskEdit_ = mask;
    wordEdit_ = word;
    // Only the mask filters while it is typed. The conjugated word waits for Enter or for leaving
    // the field, which eventFilter sees to.
    connect(maskEdit_, &QLineEdit::textChanged, this, &VerbFieldController::ApplyFilters);
    for (QLineEdit* edit : {maskEdit_, wordEdit_}) edit->installEventFilter(this);
}

void VerbFieldController::BindTranslationItems(QAction* menuItem, QAction* popupItem, QMenu* translationPopup) {
    translateItem_ = menuItem;
    translatePopupItem_ = popupItem;
    translationPopup_ = translationPopup;
    translateItem_->setCheckable(true);
    translatePopupItem_->setCheckable(true);
    // Connected by triggered and not by toggled, so that the setChecked calls in this class do not
    // start the command again.
    connect(translateItem_, &QAction::triggered, this, &VerbFieldController::OnEditTranslation);
    connect(translatePopupItem_, &QAction::triggered, this, &VerbFieldController::OnEditTranslationFromPopup);
    translationEdit_->installEventFilter(this);
}

QWidget* VerbFieldController::verbField() const { return verbEdit_; }
QWidget* VerbFieldController::translationField() const { return translationEdit_; }
QString VerbFieldController::verbText() const { return verbEdit_->text(); }
QWidget* VerbFieldController::Form() const { return verbEdit_->window(); }
QString VerbFieldController::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

TypedVerb VerbFieldController::Typed() const { return session_.Resolve(FromQt(verbEdit_->text())); }

// Checks the index against the visible list, as the session may have rebuilt it before the list
// box was told. The item reads that list, so take what is needed from it before changing the list.
std::optional<Wortarray::Item> VerbFieldController::SelectedItem() const {
    const int index = verbList_->itemIndex();
    const WortarrayView& list = session_.visibleList();
    if (index < 0 || index >= list.count()) return std::nullopt;
    return list.item(index);
}

void VerbFieldController::SizeVerbField(int width, int height) { verbEdit_->setGeometry(0, 0, width, height); }

void VerbFieldController::PlaceTranslation(int left, int width, int height) {
    translationEdit_->setGeometry(left, 0, width, height);
}

void VerbFieldController::ShowTranslation(const QString& shown) {
    // Being edited, the field holds the text as stored: the reflexive reading
    // puts the senses in another order, which must never be stored back.
    const QString text = translationEdit_->isReadOnly() ? shown : StoredTranslation();
    // Setting even the same text would move the cursor to the end and drop the selection and the
    // undo history, so an equal text is left alone.
    if (translationEdit_->text() != text) translationEdit_->setText(text);
}

// Empty both for an entry without a translation and when no entry is selected.
QString VerbFieldController::StoredTranslation() const {
    const std::optional<Wortarray::Item> item = SelectedItem();
    return item && item->wort.translation ? ToQt(*item->wort.translation) : QString();
}

void VerbFieldController::ShowListSelection(int index) {
    verbList_->verbModel()->setList(&session_.visibleList());
    verbList_->setItemIndex(index);
}

void VerbFieldController::ShowEntry(const std::string& verb, const std::optional<std::string>& translation) {
    // The editor has selected the entry already; the field must not search again.
    const QString text = ToQt(verb);
    // The flag is raised only when the text differs. Setting an equal text sends no textChanged,
    // so nothing would clear the flag and the next typed letter would be ignored.
    suppressVerbSearch_ = verbEdit_->text() != text;
    verbEdit_->setText(text);
    Q_EMIT verbChosen(Typed());
    // Set after the signal, so that the given translation stands over whatever a listener put into
    // the field.
    translationEdit_->setText(translation ? ToQt(*translation) : QString());
}

// --- typing and the filters ----------------------------------------------------

void VerbFieldController::OnVerbTyped() {
    // Good for one change only: it swallows the textChanged of the text just set and is cleared at
    // once for the next one.
    if (suppressVerbSearch_) {
        suppressVerbSearch_ = false;
        return;
    }
    const std::string text = FromQt(verbEdit_->text());
    const WortarrayView& list = session_.visibleList();
    // Forgiving input: «etre», «Parler », «se laver» select the entry meant.
    const TypedVerb typed = session_.Resolve(text);
    // The entry the text resolves to comes first, otherwise the nearest verb is highlighted. An
    // empty list gets -1, and FindNearest is not called on it.
    verbList_->setItemIndex(typed.entry >= 0 ? typed.entry : list.empty() ? -1 : FindNearest(list, typed.verb));
    Q_EMIT verbChosen(typed);
}

void VerbFieldController::ApplyFilters() {
    platform::WaitCursor wait;
    const std::string mask = FromQt(maskEdit_->text());
    const std::string word = FromQt(wordEdit_->text());
    const std::string verb = FromQt(verbEdit_->text());
    // All five criteria go in together, so each call filters by everything set at that moment; the
    // typed verb goes along with them.
    const RebuildResult result = session_.Filter({mask, word, selectionMasks_, verb, alikeOf_});
    Q_EMIT filtersApplied();
    // filtersApplied has gone out even so, but without a changed list the selection, the field and
    // lookedUpWord_ stay as they were.
    if (!result.changed) return;
    lookedUpWord_ = word;
    ShowListSelection(result.selected);
    // A lookup shows the verb it selected, not the one typed before it.
    if (const std::optional<Wortarray::Item> item = SelectedItem(); item && !word.empty() && item->verb != verb) {
        // No test for an equal text is needed here as in ShowEntry: the condition above already
        // asks for a different verb, so textChanged comes and clears the flag.
        suppressVerbSearch_ = true;
        verbEdit_->setText(ToQt(item->verb));
    }
    Q_EMIT verbChosen(Typed());
}

// The verb is remembered and goes into each later filter run until ClearFilters, even when another
// verb is typed. An empty field leaves an earlier choice in force.
void VerbFieldController::FilterAlike() {
    const TypedVerb typed = Typed();
    if (typed.verb.empty()) return;
    alikeOf_ = typed.verb;
    ApplyFilters();
}

bool VerbFieldController::FiltersSet() const {
    return !maskEdit_->text().isEmpty() || !wordEdit_->text().isEmpty() || selectionMasks_.active() ||
           !alikeOf_.empty();
}

void VerbFieldController::ClearFilters() {
    {
        // One rebuild for all three.
        const QSignalBlocker blockMask(maskEdit_);
        maskEdit_->clear();
        wordEdit_->clear();
    }
    selectionMasks_ = {};
    alikeOf_.clear();
    ApplyFilters();
}

void VerbFieldController::OnVerbListClicked() {
    const std::optional<Wortarray::Item> item = SelectedItem();
    if (!item) return;
    // An entry with this bit is offered as a candidate and does not become the chosen verb; the
    // field keeps its text.
    if (item->wort.attributes & notInListBit) {
        // Copied before the signal, since a listener may change the list the item reads.
        const QString candidate = ToQt(item->verb);
        // The highlight stays on the verb the windows show.
        verbList_->setItemIndex(Typed().entry);
        Q_EMIT candidatePicked(candidate);
        return;
    }
    // With «parler» in the field, a click on «parler» sends no textChanged, so the flag is taken
    // back; a click on «finir» does, and OnVerbTyped clears it. verbChosen goes out below in both
    // cases, as the suppressed search does not send it.
    suppressVerbSearch_ = true;
    const QString text = ToQt(item->verb);
    if (verbEdit_->text() == text)
        suppressVerbSearch_ = false;
    else
        verbEdit_->setText(text);
    Q_EMIT verbChosen(Typed());
}

// True when the text was handed to the word filter. A text that resolves to an entry or names a
// listed verb is no form to look up.
bool VerbFieldController::LooksUpTypedForm() {
    const QString text = verbEdit_->text().trimmed();
    const TypedVerb typed = Typed();
    if (text.isEmpty() || typed.entry >= 0 || session_.Listed(typed.verb)) return false;
    const std::optional<Wortarray> candidates = session_.Reverse(FromQt(text));
    const auto listed = [](const Wortarray::Item& c) { return (c.wort.attributes & notInListBit) == 0; };
    // At least one candidate has to be a listed verb: «parle» passes if it leads to a listed
    // «parler». Otherwise the result is false and Enter takes the selected entry instead.
    if (!candidates || std::none_of(candidates->items().begin(), candidates->items().end(), listed)) return false;
    // Setting the word field does not filter by itself, hence the call that follows.
    wordEdit_->setText(text);
    ApplyFilters();
    return true;
}

bool VerbFieldController::eventFilter(QObject* watched, QEvent* event) {
    // Esc in the verb field or the list is the way back to every verb.
    if ((watched == verbEdit_ || watched == verbList_) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && (FiltersSet() || !session_.view().showsFullList())) {
        // Esc is used up only when there is something to reset; otherwise it goes on to the
        // widget.
        ClearFilters();
        return true;
    }
    const bool edit = watched == verbEdit_ || watched == maskEdit_ || watched == wordEdit_;
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // Paging and arrow keys in a field move the list's selection as if pressed there.
                QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                // The focus stays in the field. The list is watched by this same filter, so the
                // copy passes through here once more, matches none of the key branches and reaches
                // the list.
                QCoreApplication::sendEvent(verbList_, &copy);
                return true;
            }
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (watched == verbEdit_) {
                    // A form of a listed verb («parle») is looked up as in
                    // the conjugated word's field.
                    if (LooksUpTypedForm()) return true;
                    // Enter takes the selected entry into the field.
                    if (const std::optional<Wortarray::Item> item = SelectedItem()) {
                        // A changed text runs OnVerbTyped, which selects anew; the entry is
                        // therefore read again below before its translation is shown.
                        verbEdit_->setText(ToQt(item->verb));
                        const std::optional<Wortarray::Item> again = SelectedItem();
                        translationEdit_->setText(again && again->wort.translation ? ToQt(*again->wort.translation)
                                                                                   : QString());
                    }
                    return true;
                }
                if (watched == wordEdit_) {
                    ApplyFilters();
                    return true;
                }
                // Enter in the mask field passes on, as its filter already ran with the typing.
                break;
            default: break;
        }
    }
    if (watched == translationEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
            // Store what is typed, then walk the list as from the verb field.
            StoreTranslation();
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(verbList_, &copy);
            return true;
        }
        // Enter confirms: stored as when leaving the field, so switching
        // editing off afterwards drops nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StoreTranslation();
            return true;
        }
    }
    // Leaving the field is acted on but not used up, because the field itself still has to see
    // that it lost the focus.
    if (watched == translationEdit_ && LeavesField(event)) StoreTranslation();
    if (watched == wordEdit_ && LeavesField(event)) ApplyFilters();
    return QObject::eventFilter(watched, event);
}

// --- translation in place ------------------------------------------------------

void VerbFieldController::SetTranslationEditing(bool on) {
    // Read-only is the state of the editing mode itself: the other methods ask isReadOnly, and no
    // separate flag is kept.
    translationEdit_->setReadOnly(!on);
    platform::SetColour(translationEdit_, on ? platform::clWindow : platform::clActiveBorder);
    translateItem_->setChecked(on);
    if (!on) return;
    // The shown text may have its senses in the reflexive order; editing starts from the stored
    // one, so that this order is not written back.
    const QString stored = StoredTranslation();
    if (translationEdit_->text() != stored) translationEdit_->setText(stored);
    translationEdit_->setFocus();
}

void VerbFieldController::OnEditTranslation() {
    // When StoreTranslation refuses the text, editing stays on. SetTranslationEditing then also
    // restores the check mark, which the click has already removed.
    if (!translationEdit_->isReadOnly()) {
        // Switching off keeps what was typed, as Enter or leaving the field does.
        SetTranslationEditing(!StoreTranslation());
        return;
    }
    const std::optional<Wortarray::Item> item = SelectedItem();
    if (!item) {
        platform::MessageBox(Form(), Text(kNoEntryString), Text(kTranslationCaptionString), QMessageBox::Ok,
                             QMessageBox::Warning);
        // Qt flips the mark of a checkable item before triggered arrives, so a command that ends
        // early has to set it back to the real state.
        translateItem_->setChecked(!translationEdit_->isReadOnly());
        return;
    }
    // The translation belongs to the selected entry, which may be only the nearest to the text:
    // with «parl» typed the list can stand on «parler». Only after Yes does the field take that
    // verb.
    if (FromQt(verbEdit_->text()) != item->verb) {
        if (platform::MessageBox(Form(), Text(kTakeListVerbString), Text(kTranslationCaptionString),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes) {
            translateItem_->setChecked(!translationEdit_->isReadOnly());
            return;
        }
        verbEdit_->setText(ToQt(item->verb));
    }
    SetTranslationEditing(translationEdit_->isReadOnly());
}

void VerbFieldController::OnEditTranslationFromPopup() {
    OnEditTranslation();
    // The click flipped the popup item's own mark, while OnEditTranslation sets only the menu's,
    // so the result is copied over.
    translatePopupItem_->setChecked(translateItem_->isChecked());
}

bool VerbFieldController::Storable(const QString& text) {
    return platform::CheckStorable(Form(), Text(kNotStorableString), Text(kAttributesCaptionString), {text});
}

bool VerbFieldController::StoreTranslation() {
    const int index = verbList_->itemIndex();
    // True means that nothing stands in the way, which includes a field not being edited and a
    // missing selection. Only a refused text gives false.
    if (translationEdit_->isReadOnly() || index < 0 || index >= session_.visibleList().count()) return true;
    if (!Storable(translationEdit_->text())) return false;
    const WortView old = session_.visibleList().wort(index);
    // The attributes are taken over from the old entry, since only the translation can change
    // here.
    const Wort wort = MakeWort(old.attributes, FromQt(translationEdit_->text()));
    // Leaving the field without a change must not report the lexicon as modified.
    if (wort == old) return true;
    session_.StoreWort(index, wort);
    Q_EMIT lexiconModified();
    return true;
}

void VerbFieldController::OnEditMenuShown() {
    const bool editing = !translationEdit_->isReadOnly();
    const bool selection = translationEdit_->hasSelectedText();
    // Copying and selecting work on a read-only field too, so those two rows do not ask for
    // editing.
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
        if (QAction* action = main_window::PopupItem(translationPopup_, state.item)) action->setEnabled(state.enabled);
    // SetTranslationEditing marks only the menu's item; the popup's is brought in line each time
    // it opens.
    translatePopupItem_->setChecked(editing);
}

}  // namespace flexin
