/*
 * Builds a dialog that recolours the selected tense windows, writing each chosen colour both to
 * the stored layout and to the live control. Row i of the list stands for entry i of the window
 * table's controls and layout and of the colour backup, so these must keep the same order.
 * PrepareWindowSelection has to run before the user starts, because it fills the backup that
 * OnCancel writes back. The four colour buttons share one handler, which finds what to read and
 * change in the row of kKinds that belongs to the button.
 */
#include "forms/window_colours_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "platform/colours.h"
#include "platform/system.h"

namespace flexin {

namespace {

// These two are markers for OnChooseColour's comparison, not colours to paint: no control read so
// far, and controls that disagree. Neither may reach the chooser or the layout.
constexpr platform::TColour kNoWindowYet = 0x20000000;
constexpr platform::TColour kMixedColours = 0x1FFFFFFF;

// One colour of a tense window: where it lives in the table, which control
// shows it, and the system colour the chooser starts with when the selected
// windows do not agree.
enum class Target { Panel, Memo };
enum class Part { Background, Font };
struct ColourKind {
    const char* name;
    const char* caption;
    // A pointer to member, so that one assignment in OnChooseColour serves all four kinds.
    std::uint32_t config::TenseWindowColours::*field;
    Target target;
    Part part;
    platform::TColour systemColour;
};
// clang-format off
constexpr std::array<ColourKind, 4> kKinds = {{
    {"TitleBackground", "Titel&hintergrund", &config::TenseWindowColours::titleBackground,
     Target::Panel, Part::Background, platform::clActiveCaption},
    {"TitleText", "Titel&schrift", &config::TenseWindowColours::titleText, Target::Panel, Part::Font,
     platform::clCaptionText},
    {"WindowBackground", "&Fensterhintergrund", &config::TenseWindowColours::windowBackground,
     Target::Memo, Part::Background, platform::clWindow},
    {"WindowText", "Fensters&chrift", &config::TenseWindowColours::windowText, Target::Memo, Part::Font,
     platform::clWindowText},
}};
// clang-format on

QWidget* TargetControl(const TenseWindowControls& c, Target target) {
    // The casts give both branches one type. The result can be null, which callers check.
    return target == Target::Panel ? static_cast<QWidget*>(c.panel) : static_cast<QWidget*>(c.memo);
}

}  // namespace

WindowColoursDialog::WindowColoursDialog(TenseWindowTable& windows, std::array<platform::TColour, 16>& customColours,
                                         QWidget* parent)
    : QDialog(parent), windows_(windows), customColours_(customColours) {
    setObjectName("Farben");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(QString::fromUtf8("Farbeinstellungen"));
    setFont(platform::DefaultFont(14));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto* windowsLabel = new QLabel(QString::fromUtf8("&Bezeichnung des Fensters"), this);
    windowsLabel->setObjectName("Label1");
    auto* colourLabel = new QLabel(QString::fromUtf8("Farbe für"), this);
    colourLabel->setObjectName("Label2");
    windowList_ = new QListWidget(this);
    windowList_->setObjectName("WindowList");
    windowList_->setSelectionMode(QAbstractItemView::MultiSelection);
    windowsLabel->setBuddy(windowList_);
    connect(windowList_, &QListWidget::itemSelectionChanged, this, &WindowColoursDialog::OnWindowsSelected);

    grid->addWidget(windowsLabel, 0, 0);
    grid->addWidget(colourLabel, 0, 1);
    // The list spans rows 1 to 6, beside four colour buttons, OK and Cancel; another row in kKinds
    // needs a larger span.
    grid->addWidget(windowList_, 1, 0, 6, 1);
    int row = 1;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const ColourKind& kind = kKinds[i];
        auto* button = new QPushButton(QString::fromUtf8(kind.caption), this);
        button->setObjectName(kind.name);
        button->setEnabled(false);
        // Push buttons in a dialog are auto-default, so a focused one would take Enter away from
        // OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, button] { OnChooseColour(button); });
        grid->addWidget(button, row++, 1);
        // The position must match kKinds, as OnChooseColour finds the kind by it.
        colourButtons_[i] = button;
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName("Ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QString::fromUtf8("&Abbrechen"), this);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &WindowColoursDialog::OnCancel);
    grid->addWidget(ok, row++, 1);
    grid->addWidget(cancel, row, 1);

    // A window without a label still gets an empty row, which keeps row numbers equal to table
    // indices.
    for (const TenseWindowControls& c : windows_.controls) {
        windowList_->addItem(c.label ? c.label->text() : QString());
        ++windowCount_;
    }
    colourBackup_.resize(static_cast<std::size_t>(windowCount_));
    for (std::size_t i = 0; i < customColours_.size(); ++i)
        colourChooser_.customColours.push_back(platform::CustomColourLine(static_cast<int>(i), customColours_[i]));
}

void WindowColoursDialog::PrepareWindowSelection(int index) {
    for (int i = 0; i < windowCount_; ++i)
        colourBackup_[static_cast<std::size_t>(i)] = windows_.layout[static_cast<std::size_t>(i)].colours;
    // Each setSelected could emit itemSelectionChanged; the signals are held back and the buttons
    // updated once at the end.
    const QSignalBlocker block(windowList_);
    // With -1 no row matches, so everything is deselected.
    for (int i = 0; i < windowList_->count(); ++i) windowList_->item(i)->setSelected(i == index);
    if (index >= 0 && index < windowList_->count())
        windowList_->scrollToItem(windowList_->item(index), QAbstractItemView::PositionAtTop);
    OnWindowsSelected();
}

void WindowColoursDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OnWindowsSelected();
}

void WindowColoursDialog::OnWindowsSelected() {
    const bool any = !windowList_->selectedItems().isEmpty();
    for (QPushButton* button : colourButtons_) button->setEnabled(any);
}

void WindowColoursDialog::OnChooseColour(QPushButton* button) {
    const ColourKind* kind = nullptr;
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (colourButtons_[i] == button) kind = &kKinds[i];
    if (!kind) return;

    // Folds the selected windows' colours into one start value. Red, red gives red; red, blue, red
    // turns mixed at blue and stays so, since red differs from the marker too, and the chooser
    // then starts with the system colour.
    platform::TColour current = kNoWindowYet;
    for (int i = 0; i < windowList_->count(); ++i) {
        if (!windowList_->item(i)->isSelected()) continue;
        const QWidget* control = TargetControl(windows_.controls[static_cast<std::size_t>(i)], kind->target);
        if (!control) continue;
        const platform::TColour colour =
            kind->part == Part::Background ? platform::Colour(control) : platform::FontColour(control);
        if (current == kNoWindowYet)
            current = colour;
        else if (current != colour)
            current = kMixedColours;
    }
    colourChooser_.colour = current == kNoWindowYet || current == kMixedColours ? kind->systemColour : current;
    // A dismissed chooser leaves layout, controls and custom colours as they were.
    if (!colourChooser_.Execute(this)) return;

    // Lines that don't parse are skipped, leaving their slots unchanged.
    for (const std::string& line : colourChooser_.customColours)
        if (const auto custom = platform::ParseCustomColourLine(line))
            customColours_[static_cast<std::size_t>(custom->index)] = custom->colour;
    for (int i = 0; i < windowList_->count(); ++i) {
        if (!windowList_->item(i)->isSelected()) continue;
        const auto index = static_cast<std::size_t>(i);
        // Stored before the null check, so a window without this control still keeps the choice in
        // its layout.
        windows_.layout[index].colours.*kind->field = colourChooser_.colour;
        QWidget* control = TargetControl(windows_.controls[index], kind->target);
        if (!control) continue;
        if (kind->part == Part::Background)
            platform::SetColour(control, colourChooser_.colour);
        else
            platform::SetFontColour(control, colourChooser_.colour);
    }
}

// Restores every window, selected or not, since selections may have changed between choices.
// Custom colours defined in the chooser stay.
void WindowColoursDialog::OnCancel() {
    for (int i = 0; i < windowCount_; ++i) {
        windows_.layout[static_cast<std::size_t>(i)].colours = colourBackup_[static_cast<std::size_t>(i)];
        windows_.ApplyColours(i);
    }
    reject();
}

}  // namespace flexin
