#include "forms/logical_selection_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <iterator>

#include "lexicon/attributes.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

namespace {

constexpr int kFontPixels = 11;

// The attribute types in list order: the string that names each and its bits.
struct AttributeType {
    std::uint16_t stringId;
    std::uint16_t mask;
};
constexpr AttributeType kTypes[] = {
    {65511, kAttrAvoir},     {65512, kAttrEtre},         {65514, kAttrIntransitive}, {65513, kAttrTransitive},
    {65515, kAttrReflexive}, {65516, kAttrImpersonnel},  {65492, kAttrAfrika},       {65493, kAttrBelgien},
    {65494, kAttrCanada},    {65495, kAttrArgot},
};

struct ListDef {
    QListWidget* LogicalSelectionDialog::*list;
    std::uint16_t SelectionMasks::*mask;
    const char* name;
    const char* hint;
};
const ListDef kLists[] = {
    {&LogicalSelectionDialog::SelOr, &SelectionMasks::selOrMask, "SelOr", "Oderverknüpfung zwischen diesen Elementen"},
    {&LogicalSelectionDialog::SelAnd, &SelectionMasks::selAndMask, "SelAnd", "Undverknüpfung zwischen diesen Elementen"},
    {&LogicalSelectionDialog::SelAndNot, &SelectionMasks::selAndNotMask, "SelAndNot",
     "und diese Elemente sollen nicht dabei sein"},
};

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (*hint) platform::SetHint(button, QString::fromUtf8(hint));
    return button;
}

}  // namespace

LogicalSelectionDialog::LogicalSelectionDialog(const StringTable& strings, const ProgressStep& progress, QWidget* parent)
    : QDialog(parent), strings_(strings) {
    setObjectName("LogSelection");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(QString::fromUtf8("Logische Auswahl"));
    setFont(platform::ResolveFont("MS Sans Serif", kFontPixels));

    auto* grid = new QGridLayout(this);
    OrLabel = MakeLabel(this, "OrLabel", "Einer dieser Typen");
    SowieLabel = MakeLabel(this, "SowieLabel", "sowie");
    AndLabel = MakeLabel(this, "AndLabel", "alle diese Typen");
    AberLabel = MakeLabel(this, "AberLabel", "aber nicht");
    AndNotLabel = MakeLabel(this, "AndNotLabel", "eines dieser Typen");
    grid->addWidget(OrLabel, 0, 0);
    grid->addWidget(SowieLabel, 0, 1);
    grid->addWidget(AndLabel, 0, 2);
    grid->addWidget(AberLabel, 0, 3);
    grid->addWidget(AndNotLabel, 0, 4);
    int column = 0;
    for (const ListDef& def : kLists) {
        auto* list = new QListWidget(this);
        list->setObjectName(def.name);
        // A click toggles one entry; no ranges.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        platform::SetHint(list, QString::fromUtf8(def.hint));
        grid->addWidget(list, 1, column);
        column += 2;
        this->*def.list = list;
    }

    Auswahl = MakeButton(this, "Auswahl", "Auswahl nehmen", "Auswahl entsprechend der Einstellungen");
    Auswahl->setDefault(true);
    Alles = MakeButton(this, "Alles", "Alle Flexin", "");
    Abbruch = MakeButton(this, "Abbruch", "Abbrechen", "Auswahl unverändert lassen");
    connect(Auswahl, &QPushButton::clicked, this, [this] { done(kTake); });
    connect(Alles, &QPushButton::clicked, this, [this] { done(kAll); });
    connect(Abbruch, &QPushButton::clicked, this, [this] { done(kCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Auswahl, Alles, Abbruch}) buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 5);
    if (progress) progress(1);

    for (const ListDef& def : kLists)
        for (std::size_t i = 0; i < std::size(kTypes); ++i) (this->*def.list)->addItem(QString());
    Retranslate();
    if (progress) progress(1);
}

void LogicalSelectionDialog::Retranslate() {
    for (const ListDef& def : kLists) {
        QListWidget* list = this->*def.list;
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(platform::ToQt(strings_.Get(kTypes[i].stringId)));
    }
}

SelectionMasks LogicalSelectionDialog::Masks() const {
    SelectionMasks masks;
    for (const ListDef& def : kLists) {
        const QListWidget* list = this->*def.list;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) masks.*def.mask |= kTypes[i].mask;
    }
    return masks;
}

void LogicalSelectionDialog::ShowMasks(const SelectionMasks& masks) {
    for (const ListDef& def : kLists) {
        QListWidget* list = this->*def.list;
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected((kTypes[i].mask & masks.*def.mask) != 0);
    }
}

void LogicalSelectionDialog::reject() { done(kCancel); }

}  // namespace flexin
