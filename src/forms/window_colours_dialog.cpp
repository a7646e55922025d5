#include "forms/window_colours_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "platform/colors.h"
#include "platform/system.h"

namespace flexin {

namespace {

constexpr platform::TColor kNoWindowYet = 0x20000000;
constexpr platform::TColor kMixedColours = 0x1FFFFFFF;

// One colour of a tense window: where it lives in the table, which control
// shows it, and the system colour the chooser starts with when the selected
// windows do not agree.
enum class Target { Panel, Memo };
enum class Part { Background, Font };
struct ColourKind {
    QPushButton* WindowColoursDialog::*button;
    const char* name;
    const char* caption;
    std::uint32_t TenseWindowColours::*field;
    Target target;
    Part part;
    platform::TColor systemColour;
};
const ColourKind kKinds[] = {
    {&WindowColoursDialog::TitleBackground, "TitleBackground", "Titelhintergrund", &TenseWindowColours::titleBackground,
     Target::Panel, Part::Background, platform::clActiveCaption},
    {&WindowColoursDialog::TitleText, "TitleText", "Titelschrift", &TenseWindowColours::titleText, Target::Panel, Part::Font,
     platform::clCaptionText},
    {&WindowColoursDialog::WindowBackground, "WindowBackground", "Fensterhintergrund", &TenseWindowColours::windowBackground,
     Target::Memo, Part::Background, platform::clWindow},
    {&WindowColoursDialog::WindowText, "WindowText", "Fensterschrift", &TenseWindowColours::windowText, Target::Memo, Part::Font,
     platform::clWindowText},
};

QWidget* TargetControl(const TenseWindowControls& c, Target target) {
    return target == Target::Panel ? static_cast<QWidget*>(c.panel) : static_cast<QWidget*>(c.memo);
}

}  // namespace

WindowColoursDialog::WindowColoursDialog(TenseWindowTable& windows, std::array<platform::TColor, 16>& customColours,
                 const ProgressStep& progress, QWidget* parent)
    : QDialog(parent), windows_(windows), customColours_(customColours) {
    setObjectName("Farben");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(QString::fromUtf8("Farbeinstellungen"));
    setFont(platform::ResolveFont("MS Sans Serif", 14));
    if (progress) progress(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(QString::fromUtf8("Bezeichnung des Fensters"), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(QString::fromUtf8("Farbe für"), this);
    Label2->setObjectName("Label2");
    WindowList = new QListWidget(this);
    WindowList->setObjectName("WindowList");
    WindowList->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(WindowList, &QListWidget::itemSelectionChanged, this, &WindowColoursDialog::ListClick);

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(WindowList, 1, 0, 6, 1);
    int row = 1;
    for (const ColourKind& kind : kKinds) {
        auto* button = new QPushButton(QString::fromUtf8(kind.caption), this);
        button->setObjectName(kind.name);
        button->setEnabled(false);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, button] { ColorClick(button); });
        grid->addWidget(button, row++, 1);
        this->*kind.button = button;
    }
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName("Ok");
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    Cancel = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    Cancel->setObjectName("Cancel");
    Cancel->setAutoDefault(false);
    connect(Cancel, &QPushButton::clicked, this, &WindowColoursDialog::CancelClick);
    grid->addWidget(Ok, row++, 1);
    grid->addWidget(Cancel, row, 1);

    for (const TenseWindowControls& c : windows_.controls) {
        WindowList->addItem(c.label ? c.label->text() : QString());
        ++windowCount_;
    }
    colourBackup_.resize(static_cast<std::size_t>(windowCount_));
    for (std::size_t i = 0; i < customColours_.size(); ++i)
        ColorDialog1.customColors.push_back(platform::CustomColorLine(static_cast<int>(i), customColours_[i]));
    if (progress) progress(1);
}

void WindowColoursDialog::PrepareWindowSelection(int index) {
    for (int i = 0; i < windowCount_; ++i) colourBackup_[static_cast<std::size_t>(i)] = windows_.layout[static_cast<std::size_t>(i)].colours;
    const QSignalBlocker block(WindowList);
    for (int i = 0; i < WindowList->count(); ++i) WindowList->item(i)->setSelected(i == index);
    if (index >= 0 && index < WindowList->count())
        WindowList->scrollToItem(WindowList->item(index), QAbstractItemView::PositionAtTop);
    ListClick();
}

void WindowColoursDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FarbenShow();
}

void WindowColoursDialog::FarbenShow() { ListClick(); }

void WindowColoursDialog::ListClick() {
    const bool any = !WindowList->selectedItems().isEmpty();
    for (const ColourKind& kind : kKinds) (this->*kind.button)->setEnabled(any);
}

void WindowColoursDialog::ColorClick(QPushButton* button) {
    const ColourKind* kind = nullptr;
    for (const ColourKind& k : kKinds) {
        if (this->*k.button == button) kind = &k;
    }
    if (!kind) return;

    platform::TColor current = kNoWindowYet;
    for (int i = 0; i < WindowList->count(); ++i) {
        if (!WindowList->item(i)->isSelected()) continue;
        const QWidget* control = TargetControl(windows_.controls[static_cast<std::size_t>(i)], kind->target);
        if (!control) continue;
        const platform::TColor colour =
            kind->part == Part::Background ? platform::Color(control) : platform::FontColor(control);
        if (current == kNoWindowYet)
            current = colour;
        else if (current != colour)
            current = kMixedColours;
    }
    ColorDialog1.color = current == kNoWindowYet || current == kMixedColours ? kind->systemColour : current;
    if (!ColorDialog1.Execute(this)) return;

    for (const std::string& line : ColorDialog1.customColors)
        if (const auto custom = platform::ParseCustomColorLine(line))
            customColours_[static_cast<std::size_t>(custom->index)] = custom->colour;
    for (int i = 0; i < WindowList->count(); ++i) {
        if (!WindowList->item(i)->isSelected()) continue;
        const auto index = static_cast<std::size_t>(i);
        windows_.layout[index].colours.*kind->field = ColorDialog1.color;
        QWidget* control = TargetControl(windows_.controls[index], kind->target);
        if (!control) continue;
        if (kind->part == Part::Background)
            platform::SetColor(control, ColorDialog1.color);
        else
            platform::SetFontColor(control, ColorDialog1.color);
    }
}

void WindowColoursDialog::CancelClick() {
    for (int i = 0; i < windowCount_; ++i) {
        windows_.layout[static_cast<std::size_t>(i)].colours = colourBackup_[static_cast<std::size_t>(i)];
        windows_.ApplyColours(i);
    }
    reject();
}

}  // namespace flexin
