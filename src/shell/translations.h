#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

// The program's texts and Qt's own (its dialogs' buttons, the file and print dialogs) in the
// user's language: the first language of the desktop's list (QLocale::uiLanguages: LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) that the program has, a regional one falling back to its language
// (de_AT to de); else English, which is the texts as written and needs no translation. Installed
// on the application for as long as the object lives.
class Translations {
public:
    // languages: the user's, most wanted first, as QLocale::uiLanguages gives them ("de-AT",
    // "fr"). Looks for the program's translations in folders, in order.
    explicit Translations(const QStringList& languages = QLocale::system().uiLanguages(),
                          const QStringList& folders = translationFolders());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language loaded ("de", "pt_BR"), empty for English.
    QString language() const { return language_; }
    // The language of the translations installed now, empty for English: what the user guide
    // and other texts the program shows from files follow.
    static QString loaded();

    // Where the program's translations are: beside the program (a build), and in the data folder
    // of the installation the program belongs to (bin/../share/zarvel/translations).
    static QStringList translationFolders();

private:
    std::unique_ptr<QTranslator> ours_, qt_;
    QString language_;
};
