// Alt-keys in every interface language: within one menu, and within one
// window (its buttons, labelled fields, tabs and tool bars), no two items
// share an accelerator, each accelerator can be typed on a German or
// French keyboard without a dead key, and every menu item, button, tab and
// field label has one. Read from the built forms after a module switch, so
// what is checked is what the user gets.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include "config/language.h"
#include "config/languages.h"
#include "fixture.h"
#include "forms/about_box.h"

using namespace flexin;
using namespace flexin::config;

namespace {

// The accelerator of a caption as Qt reads it ("&&" is a literal "&"), or
// a null QChar.
QChar Accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

bool Typeable(QChar c) {
    static const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789äöüéèàçù");
    return keys.contains(c);
}

struct Scope {
    QString name;
    QStringList captions;  // each needs an accelerator of its own
};

// Each menu reached from the form is one scope; the form itself (its
// buttons, labels with a buddy, tab titles) is another.
void CollectScopes(QWidget* form, std::vector<Scope>& scopes) {
    Scope window{form->objectName(), {}};
    // Dialogs owned by the form are windows of their own.
    const auto inForm = [form](QWidget* w) { return w->window() == form; };
    // A tab bar's scroll buttons and a line edit's clear button are Qt's. Texts no module translates (the
    // rows of tense windows, pronouns and accented letters, the model note)
    // are too many or change too often for keys: Tab reaches them.
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!inForm(button) || qobject_cast<QTabBar*>(button->parentWidget()) ||
            qobject_cast<QLineEdit*>(button->parentWidget()))
            continue;
        if (!button->property("LanguageNeutral").toBool() || !Accelerator(button->text()).isNull())
            window.captions << button->text();
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (inForm(label) && label->buddy()) window.captions << label->text();
    }
    for (QTabBar* tabs : form->findChildren<QTabBar*>()) {
        if (!inForm(tabs)) continue;
        for (int i = 0; i < tabs->count(); ++i) window.captions << tabs->tabText(i);
    }
    scopes.push_back(window);
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        QWidget* owner = menu->parentWidget();
        while (qobject_cast<QMenu*>(owner)) owner = owner->parentWidget();
        if (!owner || !inForm(owner)) continue;
        Scope scope{form->objectName() + u'/' + (menu->objectName().isEmpty() ? menu->title() : menu->objectName()),
                    {}};
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) scope.captions << action->text();
        }
        scopes.push_back(scope);
    }
}

QStringList Problems(const std::vector<Scope>& scopes) {
    QStringList problems;
    for (const Scope& scope : scopes) {
        QHash<QChar, QString> seen;
        for (const QString& caption : scope.captions) {
            const QChar key = Accelerator(caption);
            if (key.isNull()) {
                problems << scope.name + QStringLiteral(": ") + caption + QStringLiteral(" (no accelerator)");
                continue;
            }
            if (!Typeable(key))
                problems << scope.name + QStringLiteral(": ") + caption + QStringLiteral(" (not typeable)");
            if (seen.contains(key))
                problems << scope.name + QStringLiteral(": ") + seen[key] + QStringLiteral(" / ") + caption;
            else
                seen.insert(key, caption);
        }
    }
    return problems;
}

}  // namespace

class AcceleratorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unique_data();
    void unique();
};

void AcceleratorTest::unique_data() {
    QTest::addColumn<int>("locale");
    for (const InterfaceLanguage& language : kInterfaceLanguages) QTest::newRow(language.module) << language.localeId;
}

void AcceleratorTest::unique() {
    QFETCH(int, locale);
    flexin::test::MainWindowFixture f;
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    AboutBox about(f.form.get());
    const std::initializer_list<QWidget*> forms{f.form.get(),           &about,
                                                f.windowColours.get(),  f.logicalSelection.get(),
                                                f.verbAttributes.get(), f.ruleEditor.get(),
                                                f.sheetDialog.get(),    f.drill.get(),
                                                f.helpWindow.get()};
    for (QWidget* form : forms) modules.AdoptForm(form);
    QVERIFY(modules.LoadNewResourceModule(locale == 1031 ? 1036 : 1031));
    modules.ReinitializeForms();
    QVERIFY(modules.LoadNewResourceModule(locale));
    modules.ReinitializeForms();

    std::vector<Scope> scopes;
    for (QWidget* form : forms) CollectScopes(form, scopes);
    const QStringList problems = Problems(scopes);
    if (!problems.isEmpty()) QFAIL(qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(AcceleratorTest)
#include "accelerator_test.moc"
