// The window in the user's language: which translation a language list picks, Qt's own texts in
// the same language, and in every shipped language and in a pseudo-language (every text longer
// and accented) the window shows no text left untranslated and cuts no caption.
#include "tests/shell/windowfixture.h"

#include "shell/about.h"
#include "shell/translations.h"
#include "widgets/finddialog.h"
#include "widgets/fontdialog.h"
#include "widgets/layout.h"
#include "widgets/printsetupdialog.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <vector>

namespace {

const QStringList Folders{QStringLiteral(ZARVEL_TRANSLATIONS_DIR)};

// The languages shipped: those with a translation in the build.
QStringList shippedLanguages() {
    QStringList languages;
    QDirIterator it(Folders.front(), {QStringLiteral("zarvel_*.qm")});
    while (it.hasNext())
        languages << QFileInfo(it.next()).completeBaseName().mid(int(qstrlen("zarvel_")));
    languages.sort();
    return languages;
}

TEST(Translations, TheFirstLanguageOfTheListThatTheProgramHasWins) {
    const struct {
        QStringList wanted;
        const char* loaded; // "" for English
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT"}, "de"},    // a region falls back to its language
        {{"pt-BR"}, "pt_BR"}, // a language with a region of its own
        {{"zh-TW"}, "zh_TW"},
        {{"nb-NO"}, "nb"},
        {{"xx"}, ""},             // unknown
        {{"xx", "fr-CA"}, "fr"},  // the next one is taken
        {{"C"}, ""},              // the POSIX locale: English
        {{"en-GB", "de-DE"}, ""}, // English first: the texts as written
        {{"sv-SE", "de-DE"}, "sv"},
        {{"pt-PT", "es-ES"}, "es"}, // only Brazil's Portuguese is shipped
    };
    for (const auto& c : cases) {
        const Translations translations(c.wanted, Folders);
        EXPECT_EQ(translations.language(), QLatin1String(c.loaded))
            << c.wanted.join(' ').toStdString();
    }
    // Removed with the object: English again.
    EXPECT_EQ(QCoreApplication::translate("TForm1", "&File"), "&File");
}

TEST(Translations, EveryShippedLanguageIsComplete) {
    const QStringList languages = shippedLanguages();
    EXPECT_GE(languages.size(), 20);
    for (const QString& language : languages) {
        const Translations translations({language}, Folders);
        EXPECT_EQ(translations.language(), language);
        // A text every language has its own word for.
        EXPECT_NE(QCoreApplication::translate("ScratchpadPane", "&Open..."), "&Open...")
            << language.toStdString();
    }
}

TEST(Translations, QtsOwnButtonsSpeakTheSameLanguage) {
    const Translations translations({QStringLiteral("de-DE")}, Folders);
    ASSERT_EQ(translations.language(), "de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
}

// A pseudo-language: every text in brackets, its letters accented and 40% longer, with its
// placeholders, tags, accelerators and line breaks kept. A text shown as written was never
// given to the translations.
QString pseudo(const QString& text) {
    static const QString plain = QStringLiteral("aceginorsuyAEIOU");
    static const QString accented = QStringLiteral("àçéĝîñöŕšüýÀÉÎÖÜ");
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'<') {
            const qsizetype end = text.indexOf(u'>', i);
            if (end > i) {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            out += text.mid(i, 2);
            ++i;
            continue;
        }
        const qsizetype k = plain.indexOf(c);
        out += k >= 0 ? accented[k] : c;
    }
    const bool newline = out.endsWith(u'\n');
    if (newline) out.chop(1);
    out += QString(qsizetype((text.size() * 4 + 9) / 10), u'~') + u']';
    if (newline) out += u'\n';
    return out;
}

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return source && *source ? pseudo(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

// A text as shown: its accelerator's "&" left out ("&&" shows one).
QString shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QChar(1), u'&');
    return text;
}

// A text a user sees, where it is shown and how much room it has there (-1: no limit).
struct ShownText {
    QString where;
    QString text;
    QFont font;
    int room;
};

// Texts that are the same in every language: digits and operators, the tools' letters, numbers.
bool sameInEveryLanguage(const QString& text) {
    static const QStringList same = {"+", "-", "*", "/", "=", "%", ".", "+/-", "B", "I", "U"};
    bool number = false;
    text.toDouble(&number);
    return text.isEmpty() || number || same.contains(text) || text == QLatin1String("AaBbYyZz");
}

// Every text of window's own controls and its menus.
std::vector<ShownText> windowTexts(QWidget& window) {
    std::vector<ShownText> texts;
    const auto where = [](const QObject* object) {
        return QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName();
    };
    texts.push_back({QStringLiteral("window title"), window.windowTitle(), window.font(), -1});
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) continue;
        if (const auto* speed = qobject_cast<const TSpeedButton*>(widget)) {
            texts.push_back(
                {where(widget), speed->caption(), widget->font(), layout::captionRoom(widget)});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (qobject_cast<const QPushButton*>(widget))
                texts.push_back(
                    {where(widget), button->text(), widget->font(), layout::captionRoom(widget)});
            else // check boxes and radio buttons lay out their text beside their mark
                texts.push_back({where(widget), button->text(), widget->font(), -1});
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            // A title starts 8 pixels in from the frame's left end.
            texts.push_back({where(widget), box->title(), widget->font(), box->width() - 16});
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Within its own width, and within the frame or panel it stands in.
            int room = label->contentsRect().width();
            if (const QWidget* panel = label->parentWidget(); panel && !panel->layout())
                room = std::min(room, panel->width() - label->x());
            if (label->accessibleName().isEmpty() || !label->text().isEmpty())
                texts.push_back(
                    {where(widget), label->text(), widget->font(), label->wordWrap() ? -1 : room});
        }
        if (!widget->toolTip().isEmpty())
            texts.push_back({where(widget) + " hint", widget->toolTip(), widget->font(), -1});
        if (!widget->accessibleName().isEmpty())
            texts.push_back(
                {where(widget) + " name", widget->accessibleName(), widget->font(), -1});
        if (!widget->accessibleDescription().isEmpty())
            texts.push_back({where(widget) + " description", widget->accessibleDescription(),
                             widget->font(), -1});
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        texts.push_back({where(menu), menu->title(), menu->font(), -1});
        for (const QAction* item : menu->actions())
            if (!item->isSeparator() && !item->menu())
                texts.push_back({where(item), item->text(), menu->font(), -1});
    }
    return texts;
}

class LanguageWindowTest : public WindowTest {
protected:
    LanguageWindowTest() : WindowTest(false) {}

    // The window, the find and replace windows, the About box, the font and Print Setup
    // dialogs, each shown, and the texts of each.
    std::vector<ShownText> everyText() {
        start();
        std::vector<ShownText> texts = windowTexts(*form);
        for (const char* name : {"finddlg", "replacedlg"}) {
            auto* dialog = control<TFindDialog>(name);
            dialog->show();
            const std::vector<ShownText> more = windowTexts(*dialog);
            texts.insert(texts.end(), more.begin(), more.end());
            dialog->hide();
        }
        TAboutBox about(form.get());
        FontDialog font(form.get());
        PrintSetupDialog setup(form.get());
        for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &font, &setup}) {
            dialog->show();
            const std::vector<ShownText> more = windowTexts(*dialog);
            texts.insert(texts.end(), more.begin(), more.end());
            dialog->hide();
        }
        return texts;
    }
};

TEST_F(LanguageWindowTest, HelpOpensTheGuideInTheWindowsLanguage) {
    writeFile(QStringLiteral("brimola.hlp"), "<h1>Guide</h1>");
    writeFile(QStringLiteral("brimola_de.hlp"), "<h1>Anleitung</h1>");
    const struct {
        const char* language;
        const char* guide;
    } cases[] = {{"de-AT", "brimola_de.hlp"}, {"fr-FR", "brimola.hlp"}, {"en-US", "brimola.hlp"}};
    for (const auto& c : cases) {
        const Translations translations({QLatin1String(c.language)}, Folders);
        start();
        dialogs.clear();
        driver->choose(control<QAction>("Help1"));
        ASSERT_EQ(dialogs.calls().size(), 1u) << c.language;
        EXPECT_EQ(dialogs.calls().front().text, QDir::current().filePath(c.guide)) << c.language;
    }
}

TEST_F(LanguageWindowTest, EveryTextIsGivenToTheTranslations) {
    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const std::vector<ShownText> texts = everyText();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_GT(texts.size(), 150u);
    for (const ShownText& t : texts) {
        if (sameInEveryLanguage(shown(t.text))) continue;
        EXPECT_TRUE(t.text.contains(u'[') && t.text.contains(u']'))
            << t.where.toStdString() << ": \"" << t.text.toStdString() << "\" is not translated";
    }
}

TEST_F(LanguageWindowTest, NoCaptionIsCutInAnyLanguage) {
    for (const QString& language : shippedLanguages()) {
        const Translations translations({language}, Folders);
        ASSERT_EQ(translations.language(), language);
        for (const ShownText& t : everyText()) {
            if (t.room < 0) continue;
            const QString text = shown(t.text);
            const int width = layout::textWidth(t.font, text);
            EXPECT_LE(width, t.room)
                << language.toStdString() << ' ' << t.where.toStdString() << ": \""
                << text.toStdString() << "\" takes " << width << " px of " << t.room;
        }
        // The menu bar holds its four menus in one line.
        EXPECT_LE(form->menuBar()->sizeHint().width(), form->width()) << language.toStdString();
        // A label that grows with its text stays clear of the boxes beside it.
        const QRect caption = control<QLabel>("Label1")->geometry();
        for (QGroupBox* box : form->conversions().findChildren<QGroupBox*>())
            EXPECT_FALSE(caption.intersects(box->geometry()))
                << language.toStdString() << " \""
                << control<QLabel>("Label1")->text().toStdString() << "\" runs into "
                << box->objectName().toStdString();
    }
}

} // namespace
