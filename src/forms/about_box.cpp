#include "forms/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "config/version_info.h"

namespace flexin {

namespace {
constexpr int kBorderWidth = 10;
constexpr int kPanelWidth = 260;
constexpr int kPanelHeight = 64;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}
}  // namespace

AboutBox::AboutBox(const ProgressStep& progress, QWidget* parent) : QDialog(parent) {
    if (progress) progress(1);
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("Konjugation französischer Flexin"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    column->setSizeConstraint(QLayout::SetFixedSize);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ProductName = MakeLabel(Panel1, "ProductName", QString::fromUtf8(version::kProductName), 40, 16);
    VersionText = MakeLabel(Panel1, "VersionText", QStringLiteral("Version:"), 110, 16);
    Version = MakeLabel(Panel1, "Version", QString::fromUtf8(version::kProductVersion), 152, 16);
    Copyright = MakeLabel(Panel1, "Copyright", QString::fromUtf8(version::kLegalCopyright), 40, 40);
    int right = kPanelWidth;
    int bottom = kPanelHeight;
    for (const QLabel* l : {ProductName, VersionText, Version, Copyright}) {
        right = std::max(right, l->geometry().right() + 40);
        bottom = std::max(bottom, l->geometry().bottom() + 16);
    }
    Panel1->setFixedSize(right, bottom);
    for (QLabel* l : {ProductName, Version, Copyright}) l->setProperty("LanguageNeutral", true);
    column->addWidget(Panel1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(OKButton, 0, Qt::AlignHCenter);

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace flexin
