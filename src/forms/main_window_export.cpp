// The conjugation shown, out of the program: the clipboard, the printer,
// PDF and HTML files. The texts come from the core's writers.
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "engine/conjugation_export.h"
#include "forms/main_window.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::ToQt;

namespace {

// Resource strings naming the modes, in the order of kModes.
constexpr std::array<StringId, 4> kModeStrings = {kAvoirModeString, kEtreModeString, kReflexiveModeString, kPassiveModeString};

}  // namespace

QString MainWindow::ConjugationHeading() const {
    const auto& verb = session_.engine().verbTable().verb;
    QString heading = verb ? ToQt(*verb) : QString();
    for (std::size_t k = 0; k < kModes.size(); ++k)
        if (kModes[k] == session_.engine().currentMode()) heading += QStringLiteral(" \u2013 ") + Text(kModeStrings[k]);
    return heading;
}

void MainWindow::OnCopyConjugation() {
    QGuiApplication::clipboard()->setText(ToQt(ConjugationAsText(session_.engine())));
}

QString MainWindow::ExportFileName(const QString& filter, const QString& suffix) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(saveDialog_.dialog().directory());
    if (const auto& verb = session_.engine().verbTable().verb) dialog.selectFile(ToQt(*verb) + u'.' + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void MainWindow::OnPrintConjugation() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QTextDocument document;
    document.setHtml(ToQt(ConjugationAsHtml(session_.engine(), platform::FromQt(ConjugationHeading()))));
    document.print(&printer);
}

bool MainWindow::ExportPdfTo(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(ConjugationHeading());
    QTextDocument document;
    document.setHtml(ToQt(ConjugationAsHtml(session_.engine(), platform::FromQt(ConjugationHeading()))));
    document.print(&writer);
    // QPdfWriter tells of no failure; the file tells.
    if (QFile(path).size() > 0) return true;
    platform::MessageBox(this, Text(kExportFailedString).replace(QLatin1String("%s"), path), Text(kTitleString),
                         QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

bool MainWindow::ExportHtmlTo(const QString& path) {
    QFile file(path);
    const QByteArray html = ToQt(ConjugationAsHtml(session_.engine(), platform::FromQt(ConjugationHeading()))).toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(html) == html.size() && file.flush())
        return true;
    platform::MessageBox(this, Text(kExportFailedString).replace(QLatin1String("%s"), path), Text(kTitleString),
                         QMessageBox::Ok, QMessageBox::Warning);
    return false;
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
