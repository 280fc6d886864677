#include "scratchpad/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The clone is laid out at this resolution and the painter scales it to the printer's. Qt
// rounds every font size to whole pixels of the device it is laid out for: at a screen's
// 96 dpi 10 pt would print as 9.75 pt; at 1200 dpi the rounding cannot be seen.
constexpr int LayoutDpi = 1200;
// Qt's font metrics overflow past an ascent of 16,384 pixels (measured with Liberation Serif:
// at 1200 dpi, 1000 pt lays out right and 1200 pt as a line 4,327 pixels high). A document with
// larger sizes is laid out at a lower resolution, that keeps its largest size within this.
constexpr double MaxLayoutPixels = 12000;
// What a font size in pixels (the editor's own font) means on paper: pixels of a 96 dpi
// screen, as the editor shows them and as CSS defines the pixel.
constexpr double PixelsPerInch = 96;

QImage layoutDevice(int dpi) {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

bool pixelSizeToPoints(QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontPixelSize)) return false;
    const int pixels = format.intProperty(QTextFormat::FontPixelSize);
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(pixels * 72 / PixelsPerInch);
    return true;
}

// Gives the clone's sizes in pixels as points, which the layout device scales to paper; a size
// in pixels would stay that many device pixels.
void pixelSizesToPoints(QTextDocument& doc) {
    QFont font = doc.defaultFont();
    if (font.pixelSize() > 0) {
        font.setPointSizeF(font.pixelSize() * 72 / PixelsPerInch);
        doc.setDefaultFont(font);
    }
    // Collected first: changing a format may merge fragments under an iterator.
    struct Run {
        int start, end;
        QTextCharFormat format;
        bool block; // the block's own format: empty lines' height, bullets
    };
    std::vector<Run> runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat format = block.charFormat();
        if (pixelSizeToPoints(format)) runs.push_back({block.position(), 0, format, true});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            format = fragment.charFormat();
            if (pixelSizeToPoints(format))
                runs.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), format, false});
        }
    }
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        if (run.block) {
            cursor.setBlockCharFormat(run.format);
            continue;
        }
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    cursor.endEditBlock();
}

// The resolution the document is laid out at: LayoutDpi, or less for sizes that would overflow.
int layoutDpi(const QTextDocument& doc) {
    qreal largest = doc.defaultFont().pointSizeF();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        largest = std::max(largest, block.charFormat().fontPointSize());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            largest = std::max(largest, it.fragment().charFormat().fontPointSize());
    }
    return largest * LayoutDpi / 72 > MaxLayoutPixels ? int(MaxLayoutPixels * 72 / largest)
                                                      : LayoutDpi;
}

// The job's title and page mode are set for one job only: the printer's settings belong to the
// user.
class JobSettings {
public:
    JobSettings(QPrinter& printer, const QString& title)
        : printer_(printer), title_(printer.docName()), fullPage_(printer.fullPage()) {
        printer_.setDocName(title);
        printer_.setFullPage(true);
    }
    ~JobSettings() {
        printer_.setFullPage(fullPage_);
        printer_.setDocName(title_);
    }
    JobSettings(const JobSettings&) = delete;
    JobSettings& operator=(const JobSettings&) = delete;

private:
    QPrinter& printer_;
    QString title_;
    bool fullPage_;
};

QString printerLabel(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

[[noreturn]] void cannotStart(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        throw PrintError(QCoreApplication::translate("Printing", "Cannot create file %1")
                             .arg(printer.outputFileName()));
    throw PrintError(QCoreApplication::translate("Printing", "Cannot print on the printer %1")
                         .arg(printer.printerName()));
}

} // namespace

std::vector<qreal> pageTops(const QTextDocument& document, qreal pageHeight) {
    // Every line of the laid out document, top and bottom; lines of table cells side by side
    // share their heights, so they are taken in the order of their tops.
    std::vector<std::pair<qreal, qreal>> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible()) continue;
        const qreal top = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.emplace_back(top + line.y(), top + line.y() + line.height());
        }
    }
    std::sort(lines.begin(), lines.end());
    // A hair of tolerance: a line that ends exactly at the page's end fits.
    const qreal slack = pageHeight * 1e-6;
    std::vector<qreal> tops{0};
    for (const auto& [top, bottom] : lines)
        if (bottom > tops.back() + pageHeight + slack && top > tops.back() + slack)
            tops.push_back(top);
    return tops;
}

QString noPrinterMessage() {
    return QCoreApplication::translate("Printing", "There is no printer to print on: install one, "
                                                   "or choose Print to File (PDF) in Print Setup");
}

bool hasPrinter(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty() && printer.isValid();
}

QRect printableArea(const QPrinter& printer) {
    QPageLayout device = printer.pageLayout();
    device.setMode(QPageLayout::StandardMode);
    device.setMargins(device.minimumMargins());
    return device.paintRectPixels(printer.resolution());
}

void printDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
    if (!hasPrinter(printer)) throw PrintError(noPrinterMessage());
    // Only a regular file is replaced by a print to file; a FIFO would block the window.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo target(printer.outputFileName());
        if (target.exists() && !target.isFile()) cannotStart(printer);
    }

    const QRect area = printableArea(printer);
    // The clone is laid out for the page; the editor's document keeps its own layout.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setUndoRedoEnabled(false);
    pixelSizesToPoints(*copy);
    const int dpi = layoutDpi(*copy);
    QImage device = layoutDevice(dpi);
    const qreal scaleX = qreal(printer.logicalDpiX()) / dpi;
    const qreal scaleY = qreal(printer.logicalDpiY()) / dpi;
    const QSizeF page(area.width() / scaleX, area.height() / scaleY);
    if (page.isEmpty())
        throw PrintError(QCoreApplication::translate("Printing", "The page has no printable area"));
    copy->documentLayout()->setPaintDevice(&device);
    copy->setUseDesignMetrics(true);
    copy->setDocumentMargin(0);
    // A word longer than the line is broken rather than cut off at the paper's edge.
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    // One long page: the pages are cut from it between lines (pageTops), not by Qt's layout,
    // which places a line taller than the page above the page's top.
    copy->setTextWidth(page.width());
    copy->documentLayout()->documentSize(); // lays the whole clone out
    const std::vector<qreal> tops = pageTops(*copy, page.height());

    const JobSettings job(printer, title);
    QPainter painter;
    if (!painter.begin(&printer)) cannotStart(printer);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (std::size_t index = 0; index < tops.size(); ++index) {
        if (index > 0 && !printer.newPage()) {
            painter.end();
            throw PrintError(QCoreApplication::translate("Printing", "Printing failed on %1")
                                 .arg(printerLabel(printer)));
        }
        const qreal end = index + 1 < tops.size()
                              ? std::min(tops[index] + page.height(), tops[index + 1])
                              : tops[index] + page.height();
        const QRectF view(0, tops[index], page.width(), end - tops[index]);
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(scaleX, scaleY);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrintError(QCoreApplication::translate("Printing", "Printing failed on %1")
                             .arg(printerLabel(printer)));
}
