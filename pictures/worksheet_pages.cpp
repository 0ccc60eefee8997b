// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_pages.h"

#include "encounter_chart.h"
#include "fonts.h"
#include "parameters.h"
#include "picture_texts.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zavrelo {
namespace {

// Dots per inch of the pages, and the points of its texts: large enough for a photocopy.
constexpr int dpi = 300;
constexpr double points = 11.5;

// The pages are laid out in dots, so sizes given in points or millimetres pass through these two:
// 11.5 pt are 47.9 dots, and 8 mm are 94.5.
double pixels(double pt) { return pt * dpi / 72.0; }
double millimetres(double mm) { return mm * dpi / 25.4; }

// Draws a paragraph from `top` across the page's width; returns where the next one starts.
double paragraph(QPainter& p, const QRectF& page, double top, const QFont& font, const QString& text, double after = 0.6)
{
    // Set before measuring, because boundingRect uses the painter's current font.
    p.setFont(font);
    const QRectF box(page.left(), top, page.width(), page.bottom() - top);
    const QRectF used = p.boundingRect(box, Qt::TextWordWrap, text);
    p.drawText(box, Qt::TextWordWrap, text);
    // The space below counts in the font's pixel size, so the font must be one sized in pixels,
    // not in points.
    return used.bottom() + after * font.pixelSize();
}

// "1. La sonda è passata…": the question of index i, counted from one.
QString numbered(std::size_t i, const QString& question) { return QStringLiteral("%1. %2").arg(i + 1).arg(question); }

// The rows follow the text size, about 81 dots each, and not the height of the box.
void drawNumbers(QPainter& p, const QRectF& box, const ParameterTexts& texts)
{
    p.setFont(pictureFont(pixels(points), true));
    const double line = pixels(points) * 1.7;
    p.drawText(QRectF(box.left(), box.top(), box.width(), line), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Worksheet", "I dati dello scenario"));
    p.setFont(pictureFont(pixels(points)));
    for (std::size_t i = 0; i < parameterCount; ++i) {
        // Row 0 is the heading, so parameter i stands in row i + 1.
        const QRectF row(box.left(), box.top() + line * double(i + 1), box.width(), line);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, parameterTitle(Parameter(i)));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(texts[i]));
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), pixels(0.5)));
        p.drawLine(row.bottomLeft(), row.bottomRight());
        // The grey is for the rule only; the next row's text needs black again.
        p.setPen(Qt::black);
    }
}

// `top` is the running position down the page: each part is drawn from it and then moves it below
// itself, so the parts must stay in this order.
void questionsPage(QPainter& p, const QRectF& page, const Worksheet& w)
{
    double top = paragraph(p, page, page.top(), pictureFont(pixels(18), true), worksheetTitle(w.presetTitle), 0.3);
    top = paragraph(p, page, top, pictureFont(pixels(points)),
                    QCoreApplication::translate("Worksheet", "Nome e cognome ______________________________   Classe ________   Data "
                                                       "____________"));

    // The plot as the animation shows it, the scenario's numbers beside it.
    const double plotWidth = page.width() * 0.56;
    // Keeps the image's proportions: 200 by 100 pixels drawn 1000 dots wide become 500 high. The
    // max avoids a division by zero for an empty image.
    const QRectF plot(page.left(), top, plotWidth, plotWidth * w.plot.height() / std::max(1, w.plot.width()));
    p.drawImage(plot, w.plot);
    drawNumbers(p, QRectF(plot.right() + millimetres(6), top, page.right() - plot.right() - millimetres(6), plot.height()), w.texts);
    top = plot.bottom() + millimetres(4);

    const QRectF chart(page.left(), top, page.width(), millimetres(82));
    ChartOptions options;
    options.locale = w.locale;
    options.presetTitle = w.presetTitle;
    // A fixed size, so the chart's text does not follow the chart's area.
    options.fontPixels = pixels(8);
    drawEncounterChart(p, chart, w.run, options);
    top = chart.bottom() + millimetres(5);

    // Each question, then ruled lines for its answer down to the next.
    const double room = (page.bottom() - top) / double(std::max<std::size_t>(1, w.questions.size()));
    const double ruled = millimetres(8);
    for (std::size_t i = 0; i < w.questions.size(); ++i) {
        // Every question gets an equal share of the rest of the page, whatever its length.
        const double end = top + room;
        double line = paragraph(p, page, top, pictureFont(pixels(points), true),
                                numbered(i, w.questions[i].question), 0.2);
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), pixels(0.5)));
        // In a share of 40 mm whose question takes 10, the lines fall at 18, 26 and 34 mm; 42
        // would pass the limit of 38. A longer question leaves fewer lines.
        for (line += ruled; line <= end - millimetres(2); line += ruled)
            p.drawLine(QPointF(page.left(), line), QPointF(page.right(), line));
        p.setPen(Qt::black);
        // The next question starts at the end of this share, not after the last line drawn.
        top = end;
    }
}

// Unlike the questions, the answers have no fixed shares: each starts where the text before it
// ended.
void answersPage(QPainter& p, const QRectF& page, const Worksheet& w)
{
    double top = paragraph(p, page, page.top(), pictureFont(pixels(18), true),
                           scenarioTitle(QCoreApplication::translate("Worksheet", "Risposte"), w.presetTitle), 0.3);
    // The tick count is passed twice: to translate(), where it selects the plural form, and to
    // arg(), which fills in %1.
    top = paragraph(p, page, top, pictureFont(pixels(points - 1.5)),
                    QCoreApplication::translate("Worksheet", "Per l'insegnante. Ogni numero è calcolato dal programma con la fisica "
                                                       "dell'animazione, tick per tick (al più %1 tick, come una casella "
                                                       "della mappa); dove una risposta dice che cosa cambierebbe, il "
                                                       "programma ha provato i casi uno per uno.", nullptr, defaultEncounterTicks)
                        .arg(defaultEncounterTicks),
                    1.2);
    for (std::size_t i = 0; i < w.questions.size(); ++i) {
        top = paragraph(p, page, top, pictureFont(pixels(points), true),
                        numbered(i, w.questions[i].question), 0.3);
        top = paragraph(p, page, top, pictureFont(pixels(points)), w.questions[i].answer, 1.2);
    }
}

} // namespace

QString worksheetTitle(const std::string& presetTitle)
{
    return scenarioTitle(QCoreApplication::translate("Worksheet", "Scheda per la classe"), presetTitle);
}

// Has the shape of the `draw` that writePdf takes: false means the pages could not be drawn, and
// then no file is written.
bool drawWorksheet(QPdfWriter& writer, const Worksheet& worksheet)
{
    // Resolution and margins are set before the painter begins, because the page rectangle below
    // is computed from both.
    writer.setResolution(dpi);
    writer.setPageMargins(QMarginsF(15, 14, 15, 14), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&writer))
        return false;
    // The painter's origin is the corner inside the margins, so only the size of the printable
    // area is used. On A4 that is 180 by 269 mm, about 2126 by 3177 dots.
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(dpi).size());
    questionsPage(p, page, worksheet);
    writer.newPage();
    answersPage(p, page, worksheet);
    // Ending the painter here, and not in its destructor, lets its result reach the caller.
    return p.end();
}

} // namespace zavrelo
