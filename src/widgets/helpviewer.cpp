/*
 * The help window's behaviour: it opens as its own top-level window and is deleted when closed.
 * readGuide accepts a file only when it decodes without error and holds no control characters
 * other than white space. showFile shows that text, or otherwise an explanatory page naming the
 * file. Escape and Ctrl+W close the window.
 */
#include "widgets/helpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStringDecoder>

#include <algorithm>

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    // A window of its own beside the main window, not a child drawn inside it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zarvel Converter Help"));
    // Links inside the guide only; nothing in it may start another program.
    setOpenExternalLinks(false);
    setOpenLinks(true);
    resize(640, 560);
}

std::optional<QString> HelpViewer::readGuide(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The encoding comes from a byte order mark or a declared charset in the HTML.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) return std::nullopt;
    const QString text = decoder.decode(bytes);
    // Bytes invalid in that encoding reject the file, as a binary file's would.
    if (decoder.hasError()) return std::nullopt;
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && !QStringView(u"\t\n\f\r").contains(c);
    });
    if (control) return std::nullopt;
    return text;
}

void HelpViewer::showFile(const QString& path) {
    if (const std::optional<QString> html = readGuide(path)) {
        // Relative links and images resolve in the guide's own folder.
        setSearchPaths({QFileInfo(path).absolutePath()});
        setHtml(*html);
        return;
    }
    const QString name = path.isEmpty() ? GuideFileName : QFileInfo(path).fileName();
    setHtml(tr("<h2>Help is not available</h2><p>The help file <b>%1</b> could not be "
               "found or read. It is looked for in the folder the program was "
               "started from, beside the program, and in its installed data "
               "folder.</p>")
                .arg(name.toHtmlEscaped()));
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Modifiers take part in the match, so Shift+Escape does not close the window.
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::Key_Escape) ||
        key == QKeyCombination(Qt::ControlModifier, Qt::Key_W)) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}
