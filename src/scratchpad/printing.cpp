#include "scratchpad/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The clone is laid out at this resolution and the painter scales it to the printer's. Qt
// rounds every font size to whole pixels of the device it is laid out for: at a screen's
// 96 dpi 10 pt would print as 9.75 pt; at 1200 dpi the rounding cannot be seen.
constexpr int LayoutDpi = 1200;
// What a font size in pixels (the editor's own font) means on paper: pixels of a 96 dpi
// screen, as the editor shows them and as CSS defines the pixel.
constexpr double PixelsPerInch = 96;

QImage layoutDevice() {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(LayoutDpi / 0.0254));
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

// The job's title and page mode are set for one job only: the printer's settings belong to the
// user. (A title left behind would also become the file name that Qt's print dialog proposes.)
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
        throw PrintError(QStringLiteral("Cannot create file ") + printer.outputFileName());
    throw PrintError(QStringLiteral("Cannot print on the printer ") + printer.printerName());
}

} // namespace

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
    if (!hasPrinter(printer)) throw PrintError(NoPrinterMessage);
    // Only a regular file is replaced by a print to file; a FIFO would block the window.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo target(printer.outputFileName());
        if (target.exists() && !target.isFile()) cannotStart(printer);
    }

    const QRect area = printableArea(printer);
    const qreal scaleX = qreal(printer.logicalDpiX()) / LayoutDpi;
    const qreal scaleY = qreal(printer.logicalDpiY()) / LayoutDpi;
    const QSizeF page(area.width() / scaleX, area.height() / scaleY);
    if (page.isEmpty()) throw PrintError(QStringLiteral("The page has no printable area"));

    // The clone is laid out for the page; the editor's document keeps its own layout.
    QImage device = layoutDevice();
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setUndoRedoEnabled(false);
    pixelSizesToPoints(*copy);
    copy->documentLayout()->setPaintDevice(&device);
    copy->setUseDesignMetrics(true);
    copy->setDocumentMargin(0);
    // A word longer than the line is broken rather than cut off at the paper's edge.
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    // A page height makes the layout move a line that would cross a page's end to the next.
    copy->setPageSize(page);
    const int pages = copy->pageCount();

    const JobSettings job(printer, title);
    QPainter painter;
    if (!painter.begin(&printer)) cannotStart(printer);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer.newPage()) {
            painter.end();
            throw PrintError(QStringLiteral("Printing failed on ") + printerLabel(printer));
        }
        const QRectF view(0, index * page.height(), page.width(), page.height());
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
        throw PrintError(QStringLiteral("Printing failed on ") + printerLabel(printer));
}
