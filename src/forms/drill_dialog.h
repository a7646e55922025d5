// «Verbabfrage»: the conjugation drill. A scope page (verbs, tense windows,
// mode, persons, grading), a question page with its feedback, and a summary
// after each round. Not modal: the main window stays usable beside it, and
// the drill core conjugates each question anew from the lexicon as it is.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drill/drill_run.h"
#include "drill/progress_store.h"
#include "engine/tense_windows.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "lookup/verb_list_view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace flexin {

class DrillDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TVerbabfrage")
public:
    // What the drill asks about and where it keeps the learner's progress.
    // The lexicon and the shown list must outlive the dialog.
    struct Sources {
        const Lexicon& lexicon;
        const VerbListView& shown;
        std::filesystem::path progressFile;
        std::filesystem::path commonVerbsFile;
        DrillRun::Clock today;
    };

    DrillDialog(const StringTable& strings, Sources sources, QWidget* parent = nullptr);
    ~DrillDialog() override;

    // Shows the dialog where the learner left it: the drill running, or the scope.
    void Open();

    // The German sources of the texts the dialog makes while it runs, which
    // every language module translates.
    static QStringList MessageSources();
    // The texts made from the module's messages and strings anew, after a
    // language switch.
    Q_INVOKABLE void Retranslate();

private:
    QWidget* BuildScopePage();
    QWidget* BuildQuestionPage();
    QWidget* BuildSummaryPage();
    DrillScope ChosenScope() const;
    std::vector<std::string> ChosenVerbs() const;
    // The store at the first start; an in-memory one, after telling the
    // learner, when the file cannot be opened.
    ProgressStore& Store();
    // Without progress from now on: `message` told, the run made anew on a
    // store in memory.
    void DropProgress(const QString& message);

    void OnStart();
    void OnCheck();
    void OnContinue();
    void OnFinishRound();
    void OnMoreQuestions();
    void OnNewScope();
    void OnReadingWindowChosen();
    void OnVerbSourceChosen();
    void InsertLetter(const QString& letter);

    void ShowQuestion();
    void ShowSummary();
    // The feedback, rich and for screen readers; the answer is settled when `settled`.
    void ShowFeedback(const QString& html, const QString& plain, bool settled);
    void CheckProducedForm();
    void CheckReading();
    QString PromptText(const DrillQuestion& question) const;
    // The prompt and the count of the question shown.
    void ShowPrompt(const DrillQuestion& question);
    // «INDICATIF Imparfait, 3. Person Singular».
    QString LineName(const FormLine& line) const;

    const StringTable& strings_;
    Sources sources_;
    std::vector<std::string> rankedVerbs_;  // the common verbs, read at the first start
    bool rankedVerbsRead_ = false;
    std::optional<ProgressStore> store_;
    bool withoutProgress_ = false;
    std::optional<DrillScope> scope_;
    DrillOptions options_;
    std::optional<DrillRun> run_;
    // The question answered, kept for its feedback: the run has moved on.
    std::optional<DrillQuestion> answered_;

    QStackedWidget* pages_ = nullptr;
    QWidget* scopePage_ = nullptr;
    QWidget* questionPage_ = nullptr;
    QWidget* summaryPage_ = nullptr;
    // Scope.
    QRadioButton* shownVerbs_ = nullptr;
    QRadioButton* commonVerbs_ = nullptr;
    QSpinBox* commonCount_ = nullptr;
    QRadioButton* typedVerbs_ = nullptr;
    QLineEdit* typedVerbsEdit_ = nullptr;
    std::array<QCheckBox*, kTenseWindowCount> windowBoxes_{};
    QComboBox* modeBox_ = nullptr;
    std::array<QCheckBox*, 6> personBoxes_{};
    QRadioButton* produce_ = nullptr;
    QRadioButton* recognise_ = nullptr;
    QCheckBox* strictAccents_ = nullptr;
    QCheckBox* askAll_ = nullptr;
    QLabel* scopeNote_ = nullptr;
    QPushButton* startButton_ = nullptr;
    // Question.
    QLabel* promptLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QWidget* answerRow_ = nullptr;
    QLineEdit* answerEdit_ = nullptr;
    QWidget* accentRow_ = nullptr;
    QWidget* readingRow_ = nullptr;
    QComboBox* readingWindowBox_ = nullptr;
    QComboBox* readingPersonBox_ = nullptr;
    QLabel* feedbackLabel_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    // Summary.
    QLabel* summaryLabel_ = nullptr;
    QPushButton* moreButton_ = nullptr;
    QPushButton* scopeButton_ = nullptr;
};

}  // namespace flexin
