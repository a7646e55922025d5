/*
 * Edits the entry selected in a list box outside the dialog. Open hands over the session, the box
 * and the host and has to come first; Load then fills the fields, and the edit handlers switch the
 * buttons on as something changes. Storing, adding and deleting go to the session first, then
 * ShowList brings the list box up to date, and then the host is told. No position is kept between
 * calls: Selected asks the list box afresh, so the box and the session's visible list have to
 * agree.
 */
#include "forms/verb_attributes_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/dialog_buttons.h"
#include "lexicon/attributes.h"
#include "lookup/verb_editing.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

VerbAttributesDialog::VerbAttributesDialog(const StringTable& strings, QWidget* parent)
    : QDialog(parent), strings_(strings) {
    setObjectName("Attribute");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(U("Verbattribute"));
    setFont(platform::DefaultFont(platform::kDesignFontPixels));

    auto* attributeGroup = new QGroupBox(U("Attribute"), this);
    attributeGroup->setObjectName("AttributeGroup");
    auto* regionGroup = new QGroupBox(U("Besonderer Sprachraum"), this);
    regionGroup->setObjectName("RegionGroup");
    auto* attributeColumn = new QVBoxLayout(attributeGroup);
    auto* regionColumn = new QVBoxLayout(regionGroup);
    // boxes_[i] stands for row i of kVerbAttributes. BoxAttributes and Load pair the two by this
    // index alone, so the boxes have to be filed in table order.
    for (std::size_t i = 0; i < std::size(kVerbAttributes); ++i) {
        const VerbAttribute& def = kVerbAttributes[i];
        const bool region = def.group == AttributeGroup::Region;
        auto* box = new QCheckBox(U(def.caption), region ? regionGroup : attributeGroup);
        box->setObjectName(def.box);
        // Looks at the first character, so an empty hint sets none; the pointer itself may not be
        // null.
        if (*def.hint) platform::SetHint(box, U(def.hint));
        // A click and the space key both arrive as clicked; setting the box does not.
        connect(box, &QCheckBox::clicked, this, &VerbAttributesDialog::OnBoxClicked);
        (region ? regionColumn : attributeColumn)->addWidget(box);
        boxes_[i] = box;
    }
    regionColumn->addStretch(1);

    auto* verbLabel = new QLabel(U("Ver&b:"), this);
    verbLabel->setObjectName("VerbLabel");
    verbEdit_ = new QLineEdit(this);
    verbEdit_->setObjectName("Verb");
    verbLabel->setBuddy(verbEdit_);
    connect(verbEdit_, &QLineEdit::textChanged, this, &VerbAttributesDialog::OnVerbEdited);

    auto* translationLabel = new QLabel(U("&Übersetzung:"), this);
    translationLabel->setObjectName("TranslationLabel");
    translationEdit_ = new QPlainTextEdit(this);
    translationEdit_->setObjectName("Translation");
    platform::SetHint(translationEdit_, U("Deutsche Übersetzung des Verbs"));
    translationEdit_->setTabChangesFocus(true);
    // Lets eventFilter see Enter before the field turns it into a line break.
    translationEdit_->installEventFilter(this);
    translationLabel->setBuddy(translationEdit_);
    connect(translationEdit_, &QPlainTextEdit::textChanged, this, &VerbAttributesDialog::OnTranslationEdited);

    auto* buttons = new QGridLayout;
    int i = 0;
    // Here, where the buttons' members may be named.
    // clang-format off
    const ButtonDef<VerbAttributesDialog> kButtons[] = {
        {&VerbAttributesDialog::previousButton_, "Previous", "&Vorhergehendes", "Vorhergehendes Verb in der Liste",
         &VerbAttributesDialog::OnPrevious},
        {&VerbAttributesDialog::changeButton_, "Change", "&Ändern", "Änderungen speichern", &VerbAttributesDialog::OnStoreChanges},
        {&VerbAttributesDialog::nextButton_, "Next", "&Nächstes", "Nächstes Verb in der Liste", &VerbAttributesDialog::OnNext},
        {&VerbAttributesDialog::addButton_, "Add", "&Hinzufügen", "Verb neu hinzufügen", &VerbAttributesDialog::OnAdd},
        {&VerbAttributesDialog::deleteButton_, "Delete", "&Löschen", "Verb löschen", &VerbAttributesDialog::OnDelete},
        {&VerbAttributesDialog::endButton_, "End", "&Ende", "", &VerbAttributesDialog::OnEnd},
    };
    // clang-format on
    for (const ButtonDef<VerbAttributesDialog>& def : kButtons) {
        // Two columns, filled row by row: i = 0 goes to row 0, column 0; i = 3 to row 1, column 1;
        // i = 5, the last, to row 2, column 1.
        buttons->addWidget(MakeButton(this, def), i / 2, i % 2);
        ++i;
    }
    // Enter in the one-line verb field presses the default button, and so leaves the dialog just
    // as eventFilter makes it do in the translation.
    endButton_->setDefault(true);

    auto* fields = new QVBoxLayout;
    fields->addWidget(verbLabel);
    fields->addWidget(verbEdit_);
    fields->addWidget(translationLabel);
    fields->addWidget(translationEdit_, 1);
    fields->addLayout(buttons);
    auto* groups = new QVBoxLayout;
    groups->addWidget(attributeGroup);
    groups->addWidget(regionGroup);
    auto* row = new QHBoxLayout(this);
    row->addLayout(groups);
    row->addLayout(fields, 1);
}

QString VerbAttributesDialog::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

// The position in the visible list, or -1 before Open, without a selection, or when the box still
// points past the end of a list that became shorter. Callers test for a negative value before they
// read an entry.
int VerbAttributesDialog::Selected() const {
    if (!box_ || !session_) return -1;
    const int index = box_->itemIndex();
    return index < session_->visibleList().count() ? index : -1;
}

// Keeps plain pointers to all three, so they have to outlive the use of the dialog. The main
// window is not asked to follow, as the entry comes from its own selection.
void VerbAttributesDialog::Open(Session& session, platform::VerbListBox* box, EditorHost& host) {
    session_ = &session;
    box_ = box;
    host_ = &host;
    Load(false);
}

// Starts from 0 and adds the bit of each ticked box: ticked boxes with the bits 1 and 4 give 5. A
// bit that no box stands for is not in the result.
std::uint16_t VerbAttributesDialog::BoxAttributes() const {
    std::uint16_t attributes = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked()) attributes |= kVerbAttributes[i].bit;
    return attributes;
}

// Compares the fields with the entry in the list and not with the fields' modified flags, so a
// text typed and then put back counts as unchanged. The call needs its namespace, because this
// method hides the free function of the same name.
bool VerbAttributesDialog::HasUnsavedChanges() const {
    const int index = Selected();
    if (index < 0) return false;
    return flexin::HasUnsavedChanges(session_->visibleList().item(index), FromQt(verbEdit_->text()), BoxAttributes(),
                                     FromQt(translationEdit_->toPlainText()));
}

// In a list of three, index 0 allows only the next entry, index 2 only the previous one; at -1 all
// three buttons are off.
void VerbAttributesDialog::UpdateStepButtons() {
    const int index = Selected();
    const int count = session_ ? session_->visibleList().count() : 0;
    previousButton_->setEnabled(index > 0);
    nextButton_->setEnabled(index >= 0 && index < count - 1);
    deleteButton_->setEnabled(index >= 0);
}

// Without a selected entry the fields are emptied and the boxes cleared, and the host is not
// called.
void VerbAttributesDialog::Load(bool followInMainWindow) {
    UpdateStepButtons();
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
    const int index = Selected();
    std::optional<Wortarray::Item> item;
    if (index >= 0) item = session_->visibleList().item(index);
    // Setting the two texts sends textChanged; the flag keeps OnVerbEdited and OnTranslationEdited
    // from taking that for typing and switching buttons on. The check boxes need no such guard, as
    // they are connected by clicked.
    loading_ = true;
    verbEdit_->setText(item ? ToQt(item->verb) : QString());
    translationEdit_->setPlainText(item && item->wort.translation ? ToQt(*item->wort.translation) : QString());
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(item && (item->wort.attributes & kVerbAttributes[i].bit));
    loading_ = false;
    verbEdit_->setModified(false);
    translationEdit_->document()->setModified(false);
    // Copies: showing the entry may change the lists the item reads.
    if (followInMainWindow && item) {
        const Wort wort = item->wort.ToWort();
        host_->ShowEntry(std::string(item->verb), wort.translation);
    }
    changeButton_->setEnabled(false);
}

void VerbAttributesDialog::OnBoxClicked() { changeButton_->setEnabled(true); }

void VerbAttributesDialog::OnTranslationEdited() {
    if (!loading_) changeButton_->setEnabled(true);
}

// Adding needs a storable text that is not listed yet; renaming needs the same and a selected
// entry. With «parler» selected, typing the listed verb «finir» switches both buttons off.
void VerbAttributesDialog::OnVerbEdited() {
    if (loading_ || !session_) return;
    const std::string text = FromQt(verbEdit_->text());
    const bool addable = StorableVerb(text) && !session_->Listed(text);
    addButton_->setEnabled(addable);
    const int index = Selected();
    // When the text is the entry's own verb again, the change button stays as it is: a box or the
    // translation may have been changed meanwhile, and that still waits to be stored.
    if (index < 0 || session_->visibleList().verb(index) != text) changeButton_->setEnabled(addable && index >= 0);
}

// The list goes in before the index, because the index counts in the changed list.
void VerbAttributesDialog::ShowList(int index) {
    box_->verbModel()->setList(&session_->visibleList());
    box_->setItemIndex(index);
}

// A listed verb is asked about, an unstorable one only answered with a beep; both give false and
// put the cursor back into the field. Retry leaves the text for correction, Cancel brings back the
// verb of the selected entry, or an empty field without one.
bool VerbAttributesDialog::AcceptVerbText(const std::string& verb) {
    if (session_->Listed(verb)) {
        const int answer = platform::MessageBox(this, Text(kAlreadyListedString), Text(kAttributesCaptionString),
                                                QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning);
        if (answer == QMessageBox::Cancel) {
            const int index = Selected();
            verbEdit_->setText(index >= 0 ? ToQt(session_->visibleList().verb(index)) : QString());
            verbEdit_->setModified(false);
        }
        verbEdit_->setFocus();
        return false;
    }
    if (!StorableVerb(verb)) {
        // Empty, or a text the data file would not give back as it is.
        platform::Beep();
        verbEdit_->setFocus();
        return false;
    }
    return true;
}

bool VerbAttributesDialog::Store() {
    // No selected entry means nothing to store. That counts as success, so that OnEnd can go on to
    // close.
    int index = Selected();
    if (index < 0) return true;
    // Checked before the session is touched, so a refusal leaves the entry as it was.
    if (!platform::CheckStorable(this, Text(kNotStorableString), Text(kAttributesCaptionString),
                                 {verbEdit_->text(), translationEdit_->toPlainText()}))
        return false;
    const Wort wort = MakeWort(BoxAttributes(), FromQt(translationEdit_->toPlainText()));
    const std::string verb = FromQt(verbEdit_->text());
    if (verb != session_->visibleList().verb(index)) {
        if (!AcceptVerbText(verb)) return false;
        // A renamed verb may stand at another place in the list. The attributes and the
        // translation have to go to the index returned here, as the old one may by now belong to a
        // neighbour.
        index = session_->RenameVerb(index, verb);
    }
    session_->StoreWort(index, wort);
    ShowList(index);
    UpdateStepButtons();
    host_->ShowEntry(verb, wort.translation);
    host_->LexiconModified();
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
    return true;
}

void VerbAttributesDialog::OnStoreChanges() { Store(); }

// Unlike Store this works without a selected entry, for instance in an empty list; it needs only
// the session.
void VerbAttributesDialog::OnAdd() {
    if (!session_) return;
    if (!platform::CheckStorable(this, Text(kNotStorableString), Text(kAttributesCaptionString),
                                 {verbEdit_->text(), translationEdit_->toPlainText()}))
        return;
    const std::string verb = FromQt(verbEdit_->text());
    if (!AcceptVerbText(verb)) return;
    const Wort wort = MakeWort(BoxAttributes(), FromQt(translationEdit_->toPlainText()));
    // The place is looked up in the visible list, and the same index then serves for inserting and
    // selecting. The fields already hold the new entry, so no Load follows.
    const int at = InsertionIndex(session_->visibleList(), verb);
    session_->InsertVerb(at, verb, wort);
    ShowList(at);
    host_->ShowEntry(verb, wort.translation);
    host_->LexiconModified();
    UpdateStepButtons();
    verbEdit_->setModified(false);
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
}

void VerbAttributesDialog::OnDelete() {
    const int index = Selected();
    if (index < 0) return;
    // DeleteVerb returns the index to select next. Load comes after ShowList, since it reads the
    // entry through the new selection.
    ShowList(session_->DeleteVerb(index));
    host_->LexiconModified();
    Load(true);
}

void VerbAttributesDialog::Step(int delta) {
    const int index = Selected();
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= session_->visibleList().count()) return;
    // The conditions run in order: Store is called only after Yes, and only its refusal keeps the
    // dialog on the entry. With No the step goes on and Load overwrites the fields.
    if (HasUnsavedChanges() &&
        platform::MessageBox(this, Text(kVerbChangedString), Text(kAttributesCaptionString),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) == QMessageBox::Yes &&
        !Store())
        return;
    box_->setItemIndex(target);
    Load(true);
}

void VerbAttributesDialog::OnPrevious() { Step(-1); }

void VerbAttributesDialog::OnNext() { Step(1); }

void VerbAttributesDialog::OnEnd() {
    if (HasUnsavedChanges()) {
        const int answer =
            platform::MessageBox(this, Text(kVerbChangedString), Text(kAttributesCaptionString),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question);
        // No leaves without storing, Yes leaves only when Store succeeds, and Cancel or a refused
        // Store keeps the dialog open.
        if (answer != QMessageBox::No && !(answer == QMessageBox::Yes && Store())) return;
    }
    accept();
}

// Esc and the window's close button arrive here in a QDialog. Because OnEnd closes with accept,
// the dialog's result is Accepted whichever way it is left.
void VerbAttributesDialog::reject() { OnEnd(); }

bool VerbAttributesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The translation takes no line breaks: Enter is the dialog's, as in a
    // one-line field.
    if (watched == translationEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Goes through the button, so Enter asks about unsaved changes like a click. Returning
            // true keeps the key from the field.
            endButton_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace flexin
