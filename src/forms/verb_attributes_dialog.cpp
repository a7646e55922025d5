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

constexpr int kFontPixels = 11;
constexpr std::uint16_t kChangedString = 65530;  // unsaved changes

enum class Group { Attributes, Region };
struct BoxDef {
    QCheckBox* VerbAttributesDialog::*box;
    const char* name;
    const char* caption;
    const char* hint;
    std::uint16_t bit;
    Group group;
};
const BoxDef kBoxes[] = {
    {&VerbAttributesDialog::Avoir, "Avoir", "&Avoir", "Konjugation mit avoir", kAttrAvoir, Group::Attributes},
    {&VerbAttributesDialog::Etre, "Etre", "Ê&tre", "Konjugation mit être", kAttrEtre, Group::Attributes},
    {&VerbAttributesDialog::Intransitive, "Intransitive", "Intransitiv", "Intransitives Verb", kAttrIntransitive,
     Group::Attributes},
    {&VerbAttributesDialog::Transitive, "Transitive", "Transitiv", "Transitives Verb", kAttrTransitive, Group::Attributes},
    {&VerbAttributesDialog::Reflexive, "Reflexive", "Reflexiv", "Reflexive Konjugation möglich", kAttrReflexive,
     Group::Attributes},
    {&VerbAttributesDialog::Impersonnel, "Impersonnel", "Unpersönlich", "Unpersönliches Verb", kAttrImpersonnel,
     Group::Attributes},
    {&VerbAttributesDialog::Passive, "Passive", "Passiv", "Konjugation im Passiv möglich", kAttrPassive, Group::Attributes},
    {&VerbAttributesDialog::HAspire, "HAspire", "h aspiré", "", kAttrHAspire, Group::Attributes},
    {&VerbAttributesDialog::Afrika, "Afrika", "A&frika", "Verb aus dem afrikanischen Sprachraum", kAttrAfrika, Group::Region},
    {&VerbAttributesDialog::Belgien, "Belgien", "Belgien", "Verb aus dem belgischen Sprachraum", kAttrBelgien, Group::Region},
    {&VerbAttributesDialog::Canada, "Canada", "Kanada", "Verb aus dem kanadischen Sprachraum", kAttrCanada, Group::Region},
    {&VerbAttributesDialog::Argot, "Argot", "familiäre Benutzung", "Verb wird vorwiegend im familiären Umfeld benutzt",
     kAttrArgot, Group::Region},
};

struct ButtonDef {
    QPushButton* VerbAttributesDialog::*button;
    const char* name;
    const char* caption;
    const char* hint;
    void (VerbAttributesDialog::*handler)();
};
const ButtonDef kButtons[] = {
    {&VerbAttributesDialog::Previous, "Previous", "&Vorhergehendes", "Vorhergehendes Verb in der Liste",
     &VerbAttributesDialog::PreviousClick},
    {&VerbAttributesDialog::Change, "Change", "&Ändern", "Änderungen speichern", &VerbAttributesDialog::ChangeClick},
    {&VerbAttributesDialog::Next, "Next", "&Nächstes", "Nächstes Verb in der Liste", &VerbAttributesDialog::NextClick},
    {&VerbAttributesDialog::Add, "Add", "&Hinzufügen", "Verb neu hinzufügen", &VerbAttributesDialog::AddClick},
    {&VerbAttributesDialog::Delete, "Delete", "&Löschen", "Verb löschen", &VerbAttributesDialog::DeleteClick},
    {&VerbAttributesDialog::End, "End", "&Ende", "", &VerbAttributesDialog::EndClick},
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

VerbAttributesDialog::VerbAttributesDialog(const StringTable& strings, const ProgressStep& progress, QWidget* parent)
    : QDialog(parent), strings_(strings) {
    setObjectName("Attribute");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(U("Verbattribute"));
    setFont(platform::ResolveFont("MS Sans Serif", kFontPixels));

    AttributeGroup = new QGroupBox(U("Attribute"), this);
    AttributeGroup->setObjectName("AttributeGroup");
    RegionGroup = new QGroupBox(U("besonderer Sprachraum"), this);
    RegionGroup->setObjectName("RegionGroup");
    auto* attributeColumn = new QVBoxLayout(AttributeGroup);
    auto* regionColumn = new QVBoxLayout(RegionGroup);
    for (const BoxDef& def : kBoxes) {
        const bool region = def.group == Group::Region;
        auto* box = new QCheckBox(U(def.caption), region ? RegionGroup : AttributeGroup);
        box->setObjectName(def.name);
        if (*def.hint) platform::SetHint(box, U(def.hint));
        // A click and the space key both arrive as clicked; setting the box does not.
        connect(box, &QCheckBox::clicked, this, &VerbAttributesDialog::CheckClick);
        (region ? regionColumn : attributeColumn)->addWidget(box);
        this->*def.box = box;
    }
    regionColumn->addStretch(1);

    VerbLabel = new QLabel(U("Verb:"), this);
    VerbLabel->setObjectName("VerbLabel");
    Verb = new QLineEdit(this);
    Verb->setObjectName("Verb");
    VerbLabel->setBuddy(Verb);
    connect(Verb, &QLineEdit::textChanged, this, &VerbAttributesDialog::VerbChange);

    TranslationLabel = new QLabel(U("Übersetzung:"), this);
    TranslationLabel->setObjectName("TranslationLabel");
    Translation = new QPlainTextEdit(this);
    Translation->setObjectName("Translation");
    platform::SetHint(Translation, U("Deutsche Übersetzung des Verbs"));
    Translation->setTabChangesFocus(true);
    Translation->installEventFilter(this);
    TranslationLabel->setBuddy(Translation);
    connect(Translation, &QPlainTextEdit::textChanged, this, &VerbAttributesDialog::EditChange);

    auto* buttons = new QGridLayout;
    int i = 0;
    for (const ButtonDef& def : kButtons) {
        auto* button = new QPushButton(U(def.caption), this);
        button->setObjectName(def.name);
        if (*def.hint) platform::SetHint(button, U(def.hint));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, def.handler);
        buttons->addWidget(button, i / 2, i % 2);
        ++i;
        this->*def.button = button;
    }
    End->setDefault(true);

    auto* fields = new QVBoxLayout;
    fields->addWidget(VerbLabel);
    fields->addWidget(Verb);
    fields->addWidget(TranslationLabel);
    fields->addWidget(Translation, 1);
    fields->addLayout(buttons);
    auto* groups = new QVBoxLayout;
    groups->addWidget(AttributeGroup);
    groups->addWidget(RegionGroup);
    auto* row = new QHBoxLayout(this);
    row->addLayout(groups);
    row->addLayout(fields, 1);

    if (progress) progress(1);
}

QString VerbAttributesDialog::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

int VerbAttributesDialog::Selected() const {
    if (!box_ || !view_) return -1;
    const int index = box_->itemIndex();
    return index < view_->visibleList().count() ? index : -1;
}

void VerbAttributesDialog::Open(VerbListView& view, Lexicon& lexicon, platform::VerbListBox* box, EditorHost& host) {
    view_ = &view;
    lexicon_ = &lexicon;
    box_ = box;
    host_ = &host;
    Load(false);
}

std::uint16_t VerbAttributesDialog::BoxAttributes() const {
    std::uint16_t attributes = 0;
    for (const BoxDef& def : kBoxes)
        if ((this->*def.box)->isChecked()) attributes |= def.bit;
    return attributes;
}

bool VerbAttributesDialog::HasUnsavedChanges() const {
    const int index = Selected();
    if (index < 0) return false;
    return flexin::HasUnsavedChanges(view_->visibleList().item(index), FromQt(Verb->text()), BoxAttributes(),
                                     FromQt(Translation->toPlainText()));
}

void VerbAttributesDialog::UpdateStepButtons() {
    const int index = Selected();
    const int count = view_ ? view_->visibleList().count() : 0;
    Previous->setEnabled(index > 0);
    Next->setEnabled(index >= 0 && index < count - 1);
    Delete->setEnabled(index >= 0);
}

void VerbAttributesDialog::Load(bool followInMainWindow) {
    UpdateStepButtons();
    Change->setEnabled(false);
    Add->setEnabled(false);
    const int index = Selected();
    const Wortarray::Item* item = index >= 0 ? &view_->visibleList().item(index) : nullptr;
    loading_ = true;
    Verb->setText(item ? ToQt(item->verb) : QString());
    Translation->setPlainText(item && item->wort.translation ? ToQt(*item->wort.translation) : QString());
    for (const BoxDef& def : kBoxes) (this->*def.box)->setChecked(item && (item->wort.attributes & def.bit));
    loading_ = false;
    Verb->setModified(false);
    Translation->document()->setModified(false);
    if (followInMainWindow && item) host_->ShowEntry(item->verb, item->wort.translation);
    Change->setEnabled(false);
}

void VerbAttributesDialog::CheckClick() { Change->setEnabled(true); }

void VerbAttributesDialog::EditChange() {
    if (!loading_) Change->setEnabled(true);
}

void VerbAttributesDialog::VerbChange() {
    if (loading_ || !view_) return;
    const std::string text = FromQt(Verb->text());
    const bool addable = StorableVerb(text) && !VerbListed(*view_, *lexicon_, text);
    Add->setEnabled(addable);
    const int index = Selected();
    if (index < 0 || view_->visibleList().verb(index) != text) Change->setEnabled(addable && index >= 0);
}

void VerbAttributesDialog::ShowList(int index) {
    box_->verbModel()->setList(&view_->visibleList());
    box_->setItemIndex(index);
}

bool VerbAttributesDialog::AcceptVerbText(const std::string& verb) {
    if (VerbListed(*view_, *lexicon_, verb)) {
        const int answer = platform::MessageBox(this, Text(kAlreadyListedString), Text(kAttributesCaptionString),
                                                QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning);
        if (answer == QMessageBox::Cancel) {
            const int index = Selected();
            Verb->setText(index >= 0 ? ToQt(view_->visibleList().verb(index)) : QString());
            Verb->setModified(false);
        }
        Verb->setFocus();
        return false;
    }
    if (!StorableVerb(verb)) {
        // Empty, or a text the data file would not give back as it is.
        platform::Beep();
        Verb->setFocus();
        return false;
    }
    return true;
}

bool VerbAttributesDialog::Store() {
    int index = Selected();
    if (index < 0) return true;
    const Wort wort = MakeWort(BoxAttributes(), FromQt(Translation->toPlainText()));
    const std::string verb = FromQt(Verb->text());
    if (verb != view_->visibleList().verb(index)) {
        if (!AcceptVerbText(verb)) return false;
        index = RenameVerb(*view_, *lexicon_, index, verb);
    }
    StoreWort(*view_, *lexicon_, index, wort);
    ShowList(index);
    UpdateStepButtons();
    host_->ShowEntry(verb, wort.translation);
    host_->LexiconModified();
    Change->setEnabled(false);
    Add->setEnabled(false);
    return true;
}

void VerbAttributesDialog::ChangeClick() { Store(); }

void VerbAttributesDialog::AddClick() {
    if (!view_) return;
    const std::string verb = FromQt(Verb->text());
    if (!AcceptVerbText(verb)) return;
    const Wort wort = MakeWort(BoxAttributes(), FromQt(Translation->toPlainText()));
    const int at = InsertionIndex(view_->visibleList(), verb);
    InsertVerb(*view_, *lexicon_, at, verb, wort);
    ShowList(at);
    host_->ShowEntry(verb, wort.translation);
    host_->LexiconModified();
    UpdateStepButtons();
    Verb->setModified(false);
    Change->setEnabled(false);
    Add->setEnabled(false);
}

void VerbAttributesDialog::DeleteClick() {
    const int index = Selected();
    if (index < 0) return;
    ShowList(DeleteVerb(*view_, *lexicon_, index));
    host_->LexiconModified();
    Load(true);
}

void VerbAttributesDialog::Step(int delta) {
    const int index = Selected();
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= view_->visibleList().count()) return;
    if (HasUnsavedChanges() &&
        platform::MessageBox(this, Text(kChangedString), Text(kAttributesCaptionString), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Question) == QMessageBox::Yes &&
        !Store())
        return;
    box_->setItemIndex(target);
    Load(true);
}

void VerbAttributesDialog::PreviousClick() { Step(-1); }

void VerbAttributesDialog::NextClick() { Step(1); }

void VerbAttributesDialog::EndClick() {
    if (HasUnsavedChanges()) {
        const int answer =
            platform::MessageBox(this, Text(kChangedString), Text(kAttributesCaptionString),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question);
        if (answer != QMessageBox::No && !(answer == QMessageBox::Yes && Store())) return;
    }
    accept();
}

void VerbAttributesDialog::reject() { EndClick(); }

bool VerbAttributesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The translation takes no line breaks: Enter is the dialog's, as in a
    // one-line field.
    if (watched == Translation && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            End->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace flexin
