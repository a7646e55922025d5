#include "platform/system.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace flexin::platform {

QFont ResolveFont(const QString& name, int pixelSize, bool bold) {
    QString family = name;
    if (name == QLatin1String("MS Sans Serif")) {
        family = QStringLiteral("DejaVu Sans");
    } else if (name == QLatin1String("Arial Black")) {
        family = QStringLiteral("DejaVu Sans");
        bold = true;
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont DefaultFont(int pixelSize) { return ResolveFont(QStringLiteral("MS Sans Serif"), pixelSize); }

int WidestAdvance(const QFont& font, const QStringList& texts) {
    // Measuring a text shapes it, which is costly, and the rule patterns
    // are hundreds. Kerning and ligatures make a text narrower than the sum
    // of its characters' advances, hardly ever wider, and never by a whole
    // character: taken by that sum, widest first, the texts are measured
    // only until no text left can come up to the widest measured.
    const QFontMetrics metrics(font);
    const QFontMetricsF fine(font);
    std::array<qreal, 256> advanceOf{};
    advanceOf.fill(-1);
    auto advance = [&](QChar c) {
        if (c.unicode() >= advanceOf.size()) return fine.horizontalAdvance(c);
        qreal& a = advanceOf[c.unicode()];
        if (a < 0) a = fine.horizontalAdvance(c);
        return a;
    };
    std::vector<std::pair<qreal, qsizetype>> bySum;
    bySum.reserve(static_cast<std::size_t>(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qreal sum = 0;
        for (const QChar c : texts[i]) sum += advance(c);
        bySum.emplace_back(sum, i);
    }
    std::sort(bySum.begin(), bySum.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const qreal room = metrics.maxWidth();
    int widest = 0;
    for (const auto& [sum, i] : bySum) {
        if (sum + room < widest) break;
        widest = std::max(widest, metrics.horizontalAdvance(texts[i]));
    }
    return widest;
}

namespace {

// Icon and close, maximize and minimize buttons of a title bar, with room.
constexpr int kTitleBarButtonsWidth = 140;

class PlaceKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Marked as placed, it shows again at its last geometry.
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_Moved);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void KeepPlaceWhenReopened(QWidget* dialog) { dialog->installEventFilter(new PlaceKeeper(dialog)); }

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
               QMessageBox::Icon icon) {
    if (const MessageBoxHook& hook = Hook())
        return hook({parent, text, caption, buttons, icon, {}, QMessageBox::NoButton});
    QMessageBox box(icon, caption, text, buttons, parent);
    FitTitle(box);
    return box.exec();
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon,
               const QList<NamedButton>& buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox::StandardButtons standard;
    for (const NamedButton& b : buttons) standard |= b.button;
    if (const MessageBoxHook& hook = Hook())
        return hook({parent, text, caption, standard, icon, buttons, defaultButton});
    QMessageBox box(icon, caption, text, standard, parent);
    // An empty name keeps the standard caption (Qt's, translated).
    for (const NamedButton& b : buttons)
        if (!b.text.isEmpty()) box.button(b.button)->setText(b.text);
    box.setDefaultButton(defaultButton);
    FitTitle(box);
    return box.exec();
}

void FitTitle(QMessageBox& box) {
    // A message box is as wide as its text; a window manager then cuts a
    // longer title, which it also gives the program's name.
    QString title = box.windowTitle();
    if (const QString name = QGuiApplication::applicationDisplayName(); !name.isEmpty() && !title.endsWith(name))
        title += QStringLiteral(" \u2014 ") + name;
    const int width =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + kTitleBarButtonsWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

bool CheckStorable(QWidget* parent, const QString& format, const QString& caption,
                   std::initializer_list<QString> texts) {
    for (const QString& text : texts) {
        const QString message = UnstorableMessage(format, text);
        if (message.isEmpty()) continue;
        MessageBox(parent, message, caption, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    return true;
}

void Beep() { QApplication::beep(); }

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace flexin::platform
