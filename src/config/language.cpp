/*
 * Keeps the German design texts and places of each adopted form and puts translated texts on its
 * live objects whenever the language changes. LoadNewResourceModule swaps the active translator,
 * then refills the shared StringTable and reloads Qt's own translation, but leaves the forms alone
 * until ReinitializeForms runs. AdoptForm must meet a form while it still shows its design texts,
 * because Apply translates from what was recorded then. So a switch from French to English goes
 * through the German source, not through the French text on screen.
 */
#include "config/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QMetaProperty>
#include <QTabWidget>
#include <QWidget>
#include <unordered_map>

#include "config/languages.h"
#include "lexicon/cp1252.h"
#include "platform/components.h"

namespace flexin::config {

namespace {

// The kind recorded by AdoptForm decides two things later: the suffix of the text's key and the
// setter that Apply calls. A new kind needs a row in kKindNames and a case in Apply.
enum class TextKind { WindowTitle, Button, Label, GroupTitle, MenuTitle, Action, Hint, Tab, Caption };

// Several kinds share the suffix "caption", so the kind cannot be told back from a key and is
// stored beside it.
struct KindName {
    TextKind kind;
    const char* suffix;
};
// clang-format off
constexpr KindName kKindNames[] = {
    {TextKind::WindowTitle, "caption"}, {TextKind::Button, "caption"}, {TextKind::Label, "caption"},
    {TextKind::GroupTitle, "caption"},  {TextKind::MenuTitle, "caption"}, {TextKind::Action, "caption"},
    {TextKind::Hint, "hint"},           {TextKind::Tab, "tab"},       {TextKind::Caption, "caption"},
};
// clang-format on

QString KeyOf(const QObject* object, TextKind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return object->objectName() + u'.' + QLatin1String(k.suffix);
    // Reached only for a kind without a row in kKindNames; the key is then the bare object name.
    return object->objectName();
}

// The context of a form's texts: the name it declares, which outlives a
// rename of its class, else the class without its namespace.
QString ContextOf(const QWidget* form) {
    const QMetaObject* meta = form->metaObject();
    // Class infos are inherited, so a form derived from one that declares a context shares that
    // context.
    if (const int info = meta->indexOfClassInfo("TranslationContext"); info >= 0)
        return QLatin1String(meta->classInfo(info).value());
    const QString name = QLatin1String(meta->className());
    // Cuts after the last "::", so "flexin::ui::TMainForm" becomes "TMainForm".
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// Finds inherited properties too. A read-only caption is refused because Apply could not set it.
bool HasWritableCaption(const QMetaObject* meta) {
    const int index = meta->indexOfProperty("caption");
    return index >= 0 && meta->property(index).isWritable();
}

// Set by the forms as a dynamic property on the texts that stay the same.
bool LanguageNeutral(const QObject* object) {
    // The mark must be present and true; a form can set it to false and have the text translated
    // again.
    return object->dynamicPropertyNames().contains("LanguageNeutral") && object->property("LanguageNeutral").toBool();
}

// Bars the user drags about keep their places, like his other choices.
bool UserPlaced(const QWidget* widget) {
    // Only the direct parent is asked, so a widget nested deeper inside a bar does not count as
    // placed by the user.
    const QWidget* parent = widget->parentWidget();
    return parent && parent->inherits("flexin::platform::ControlBar");
}

// A scroll area places its viewport and bars itself, after every resize of
// its own: put back at their design places while its size stays (as in a
// maximized window), they would keep that tiny first size.
bool PlacedByQt(const QWidget* widget) { return widget->objectName().startsWith(QLatin1String("qt_")); }

// In `layout` or any layout nested in it: QLayout::indexOf sees only its
// own items.
bool InLayout(const QLayout* layout, const QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return true;
        if (const QLayout* inner = item->layout(); inner && InLayout(inner, widget)) return true;
    }
    return false;
}

// The layout sets the geometry of such a widget, so AdoptForm records no place for it. A widget
// whose parent has a layout that does not hold it still counts as placed by hand.
bool LaidOut(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && InLayout(parent->layout(), widget);
}

// Windows inside a form (the editors it owns, its file dialogs) carry texts
// of their own, or Qt's: they are not the form's.
bool InOtherWindow(const QObject* object, const QWidget* form) {
    // The walk starts at the object itself and stops before the form, which may well be a window.
    // A menu is a window to Qt too, but its texts belong to the form and it is let through.
    for (const QObject* o = object; o && o != form; o = o->parent()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<const QMenu*>(w)) return true;
    }
    return false;
}

}  // namespace

QString AbbreviatedLanguageName(int localeId) {
    for (const InterfaceLanguage& l : kInterfaceLanguages)
        if (l.localeId == localeId) return QLatin1String(l.module);
    // Without a name ModuleFileNames lists no files, and LoadNewResourceModule then returns false
    // with the old module still active.
    return {};
}

// Reads the language from the numbered strings, where LoadStrings puts the active module's own id:
// "1036" gives a French locale. The ids are compared as text, so a malformed string simply matches
// nothing.
QLocale InterfaceLocale(const StringTable& strings) {
    const std::string lcid = strings.Get(kLcidString);
    for (const InterfaceLanguage& language : kInterfaceLanguages)
        if (std::to_string(language.localeId) == lcid) return QLocale(language.language);
    return QLocale();
}

// Compares the language and ignores the country: Austrian German gives 1031, and the Portuguese of
// Portugal gives 1046.
int LocaleIdOf(const QLocale& locale) {
    for (const InterfaceLanguage& l : kInterfaceLanguages)
        if (l.language == locale.language()) return l.localeId;
    return 0;
}

QStringList ModuleFolders(const QString& programPath) {
    if (programPath.isEmpty()) return {};
    const QString folder = QFileInfo(programPath).path();
    // For "/usr/bin/flexin" the folders are "/usr/bin" and "/usr/share/flexin"; cleanPath resolves
    // the ".." in the text of the path.
    return {folder, QDir::cleanPath(folder + QLatin1String("/../share/flexin"))};
}

QStringList ModuleFileNames(const QString& programPath, int localeId) {
    const QString abbreviation = AbbreviatedLanguageName(localeId);
    if (abbreviation.isEmpty() || programPath.isEmpty()) return {};
    const QString fileName = QFileInfo(programPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    QStringList files;
    for (const QString& folder : ModuleFolders(programPath)) {
        const QString base = folder + u'/' + stem + u'.';
        // With "/usr/bin/flexin" and 1036 the order is flexin.FRA, then flexin.FR in "/usr/bin",
        // then the same two names in "/usr/share/flexin". The first one that loads wins.
        files << base + abbreviation << base + abbreviation.left(2);
    }
    return files;
}

QString QtTranslationName(int localeId) {
    for (const InterfaceLanguage& l : kInterfaceLanguages)
        if (l.localeId == localeId) return QLatin1String("qtbase_") + QLatin1String(l.qtName);
    return {};
}

// What is remembered of one adopted form. The pointers are QPointers, which turn null when Qt
// deletes the object, so a form may be closed or lose parts at any time and the records are just
// skipped.
struct ResourceModules::Form {
    // One object can have several of these, such as a hint, a caption and a tab text. The source
    // is never replaced by a translation.
    struct Text {
        QPointer<QObject> object;
        TextKind kind;
        QString key;
        QString source;
    };
    // Geometry within the parent, as it was at adoption.
    struct Place {
        QPointer<QWidget> widget;
        QRect geometry;
    };
    QPointer<QWidget> widget;
    QString context;
    std::vector<Text> texts;
    std::vector<Place> places;
};

ResourceModules::ResourceModules(StringTable& strings, QString programPath)
    : strings_(strings), programPath_(std::move(programPath)) {
    // The design texts are German already, so no module is needed at the start: translator_ stays
    // null and Translate returns its source. Only Qt's own texts need a translation.
    LoadQtTranslation(kBuiltinLocale);
}

ResourceModules::~ResourceModules() {
    // The application holds plain pointers to installed translators, so both are taken out before
    // they are freed. data_ is declared before translator_ and therefore outlives it.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
}

void ResourceModules::LoadQtTranslation(int localeId) {
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
    const QString name = QtTranslationName(localeId);
    if (name.isEmpty()) return;
    // Shipped beside the modules, else the system's.
    QStringList folders = ModuleFolders(programPath_);
    // Comes last, so a translation shipped with the program wins over the system's.
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        // Qt adds the ".qm" itself and also tries shorter names, so the file found can differ from
        // the name asked for; filePath() below tells which it was.
        if (!translator->load(name, folder)) continue;
        qtTranslator_ = std::move(translator);
        QCoreApplication::installTranslator(qtTranslator_.get());
        qtTranslationFile_ = qtTranslator_->filePath();
        return;
    }
    qtTranslationFile_.clear();
}

// Each candidate is loaded into a new translator while the old one stays in force. A file that
// cannot be opened or parsed only leads on to the next.
bool ResourceModules::LoadNewResourceModule(int localeId) {
    for (const QString& file : ModuleFileNames(programPath_, localeId)) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QByteArray data = f.readAll();
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size())))
            continue;
        // Texts outside the forms (the help viewer's) come through Qt.
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
        // The order matters: this frees the old translator while its bytes in data_ still exist,
        // and only then are they replaced. Moving the QByteArray keeps its buffer where it is, so
        // the new translator's pointer into it stays valid.
        translator_ = std::move(translator);
        data_ = std::move(data);
        QCoreApplication::installTranslator(translator_.get());
        activeFile_ = file;
        LoadStrings();
        LoadQtTranslation(localeId);
        return true;
    }
    return false;
}

void ResourceModules::LoadStrings() {
    // Cleared first, so that a string the new module lacks does not keep the text of the previous
    // language.
    strings_.ClearOverrides();
    if (!translator_) return;
    std::size_t count = 0;
    const ResourceStringDef* defs = BuiltinStrings(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QString text = translator_->translate(kStringsContext, defs[i].text, defs[i].name);
        if (text.isEmpty()) continue;
        // A text for which the conversion yields nothing gets no override, just like an
        // untranslated one.
        if (auto cp1252 = Utf8ToCp1252(text.toStdString())) strings_.Override(defs[i].id, std::move(*cp1252));
    }
}

// Asks the module's translator directly, not the application, so Qt's own translation cannot
// answer for a form's text. An empty translation counts as a missing one.
QString ResourceModules::Translate(const QString& context, const QString& source, const QString& key) const {
    if (!translator_) return source;
    const QString text =
        translator_->translate(context.toUtf8().constData(), source.toUtf8().constData(), key.toUtf8().constData());
    return text.isEmpty() ? source : text;
}

void ResourceModules::AdoptForm(QWidget* widget) {
    auto form = std::make_unique<Form>();
    form->widget = widget;
    form->context = ContextOf(widget);
    QList<QObject*> objects = widget->findChildren<QObject*>();
    // findChildren goes through all levels but leaves out the widget itself, whose title and hint
    // are wanted too.
    objects.prepend(widget);
    // A form has many objects of few classes: each class is asked once.
    std::unordered_map<const QMetaObject*, bool> captionClasses;
    const auto hasCaption = [&captionClasses](const QObject* object) {
        const QMetaObject* meta = object->metaObject();
        const auto [at, added] = captionClasses.try_emplace(meta, false);
        if (added) at->second = HasWritableCaption(meta);
        return at->second;
    };
    for (QObject* object : objects) {
        // Names and numbers such as the version are the same in every language.
        if (object->objectName().isEmpty() || LanguageNeutral(object) || InOtherWindow(object, widget)) continue;
        // An empty text is not recorded, so whatever the program later writes there survives a
        // language change.
        auto add = [&](TextKind kind, const QString& source) {
            if (!source.isEmpty()) form->texts.push_back({object, kind, KeyOf(object, kind), source});
        };
        if (const QString hint = platform::Hint(object); !hint.isEmpty()) add(TextKind::Hint, hint);
        if (auto* action = qobject_cast<QAction*>(object)) {
            // A menu's own action shows the menu's title.
            if (!action->isSeparator() && !action->menu()) add(TextKind::Action, action->text());
            continue;
        }
        auto* w = qobject_cast<QWidget*>(object);
        if (!w) continue;
        // Other windows were passed over above, so this can only be the form itself; a form
        // embedded in another widget records no title.
        if (w->isWindow() && !qobject_cast<QMenu*>(w)) add(TextKind::WindowTitle, w->windowTitle());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(TextKind::MenuTitle, menu->title());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(TextKind::Button, button->text());
        else if (auto* label = qobject_cast<QLabel*>(w))
            add(TextKind::Label, label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(TextKind::GroupTitle, group->title());
        else if (hasCaption(w))
            add(TextKind::Caption, w->property("caption").toString());
        // A tab page's parent is the stack inside the QTabWidget, so the tab widget is its
        // grandparent. The index check drops grandchildren that are not pages.
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(w) >= 0)
            add(TextKind::Tab, tabs->tabText(tabs->indexOf(w)));
        // The form is left out when it is a window, so a language change does not move it on the
        // screen.
        if (!w->isWindow() && !LaidOut(w) && !UserPlaced(w) && !PlacedByQt(w))
            form->places.push_back({w, w->geometry()});
    }
    // Runs only after all texts and places are collected, since it overwrites the very texts read
    // above.
    Apply(*form, Shown::DesignTexts);
    forms_.push_back(std::move(form));
}

// For AnyTexts even a text equal to its source is set: after French, a text missing in the next
// module has to return to German.
void ResourceModules::Apply(Form& form, Shown shown) const {
    for (const Form::Text& t : form.texts) {
        QObject* object = t.object.data();
        if (!object) continue;
        const QString text = Translate(form.context, t.source, t.key);
        // Setting a text costs even where it changes nothing: tool tips and
        // tab bars are rebuilt, and accessibility is told.
        if (shown == Shown::DesignTexts && text == t.source) continue;
        // The casts are unchecked and rely on AdoptForm, which records a kind only for an object
        // of the matching class.
        switch (t.kind) {
            case TextKind::WindowTitle: static_cast<QWidget*>(object)->setWindowTitle(text); break;
            case TextKind::Button: static_cast<QAbstractButton*>(object)->setText(text); break;
            case TextKind::Label: static_cast<QLabel*>(object)->setText(text); break;
            case TextKind::GroupTitle: static_cast<QGroupBox*>(object)->setTitle(text); break;
            case TextKind::MenuTitle: static_cast<QMenu*>(object)->setTitle(text); break;
            case TextKind::Action: static_cast<QAction*>(object)->setText(text); break;
            case TextKind::Hint: platform::SetHint(object, text); break;
            case TextKind::Tab: {
                auto* page = static_cast<QWidget*>(object);
                auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                if (tabs) tabs->setTabText(tabs->indexOf(page), text);
                break;
            }
            case TextKind::Caption: object->setProperty("caption", text); break;
        }
    }
    // Texts a form fills in itself from the numbered strings, such as list
    // entries, it re-reads through its Retranslate().
    if (QWidget* widget = form.widget.data(); widget && widget->metaObject()->indexOfMethod("Retranslate()") >= 0)
        QMetaObject::invokeMethod(widget, "Retranslate");
}

// Two living forms with the same context each contribute their texts, so a key can appear twice.
std::vector<ResourceModules::DesignText> ResourceModules::DesignTexts() const {
    std::vector<DesignText> texts;
    for (const auto& form : forms_) {
        if (!form->widget) continue;
        for (const Form::Text& t : form->texts)
            if (t.object) texts.push_back({form->context, t.key, t.source});
    }
    return texts;
}

void ResourceModules::ReinitializeForms() {
    // Records of deleted forms stay in the list until this point.
    std::erase_if(forms_, [](const std::unique_ptr<Form>& f) { return f->widget.isNull(); });
    for (const auto& form : forms_) {
        Apply(*form, Shown::AnyTexts);
        // Places come after the texts, so a size changed by Apply or Retranslate() is put back as
        // well.
        for (const Form::Place& p : form->places)
            if (p.widget) p.widget->setGeometry(p.geometry);
    }
}

}  // namespace flexin::config
