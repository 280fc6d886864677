#include "widgets/helpviewer.h"

#include <QFile>
#include <QFileInfo>

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    // A window of its own beside the main window, not a child drawn inside it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zarvel Converter Help"));
    // Links inside the guide only; nothing in it may start another program.
    setOpenExternalLinks(false);
    setOpenLinks(true);
    resize(640, 560);
}

void HelpViewer::showFile(const QString& path) {
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QString html = QString::fromUtf8(file.readAll());
        setSearchPaths({QFileInfo(path).absolutePath()});
        setHtml(html);
        return;
    }
    const QString name =
        path.isEmpty() ? QStringLiteral("brimola.hlp") : QFileInfo(path).fileName();
    setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> could not be "
                           "found or read. It is looked for in the folder the program was "
                           "started from, beside the program, and in its installed data "
                           "folder.</p>")
                .arg(name.toHtmlEscaped()));
}
