// Worksheets of several verbs: which verbs (those the list shows, or a
// typed list), which tense windows, whether with blanks and an answer
// sheet, and whether as PDF or HTML. The main window makes the sheet.
#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QListWidget;
class QRadioButton;

namespace flexin {

class SheetDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TSheetDialog")
public:
    // Modal results.
    static constexpr int kPdf = 1;
    static constexpr int kHtml = 2;

    explicit SheetDialog(QWidget* parent = nullptr);

    // Before it opens: a typed list that is empty gets the verb shown.
    void Prepare(const QString& shownVerb);

    bool shownList() const;
    QString typedVerbs() const;
    // Tags of the checked windows, in the sheet's order.
    std::vector<int> windows() const;
    bool blanks() const;
    bool answers() const;

    void OnAllWindows();
    void OnNoWindows();
    // The answer sheet follows the blanks; a sheet needs a window and a verb.
    void OnChoiceChanged();

private:
    void CheckAll(bool checked);

    QRadioButton* shownVerbs_ = nullptr;
    QRadioButton* typedVerbs_ = nullptr;
    QLineEdit* verbsEdit_ = nullptr;
    QListWidget* windowList_ = nullptr;
    QCheckBox* blanks_ = nullptr;
    QCheckBox* answers_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* htmlButton_ = nullptr;
};

}  // namespace flexin
