/*
 * Draws a worksheet's verb tables in three columns on a paged device, and writes a sheet to a PDF
 * or HTML file. Painter works in two stages: Lay computes where each heading and block goes, and
 * PaintLaid draws at those places; before that, Paint tries line sizes and spacings through Lay
 * and settles on one. The measuring and the drawing methods share style_ and must add up to the
 * same heights. The page has to be set up before a Painter is made, since it reads the device's
 * size once. HTML takes another path and uses none of this layout.
 */
#include "forms/sheet_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "config/languages.h"
#include "platform/text.h"

namespace flexin {

using platform::ToQt;

namespace {

constexpr int kColumns = 3;
// Sizes in points.
constexpr double kMargin = 15 / 25.4 * 72;  // 15 mm
constexpr double kColumnGap = 14;
constexpr double kBlockGap = 7;
constexpr double kLineSize = 9.5;
constexpr double kSmallestLineSize = 6;
constexpr double kLargestLineSize = 11.5;
constexpr double kVerbSize = 16;
constexpr double kAnswersSize = 18;
// A blank line leaves room for a hand: as much of it as the pages allow.
constexpr double kBlankSpacings[] = {1.6, 1.45, 1.3};

QFont SheetFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The fonts of one sheet and their line heights on the device, measured
// once: a sheet of many verbs asks for them per block, layout after layout.
struct Style {
    // The heights are measured from the fonts, so the fonts must stay declared before them:
    // members are initialised in declaration order. Only mood, title and line follow lineSize; the
    // heading fonts are the same for every candidate.
    Style(double lineSize, double spacing, const QPaintDevice& device)
        : verb(SheetFont(kVerbSize, true)),
          translation(SheetFont(kVerbSize, false)),
          about(SheetFont(kLineSize - 0.5, false)),
          answers(SheetFont(kAnswersSize, true)),
          mood(SheetFont(lineSize + 1, true)),
          title(SheetFont(lineSize, true)),
          line(SheetFont(lineSize, false)),
          blankSpacing(spacing),
          verbHeight(Height(verb, device)),
          aboutHeight(Height(about, device)),
          answersHeight(Height(answers, device)),
          moodHeight(Height(mood, device)),
          titleHeight(Height(title, device)),
          lineHeight(Height(line, device)) {}
    static double Height(const QFont& font, const QPaintDevice& device) {
        return QFontMetricsF(font, &device).lineSpacing();
    }
    QFont verb, translation, about, answers, mood, title, line;
    double blankSpacing;
    double verbHeight, aboutHeight, answersHeight, moodHeight, titleHeight, lineHeight;
};

// Serves one sheet on one device. It holds references, and order_ points into the sheet's verbs,
// so device, sheet and labels must outlive it.
class Painter {
public:
    // column_ is what remains after two gaps, divided by three: A4 with these margins is about 510
    // points wide, so a column gets (510 - 28) / 3, about 161 points.
    Painter(QPagedPaintDevice& device, const Worksheet& sheet, const SheetLabels& labels)
        : device_(device),
          sheet_(sheet),
          labels_(labels),
          unit_(device.logicalDpiY() / 72.0),
          width_(device.width()),
          height_(device.height()),
          column_((width_ - (kColumns - 1) * kColumnGap * unit_) / kColumns),
          style_(kLineSize, kBlankSpacings[0], device) {}

    bool Paint() {
        // All verbs of one part come before the next part, so verbs A and B in two parts give A,
        // B, A, B, with both A marked as first of their part.
        for (const SheetPart part : Parts(sheet_))
            for (const VerbSheet& verb : sheet_.verbs) order_.push_back({&verb, part, &verb == &sheet_.verbs.front()});
        // The most room for writing, then the largest size up to
        // kLargestLineSize, that takes no more pages than the usual size with
        // the least room: a single verb fills its page, blank or not.
        const double widest = WidestLineSize();
        const double usual = std::min(kLineSize, widest);
        // The last step of 0.5 may pass below the usual size, so max pulls it back: with widest
        // 10.2 and usual 9.5 the sizes are 10.2, 9.7 and 9.5, tried for each spacing in turn, the
        // roomiest spacing first.
        std::vector<Style> candidates;
        for (const double spacing : kBlankSpacings)
            for (double size = std::min(kLargestLineSize, widest); size > usual - 0.5; size -= 0.5)
                candidates.emplace_back(std::max(size, usual), spacing, device_);
        // The last one, the usual size with the least room, always fits.
        style_ = candidates.back();
        const int pages = Lay().flow.pages;
        // Lay reads style_, so each candidate is put there before it is measured. Without blanks
        // the spacing has no effect, and the search ends at the latest with the first spacing's
        // usual size.
        style_ = *std::ranges::find_if(candidates, [&](const Style& candidate) {
            style_ = candidate;
            return Lay().flow.pages <= pages;
        });
        return PaintLaid(Lay());
    }

private:
    struct Placed {
        const VerbSheet* verb;
        SheetPart part;
        bool firstOfPart;
    };
    struct Laid {
        SheetFlow flow;
        std::vector<std::vector<bool>> moodShown;  // per verb, per block
    };

    // Each block names its mood where the mood begins and where a column
    // begins with it, so the columns read alike; a mood that moves a block
    // into another column is laid out once more.
    Laid Lay() const {
        Laid laid;
        for (const Placed& placed : order_) {
            std::vector<bool>& shown = laid.moodShown.emplace_back();
            for (const SheetGroup& group : placed.verb->moods)
                for (const SheetWindow& window : group.windows) shown.push_back(&window == &group.windows.front());
        }
        // Kept apart from moodShown, which changes from pass to pass: a block that no longer tops
        // a column loses its repeated mood, but a mood's first block keeps its own.
        const std::vector<std::vector<bool>> firsts = laid.moodShown;
        // A repeated mood makes its block taller, which can push others into another column and
        // change which blocks need a mood. Four passes bound this, in case the layout keeps
        // switching between two states.
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<SheetFlowVerb> verbs;
            for (std::size_t v = 0; v < order_.size(); ++v) {
                const Placed& placed = order_[v];
                SheetFlowVerb& flowVerb = verbs.emplace_back();
                const bool answerTitle = placed.part.answerSheet && placed.firstOfPart;
                flowVerb.heading = HeadingHeight(answerTitle);
                flowVerb.newPage = answerTitle;
                std::size_t b = 0;
                for (const SheetGroup& group : placed.verb->moods)
                    for (const SheetWindow& window : group.windows)
                        flowVerb.blocks.push_back(BlockHeight(window, laid.moodShown[v][b++], placed.part.blank));
            }
            laid.flow = FlowSheet(verbs, height_, kColumns, Points(kBlockGap));
            bool changed = false;
            for (std::size_t v = 0; v < order_.size(); ++v) {
                for (std::size_t b = 0; b < firsts[v].size(); ++b) {
                    const bool wanted = firsts[v][b] || laid.flow.blocks[v][b].columnTop;
                    if (wanted == laid.moodShown[v][b]) continue;
                    if (pass == 3) return laid;  // keep what the flow was laid out with
                    laid.moodShown[v][b] = wanted;
                    changed = true;
                }
            }
            if (!changed) break;
        }
        return laid;
    }

    // painter_ points at the local painter, so the drawing methods may run only inside this call.
    // Returns false when painting on the device cannot begin.
    bool PaintLaid(const Laid& laid) {
        QPainter painter;
        if (!painter.begin(&device_)) return false;
        painter_ = &painter;
        int page = 0;
        // Pages only go forward: a finished page cannot be reopened, so headings and blocks must
        // be drawn in the order of the flow.
        const auto toPage = [&](int wanted) {
            for (; page < wanted; ++page) device_.newPage();
        };
        for (std::size_t v = 0; v < order_.size(); ++v) {
            const Placed& placed = order_[v];
            toPage(laid.flow.headings[v].page);
            PaintHeading(placed.verb->heading, laid.flow.headings[v].top,
                         placed.part.answerSheet && placed.firstOfPart);
            std::size_t b = 0;
            for (const SheetGroup& group : placed.verb->moods) {
                for (const SheetWindow& window : group.windows) {
                    const FlowPlace& place = laid.flow.blocks[v][b];
                    toPage(place.page);
                    PaintWindow(group.mood, window, place, laid.moodShown[v][b++], placed.part.blank);
                }
            }
        }
        return painter.end();
    }

    // At 1200 dots per inch unit_ is 16.67, so 3 points become 50 pixels.
    double Points(double p) const { return p * unit_; }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

    // The lines' size at which the longest line of the sheet fills its column.
    double WidestLineSize() const {
        // Measured at kLineSize and scaled in proportion: a longest line of 200 points in a column
        // of 160 gives 9.5 * 160 / 200 = 7.6. One of 100 points gives 15.2, which Paint caps. The
        // lower bound of 1.0 avoids dividing by zero when there is no text.
        double widest = 0;
        const QFontMetricsF line = Metrics(SheetFont(kLineSize, false));
        const QFontMetricsF title = Metrics(SheetFont(kLineSize, true));
        for (const VerbSheet& verb : sheet_.verbs) {
            for (const SheetGroup& group : verb.moods) {
                for (const SheetWindow& window : group.windows) {
                    widest = std::max(widest, title.horizontalAdvance(ToQt(window.title)));
                    for (const SheetLine& l : window.lines)
                        widest = std::max(widest, line.horizontalAdvance(ToQt(l.pronoun + l.form)));
                }
            }
        }
        return std::max(kSmallestLineSize, kLineSize * column_ / std::max(widest, 1.0));
    }

    double LineHeight(bool blank) const { return style_.lineHeight * (blank ? style_.blankSpacing : 1); }
    double MoodHeight() const { return style_.moodHeight + Points(3); }

    // Room above a verb's heading, between it and the verb before.
    double HeadingSpace() const { return Points(8); }

    // Must match the steps of PaintHeading, which puts its rule 3 points below the last line, so 7
    // of the final 10 points remain as space before the first block.
    double HeadingHeight(bool answerTitle) const {
        return HeadingSpace() + (answerTitle ? style_.answersHeight + Points(6) : 0) + style_.verbHeight +
               style_.aboutHeight + Points(10);
    }

    // Must match PaintWindow; a block counted too low would let the next one be drawn over its
    // last lines.
    double BlockHeight(const SheetWindow& window, bool firstOfMood, bool blank) const {
        return (firstOfMood ? MoodHeight() : 0) + style_.titleHeight + double(window.lines.size()) * LineHeight(blank);
    }

    // Draws `text` with its top at `top`; returns where it ends.
    double Text(const QFont& font, double x, double top, const QString& text) {
        painter_->setFont(font);
        const QFontMetricsF metrics = Metrics(font);
        // drawText takes the baseline, so the ascent is added to the top.
        painter_->drawText(QPointF(x, top + metrics.ascent()), text);
        return x + metrics.horizontalAdvance(text);
    }

    // The pronoun and the form, its marked letters bold and underlined as
    // the windows show them; where the line ends.
    double MarkedLine(const SheetLine& line, double x, double top) {
        QFont marked = style_.line;
        marked.setBold(true);
        marked.setUnderline(true);
        x = Text(style_.line, x, top, ToQt(line.pronoun));
        const std::string_view form = line.form;
        std::size_t at = 0;
        // The ranges count bytes of the form: for parlons with a mark from 4 to 7, parl is drawn
        // plain and ons marked. A range that starts before the last one ended or runs past the
        // form is skipped, so no letter is drawn twice.
        for (const ByteRange& r : line.marks) {
            if (r.start < at || r.end > form.size()) continue;
            x = Text(style_.line, x, top, ToQt(form.substr(at, r.start - at)));
            x = Text(marked, x, top, ToQt(form.substr(r.start, r.end - r.start)));
            at = r.end;
        }
        return Text(style_.line, x, top, ToQt(form.substr(at)));
    }

    // Leaves its black pen of the given width on the painter, which is why callers set the pen
    // again before drawing text.
    void Rule(double x0, double x1, double y, double points) {
        painter_->setPen(QPen(Qt::black, Points(points)));
        painter_->drawLine(QPointF(x0, y), QPointF(x1, y));
    }

    void PaintHeading(const SheetHeading& heading, double top, bool answerTitle) {
        top += HeadingSpace();
        painter_->setPen(Qt::black);
        if (answerTitle) {
            Text(style_.answers, 0, top, ToQt(labels_.answers));
            top += style_.answersHeight + Points(6);
        }
        double x = Text(style_.verb, 0, top, ToQt(heading.verb));
        if (heading.translation) {
            // A long translation is cut with «…» at the page's edge rather than beyond it.
            const QString text = QStringLiteral(" \u2013 ") + ToQt(*heading.translation);
            Text(style_.translation, x, top, Metrics(style_.translation).elidedText(text, Qt::ElideRight, width_ - x));
        }
        top += style_.verbHeight;
        painter_->setPen(QColor(0x44, 0x44, 0x44));
        Text(style_.about, 0, top, ToQt(AboutLine(heading, labels_)));
        top += style_.aboutHeight + Points(3);
        Rule(0, width_, top, 0.8);
    }

    void PaintWindow(std::string_view mood, const SheetWindow& window, const FlowPlace& place, bool moodShown,
                     bool blank) {
        const double left = place.column * (column_ + Points(kColumnGap));
        double top = place.top;
        painter_->setPen(Qt::black);
        if (moodShown) {
            Text(style_.mood, left, top, ToQt(mood));
            top += style_.moodHeight;
            Rule(left, left + column_, top, 0.5);
            painter_->setPen(Qt::black);
            top += Points(3);
        }
        Text(style_.title, left, top, ToQt(window.title));
        top += style_.titleHeight;
        const QFontMetricsF metrics = Metrics(style_.line);
        // With a line height of 12 and a spacing of 1.6 the step is 19.2, and the pronoun starts
        // 7.2 below the top; for filled lines the step equals the line height and the offset is 0.
        const double step = LineHeight(blank);
        for (const SheetLine& line : window.lines) {
            // A blank sheet writes in the lower part of the taller line.
            const double at = top + step - metrics.lineSpacing();
            const double end = blank ? Text(style_.line, left, at, ToQt(line.pronoun)) : MarkedLine(line, left, at);
            if (blank) {
                Rule(end + Points(2), left + column_ - Points(6), at + metrics.ascent() + Points(2), 0.4);
                painter_->setPen(Qt::black);
            }
            top += step;
        }
    }

    QPagedPaintDevice& device_;
    const Worksheet& sheet_;
    const SheetLabels& labels_;
    double unit_;  // device pixels per point
    double width_, height_, column_;
    Style style_;
    std::vector<Placed> order_;  // the verbs of each part in turn
    QPainter* painter_ = nullptr;
};

}  // namespace

// Finds the interface language by comparing its locale number, as text, with the one in the string
// table, and turns a name such as fr_CH into the tag form fr-CH. Falls back to de when no language
// matches.
SheetLabels ActiveSheetLabels(const StringTable& strings) {
    const std::string lcid = strings.Get(kLcidString);
    for (const config::InterfaceLanguage& language : config::kInterfaceLanguages)
        if (std::to_string(language.localeId) == lcid)
            return SheetLabels(strings, QString::fromLatin1(language.qtName).replace(u'_', u'-').toStdString());
    return SheetLabels(strings, "de");
}

// Call it before PaintWorksheet, which takes the printable width and height from the device.
void UseSheetPage(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
}

bool PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const SheetLabels& labels) {
    return Painter(device, sheet, labels).Paint();
}

bool WriteWorksheetPdf(const QString& path, const Worksheet& sheet, const SheetLabels& labels) {
    QPdfWriter writer(path);
    QStringList verbs;
    for (const VerbSheet& verb : sheet.verbs) verbs << ToQt(verb.heading.verb);
    writer.setTitle(verbs.join(QStringLiteral(", ")));
    writer.setCreator(QStringLiteral("Flexin"));
    UseSheetPage(writer);
    // QPdfWriter tells of no failure but the painter's; the file tells the rest.
    return PaintWorksheet(writer, sheet, labels) && QFile(path).size() > 0;
}

// The text is built before the file is opened, so old content is cut only once the new is ready. A
// short write counts as failure, and flush is checked because a buffered write can still fail
// later, when closing in the destructor would report nothing.
bool WriteWorksheetHtml(const QString& path, const Worksheet& sheet, const SheetLabels& labels) {
    QFile file(path);
    const std::string html = SheetAsHtml(sheet, labels);
    const auto size = static_cast<qint64>(html.size());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(html.data(), size) == size &&
           file.flush();
}

}  // namespace flexin
