// The conjugation shown, out of the program: the clipboard, the printer,
// PDF and HTML files, all as the core's worksheet of the verb.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "forms/main_window.h"
#include "forms/sheet_printer.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::ToQt;

// Holds one verb at most, and none when the verb has no moods. The clipboard, print and export
// commands all take their sheet from here and pass an empty one on unchanged, so the receiving
// functions must cope with a worksheet without verbs.
Worksheet MainWindow::ShownSheet() const {
    Worksheet sheet;
    // A verb no rule conjugates has nothing to show, not even a heading.
    if (VerbSheet verb = session_.ShownSheet(); !verb.moods.empty()) sheet.verbs.push_back(std::move(verb));
    return sheet;
}

void MainWindow::OnCopyConjugation() {
    QGuiApplication::clipboard()->setText(ToQt(SheetAsText(ShownSheet(), ActiveSheetLabels(strings_))));
}

// Returns an empty string when the dialog is cancelled or yields no file; the callers take that as
// the sign to write nothing.
QString MainWindow::ExportFileName(const QString& filter, const QString& suffix) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(saveDialog_.dialog().directory());
    // With "parler" shown and the suffix "pdf" the dialog proposes "parler.pdf"; before any verb
    // is shown no name is proposed.
    if (const auto& verb = session_.engine().verbTable().verb) dialog.selectFile(ToQt(*verb) + u'.' + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void MainWindow::OnPrintConjugation() {
    QPrinter printer(QPrinter::HighResolution);
    UseSheetPage(printer);
    QPrintPreviewDialog preview(&printer, this);
    const Worksheet sheet = ShownSheet();
    const SheetLabels labels = ActiveSheetLabels(strings_);
    // The preview may ask for painting repeatedly, as when the page setup changes. The lambda
    // borrows the sheet and the labels, which live until exec() returns, so each pass paints the
    // same snapshot.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { PaintWorksheet(*target, sheet, labels); });
    preview.exec();
}

// Hands the writer's result through, so that an export can report a failure to the user and still
// return it to its caller.
bool MainWindow::ExportWritten(bool written, const QString& path) {
    if (!written)
        platform::MessageBox(this, Text(kExportFailedString).replace(QLatin1String("%s"), path), Text(kTitleString),
                             QMessageBox::Ok, QMessageBox::Warning);
    return written;
}

bool MainWindow::ExportPdfTo(const QString& path) {
    return ExportWritten(WriteWorksheetPdf(path, ShownSheet(), ActiveSheetLabels(strings_)), path);
}

bool MainWindow::ExportHtmlTo(const QString& path) {
    return ExportWritten(WriteWorksheetHtml(path, ShownSheet(), ActiveSheetLabels(strings_)), path);
}

void MainWindow::OnExportPdf() {
    const QString path = ExportFileName(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty()) ExportPdfTo(path);
}

void MainWindow::OnExportHtml() {
    const QString path = ExportFileName(QStringLiteral("HTML (*.html *.htm)"), QStringLiteral("html"));
    if (!path.isEmpty()) ExportHtmlTo(path);
}

}  // namespace flexin
