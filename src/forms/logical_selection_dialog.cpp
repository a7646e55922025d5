/*
 * Builds a modal form in which the user picks verb attributes in three lists, and converts between
 * those selections and three bit masks. A table made at compile time supplies the rows, the same
 * in each list, and a second table ties each list to its mask. Row numbers and list numbers are
 * the only link between widgets and tables, so reading, showing and retranslating all walk them in
 * the same order. The buttons only end the dialog with a result code; the masks are read
 * separately through Masks().
 */
#include "forms/logical_selection_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "forms/dialog_buttons.h"
#include "lexicon/attributes.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

namespace {

// The attribute types in list order: the string that names each and its bits.
struct AttributeType {
    StringId stringId;
    std::uint16_t mask;
};
// Attributes without a name get no row, so their bits can be neither shown nor chosen here.
constexpr bool Named(const VerbAttribute& a) { return a.name.has_value(); }
// Counting with the same predicate that filters the copy makes the array exactly full. An entry's
// position is also its row in each list.
constexpr auto kTypes = [] {
    std::array<AttributeType, std::ranges::count_if(kVerbAttributes, Named)> types{};
    auto at = types.begin();
    for (const VerbAttribute& a : kVerbAttributes)
        if (Named(a)) *at++ = {*a.name, a.bit};
    return types;
}();

struct ListDef {
    // A pointer to member lets one loop read or write whichever mask belongs to the list.
    std::uint16_t SelectionMasks::*mask;
    const char* name;
    const char* hint;
};
// clang-format off
constexpr std::array<ListDef, 3> kLists = {{
    {&SelectionMasks::selOrMask, "SelOr", "ODER-Verknüpfung zwischen diesen Elementen"},
    {&SelectionMasks::selAndMask, "SelAnd", "UND-Verknüpfung zwischen diesen Elementen"},
    {&SelectionMasks::selAndNotMask, "SelAndNot",
     "und diese Elemente sollen nicht dabei sein"},
}};
// clang-format on

QString TypeName(const StringTable& strings, const AttributeType& type) {
    return platform::ToQt(strings.Get(type.stringId));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

LogicalSelectionDialog::LogicalSelectionDialog(const StringTable& strings, QWidget* parent)
    : QDialog(parent), strings_(strings) {
    setObjectName("LogSelection");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(QString::fromUtf8("Logische Auswahl"));
    setFont(platform::DefaultFont(platform::kDesignFontPixels));

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(this, "OrLabel", "&Einer dieser Typen"), 0, 0);
    grid->addWidget(MakeLabel(this, "SowieLabel", "sowie"), 0, 1);
    grid->addWidget(MakeLabel(this, "AndLabel", "a&lle diese Typen"), 0, 2);
    grid->addWidget(MakeLabel(this, "AberLabel", "aber"), 0, 3);
    grid->addWidget(MakeLabel(this, "AndNotLabel", "&keinen dieser Typen"), 0, 4);
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        const ListDef& def = kLists[i];
        auto* list = new QListWidget(this);
        list->setObjectName(def.name);
        // A click toggles one entry; no ranges.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        platform::SetHint(list, QString::fromUtf8(def.hint));
        // Lists 0, 1 and 2 go to columns 0, 2 and 4, leaving 1 and 3 to the joining words. The
        // cast below relies on a QLabel standing in row 0 of each of these columns.
        grid->addWidget(list, 1, 2 * static_cast<int>(i));
        // The label above a list reaches it by its Alt key.
        static_cast<QLabel*>(grid->itemAtPosition(0, 2 * static_cast<int>(i))->widget())->setBuddy(list);
        lists_[i] = list;
    }

    QPushButton* take = MakeButton(this, "Auswahl", "Auswahl &nehmen", "Auswahl entsprechend der Einstellungen");
    take->setDefault(true);
    QPushButton* all = MakeButton(this, "Alles", "Alle &Verben", "");
    QPushButton* cancel = MakeButton(this, "Abbruch", "&Abbrechen", "Auswahl unverändert lassen");
    connect(take, &QPushButton::clicked, this, [this] { done(kTake); });
    connect(all, &QPushButton::clicked, this, [this] { done(kAll); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {take, all, cancel}) buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 5);

    // Added with their texts: an item's later change of text costs the list
    // a round of updates each time.
    for (QListWidget* list : lists_)
        for (const AttributeType& type : kTypes) list->addItem(TypeName(strings_, type));
}

void LogicalSelectionDialog::Retranslate() {
    for (QListWidget* list : lists_) {
        // Only the text of the existing items changes, which is why selections survive.
        for (int i = 0; i < list->count(); ++i) list->item(i)->setText(TypeName(strings_, kTypes[i]));
    }
}

SelectionMasks LogicalSelectionDialog::Masks() const {
    SelectionMasks masks;
    for (std::size_t l = 0; l < kLists.size(); ++l) {
        const QListWidget* list = lists_[l];
        // Selected rows are combined by OR: types with bits 0x0001 and 0x0004 give 0x0005. A list
        // without a selection adds nothing.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) masks.*kLists[l].mask |= kTypes[i].mask;
    }
    return masks;
}

void LogicalSelectionDialog::ShowMasks(const SelectionMasks& masks) {
    for (std::size_t l = 0; l < kLists.size(); ++l) {
        QListWidget* list = lists_[l];
        const std::uint16_t mask = masks.*kLists[l].mask;
        // Rows that don't match are deselected too, so nothing remains of an earlier selection.
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected((kTypes[i].mask & mask) != 0);
    }
}

// Escape and the window's close button arrive here. The base version would end with 0, which is
// none of the three results callers can expect.
void LogicalSelectionDialog::reject() { done(kCancel); }

}  // namespace flexin
