#pragma once

#include "common/apperror.h"

#include <QRect>
#include <QString>

#include <vector>

class QPrinter;
class QTextDocument;

// Printing the Scratchpad's notes: our own page loop over the whole printable area, since
// QTextDocument::print adds 2 cm margins and page numbers of its own.

// A failure of the printing system; what() is the message of the error report.
class PrintError : public AppError {
public:
    explicit PrintError(const QString& message) : AppError(message.toStdString()) {}
};

// The message when there is nothing to print on: no printer installed or none chosen.
QString noPrinterMessage();

// Whether printer can print: a printer of the system, or a PDF file printer with its file.
// A QPrinter made where no printer is installed is a PDF printer without a file, which would
// print nothing and report no error.
bool hasPrinter(const QPrinter& printer);

// The printable area of the printer's page, in device pixels from the paper's top-left corner:
// the paper less the device's unprintable edges, whatever margins the printer's page layout
// holds (Qt's own default margins are not the printer's).
QRect printableArea(const QPrinter& printer);

// Where each page begins in document, laid out on one long page, for pages pageHeight high: a
// page ends before the first line that would cross its end, and that line begins the next. A
// line taller than a page begins a page of its own and is cut at that page's end.
std::vector<qreal> pageTops(const QTextDocument& document, qreal pageHeight);

// Prints the whole of document on printer as one job titled title: a clone of the document is
// laid out for the printable area, without margins, and printed page after page, each page
// filled before the next (pageTops). The document and the printer's settings stay as they were.
// Throws PrintError, before anything is written, when there is no printer or its output cannot be
// started, and when the job fails.
void printDocument(const QTextDocument& document, QPrinter& printer, const QString& title);
