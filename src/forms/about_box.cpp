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

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QLabel* productName = MakeLabel(panel, "ProductName", QString::fromUtf8(version::kProductName), 40, 16);
    QLabel* versionText = MakeLabel(panel, "VersionText", QStringLiteral("Version:"), 110, 16);
    QLabel* versionNumber = MakeLabel(panel, "Version", QString::fromUtf8(version::kProductVersion), 152, 16);
    QLabel* copyright = MakeLabel(panel, "Copyright", QString::fromUtf8(version::kLegalCopyright), 40, 40);
    int right = kPanelWidth;
    int bottom = kPanelHeight;
    for (const QLabel* l : {productName, versionText, versionNumber, copyright}) {
        right = std::max(right, l->geometry().right() + 40);
        bottom = std::max(bottom, l->geometry().bottom() + 16);
    }
    panel->setFixedSize(right, bottom);
    for (QLabel* l : {productName, versionNumber, copyright}) l->setProperty("LanguageNeutral", true);
    column->addWidget(panel);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace flexin
