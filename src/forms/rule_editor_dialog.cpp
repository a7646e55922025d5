/*
 * Edits the lexicon's conjugation rules, each a verb pattern with affixes, flags and a table
 * number. The constructor builds the widgets from constant tables, and Open supplies the session
 * and host before the dialog is shown. Choosing an entry loads it into the widgets; edits there
 * only switch buttons and labels until BuildRule gathers the widgets into a new rule for the
 * session to store or add. remembered_ holds the index of the loaded entry while its pattern is
 * being typed over, and the host is told after each change to the rules.
 */
#include "forms/rule_editor_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/dialog_buttons.h"
#include "lexicon/attributes.h"
#include "lexicon/rule_editing.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

namespace {

constexpr int kDropDownLines = 15;
constexpr int kAffixFieldChars = 14;
// The index in kPages of the page opened first; it has to follow when the pages are reordered.
constexpr int kIndPresentRow = 2;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The dialog's own messages come from the active language module.
QString Message(const char* german) { return QCoreApplication::translate("TKonjDefinition", german); }

// Line labels for the pages with six persons, by position.
const char* const kPersons[] = {"je", "tu", "il/elle", "nous", "vous", "ils"};

// The pages in row order: the field names (a prefix numbered from 1, or
// the names themselves) and the line labels.
struct PageDef {
    const char* name;
    const char* caption;
    // Must stay below 10, because the position is the last digit of a widget's tag.
    int count;
    // The field at position p edits rule slot firstSlot + p: the third field of IndImparfait is
    // slot 9 + 2 = 11. The pages' ranges do not overlap and together cover slots 0 to 47, though
    // not in page order: Imperatif takes 39 to 41.
    int firstSlot;
    // Null selects fieldNames instead. Either way the names have to begin with "F", or
    // BindPageTable passes the fields over.
    const char* fieldPrefix;
    std::array<const char*, 3> fieldNames;
    // An empty list stands for kPersons. The first element alone decides this, so a page with its
    // own labels needs one for each of its lines.
    std::array<const char*, 6> lines;
    // Puts the label to the right of the field, where the imperative's "! (-toi)" continues the
    // form.
    bool linesRight;
};
// clang-format off
const PageDef kPages[] = {
    {"Participe", "&Participe", 3, 0, nullptr, {"FPartPres", "FPartPas1", "FPartPas2"},
     {"Présent", "Passé", "Passé féminin"}, false},
    {"Imperatif", "&Impératif", 3, 39, "FImp", {}, {"! (-toi)", "! (-nous)", "! (-vous)"}, true},
    {"IndPresent", "Indicatif p&résent", 6, 3, "FIndPres", {}, {}, false},
    {"IndImparfait", "Indicatif i&mparfait", 6, 9, "FIndImp", {}, {}, false},
    {"IndPasse", "In&dicatif passé", 6, 15, "FIndPas", {}, {}, false},
    {"IndFutur", "Indicatif &futur", 6, 21, "FIndFut", {}, {}, false},
    {"SubjPresent", "Sub&jonctif présent", 6, 27, "FSubjPres", {}, {}, false},
    {"SubjImparfait", "Subjo&nctif imparfait", 6, 33, "FSubjImp", {}, {}, false},
    {"Conditionnel", "&Conditionnel", 6, 42, "FCond", {}, {}, false},
};
// clang-format on

struct FlagDef {
    const char* name;
    const char* caption;
    const char* hint;
    // Tested and set in the rule's flags. The box for it sits at the same index in flagBoxes_, so
    // loading and building a rule walk both arrays together.
    std::uint32_t flag;
};
// clang-format off
constexpr std::array<FlagDef, 8> kFlags = {{
    {"Avoir", "&avoir", "Konjugation mit avoir möglich", kRuleAvoir},
    {"Etre", "ê&tre", "Konjugation mit être möglich", kRuleEtre},
    {"NoFutur", "&Kein Futur composé", "Das Futur composé wird nicht gezeigt", kRuleNoFutur},
    {"NoTC", "Keine &zusammengesetzten Zeiten", "Es gibt keine zusammengesetzten Zeiten", kRuleNoTC},
    {"Sp3x", "SP&3", "Zusammengesetzte Zeiten und Futur composé nur in der 3. Person", kRuleSp3x},
    {"XFoutre", "F&outre, Sonderfall", "Besondere Konjugation nur bei „foutre“",
     kRuleXFoutre},
    {"ReflexiveImpersonal", "Reflexiv &unpersönlich", "Reflexiv nur unpersönlich: il s'agit", kRuleReflexiveImpersonal},
    {"ReflexiveDefective", "Refle&xiv nur Präsens", "Reflexiv nur Présent, Imparfait, Partizip Präsens: se mourir",
     kRuleReflexiveDefective},
}};
// clang-format on

QString FieldName(const PageDef& page, int position) {
    // Positions count from 0 and the numbered names from 1: position 2 with the prefix "FIndPres"
    // gives "FIndPres3".
    if (!page.fieldPrefix) return QLatin1String(page.fieldNames[static_cast<std::size_t>(position)]);
    return QLatin1String(page.fieldPrefix) + QString::number(position + 1);
}

}  // namespace

RuleEditorDialog::RuleEditorDialog(const StringTable& strings, QWidget* parent) : QDialog(parent), strings_(strings) {
    setObjectName("KonjDefinition");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(U("Konjugationsdefinitionen"));
    setFont(platform::DefaultFont(platform::kDesignFontPixels));

    auto* patternLabel = new QLabel(U("&Verbmuster"), this);
    patternLabel->setObjectName("VerbmaskLabel");
    patternBox_ = new QComboBox(this);
    patternBox_->setObjectName("Verbmask");
    patternBox_->setEditable(true);
    // A comma or a pasted line break would split the pattern line or the
    // affix line of the data file: the saved table would read back as other
    // patterns and affixes.
    auto* noComma = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,\\r\\n]*")), this);
    patternBox_->setValidator(noComma);
    // Typed text stays as typed: no completion, no item added on Enter.
    patternBox_->setCompleter(nullptr);
    patternBox_->setInsertPolicy(QComboBox::NoInsert);
    patternBox_->setMaxVisibleItems(kDropDownLines);
    patternBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    patternBox_->setMinimumContentsLength(16);
    platform::SetHint(patternBox_, U("Muster für die Selektion der Konjugationsregel"));
    // Keys reach the combo box, which hands them to its line edit directly.
    patternBox_->installEventFilter(this);
    patternBox_->lineEdit()->installEventFilter(this);
    patternLabel->setBuddy(patternBox_);
    // The signal comes when the user picks an item, not from setCurrentIndex; code that selects an
    // entry has to call OnEntryChosen itself.
    connect(patternBox_, &QComboBox::activated, this, &RuleEditorDialog::OnEntryChosen);
    // textEdited reports typing, not texts set by the program, so loading an entry does not count
    // as an edit.
    connect(patternBox_->lineEdit(), &QLineEdit::textEdited, this, &RuleEditorDialog::OnPatternEdited);

    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl");
    // All nine tabs in full, in every language: the dialog grows to them.
    pages->setUsesScrollButtons(false);
    pages->setElideMode(Qt::ElideNone);
    for (const PageDef& def : kPages) {
        auto* page = new QWidget;
        page->setObjectName(def.name);
        auto* grid = new QGridLayout(page);
        const int fieldColumn = def.linesRight ? 1 : 2;
        const int rootColumn = fieldColumn - 1;
        // The page's row in the tens and the position in the units: the fifth field of
        // IndImparfait, row 3, gets tag 34. Its root label gets the same tag, and BindPageTable
        // tells the two apart by their class.
        const int tagBase = 10 * static_cast<int>(&def - kPages);
        for (int position = 0; position < def.count; ++position) {
            const QString name = FieldName(def, position);
            auto* root = new QLabel(page);
            root->setObjectName(name + QLatin1String("Label"));
            root->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            platform::SetTag(root, tagBase + position);
            auto* field = new QLineEdit(page);
            field->setObjectName(name);
            field->setValidator(noComma);
            platform::SetTag(field, tagBase + position);
            platform::SetHint(field, U("Affix der Konjugation"));
            // Room for alternatives such as "*ai|*ais".
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('n')) * kAffixFieldChars);
            connect(field, &QLineEdit::textEdited, this, [this, field] { OnFieldEdited(field); });
            const char* lineText = def.lines[0] ? def.lines[static_cast<std::size_t>(position)] : kPersons[position];
            auto* line = new QLabel(U(lineText), page);
            // These names begin with "Z", which keeps the line labels out of BindPageTable.
            line->setObjectName(QStringLiteral("Zeile%1").arg(tagBase + position));
            grid->addWidget(line, position, def.linesRight ? 2 : 0);
            grid->addWidget(root, position, rootColumn);
            grid->addWidget(field, position, fieldColumn);
        }
        // An empty row below the last line takes the spare height, so that the pages with three
        // lines stay packed at the top.
        grid->setRowStretch(def.count, 1);
        grid->setColumnStretch(rootColumn, 1);
        grid->setColumnStretch(fieldColumn, 1);
        pages->addTab(page, U(def.caption));
    }
    pages->setCurrentIndex(kIndPresentRow);

    auto* extrasGroup = new QGroupBox(U("Zusatzangaben"), this);
    extrasGroup->setObjectName("Zusatzangaben");
    auto* extras = new QGridLayout(extrasGroup);
    auto* tableNumberLabel = new QLabel(U("&Bescherelle"), extrasGroup);
    tableNumberLabel->setObjectName("BescherelleLabel");
    tableNumberEdit_ = new QLineEdit(extrasGroup);
    tableNumberEdit_->setObjectName("Bescherelle");
    platform::SetHint(tableNumberEdit_, U("Nummer der Konjugation nach Bescherelle"));
    tableNumberLabel->setBuddy(tableNumberEdit_);
    connect(tableNumberEdit_, &QLineEdit::textEdited, this, [this] { OnFieldEdited(tableNumberEdit_); });
    extras->addWidget(tableNumberLabel, 0, 0);
    extras->addWidget(tableNumberEdit_, 0, 1);
    int row = 1;
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        const FlagDef& def = kFlags[i];
        auto* box = new QCheckBox(U(def.caption), extrasGroup);
        box->setObjectName(def.name);
        platform::SetHint(box, U(def.hint));
        // A click and the space key both arrive as clicked; setting the box does not.
        connect(box, &QCheckBox::clicked, this, &RuleEditorDialog::OnFlagClicked);
        extras->addWidget(box, row++, 0, 1, 2);
        flagBoxes_[i] = box;
    }
    extras->setRowStretch(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Here, where the buttons' members may be named.
    // clang-format off
    const ButtonDef<RuleEditorDialog> kButtons[] = {
        {&RuleEditorDialog::changeButton_, "Change", "&Speichern", "Die Änderungen der Konjugation speichern",
         &RuleEditorDialog::OnStoreChanges},
        {&RuleEditorDialog::addButton_, "Add", "&Hinzufügen", "Ein neues Verbmuster mit Regeln hinzufügen",
         &RuleEditorDialog::OnAdd},
        {&RuleEditorDialog::deleteButton_, "Delete", "&Löschen", "Die Konjugationsregel löschen", &RuleEditorDialog::OnDelete},
        {&RuleEditorDialog::endButton_, "EndButton", "&Ende", "Verlassen der Konjugationsdefinitionen",
         &RuleEditorDialog::OnEnd},
    };
    // clang-format on
    for (const ButtonDef<RuleEditorDialog>& def : kButtons) buttons->addWidget(MakeButton(this, def));
    endButton_->setDefault(true);
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
    deleteButton_->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(patternLabel);
    top->addWidget(patternBox_, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(pages, 1);
    middle->addWidget(extrasGroup);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(middle, 1);
    column->addLayout(buttons);

    // The counts have to be in place before BindPageTable, which checks positions against them,
    // and the widgets must exist by then, since it searches the dialog's children. The pointers
    // start as null.
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i] = {kPages[i].count, kPages[i].firstSlot, {}, {}};
    BindPageTable();
}

// Connects the page table to the widgets by taking each tag apart: 34 is row 34 / 10 = 3 and
// position 34 % 10 = 4. A place for which no widget is found stays null, which is why the readers
// of the table test the pointers.
void RuleEditorDialog::BindPageTable() {
    for (QObject* component : findChildren<QObject*>()) {
        const QString name = component->objectName();
        // The name is tested before the tag because other children, such as the table number's
        // field, are given no page tag.
        if (name.size() <= 1 || !name.startsWith(u'F')) continue;
        const int tag = platform::Tag(component);
        const auto row = static_cast<std::size_t>(tag / 10);
        const int position = tag % 10;
        if (tag < 0 || row >= pages_.size() || position >= pages_[row].count) continue;
        // Compares the exact class, which makes the static casts below valid; an object of a
        // derived class would not be bound.
        const QMetaObject* meta = component->metaObject();
        if (meta == &QLineEdit::staticMetaObject)
            pages_[row].fields[static_cast<std::size_t>(position)] = static_cast<QLineEdit*>(component);
        else if (meta == &QLabel::staticMetaObject)
            pages_[row].roots[static_cast<std::size_t>(position)] = static_cast<QLabel*>(component);
    }
}

// Null until Open has supplied a session; the users of the list test for that or go through
// TargetIndex, which does.
const Vglliste* RuleEditorDialog::rules() const { return session_ ? &session_->lexicon().regelliste : nullptr; }

QString RuleEditorDialog::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

std::string RuleEditorDialog::PatternText() const { return FromQt(patternBox_->currentText()); }

// Keeps pointers to both arguments, so they have to outlive the dialog's use of them. ReloadItems
// has already selected entry 0, so a `selected` of 0 or outside the list leaves that one. The
// fields are not filled here but when the dialog is shown.
void RuleEditorDialog::Open(Session& session, EditorHost& host, int selected) {
    session_ = &session;
    host_ = &host;
    ReloadItems();
    if (selected > 0 && selected < patternBox_->count()) {
        const QSignalBlocker block(patternBox_);
        patternBox_->setCurrentIndex(selected);
    }
}

// Fills the box in the order of the rule list, so that an item's index is also the index of its
// rule. The other methods rely on this, and the box has to be reloaded whenever entries are added,
// removed or sorted anew.
void RuleEditorDialog::ReloadItems() {
    const QSignalBlocker block(patternBox_);
    patternBox_->clear();
    if (rules()) {
        for (const Vgl& entry : *rules()) patternBox_->addItem(ToQt(entry.pattern));
    }
    patternBox_->setCurrentIndex(patternBox_->count() > 0 ? 0 : -1);
    // The old index may mean another entry in the reloaded list; OnEntryChosen sets it again.
    remembered_ = -1;
}

void RuleEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Loading the entry again then would throw away unsaved edits.
    if (!event->spontaneous()) OnShown();
}

void RuleEditorDialog::OnShown() {
    OnEntryChosen();
    patternBox_->setFocus();
}

// The entry that storing and closing refer to: the loaded one if remembered, else the one selected
// in the box. The result is -1 without a session or when the index lies outside the list, so
// callers may use any other result as an index directly.
int RuleEditorDialog::TargetIndex() const {
    const int index = remembered_ >= 0 ? remembered_ : patternBox_->currentIndex();
    return rules() && index >= 0 && index < static_cast<int>(rules()->size()) ? index : -1;
}

// Shows the verb root beside a field that has an affix and clears it beside an empty one, where
// the rule has no form to put together.
void RuleEditorDialog::ShowRoot(const PageRow& row, int position) {
    const auto p = static_cast<std::size_t>(position);
    if (row.roots[p] && row.fields[p])
        row.roots[p]->setText(row.fields[p]->text().isEmpty() ? QString() : ToQt(rootText_));
}

// Loads the selected entry into all widgets, replacing whatever was typed there, and sets the
// buttons to the unedited state: it can be deleted, but there is nothing to store or add.
void RuleEditorDialog::OnEntryChosen() {
    const int index = patternBox_->currentIndex();
    if (!rules() || index < 0 || index >= static_cast<int>(rules()->size())) {
        // An empty table: nothing to store or delete until a pattern is typed.
        changeButton_->setEnabled(false);
        addButton_->setEnabled(false);
        deleteButton_->setEnabled(false);
        return;
    }
    const Vgl& entry = (*rules())[static_cast<std::size_t>(index)];
    const Daten& rule = *entry.rule;
    // From here on the entry is known by its index, even when the pattern text no longer matches
    // it.
    remembered_ = index;
    // Has to be set before the fields are filled, because ShowRoot writes it into their labels.
    rootText_ = std::string(RootText(entry.pattern));
    // The number 0 is shown as an empty field.
    tableNumberEdit_->setText(rule.tableNumber ? QString::number(rule.tableNumber) : QString());
    for (std::size_t i = 0; i < kFlags.size(); ++i) flagBoxes_[i]->setChecked(rule.flags & kFlags[i].flag);
    for (const PageRow& row : pages_) {
        for (int position = 0; position < row.count; ++position) {
            QLineEdit* field = row.fields[static_cast<std::size_t>(position)];
            if (!field) continue;
            // An unset slot becomes an empty field, and BuildRule leaves the slot of an empty
            // field unset. An untouched entry therefore compares equal in OnEnd.
            const auto& slot = rule.slots[static_cast<std::size_t>(row.firstSlot + position)];
            field->setText(slot ? ToQt(*slot) : QString());
            field->setModified(false);
            ShowRoot(row, position);
        }
    }
    deleteButton_->setEnabled(true);
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
    WarnAboutPattern(entry.pattern);
}

void RuleEditorDialog::OnPatternEdited() {
    // With no item selected the earlier index is kept, so the entry whose pattern is being changed
    // is not lost.
    if (patternBox_->currentIndex() >= 0) remembered_ = patternBox_->currentIndex();
    // Deleting goes by the selected item and not by the typed text, so it is switched off while
    // the two may differ. Storing would rename the loaded entry, adding would make a new one, and
    // both are offered.
    deleteButton_->setEnabled(false);
    changeButton_->setEnabled(true);
    addButton_->setEnabled(true);
    WarnAboutPattern(PatternText());
}

// The warning is a hint and does not stop the pattern from being stored. warningShown_ records
// that the status hint is this dialog's own, so a valid pattern clears that warning but leaves
// other hints alone.
void RuleEditorDialog::WarnAboutPattern(const std::string& pattern) {
    if (!host_) return;
    if (!FollowsPatternLanguage(pattern)) {
        host_->ShowStatusHint(Message("Achtung: Das Verbmuster folgt nicht den Regeln der Musterangabe"));
        warningShown_ = true;
    } else if (warningShown_) {
        host_->ShowStatusHint(QString());
        warningShown_ = false;
    }
}

// Brings the root label in line when a field becomes empty or gets its first character. The table
// number's field comes here too; it matches no place in the page table, so for it only the button
// changes.
void RuleEditorDialog::OnFieldEdited(QLineEdit* field) {
    for (const PageRow& row : pages_) {
        for (int position = 0; position < row.count; ++position)
            if (row.fields[static_cast<std::size_t>(position)] == field) ShowRoot(row, position);
    }
    changeButton_->setEnabled(true);
}

void RuleEditorDialog::OnFlagClicked() { changeButton_->setEnabled(true); }

// Reads the widgets into a new rule, or returns nothing when they cannot make one. The quiet form
// serves the comparison in OnEnd: it shows no message, moves no focus and leaves out the check for
// storable characters.
std::optional<Daten> RuleEditorDialog::BuildRule(bool quiet) {
    if (!quiet) {
        // What the data file cannot hold would be saved as "?".
        QString texts = patternBox_->currentText();
        // The pattern and all affixes are joined into one text, so one call checks them together.
        for (const PageRow& row : pages_)
            for (int position = 0; position < row.count; ++position)
                if (const QLineEdit* field = row.fields[static_cast<std::size_t>(position)]) texts += field->text();
        if (!platform::CheckStorable(this, Text(kNotStorableString), Text(kRuleEditorCaptionString), {texts}))
            return std::nullopt;
    }
    // Without a valid number there is no rule at all, in the quiet form too; OnEnd counts that as
    // a change.
    const std::optional<std::int16_t> number = ParseTableNumber(FromQt(tableNumberEdit_->text()));
    if (!number) {
        if (!quiet) {
            platform::MessageBox(this, Message("Die Nummer im Bescherelle muss zwischen -32768 und 32767 liegen"),
                                 Text(kRuleEditorCaptionString), QMessageBox::Ok, QMessageBox::Warning);
            tableNumberEdit_->setFocus();
        }
        return std::nullopt;
    }
    // Starts from an empty rule and not from the loaded one, so a cleared box or field really
    // removes its flag or slot.
    Daten rule;
    rule.tableNumber = *number;
    for (std::size_t i = 0; i < kFlags.size(); ++i)
        if (flagBoxes_[i]->isChecked()) rule.flags |= kFlags[i].flag;
    for (const PageRow& row : pages_) {
        for (int position = 0; position < row.count; ++position) {
            const QLineEdit* field = row.fields[static_cast<std::size_t>(position)];
            if (field && !field->text().isEmpty())
                rule.slots[static_cast<std::size_t>(row.firstSlot + position)] = FromQt(field->text());
        }
    }
    return rule;
}

// Reloading has to come first, as it resets the selection and the remembered index. Setting the
// index does not report a choice, hence the direct call that loads the fields.
void RuleEditorDialog::SelectAndLoad(int index) {
    ReloadItems();
    patternBox_->setCurrentIndex(index);
    OnEntryChosen();
}

// Writes the widgets over the loaded entry, also when its pattern was retyped; that renames the
// entry. A beep answers when there is none to write to.
void RuleEditorDialog::OnStoreChanges() {
    const int index = TargetIndex();
    if (index < 0) {
        platform::Beep();
        return;
    }
    std::optional<Daten> rule = BuildRule();
    if (!rule) return;
    const std::string pattern = PatternText();
    // Compared before StoreRule, which replaces the old pattern.
    const bool renamed = pattern != (*rules())[static_cast<std::size_t>(index)].pattern;
    const std::size_t at = session_->StoreRule(static_cast<std::size_t>(index), std::move(*rule), pattern);
    // After a rename the list is sorted anew; the stored entry stays the
    // one shown, so that the fields and the pattern keep belonging together.
    if (renamed) SelectAndLoad(static_cast<int>(at));
    host_->LexiconModified();
    // Without a rename nothing is loaded again, so the buttons are set back here.
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
}

// Needs no loaded entry, so it also works on an empty table. The new entry is then selected at the
// index the session returns for it.
void RuleEditorDialog::OnAdd() {
    if (!rules()) return;
    std::optional<Daten> rule = BuildRule();
    if (!rule) return;
    const std::size_t at = session_->AddRule(PatternText(), std::move(*rule));
    SelectAndLoad(static_cast<int>(at));
    host_->LexiconModified();
    deleteButton_->setEnabled(true);
    changeButton_->setEnabled(false);
    addButton_->setEnabled(false);
}

void RuleEditorDialog::OnDelete() {
    // The selected item and not TargetIndex: the button is off while a pattern is being typed.
    const int index = patternBox_->currentIndex();
    if (!rules() || index < 0 || index >= static_cast<int>(rules()->size())) return;
    session_->DeleteRule(static_cast<std::size_t>(index));
    host_->LexiconModified();
    // The entry that moves up into the gap is shown next, or the new last one. Deleting index 4 of
    // five entries gives min(4, 3) = 3; deleting the only entry gives min(0, -1) = -1.
    const int next = std::min(index, static_cast<int>(rules()->size()) - 1);
    if (next >= 0) {
        SelectAndLoad(next);
        return;
    }
    // The table is empty now: nothing left to show or delete.
    ReloadItems();
    patternBox_->setEditText(QString());
    deleteButton_->setEnabled(false);
    changeButton_->setEnabled(false);
}

// The common way out for the button, Enter in the pattern field and reject. It compares the
// widgets with the stored entry instead of looking at the buttons, so an edit that was undone by
// hand asks no question.
void RuleEditorDialog::OnEnd() {
    const int index = TargetIndex();
    if (index < 0) {
        accept();
        return;
    }
    const Vgl& entry = (*rules())[static_cast<std::size_t>(index)];
    const std::optional<Daten> quietRule = BuildRule(true);
    // A missing rule means the number could not be read. It counts as a change, so that the dialog
    // does not close over it without asking.
    const bool changed = !quietRule || !(*quietRule == *entry.rule) || PatternText() != entry.pattern;
    if (!changed) {
        accept();
        return;
    }
    const int answer =
        platform::MessageBox(this, Text(kRuleChangedString), Text(kRuleEditorCaptionString),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question);
    // Cancel keeps the dialog open with the edits as they are.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
    if (answer == QMessageBox::Yes) {
        // Built again, this time with messages, because the quiet rule skipped the check for
        // storable characters. If it fails, the dialog stays open for the user to correct the
        // input.
        std::optional<Daten> rule = BuildRule();
        if (!rule) return;
        session_->StoreRule(static_cast<std::size_t>(index), std::move(*rule), PatternText());
        host_->LexiconModified();
    }
    // Reached after Yes and No alike; with No the edits are dropped and the session keeps its
    // entry.
    accept();
}

// Qt calls this for Escape and for closing the window, so these ask about changes as well.
void RuleEditorDialog::reject() { OnEnd(); }

bool RuleEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the pattern field is "Ende", except after typing a new
    // pattern: that is added only by "Hinzufügen", never stored over the
    // loaded entry by the question of "Ende". The combo box neither picks an
    // item nor adds one.
    const bool patternField = watched == patternBox_ || watched == patternBox_->lineEdit();
    if (patternField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int index = TargetIndex();
            // The add button is on from the first typed character until the entry is stored, added
            // or loaded again. The comparison covers a text that differs from the loaded pattern
            // while the button is off.
            const bool typedPattern =
                addButton_->isEnabled() ||
                (index >= 0 && PatternText() != (*rules())[static_cast<std::size_t>(index)].pattern);
            if (!typedPattern) OnEnd();
            // Enter is consumed even when nothing is done; passed on, it could press the default
            // button, which is "Ende".
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace flexin
