/*
 * Builds the dialog that asks what a worksheet should hold and keeps its buttons in step with the
 * answers. The constructor lays out the verb choice, the checkable window list, the two boxes and
 * the buttons, then connects the choices to OnChoiceChanged, which works out afresh what is
 * enabled. The dialog makes no sheet itself: it ends with kPdf, kHtml or a rejection, and the
 * getters read the answers straight from the widgets, which hold the only copy.
 */
#include "forms/sheet_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/sheet.h"
#include "forms/dialog_buttons.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

namespace {

// Returns the widget as its own type, so that it can be created, named and stored in one
// expression. An empty hint leaves SetHint uncalled.
template <class Widget>
Widget* Named(Widget* widget, const char* name, const char* hint = "") {
    widget->setObjectName(name);
    if (*hint) platform::SetHint(widget, QString::fromUtf8(hint));
    return widget;
}

}  // namespace

SheetDialog::SheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("SheetDialog");
    platform::KeepPlaceWhenReopened(this);
    setWindowTitle(QString::fromUtf8("Arbeitsblätter"));
    setFont(platform::DefaultFont(platform::kDesignFontPixels));
    auto* column = new QVBoxLayout(this);

    auto* verbs = Named(new QGroupBox(QStringLiteral("Verben"), this), "VerbsGroup");
    auto* verbsLayout = new QVBoxLayout(verbs);
    shownVerbs_ = Named(new QRadioButton(QString::fromUtf8("Die &angezeigten Verben der Liste"), verbs), "ShownVerbs");
    auto* typedRow = new QHBoxLayout;
    typedVerbs_ = Named(new QRadioButton(QString::fromUtf8("&Diese Verben:"), verbs), "TypedVerbs");
    verbsEdit_ = Named(new QLineEdit(verbs), "VerbsEdit", "Verben durch Kommas getrennt, etwa: parler, finir, aller");
    // Room for a handful of verbs.
    verbsEdit_->setMinimumWidth(verbsEdit_->fontMetrics().averageCharWidth() * 36);
    typedRow->addWidget(typedVerbs_);
    typedRow->addWidget(verbsEdit_, 1);
    verbsLayout->addWidget(shownVerbs_);
    verbsLayout->addLayout(typedRow);
    typedVerbs_->setChecked(true);
    column->addWidget(verbs);

    auto* windows = Named(new QGroupBox(QStringLiteral("Zeitfenster"), this), "WindowsGroup");
    auto* windowsLayout = new QVBoxLayout(windows);
    windowList_ = Named(new QListWidget(windows), "WindowList");
    // In the sheet's order, by their French titles, the same in every language.
    for (const SheetMood& mood : kSheetMoods) {
        for (const int tag : mood.windows) {
            auto* item = new QListWidgetItem(platform::ToQt(kTenseWindows[static_cast<std::size_t>(tag)].title));
            // The tag travels with the item, so windows() can return it without looking titles up
            // again; it is the index into kTenseWindows.
            item->setData(Qt::UserRole, tag);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            windowList_->addItem(item);
        }
    }
    windowsLayout->addWidget(windowList_);
    auto* checkRow = new QHBoxLayout;
    QPushButton* all = MakeButton(windows, "AllWindows", "A&lle", "");
    QPushButton* none = MakeButton(windows, "NoWindows", "&Keine", "");
    connect(all, &QPushButton::clicked, this, &SheetDialog::OnAllWindows);
    connect(none, &QPushButton::clicked, this, &SheetDialog::OnNoWindows);
    checkRow->addWidget(all);
    checkRow->addWidget(none);
    checkRow->addStretch(1);
    windowsLayout->addLayout(checkRow);
    column->addWidget(windows, 1);

    blanks_ = Named(new QCheckBox(QString::fromUtf8("Lü&cken statt Formen"), this), "Blanks",
                    "Die Formen bleiben leer, die Pronomen stehen");
    answers_ = Named(new QCheckBox(QString::fromUtf8("Lösungs&blatt anhängen"), this), "Answers",
                     "Nach den Lücken dieselben Tabellen ausgefüllt, auf eigenen Seiten");
    column->addWidget(blanks_);
    column->addWidget(answers_);

    auto* buttons = new QHBoxLayout;
    pdfButton_ = MakeButton(this, "PdfButton", "Als &PDF…", "");
    htmlButton_ = MakeButton(this, "HtmlButton", "Als &HTML…", "");
    QPushButton* cancel = MakeButton(this, "CancelButton", "Abb&rechen", "");
    pdfButton_->setDefault(true);
    // done closes the dialog with the format as its result; reject gives 0, so kPdf and kHtml must
    // both stay different from 0.
    connect(pdfButton_, &QPushButton::clicked, this, [this] { done(kPdf); });
    connect(htmlButton_, &QPushButton::clicked, this, [this] { done(kHtml); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(pdfButton_);
    buttons->addWidget(htmlButton_);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    // Connected only now because OnChoiceChanged uses the buttons and both boxes; filling the list
    // earlier would have called it before they exist. One radio button is enough: the two share a
    // parent and so switch together.
    connect(blanks_, &QCheckBox::toggled, this, &SheetDialog::OnChoiceChanged);
    connect(shownVerbs_, &QRadioButton::toggled, this, &SheetDialog::OnChoiceChanged);
    connect(verbsEdit_, &QLineEdit::textChanged, this, &SheetDialog::OnChoiceChanged);
    connect(windowList_, &QListWidget::itemChanged, this, &SheetDialog::OnChoiceChanged);
    // Typing into the list chooses it.
    connect(verbsEdit_, &QLineEdit::textEdited, typedVerbs_, [this] { typedVerbs_->setChecked(true); });
    OnChoiceChanged();
}

void SheetDialog::Prepare(const QString& shownVerb) {
    // setText emits textChanged but not textEdited, so filling in the verb updates the buttons and
    // leaves the choice between shown and typed verbs as it was. Text from an earlier opening is
    // kept.
    if (verbsEdit_->text().trimmed().isEmpty()) verbsEdit_->setText(shownVerb);
    verbsEdit_->setFocus();
}

bool SheetDialog::shownList() const { return shownVerbs_->isChecked(); }
QString SheetDialog::typedVerbs() const { return verbsEdit_->text(); }
bool SheetDialog::blanks() const { return blanks_->isChecked(); }
// The answers box keeps its check mark while disabled, so the blanks box is asked too: without
// blanks the result is false even if the mark is still there.
bool SheetDialog::answers() const { return blanks_->isChecked() && answers_->isChecked(); }

std::vector<int> SheetDialog::windows() const {
    std::vector<int> tags;
    for (int row = 0; row < windowList_->count(); ++row)
        if (const QListWidgetItem* item = windowList_->item(row); item->checkState() == Qt::Checked)
            tags.push_back(item->data(Qt::UserRole).toInt());
    return tags;
}

// Each row whose state changes emits itemChanged, so OnChoiceChanged runs once per such row and
// the last run settles the buttons: after unchecking, both are disabled.
void SheetDialog::CheckAll(bool checked) {
    for (int row = 0; row < windowList_->count(); ++row)
        windowList_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SheetDialog::OnAllWindows() { CheckAll(true); }
void SheetDialog::OnNoWindows() { CheckAll(false); }

void SheetDialog::OnChoiceChanged() {
    answers_->setEnabled(blanks_->isChecked());
    // For the typed list, spaces alone do not enable the buttons; the shown list needs no text.
    const bool ready = !windows().empty() && (shownList() || !verbsEdit_->text().trimmed().isEmpty());
    pdfButton_->setEnabled(ready);
    htmlButton_->setEnabled(ready);
}

}  // namespace flexin
