#pragma once

// What a printed PDF holds, read back with poppler's tools (Debian's poppler-utils, which
// scripts/setup.sh installs): its information, its text page by page, its words with their
// boxes in points from the page's top-left corner, a page as a picture.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace pdf {

// Standard output of a poppler tool; a test failure when it cannot run or fails.
inline QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.errorString().toStdString() << " "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A line "Key: value" of pdfinfo.
inline QString info(const QString& file, const QString& key) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    return {};
}

inline int pages(const QString& file) {
    return info(file, QStringLiteral("Pages")).toInt();
}

// The text of each page, in reading order, without the blank lines at its end.
inline QStringList pageTexts(const QString& file) {
    QStringList texts =
        run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!texts.isEmpty() && texts.back().trimmed().isEmpty()) texts.pop_back();
    for (QString& text : texts)
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
    return texts;
}

// The pages' texts, one "\f" between two pages.
inline std::string text(const QString& file) {
    return pageTexts(file).join(QLatin1Char('\f')).toStdString();
}

struct Word {
    int page; // from 1
    QString text;
    double xMin, yMin, xMax, yMax;
    double height() const { return yMax - yMin; }
};

struct Page {
    double width = 0, height = 0;
};

// Every word of every page, in reading order, with the pages' sizes.
inline std::vector<Word> words(const QString& file, std::vector<Page>* sizes = nullptr) {
    std::vector<Word> found;
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&a](const char* name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("page")) {
            ++page;
            if (sizes) sizes->push_back({number("width"), number("height")});
        } else if (xml.name() == QLatin1String("word")) {
            const double xMin = number("xMin"), yMin = number("yMin");
            const double xMax = number("xMax"), yMax = number("yMax");
            found.push_back({page, xml.readElementText(), xMin, yMin, xMax, yMax});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

// Page number page (from 1) drawn in grey at one pixel a point, by cairo: poppler's own
// renderer leaves out glyphs of some hundreds of points, and pdftotext a character whose base
// line is off the page, however much of it is on the page.
inline QImage pageImage(const QString& file, int page) {
    QTemporaryDir dir;
    const QString prefix = QDir(dir.path()).filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
         QStringLiteral("72"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
         QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace pdf
