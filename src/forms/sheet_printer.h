// Worksheets on paper and in files: engine/sheet.h's layout painted on a
// printer or into an A4 PDF, every window measured and placed whole by the
// core's FlowSheet, so that none is split across pages; and the HTML page
// written out.
#pragma once

#include <QString>

#include "engine/sheet.h"
#include "lexicon/resource_strings.h"

class QPagedPaintDevice;

namespace flexin {

// The heading's words in the active module's language.
SheetLabels ActiveSheetLabels(const StringTable& strings);

// A4 with the sheet's margins; a printer's dialog may change them after.
void UseSheetPage(QPagedPaintDevice& device);

// Paints `sheet` on `device` from its first page on, one page for each
// page FlowSheet gives. False when the device cannot be painted on.
bool PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const SheetLabels& labels);

// `sheet` as an A4 PDF or an HTML file at `path`; false when the file
// cannot be written.
bool WriteWorksheetPdf(const QString& path, const Worksheet& sheet, const SheetLabels& labels);
bool WriteWorksheetHtml(const QString& path, const Worksheet& sheet, const SheetLabels& labels);

}  // namespace flexin
