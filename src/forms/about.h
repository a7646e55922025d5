// The about box: product name, version and legal notice of the program.
#pragma once

#include <QDialog>

#include "forms/start.h"

class QFrame;
class QLabel;
class QPushButton;

namespace flexin {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Every construction advances the start-up progress by one.
    explicit TAboutBox(const ProgressStep& progress, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* VersionText;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* OKButton;
};

}  // namespace flexin
