// Writes the desktop entry and the AppStream metadata with their texts in every shipped
// language, from the English files and the program's translations:
//   make_desktop_files DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT QM...
// A language's text is added only where its translation differs from the English.
#include "shell/desktoptexts.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// One shipped language: its code as taken from the .qm file name, and the translator loaded from
// that file, owned here so that it lives as long as the list.
struct Language {
    QString code; // as the file names it: de, pt_BR, zh_TW
    std::unique_ptr<QTranslator> translator;
    // Empty when the language adds nothing: QTranslator gives an empty string for a text it lacks,
    // and a translation equal to the English is dropped as well, so no added line repeats the
    // English.
    QString text(const char* source) const {
        const QString translated = translator->translate(desktoptexts::Context, source);
        return translated == QLatin1String(source) ? QString() : translated;
    }
};

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The desktop entry: after each translated key, that key in every language.
QString desktopEntry(const QString& english, const std::vector<Language>& languages) {
    // Each key with its English text: a line of the English entry gets translations only when it
    // is exactly KEY=TEXT, so a line whose text differs from desktoptexts gets none.
    const std::pair<const char*, const char*> keys[] = {
        {"Name", desktoptexts::Name},
        {"GenericName", desktoptexts::GenericName},
        {"Comment", desktoptexts::Comment},
        {"Keywords", desktoptexts::Keywords},
    };
    QString out;
    // Each line is copied with a newline added: an input of a, newline, b, newline splits into a,
    // b and an empty last part, so the copy ends in two newlines until the chop; an input without
    // a final newline ends in none.
    for (const QString& line : english.split(u'\n')) {
        out += line + u'\n';
        for (const auto& [key, source] : keys) {
            if (line != QLatin1String(key) + u'=' + QLatin1String(source)) continue;
            for (const Language& language : languages)
                if (const QString text = language.text(source); !text.isEmpty())
                    out +=
                        QStringLiteral("%1[%2]=%3\n").arg(QLatin1String(key), language.code, text);
        }
    }
    out.chop(1); // the split's last, empty line
    return out;
}

// The metadata: the name, the summary and the keywords in every language, each beside the
// English one.
QString metainfo(const QString& english, const std::vector<Language>& languages) {
    QString out;
    for (const QString& line : english.split(u'\n')) {
        out += line + u'\n';
        // The whitespace before the element's tag, repeated on each added line so that the
        // translations sit at the English line's depth.
        const QString indent = line.left(line.indexOf(u'<'));
        const auto element = [&](const char* tag, const char* source) {
            if (line.trimmed() !=
                QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), QLatin1String(source)))
                return;
            for (const Language& language : languages)
                if (const QString text = language.text(source); !text.isEmpty())
                    out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                               .arg(indent, QLatin1String(tag), language.code, xmlEscaped(text));
        };
        element("name", desktoptexts::Name);
        element("summary", desktoptexts::Summary);
        // Keywords go in as the first children of the keywords element, two spaces deeper; a list
        // such as a;b; gives two elements, and a language with no translated list gives none.
        if (line.trimmed() == QLatin1String("<keywords>")) {
            const QString inner = indent + QStringLiteral("  ");
            for (const Language& language : languages) {
                const QString list = language.text(desktoptexts::Keywords);
                for (const QString& keyword : list.split(u';', Qt::SkipEmptyParts))
                    out += QStringLiteral("%1<keyword xml:lang=\"%2\">%3</keyword>\n")
                               .arg(inner, language.code, xmlEscaped(keyword.trimmed()));
            }
        }
    }
    out.chop(1);
    return out;
}

// False when the file cannot be opened or fewer bytes than the UTF-8 text's size are written; an
// existing file is truncated first.
bool write(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// ok reports only whether the file opened; a file that did not open reads as empty.
QString read(const QString& path, bool& ok) {
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Every .qm is loaded and both English files are read before anything is written; the desktop
// entry is written before the metadata, and a failure there leaves the metadata unwritten.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: make_desktop_files DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT "
                     "QM...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (int i = 5; i < argc; ++i) {
        const QString qm = QString::fromLocal8Bit(argv[i]);
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(qm)) {
            std::fprintf(stderr, "make_desktop_files: cannot read %s\n", argv[i]);
            return 1;
        }
        // zarvel_pt_BR.qm: pt_BR
        const QString code = QFileInfo(qm).completeBaseName().section(u'_', 1);
        languages.push_back({code, std::move(translator)});
    }
    bool desktopRead = false, metainfoRead = false;
    const QString desktop = read(QString::fromLocal8Bit(argv[1]), desktopRead);
    const QString meta = read(QString::fromLocal8Bit(argv[3]), metainfoRead);
    if (!desktopRead || !metainfoRead) {
        std::fprintf(stderr, "make_desktop_files: cannot read the English files\n");
        return 1;
    }
    if (!write(QString::fromLocal8Bit(argv[2]), desktopEntry(desktop, languages)) ||
        !write(QString::fromLocal8Bit(argv[4]), metainfo(meta, languages))) {
        std::fprintf(stderr, "make_desktop_files: cannot write the files\n");
        return 1;
    }
    return 0;
}
