// Writes the program's theme icons, drawn by the same code as the window's icon:
// OUT/hicolor/NxN/apps/zarvel.png for each size given, and OUT/hicolor/scalable/apps/zarvel.svg.
#include "widgets/appicon.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons OUTDIR SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const auto fail = [](const QString& what) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(what));
        return 1;
    };
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that is no number, so such an argument, like 0 or a negative size,
        // stops the program with status 2; 32px reads as 32.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "make_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        const QString path = dir + QStringLiteral("/zarvel.png");
        // The first failure returns 1, and the sizes before it stay written; for 48 the picture
        // goes to hicolor/48x48/apps/zarvel.png.
        if (!QDir().mkpath(dir) || !appicon::draw(size).save(path, "PNG")) return fail(path);
    }
    const QString dir = out.filePath(QStringLiteral("hicolor/scalable/apps"));
    const QString path = dir + QStringLiteral("/zarvel.svg");
    QFile svg(path);
    // The scalable picture is written only after every PNG has succeeded.
    if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly) || svg.write(appicon::svg()) < 0 ||
        !svg.flush())
        return fail(path);
    return 0;
}
