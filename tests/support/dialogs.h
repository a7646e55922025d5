// Dialogs and message boxes of the desktop program, driven from its tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/system.h"

namespace flexin::test {

// Runs `inside` once `open` has made `dialog` the modal window, then closes
// it if `inside` left it open (`open` returns only then); fails when no
// dialog came up.
inline void WithDialog(QDialog* dialog, const std::function<void()>& inside, const std::function<void()>& open) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = QApplication::activeModalWidget() == dialog;
        if (ran) inside();
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
    open();
    QVERIFY(ran);
}

// Records the message boxes shown while it lives and answers them with
// `answer`, OK unless told.
struct RecordedBoxes {
    explicit RecordedBoxes(int answer = QMessageBox::Ok)
        : previous(platform::SetMessageBoxHook([this, answer](const platform::MessageBoxRequest& box) {
              boxes.push_back(box);
              return answer;
          })) {}
    ~RecordedBoxes() { platform::SetMessageBoxHook(previous); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;
    std::vector<platform::MessageBoxRequest> boxes;
    platform::MessageBoxHook previous;
};

}  // namespace flexin::test
