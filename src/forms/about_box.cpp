/*
 * Builds the about box in one go, in the constructor: a sunken panel holding a grid of labels,
 * with the OK button under it. The texts come from the version constants and from literals here.
 * The labels get object names, so they can be found by name later. The size must be settled before
 * the window is centred, so that step comes last. Widgets are owned by their Qt parents, and
 * nothing here deletes them.
 */
#include "forms/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "config/version_info.h"

namespace flexin {

namespace {
constexpr int kBorderWidth = 10;
constexpr int kPanelMargin = 16;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("Über Flexin"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    // Ties the window's size to what the layout asks for, so longer texts or a larger font resize
    // the box and the user cannot.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Laid out, not placed: "Version:" is longer in other fonts and languages.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    grid->setHorizontalSpacing(12);
    QLabel* productName = MakeLabel(panel, "ProductName", QString::fromUtf8(version::kProductName));
    QLabel* versionText = MakeLabel(panel, "VersionText", QStringLiteral("Version:"));
    QLabel* versionNumber = MakeLabel(panel, "Version", QString::fromUtf8(version::kProductVersion));
    QLabel* copyright = MakeLabel(panel, "Copyright", QString::fromUtf8(version::kLegalCopyright));
    QLabel* sources = MakeLabel(
        panel, "Sources",
        QString::fromUtf8("Programm: MIT-Lizenz\n"
                          "Verbliste: französisches Hunspell-Wörterbuch (Grammalecte), MPL 2.0\n"
                          "Übersetzungen: FreeDict Französisch–Deutsch und Deutsch–Französisch, CC BY-SA 3.0"));
    grid->addWidget(productName, 0, 0);
    grid->addWidget(versionText, 0, 1, Qt::AlignRight);
    grid->addWidget(versionNumber, 0, 2);
    // Row 1, column 0, one row high and three columns wide, so a long notice does not widen the
    // product name's column alone.
    grid->addWidget(copyright, 1, 0, 1, 3);
    grid->addWidget(sources, 2, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    for (QLabel* l : {productName, versionNumber, copyright}) l->setProperty("LanguageNeutral", true);
    column->addWidget(panel);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);

    // rect() has its final size only after this. With the free area centred on (960, 520) and a
    // box of 400 by 300, rect().center() is (199, 149), and the top left corner goes to (761,
    // 371).
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace flexin
