// The Scratchpad's File commands on the window: menu items, keys, the caption and focus, and
// the close question on every way of closing.
#include "tests/shell/windowfixture.h"

#include "common/inifile.h"
#include "rtf/rtf.h"
#include "scratchpad/document.h"
#include "scratchpad/recovery.h"
#include "scratchpad/scratchpadpane.h"
#include "widgets/finddialog.h"
#include "widgets/qtdialogs.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <functional>
#include <optional>

namespace {

class PadWindowTest : public WindowTest {
protected:
    QString path(const QString& name) const { return workDir.filePath(name); }
    QString remembered() const {
        return IniFile(settingsFile()).readString(u"Defaults", u"Filename", "(none)");
    }
    static QString textOf(const QString& file) {
        QTextDocument doc;
        rtf::loadDocument(file, doc);
        return doc.toPlainText();
    }
    // Text typed at the start of the notes.
    void type(const QString& text) {
        editor()->setFocus();
        editor()->moveCursor(QTextCursor::Start);
        editor()->textCursor().insertText(text);
    }
    bool modified() const { return editor()->document()->isModified(); }
};

TEST_F(PadWindowTest, FileMenuRunsTheDocumentCommands) {
    const QString notes = path("notes.rtf");
    writeFile(notes, "{\\rtf1 {\\b Shopping} list}");

    // Ctrl+O from the calculator: the document loads, the caption names it, the editor and the
    // Options menu's check mark get the focus.
    dialogs.queue(DialogAnswer::open(notes));
    driver->typeKey(Qt::Key_O, {}, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), "Shopping list");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + notes);
    EXPECT_EQ(focused(), editor());
    EXPECT_TRUE(control<QAction>("edfocus")->isChecked());
    EXPECT_EQ(remembered(), "(none)");

    // Ctrl+S saves in place and remembers the name.
    type("Weekly ");
    driver->typeKey(Qt::Key_S, {}, Qt::ControlModifier);
    EXPECT_EQ(textOf(notes), "Weekly Shopping list");
    EXPECT_FALSE(modified());
    EXPECT_EQ(remembered(), notes);

    // Save As writes under the chosen name, which the caption then shows.
    const QString copy = path("copy.rtf");
    dialogs.queue(DialogAnswer::save(copy));
    control<QAction>("savease")->trigger();
    EXPECT_EQ(textOf(copy), "Weekly Shopping list");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + copy);
    EXPECT_EQ(remembered(), copy);

    // Close saves, empties the editor and forgets the name.
    type("More ");
    control<QAction>("closee")->trigger();
    EXPECT_EQ(textOf(copy), "More Weekly Shopping list");
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, "untitled.rtf");
    EXPECT_EQ(remembered(), "");
    EXPECT_TRUE(dialogs.errorReports().isEmpty());
}

// A drag from another program let go over widget: enter, move and drop as Qt delivers them
// (each to the first control under the mouse that takes drops). Returns the drop's action, or
// IgnoreAction when it was refused; what the drop starts has run by then.
Qt::DropAction dropOn(QWidget* widget, const QMimeData& data) {
    const QPoint at = widget->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &drop);
    QApplication::processEvents();
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    // File managers offer the addresses as text too.
    data->setText(QUrl::toStringList(urls).join(u'\n'));
    return data;
}

TEST_F(PadWindowTest, AFileDroppedAnywhereOnTheWindowOpensAsOpenDoes) {
    const struct {
        const char* name;
        QWidget* target;
    } places[] = {
        {"window", form->centralWidget()},
        {"editor", editor()->viewport()},
        {"calculator key", control<QPushButton>("equal")},
        {"speed button", control<TSpeedButton>("plus")},
        {"conversion button", control<TSpeedButton>("incm")},
        {"size box", control<QLineEdit>("fontsize")},
        {"menu bar", form->menuBar()},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const QString file = path(QString::fromLatin1(place.name) + ".rtf");
        writeFile(file, "{\\rtf1 {\\b Dropped} on the " + QByteArray(place.name) + "}");
        control<QPushButton>("equal")->setFocus();
        EXPECT_EQ(dropOn(place.target, *filesData({file})), Qt::CopyAction);
        EXPECT_EQ(editor()->toPlainText(), "Dropped on the " + QString::fromLatin1(place.name));
        EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + file);
        EXPECT_FALSE(modified());
        EXPECT_EQ(focused(), editor());
        EXPECT_TRUE(control<TSpeedButton>("boldbut")->down())
            << "the tools show the format at the start";
    }
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(remembered(), "(none)") << "as after Open, only a save remembers a file";
}

TEST_F(PadWindowTest, AFileDroppedOnUnsavedNotesAsksFirst) {
    const QString file = path("dropped.rtf");
    writeFile(file, "{\\rtf1 From the file manager}");
    const struct {
        const char* name;
        std::vector<DialogAnswer> answers;
        QString text;
        QString saved; // the draft written under this name, or nothing written
    } cases[] = {
        {"cancel", {DialogAnswer::cancel()}, "draft", {}},
        {"no", {DialogAnswer::no()}, "From the file manager", {}},
        {"yes",
         {DialogAnswer::yes(), DialogAnswer::save(path("draft.rtf"))},
         "From the file manager",
         path("draft.rtf")},
        {"yes, save cancelled", {DialogAnswer::yes(), DialogAnswer::cancel()}, "draft", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control<QAction>("closee")->trigger();
        dialogs.clear();
        type("draft");
        for (const DialogAnswer& answer : c.answers)
            dialogs.queue(answer);
        dropOn(control<QPushButton>("equal"), *filesData({file}));
        ASSERT_FALSE(dialogs.calls().empty());
        EXPECT_EQ(dialogs.calls().front().text, "Save changes to untitled.rtf ?");
        EXPECT_EQ(editor()->toPlainText(), c.text);
        EXPECT_EQ(modified(), c.text == "draft");
        if (!c.saved.isEmpty()) {
            EXPECT_EQ(textOf(c.saved), "draft");
        }
        QFile::remove(path("draft.rtf"));
    }
    dialogs.clear();
    editor()->document()->setModified(false);
}

TEST_F(PadWindowTest, OtherDropsAreNoFileToOpen) {
    // Text dropped on the editor is inserted where it falls.
    QMimeData text;
    text.setText(QStringLiteral("dropped text"));
    EXPECT_NE(dropOn(editor()->viewport(), text), Qt::IgnoreAction);
    EXPECT_EQ(editor()->toPlainText(), "dropped text");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    // Text on a key, and several files anywhere, are refused.
    editor()->clear();
    EXPECT_EQ(dropOn(control<QPushButton>("equal"), text), Qt::IgnoreAction);
    writeFile(path("a.rtf"), "{\\rtf1 a}");
    writeFile(path("b.rtf"), "{\\rtf1 b}");
    for (QWidget* target :
         std::initializer_list<QWidget*>{editor()->viewport(), control<QPushButton>("equal")})
        EXPECT_EQ(dropOn(target, *filesData({path("a.rtf"), path("b.rtf")})), Qt::IgnoreAction);
    EXPECT_EQ(editor()->toPlainText(), "");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(PadWindowTest, FailuresReachTheErrorReportAndChangeNothing) {
    type("draft");
    dialogs.queue(DialogAnswer::no());
    dialogs.queue(DialogAnswer::open(path("missing.rtf")));
    control<QAction>("opene")->trigger();
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Cannot open file " + path("missing.rtf") + "."});
    EXPECT_EQ(editor()->toPlainText(), "draft");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    EXPECT_TRUE(modified());

    // A settings file that cannot be written: the document is written and clean, the caption
    // stays as it was.
    QFile::remove(settingsFile());
    ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("brimola.ini")));
    dialogs.queue(DialogAnswer::save(path("draft.rtf")));
    control<QAction>("savee")->trigger();
    EXPECT_EQ(dialogs.errorReports().last(),
              "Unable to write to " + settingsFile() + ": Is a directory.");
    EXPECT_EQ(textOf(path("draft.rtf")), "draft");
    EXPECT_FALSE(modified());
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
}

// The user guide's row for a command of its File menu table, as plain text.
QString guideHtml() {
    QFile file(QStringLiteral(ZARVEL_GUIDE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZARVEL_GUIDE;
    return QString::fromUtf8(file.readAll());
}

QString guideRow(const QString& command) {
    const QString html = guideHtml();
    const QRegularExpression row(
        QStringLiteral("<tr[^>]*><td>%1</td>(.*?)</tr>").arg(QRegularExpression::escape(command)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = row.match(html);
    EXPECT_TRUE(match.hasMatch()) << command.toStdString();
    return QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified();
}

// What the guide says Open, Save As and Close do about unsaved notes and existing files, each
// statement beside what the command does.
TEST_F(PadWindowTest, TheGuideSaysWhatTheFileCommandsDo) {
    const QString notes = path("notes.rtf");
    writeFile(notes, "{\\rtf1 Saved notes}");
    const struct {
        const char* command;
        const char* says;
        std::function<void()> does;
    } cases[] = {
        {"Open...", "With unsaved changes it first asks \"Save changes to ... ?\"",
         [&] {
             type("draft");
             dialogs.queue(DialogAnswer::cancel());
             control<QAction>("opene")->trigger();
             ASSERT_EQ(dialogs.calls().size(), 1u);
             EXPECT_EQ(dialogs.calls()[0].text, "Save changes to untitled.rtf ?");
         }},
        {"Open...", "Cancel (or a save that is cancelled or fails) keeps the document as it is",
         [&] {
             type("draft");
             dialogs.queue({DialogAnswer::yes(), DialogAnswer::cancel()});
             control<QAction>("opene")->trigger();
             EXPECT_EQ(editor()->toPlainText(), "draft");
             EXPECT_TRUE(modified());
         }},
        {"Open...", "No discards them",
         [&] {
             type("draft");
             dialogs.queue({DialogAnswer::no(), DialogAnswer::open(notes)});
             control<QAction>("opene")->trigger();
             EXPECT_EQ(editor()->toPlainText(), "Saved notes");
         }},
        {"Save As...", "If a file of that name exists, the dialog asks before it is replaced.",
         [&] {
             // The program's save dialog, on screen, asks before an existing file is replaced.
             QtDialogs real;
             std::optional<bool> asks;
             QTimer::singleShot(0, qApp, [&asks] {
                 if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                     asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                            dialog->acceptMode() == QFileDialog::AcceptSave;
                     dialog->reject();
                 }
             });
             real.saveFileName({"Save As", ScratchpadDocument::filter(), notes, "rtf"});
             EXPECT_EQ(asks, true);
             // Save As takes the name from that dialog, asking nothing more itself.
             type("draft");
             dialogs.queue(DialogAnswer::save(notes));
             control<QAction>("savease")->trigger();
             ASSERT_EQ(dialogs.calls().size(), 1u);
             EXPECT_EQ(dialogs.calls()[0].kind, Dialogs::Kind::Save);
             EXPECT_EQ(textOf(notes), "draft");
         }},
        {"Close",
         "If you cancel the name dialog, or the save fails, the text stays in the "
         "Scratchpad.",
         [&] {
             type("draft");
             dialogs.queue(DialogAnswer::cancel());
             control<QAction>("closee")->trigger();
             dialogs.queue(DialogAnswer::save(path("no/such/folder.rtf")));
             control<QAction>("closee")->trigger();
             EXPECT_EQ(dialogs.errorReports().size(), 1);
             EXPECT_EQ(editor()->toPlainText(), "draft");
             EXPECT_TRUE(modified());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + ": " + c.says);
        EXPECT_TRUE(guideRow(QString::fromLatin1(c.command)).contains(QString::fromLatin1(c.says)));
        QFile::remove(settingsFile());
        start();
        dialogs.clear();
        c.does();
    }
    // Nor does it say otherwise anywhere else.
    const QString guide = QTextDocumentFragment::fromHtml(guideHtml()).toPlainText().simplified();
    for (const char* wrong : {"without a question", "text is discarded", "changes are discarded"})
        EXPECT_FALSE(guide.contains(QLatin1String(wrong))) << wrong;
}

// Every guide, the English one and its translations, names the File commands as the window names
// them in its language and says, in the same rows, what the test above checks the commands do:
// the statements are marked by their class in every language. The question is quoted as the
// program asks it.
TEST(Guides, NameTheFileCommandsAsTheWindowDoesAndSayWhatTheyDo) {
    const QDir data = QFileInfo(QStringLiteral(ZARVEL_GUIDE)).dir();
    const QStringList translated = data.entryList({QStringLiteral("brimola_*.hlp")});
    EXPECT_GE(translated.size(), 5);
    const struct {
        const char* id;
        const char* context;
        const char* caption;
        std::vector<const char*> says;
    } rows[] = {
        {"opene", "ScratchpadPane", "&Open...", {"asks", "no-discards", "cancel-keeps"}},
        {"savee", "ScratchpadPane", "&Save", {}},
        {"savease", "ScratchpadPane", "Save &As...", {"replace-asks"}},
        {"closee", "ScratchpadPane", "&Close", {"cancel-keeps-text"}},
        {"printe", "ScratchpadPane", "&Print", {}},
        {"PrintSetup1", "ScratchpadPane", "Print &Setup...", {}},
        {"exite", "TForm1", "E&xit", {}},
    };
    for (const QString& name : QStringList{QStringLiteral("brimola.hlp")} + translated) {
        SCOPED_TRACE(name.toStdString());
        // brimola_pt_BR.hlp: pt_BR; the English guide speaks as the untranslated program.
        const QString language = QFileInfo(name).completeBaseName().section(u'_', 1);
        QTranslator translator;
        if (!language.isEmpty()) {
            ASSERT_TRUE(translator.load(
                QStringLiteral(ZARVEL_TRANSLATIONS_DIR "/zarvel_%1.qm").arg(language)));
        }
        const auto said = [&](const char* context, const char* source) {
            QString text = translator.translate(context, source);
            if (text.isEmpty()) text = QString::fromUtf8(source);
            return text.remove(u'&');
        };
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const auto plain = [](const QString& fragment) {
            return QTextDocumentFragment::fromHtml(fragment).toPlainText().simplified();
        };
        for (const auto& row : rows) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("<tr id=\"%1\"><td>(.*?)</td>(.*?)</tr>")
                                       .arg(QLatin1String(row.id)),
                                   QRegularExpression::DotMatchesEverythingOption)
                    .match(html);
            ASSERT_TRUE(match.hasMatch()) << row.id;
            EXPECT_EQ(plain(match.captured(1)), said(row.context, row.caption)) << row.id;
            for (const char* statement : row.says) {
                const QRegularExpressionMatch span =
                    QRegularExpression(QStringLiteral("<span class=\"%1\">(.*?)</span>")
                                           .arg(QLatin1String(statement)),
                                       QRegularExpression::DotMatchesEverythingOption)
                        .match(match.captured(2));
                ASSERT_TRUE(span.hasMatch()) << row.id << ' ' << statement;
                EXPECT_FALSE(plain(span.captured(1)).isEmpty()) << statement;
                if (QLatin1String(statement) == QLatin1String("asks")) {
                    EXPECT_TRUE(plain(span.captured(1))
                                    .contains(said("ScratchpadDocument", "Save changes to %1 ?")
                                                  .arg(QStringLiteral("..."))))
                        << plain(span.captured(1)).toStdString();
                }
            }
        }
    }
}

TEST_F(PadWindowTest, EveryWayOfClosingAsksAboutUnsavedNotes) {
    const std::function<void(TForm1&)> ways[] = {
        [](TForm1& f) { f.close(); },
        [](TForm1& f) { f.findChild<QAction*>("exite")->trigger(); },
        [](TForm1& f) {
            QCloseEvent event;
            QApplication::sendEvent(&f, &event);
            if (event.isAccepted()) f.hide();
        },
    };
    for (const auto& closeIt : ways) {
        QFile::remove(settingsFile()); // each round starts untitled
        start();
        EXPECT_TRUE(form->close()) << "unchanged: no question";
        EXPECT_TRUE(dialogs.calls().empty());

        start();
        type("notes");
        dialogs.queue(DialogAnswer::cancel());
        closeIt(*form);
        EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window";
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.calls()[0].text, "Save changes to untitled.rtf ?");
        EXPECT_EQ(dialogs.calls()[0].caption, "Confirmation");

        // Yes with a cancelled Save As keeps the window and the notes.
        dialogs.queue(DialogAnswer::yes());
        dialogs.queue(DialogAnswer::cancel());
        closeIt(*form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(editor()->toPlainText(), "notes");

        // Yes with a name saves and closes.
        dialogs.queue(DialogAnswer::yes());
        dialogs.queue(DialogAnswer::save(path("kept.rtf")));
        closeIt(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(textOf(path("kept.rtf")), "notes");

        // Yes whose save fails keeps the window, with the error reported.
        QFile::remove(settingsFile());
        start();
        type("more");
        dialogs.queue(DialogAnswer::yes());
        dialogs.queue(DialogAnswer::save(path("no/such/folder.rtf")));
        closeIt(*form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs.errorReports(),
                  QStringList{"Cannot create file " + path("no/such/folder.rtf") +
                              ": No such file or directory."});
        dialogs.clear();
    }
}

TEST_F(PadWindowTest, CtrlTabTypesATabAndTabLeavesTheEditor) {
    editor()->setPlainText(QStringLiteral("ab"));
    editor()->setFocus();
    editor()->moveCursor(QTextCursor::NextCharacter);
    driver->typeKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Tab));
    EXPECT_EQ(editor()->toPlainText(), "a\tb");
    EXPECT_EQ(focused(), editor());
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), "ab");
    driver->typeKey(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(editor()->toPlainText(), "ab");
    EXPECT_EQ(focused(), control<QPushButton>("colorbut"));
}

TEST_F(PadWindowTest, SavedNotesComeBackAtTheNextStart) {
    type("remember me");
    dialogs.queue(DialogAnswer::save(path("memo.rtf")));
    control<QAction>("savee")->trigger();
    form->close();
    start();
    EXPECT_EQ(editor()->toPlainText(), "remember me");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + path("memo.rtf"));
    EXPECT_FALSE(modified());
}

// The view shows the caret wherever a command puts it, without waiting for a key: at the top of
// a note restored at the start, opened or closed, wherever the view was in the last one; at the
// end of a big paste; at the place Replace All leaves it.
TEST_F(PadWindowTest, TheViewFollowsTheCaret) {
    QScrollBar* bar = editor()->verticalScrollBar();
    QString lines;
    for (int i = 0; i < 3000; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    const auto caretShown = [&] {
        QApplication::processEvents();
        return editor()->viewport()->rect().contains(editor()->cursorRect());
    };
    const auto toTheEnd = [&] {
        driver->focusByClick(editor());
        driver->typeKey(Qt::Key_End, {}, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_GT(bar->value(), 0);
    };
    editor()->setPlainText(lines);
    dialogs.queue(DialogAnswer::save(path("long.rtf")));
    control<QAction>("savee")->trigger();
    toTheEnd();
    form->close();
    start();
    bar = editor()->verticalScrollBar();
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_EQ(bar->value(), 0) << "restored at the start";

    toTheEnd();
    writeFile(path("short.rtf"), "{\\rtf1 " + QByteArray("short\\par ").repeated(300) + "}");
    dialogs.queue(DialogAnswer::open(path("short.rtf")));
    control<QAction>("opene")->trigger();
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_EQ(bar->value(), 0) << "opened";

    editor()->moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(lines.repeated(15));
    control<QAction>("pastee")->trigger();
    EXPECT_TRUE(caretShown()) << "pasted";

    editor()->moveCursor(QTextCursor::Start);
    driver->choose(control<QAction>("replacee"));
    control<TReplaceDialog>("replacedlg")->findEdit->setText(QStringLiteral("short"));
    control<TReplaceDialog>("replacedlg")->replaceEdit->setText(QStringLiteral("long"));
    control<TReplaceDialog>("replacedlg")->replaceAllButton->click();
    EXPECT_TRUE(editor()->toPlainText().endsWith(QStringLiteral("long\nlong")));
    EXPECT_TRUE(caretShown()) << "replaced";

    toTheEnd();
    dialogs.queue(DialogAnswer::save(path("all.rtf")));
    control<QAction>("closee")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "closed";
}

} // namespace

namespace {

// The window keeping recovery copies in a folder of the test's, as the program does.
class RecoveryWindowTest : public PadWindowTest {
protected:
    QString folder() const { return path(QStringLiteral("state/zarvel/recovery")); }
    QStringList copies() const {
        return QDir(folder()).entryList({QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden);
    }
    TForm1& startKeeping() {
        start();
        form->keepRecoveryCopies(folder());
        return *form;
    }
    void copyNow() {
        form->scratchpad().recoveryCopy()->startWrite();
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !form->scratchpad().recoveryCopy()->writing(); }, 30000));
    }
    // A copy left by a program that is gone: notes named name, changed before the file was.
    void leaveCopy(const QString& name, const QByteArray& rtf,
                   std::optional<FileIdentity> file = std::nullopt) {
        QDir().mkpath(folder());
        writeFile(folder() + "/notes-gone.rtf", rtf);
        writeFile(folder() + "/notes-gone.json",
                  recovery::recordText({name, workDir.path(),
                                        QDateTime::fromString("2026-05-04T03:02:01Z", Qt::ISODate),
                                        file}));
    }
};

// Closing with unsaved notes: No lets them go with their copy, Cancel keeps both; and a window
// whose notes were saved leaves nothing behind.
TEST_F(RecoveryWindowTest, TheCloseQuestionDecidesTheCopy) {
    startKeeping();
    type("notes");
    copyNow();
    ASSERT_EQ(copies().size(), 1);
    dialogs.queue(DialogAnswer::cancel());
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(copies().size(), 1) << "Cancel keeps the notes and their copy";
    dialogs.queue(DialogAnswer::no());
    form->close();
    EXPECT_FALSE(form->isVisible());
    form.reset();
    EXPECT_TRUE(copies().isEmpty()) << "No lets them go";

    startKeeping();
    type("kept");
    copyNow();
    dialogs.queue({DialogAnswer::yes(), DialogAnswer::save(path("kept.rtf"))});
    form->close();
    form.reset();
    EXPECT_TRUE(copies().isEmpty()) << "saved notes need no copy";
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nor a lock";
}

// The session ends: allowed to ask, the window asks the close question (Cancel cancels the
// log-out, No lets the notes go); not allowed, it asks nothing and keeps the notes' copy.
TEST_F(RecoveryWindowTest, TheSessionsEndAsksOrKeepsTheCopy) {
    startKeeping();
    type("notes");
    EXPECT_TRUE(form->sessionEnds(false));
    EXPECT_TRUE(dialogs.calls().empty());
    ASSERT_EQ(copies().size(), 1) << "written at once, with no timer";
    QTextDocument back;
    rtf::loadDocument(QDir(folder()).filePath(copies()[0]), back);
    EXPECT_EQ(back.toPlainText(), "notes");

    dialogs.queue(DialogAnswer::cancel());
    EXPECT_FALSE(form->sessionEnds(true));
    EXPECT_EQ(copies().size(), 1);
    dialogs.queue(DialogAnswer::no());
    EXPECT_TRUE(form->sessionEnds(true));
    EXPECT_TRUE(copies().isEmpty());
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[1].text, "Save changes to untitled.rtf ?");
}

// At the next start, the question; Yes shows the notes unsaved under their own name, in place
// of the remembered note, and Save writes them there (asking first when another program has
// changed the file since); No deletes the copy; Cancel leaves it for the next start.
TEST_F(RecoveryWindowTest, TheNextStartOffersTheCopy) {
    const QString memo = path("memo.rtf");
    writeFile(memo, "{\\rtf1 the file as it was}");
    IniFile(settingsFile()).writeString(u"Defaults", u"Filename", memo);
    const QByteArray notes = "{\\rtf1 {\\b recovered} notes\\par second line}";

    leaveCopy(memo, notes, identityOf(memo));
    dialogs.queue(DialogAnswer::cancel());
    startKeeping();
    form->scratchpad().restoreNotes(memo);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].text,
              "Unsaved notes from " +
                  QDateTime::fromString("2026-05-04T03:02:01Z", Qt::ISODate)
                      .toLocalTime()
                      .toString("yyyy-MM-dd HH:mm") +
                  " (" + memo + ") were found. Recover them?");
    EXPECT_EQ(dialogs.calls()[0].flags,
              Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION | Dialogs::MB_DEFBUTTON1);
    EXPECT_EQ(editor()->toPlainText(), "the file as it was") << "Cancel: the remembered note";
    EXPECT_EQ(copies().size(), 1) << "Cancel keeps the copy for the next start";

    dialogs.clear();
    dialogs.queue(DialogAnswer::yes());
    startKeeping();
    form->scratchpad().restoreNotes(memo);
    EXPECT_EQ(editor()->toPlainText(), "recovered notes\nsecond line");
    EXPECT_TRUE(modified());
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, memo);
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + memo);
    EXPECT_TRUE(control<TSpeedButton>("boldbut")->down()) << "the tools show the recovered notes";
    // Another program changes the file meanwhile: Save asks before it writes over it.
    writeFile(memo, "{\\rtf1 changed by another program, and longer}");
    dialogs.queue(DialogAnswer::yes());
    control<QAction>("savee")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[1].text,
              memo + " has been changed by another program. Overwrite it?");
    EXPECT_EQ(textOf(memo), "recovered notes\nsecond line");
    EXPECT_FALSE(modified());
    form.reset();
    EXPECT_TRUE(copies().isEmpty()) << "saved: the copy is gone";

    leaveCopy(memo, notes);
    dialogs.clear();
    dialogs.queue(DialogAnswer::no());
    startKeeping();
    form->scratchpad().restoreNotes(memo);
    EXPECT_EQ(editor()->toPlainText(), "recovered notes\nsecond line") << "the saved file";
    EXPECT_FALSE(modified());
    EXPECT_TRUE(copies().isEmpty()) << "No deletes the copy";
}

} // namespace
