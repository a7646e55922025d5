// Worksheets of several verbs: the sheet dialog's choice made into a PDF or
// HTML file by the core's layout.
#include "forms/main_window.h"
#include "forms/sheet_dialog.h"
#include "forms/sheet_printer.h"
#include "platform/system.h"
#include "platform/text.h"
#include "session/sheet_verbs.h"

namespace flexin {

using platform::ToQt;

// Asks for the worksheet's contents, then for a file name, and hands both to ExportSheetTo. Ending
// the dialog with any result but the two export formats, or the file question without a name,
// leaves without writing.
void MainWindow::OnWorksheets() {
    SheetDialog* dialog = Opened(sheetDialog_);
    if (!dialog) return;
    // The verb is optional; without one the dialog is prepared with an empty text.
    const auto& verb = session_.engine().verbTable().verb;
    dialog->Prepare(verb ? ToQt(*verb) : QString());
    const int result = dialog->exec();
    if (result != SheetDialog::kPdf && result != SheetDialog::kHtml) return;
    SheetRequest request;
    // The shown list is copied verb by verb in its own order, while typed text first has to be
    // split into verbs.
    if (dialog->shownList()) {
        const WortarrayView& list = session_.visibleList();
        for (int i = 0; i < list.count(); ++i) request.verbs.emplace_back(list.verb(i));
    } else {
        request.verbs = SplitSheetList(platform::FromQt(dialog->typedVerbs()));
    }
    request.windows = dialog->windows();
    request.blanks = dialog->blanks();
    request.answers = dialog->answers();
    const bool pdf = result == SheetDialog::kPdf;
    const QString path = pdf ? ExportFileName(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"))
                             : ExportFileName(QStringLiteral("HTML (*.html *.htm)"), QStringLiteral("html"));
    if (!path.isEmpty()) ExportSheetTo(path, pdf, request);
}

bool MainWindow::ExportSheetTo(const QString& path, bool pdf, const SheetRequest& request) {
    const SheetOfVerbs made = MakeSheet(session_.lexicon(), strings_, request);
    const SheetLabels labels = ActiveSheetLabels(strings_);
    // The writer runs first, as the argument; ExportWritten then judges its result, and false
    // skips the note on verbs.
    if (!ExportWritten(pdf ? WriteWorksheetPdf(path, made.sheet, labels) : WriteWorksheetHtml(path, made.sheet, labels),
                       path))
        return false;
    // Verbs left out do not make the export fail: the file is already written, so they are named
    // in one message, joined as "a, b", and the result stays true.
    if (!made.unconjugated.empty()) {
        std::string verbs;
        for (const std::string& verb : made.unconjugated) verbs += (verbs.empty() ? "" : ", ") + verb;
        platform::MessageBox(this, Format(kSheetUnconjugatedString, verbs), Text(kTitleString), QMessageBox::Ok,
                             QMessageBox::Information);
    }
    return true;
}

}  // namespace flexin
