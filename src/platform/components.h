// What every component of a form carries besides its Qt object: its name
// (objectName), its Tag, its hint "short|long", its help context.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace flexin::platform {

int Tag(const QObject* component);
void SetTag(QObject* component, int tag);

// The short part before "|" (the whole hint when there is none) is the
// tool tip; the long part after it is the status text.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
// Accepts widgets and actions.
void SetHint(QObject* component, const QString& hint);
QString Hint(const QObject* component);

void SetHelpContext(QObject* component, int context);

// The application hint handler: called with the long hint of whatever the
// mouse is over (empty when it has none), for widgets and menu items alike,
// disabled menu items too (their hint says why).
class HintHandler : public QObject {
public:
    explicit HintHandler(std::function<void(const QString&)> onHint, QObject* parent = nullptr);
    ~HintHandler() override;
    // Whether the user pressed a key or a mouse button since it was made.
    bool userActed() const { return userActed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> onHint_;
    bool userActed_ = false;
};

}  // namespace flexin::platform
