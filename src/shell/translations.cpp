#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// The language of the Translations installed now: one at a time, the program's.
QString installed;

} // namespace

QString Translations::loaded() {
    return installed;
}

Translations::Translations(const QStringList& languages, const QStringList& folders) {
    // The user's languages in their order; English, the texts as written, ends the search as a
    // language we have does.
    for (const QString& wanted : languages) {
        const QLocale language(wanted);
        if (language.language() == QLocale::English) return;
        // A language Qt does not know reads as C: nothing to look for.
        if (language.language() == QLocale::C) continue;
        for (const QString& folder : folders) {
            auto ours = std::make_unique<QTranslator>();
            // A regional language falls back to its language: de_AT to de.
            if (!ours->load(language, QStringLiteral("zarvel"), QStringLiteral("_"), folder))
                continue;
            language_ = ours->language();
            QCoreApplication::installTranslator(ours.get());
            ours_ = std::move(ours);
            break;
        }
        if (ours_) break;
    }
    if (!ours_) return;
    installed = language_;
    // Qt's own texts in the same language, so that its buttons agree with ours: "pt_BR" has its
    // own file, "de_AT" would fall back to "de".
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
}

Translations::~Translations() {
    if (ours_ && installed == language_) installed.clear();
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (ours_) QCoreApplication::removeTranslator(ours_.get());
}

QStringList Translations::translationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    // ZARVEL_DATA_FROM_BIN: the data folder relative to the program's, as installed.
    return {
        program.filePath(QStringLiteral("translations")),
        QDir::cleanPath(program.filePath(QStringLiteral(ZARVEL_DATA_FROM_BIN "/translations")))};
}
