// The Scratchpad on the main window: its controls, the edit commands of the menu bar and of the
// editor's pop-up menu, and the editor's focus hook.
#include "scratchpad/padform.h"

#include "scratchpad/document.h"
#include "scratchpad/editing.h"
#include "scratchpad/format.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/printing.h"
#include "scratchpad/search.h"
#include "shell/layout.h"
#include "shell/pictures.h"
#include "shell/zarvelf.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/finddialog.h"
#include "widgets/menukeys.h"
#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cmath>
#include <functional>

using namespace layout;

namespace {

constexpr int EditorGroupHeight = 105;

struct ToolSpec {
    TSpeedButton* TForm1::*field;
    int left;
    const char* letter; // nullptr: the button shows a picture
    Picture picture;
    const char* hint;
    int groupIndex;
    void (TForm1::*handler)(QObject*);
};

const ToolSpec formattingTools[] = {
    {&TForm1::boldbut, 6, "B", Picture::None, "Bold", 1, &TForm1::boldbutClick},
    {&TForm1::italicbut, 32, "I", Picture::None, "Italic", 2, &TForm1::italicbutClick},
    {&TForm1::underlinebut, 58, "U", Picture::None, "Underline", 3, &TForm1::underlinebutClick},
    {&TForm1::bulletbut, 90, nullptr, Picture::Bullets, "Bullets", 4, &TForm1::bulletbutClick},
    {&TForm1::leftjusbut, 120, nullptr, Picture::AlignLeft, "Left Justify", 5,
     &TForm1::justifybutClick},
    {&TForm1::centjusbut, 144, nullptr, Picture::AlignCenter, "Center", 5,
     &TForm1::justifybutClick},
    {&TForm1::rightjusbut, 168, nullptr, Picture::AlignRight, "Right Justify", 5,
     &TForm1::justifybutClick},
};

struct ColourItem {
    QAction* TForm1::*item;
    const char* name;
    const char* caption;
    void (TForm1::*handler)(QObject*);
    QRgb rgb;
};

// Black is the fixed black, never the automatic text colour.
const ColourItem colourItems[] = {
    {&TForm1::Red1, "Red1", "Red", &TForm1::Red1Click, qRgb(255, 0, 0)},
    {&TForm1::Green1, "Green1", "Green", &TForm1::Green1Click, qRgb(0, 128, 0)},
    {&TForm1::Lime1, "Lime1", "Lime", &TForm1::Lime1Click, qRgb(0, 255, 0)},
    {&TForm1::Blue1, "Blue1", "Blue", &TForm1::Blue1Click, qRgb(0, 0, 255)},
    {&TForm1::Black1, "Black1", "Black", &TForm1::Black1Click, qRgb(0, 0, 0)},
    {&TForm1::White1, "White1", "White", &TForm1::White1Click, qRgb(255, 255, 255)},
};

// The editor group box is aligned to the bottom of the client area, full width.
void layoutEditorGroup(TForm1& form) {
    form.edgroup->setGeometry(0, form.client->height() - EditorGroupHeight, form.client->width(),
                              EditorGroupHeight);
    form.editor->setGeometry(2, 15, form.edgroup->width() - 4, EditorGroupHeight - 17);
}

void showEditState(QAction* cut, QAction* copy, QAction* paste, QAction* del,
                   const EditState& state) {
    paste->setEnabled(state.canPaste);
    for (QAction* action : {cut, copy, del})
        action->setEnabled(state.hasSelection);
}

void buildToolPanel(TForm1& form) {
    form.editpanel = new QFrame(form.client);
    QFrame* panel = form.editpanel;
    panel->setObjectName(QStringLiteral("editpanel"));
    panel->setGeometry(6, 282, 289, 37);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const ToolSpec& tool : formattingTools) {
        auto* button = new TSpeedButton(panel);
        button->setGeometry(tool.left, 6, 25, 25);
        if (tool.letter) {
            button->setCaption(QString::fromLatin1(tool.letter));
            button->setFont(faceFont("Terminal", 16, true));
            button->setTextColor(clBlack);
        } else {
            button->setGlyph(drawPicture(tool.picture));
        }
        button->setGroupIndex(tool.groupIndex);
        button->setAllowAllUp(true);
        button->setToggle(true);
        button->setToolTip(QString::fromLatin1(tool.hint));
        button->OnClick = [&form, handler = tool.handler](TSpeedButton* b) { (form.*handler)(b); };
        form.*tool.field = button;
    }
    Dialogs& dialogs = form.dialogs();
    form.colorbut = new QPushButton(panel);
    form.colorbut->setObjectName(QStringLiteral("colorbut"));
    form.colorbut->setGeometry(198, 6, 25, 25);
    form.colorbut->setIcon(drawPicture(Picture::Colours));
    form.colorbut->setAutoDefault(true);
    form.colorbut->setToolTip(QStringLiteral("Color"));
    form.colorbut->setAccessibleName(QStringLiteral("Color"));
    QObject::connect(form.colorbut, &QPushButton::clicked, &form,
                     guard(dialogs, [&form] { form.colorbutClick(form.colorbut); }));
    // The button's pop-up menu: a right click opens the colours at the mouse.
    form.colorbut->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(form.colorbut, &QWidget::customContextMenuRequested, &form,
                     guard(dialogs, [&form](const QPoint& at) {
                         form.colorpop->popup(form.colorbut->mapToGlobal(at));
                     }));

    form.fontsize = new QLineEdit(QStringLiteral("10"), panel);
    QLineEdit* size = form.fontsize;
    size->setObjectName(QStringLiteral("fontsize"));
    size->setAccessibleName(QStringLiteral("Font size"));
    size->setGeometry(234, 6, 31, 23);
    size->setFont(faceFont("Times New Roman", 13));
    QPalette palette = size->palette();
    palette.setColor(QPalette::Base, clBlack);
    palette.setColor(QPalette::Text, clWhite);
    size->setPalette(palette);
    form.fontupdn = new TUpDown(panel);
    form.fontupdn->setObjectName(QStringLiteral("fontupdn"));
    form.fontupdn->setAccessibleName(QStringLiteral("Font size"));
    form.fontupdn->setGeometry(265, 6, 15, 23);
    form.fontupdn->setRange(0, 100);
    form.fontupdn->setPosition(10);
    form.fontupdn->setAssociate(size);
    // Every change of the text, typed or stepped; the tools showing the selection's size
    // block it (editorSelectionChange), so that showing a size never applies it.
    QObject::connect(size, &QLineEdit::textChanged, &form,
                     guard(dialogs, [&form] { form.fontsizeChange(form.fontsize); }));
    installEventHook(size, [&form](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            form.fontupdn->step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // Enter belongs to the box: it neither presses "=" nor reaches the editor.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter && key->text().size() != 1) return false;
        QChar typed = enter ? QChar(13) : key->text().front();
        form.fontsizeKeyPress(form.fontsize, typed);
        return enter || typed.isNull();
    });

    form.colorpop = new QMenu(&form);
    form.colorpop->setObjectName(QStringLiteral("colorpop"));
    for (const ColourItem& colour : colourItems) {
        QAction* item = form.colorpop->addAction(QString::fromLatin1(colour.caption));
        item->setObjectName(QString::fromLatin1(colour.name));
        form.*colour.item = item;
        QObject::connect(item, &QAction::triggered, &form,
                         guard(dialogs, [&form, item, h = colour.handler] { (form.*h)(item); }));
    }
}

// Sets the tools to show state, running none of their handlers.
void showToolState(TForm1& form, const format::ToolState& state) {
    form.boldbut->setDown(state.bold);
    form.italicbut->setDown(state.italic);
    form.underlinebut->setDown(state.underline);
    {
        const QSignalBlocker quiet(form.fontsize);
        form.fontupdn->setPosition(int(std::lround(state.pointSize)));
        // The up-down stops at 100; the box shows the size as it is.
        form.fontsize->setText(format::sizeText(state.pointSize));
    }
    form.bulletbut->setDown(state.bullet);
    switch (state.align) {
    case rtf::Align::Left:
        form.leftjusbut->setDown(true);
        break;
    case rtf::Align::Center:
        form.centjusbut->setDown(true);
        break;
    case rtf::Align::Right:
        form.rightjusbut->setDown(true);
        break;
    case rtf::Align::Justify: // not one of the three: the buttons stay as they are
        break;
    }
}

void applyColourItem(TForm1& form, QAction* TForm1::*item) {
    for (const ColourItem& colour : colourItems)
        if (colour.item == item)
            format::mergeFormat(form.editor->whole(), format::colourFormat(QColor(colour.rgb)));
}

void buildEditor(TForm1& form) {
    form.edgroup = new QGroupBox(form.client);
    form.edgroup->setObjectName(QStringLiteral("edgroup"));
    form.editor = new NotesEdit(form.edgroup);
    NotesEdit* editor = form.editor;
    editor->setObjectName(QStringLiteral("editor"));
    editor->setAccessibleName(QStringLiteral("Scratchpad"));
    // 11 pixels at 96 dpi is the layout's 8 points; in points, so that untouched text, the
    // size the tools show and the size the RTF writer states are all 8. The notes' default
    // face is written into saved files by its name, so the editor keeps the face name rather
    // than the installed family that shows it.
    QFont editorFont(QStringLiteral("Times New Roman"));
    editorFont.setPointSize(8);
    editor->setFont(editorFont);
    // Text that states no colour takes the automatic colour, the palette's (rtf.h); a colour
    // set on the typing format would make every typed character a fixed colour.
    setTextColour(editor, clBlack);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setAcceptRichText(true);
    layoutEditorGroup(form);
    installEventHook(form.client, [&form](QEvent* event) {
        if (event->type() == QEvent::Resize) layoutEditorGroup(form);
        return false;
    });
    // Tab and Shift+Tab move along the window's focus order, so the tools after the editor can
    // be reached by keyboard; Ctrl+Tab types the tab character instead.
    editor->setTabChangesFocus(true);
    installEventHook(editor, [&form](QEvent* event) {
        if (event->type() == QEvent::FocusIn) form.editorEnter(form.editor);
        if (event->type() != QEvent::KeyPress ||
            MenuKeyRouter::combinationOf(*static_cast<QKeyEvent*>(event)) !=
                QKeyCombination(Qt::ControlModifier, Qt::Key_Tab))
            return false;
        form.editor->whole().insertPlainText(QStringLiteral("\t"));
        return true;
    });
    Dialogs& dialogs = form.dialogs();
    for (auto changed : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        QObject::connect(editor, changed, &form,
                         guard(dialogs, [&form] { form.editorSelectionChange(form.editor); }));
    form.document = std::make_unique<ScratchpadDocument>(
        *editor, form.dialogs(), [&form](const QString& name) { form.RememberDocumentName(name); },
        [&form] { showDocumentCaption(form); });
}

void buildSearchDialogs(TForm1& form) {
    Dialogs& dialogs = form.dialogs();
    form.finddlg = new TFindDialog(&form);
    form.finddlg->setObjectName(QStringLiteral("finddlg"));
    form.replacedlg = new TReplaceDialog(&form);
    form.replacedlg->setObjectName(QStringLiteral("replacedlg"));
    const auto find = guard(dialogs, [&form](QObject* sender) { form.finddlgFind(sender); });
    form.finddlg->OnFind = find;
    form.replacedlg->OnFind = find;
    form.replacedlg->OnReplace =
        guard(dialogs, [&form](QObject* sender) { form.replacedlgReplace(sender); });
}

SearchOptions searchOptions(const TFindDialog& dialog) {
    const unsigned options = dialog.Options();
    return {.wholeWord = bool(options & TFindDialog::frWholeWord),
            .matchCase = bool(options & TFindDialog::frMatchCase)};
}

void select(QTextEdit& editor, qsizetype start, qsizetype length) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

void searchUnsuccessful(TForm1& form) {
    form.dialogs().messageBox(QStringLiteral("Search Unsuccessful."),
                              QStringLiteral("Result of FindText"), Dialogs::MB_OK);
}

// The editor takes the keyboard focus in the main window, which a closing dialog may have left
// inactive.
void focusEditor(TForm1& form) {
    form.activateWindow();
    form.editor->setFocus();
}

void buildEditMenus(TForm1& form) {
    form.editpop = new QMenu(&form);
    form.cutp = form.editpop->addAction(QStringLiteral("Cut"));
    form.copyp = form.editpop->addAction(QStringLiteral("Copy"));
    form.pastep = form.editpop->addAction(QStringLiteral("Paste"));
    form.deletep = form.editpop->addAction(QStringLiteral("Delete"));
    form.selectallp = form.editpop->addAction(QStringLiteral("Select All"));

    struct Wiring {
        QAction* TForm1::*item;
        void (TForm1::*handler)(QObject*);
    };
    static const Wiring items[] = {
        {&TForm1::opene, &TForm1::openeClick},
        {&TForm1::savee, &TForm1::saveeClick},
        {&TForm1::savease, &TForm1::saveaseClick},
        {&TForm1::closee, &TForm1::closeeClick},
        {&TForm1::printe, &TForm1::printeClick},
        {&TForm1::PrintSetup1, &TForm1::PrintSetup1Click},
        {&TForm1::undoe, &TForm1::undoeClick},
        {&TForm1::cute, &TForm1::cuteClick},
        {&TForm1::copye, &TForm1::copyeClick},
        {&TForm1::pastee, &TForm1::pasteeClick},
        {&TForm1::deletee, &TForm1::deleteeClick},
        {&TForm1::selectalle, &TForm1::selectalleClick},
        {&TForm1::fonte, &TForm1::fonteClick},
        {&TForm1::finde, &TForm1::findeClick},
        {&TForm1::findnexte, &TForm1::finddlgFind},
        {&TForm1::replacee, &TForm1::replaceeClick},
        {&TForm1::cutp, &TForm1::cutpClick},
        {&TForm1::copyp, &TForm1::copypClick},
        {&TForm1::pastep, &TForm1::pastepClick},
        {&TForm1::deletep, &TForm1::deletepClick},
        {&TForm1::selectallp, &TForm1::selectallpClick},
    };
    Dialogs& dialogs = form.dialogs();
    for (const Wiring& w : items) {
        QAction* item = form.*w.item;
        QObject::connect(item, &QAction::triggered, &form,
                         guard(dialogs, [&form, item, h = w.handler] { (form.*h)(item); }));
    }
    QObject::connect(form.EditEditor1, &QMenu::aboutToShow, &form,
                     guard(dialogs, [&form] { form.EditEditor1Click(form.EditEditor1); }));

    // The editor's own context menu is replaced by editpop.
    form.editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(form.editor, &QWidget::customContextMenuRequested, &form,
                     guard(dialogs, [&form](const QPoint& at) {
                         form.editpopPopup(form.editpop);
                         form.editpop->popup(form.editor->viewport()->mapToGlobal(at));
                     }));
}

} // namespace

void buildScratchpad(TForm1& form) {
    form.Label1 = new QLabel(QStringLiteral("Scratchpad Functions"), form.client);
    form.Label1->setFont(faceFont("MS Sans Serif", 11));
    // The stand-in face may run wider than the original; the caption must not be cut.
    form.Label1->setGeometry(6, 264, std::max(104, form.Label1->sizeHint().width()), 13);
    setTextColour(form.Label1, clBlack);

    buildToolPanel(form);
    buildEditor(form);
    buildEditMenus(form);
    buildSearchDialogs(form);
}

void showDocumentCaption(TForm1& form) {
    form.edgroup->setTitle(form.document->caption());
}

namespace {

// Runs a document command; whatever it did or wherever it failed, the group box then shows the
// document's caption.
template <class F> void documentCommand(TForm1& form, F&& command) {
    struct ShowCaption {
        TForm1& form;
        ~ShowCaption() { showDocumentCaption(form); }
    } showCaption{form};
    std::invoke(command, *form.document);
}

} // namespace

bool openNote(TForm1& form, NoteSource source, const QString& path) {
    bool opened = false;
    documentCommand(form, [&](ScratchpadDocument& d) {
        switch (source) {
        case NoteSource::OpenDialog:
            opened = d.open();
            break;
        case NoteSource::CommandLine:
            opened = d.open(path);
            break;
        case NoteSource::Remembered:
            d.load(path);
            opened = true;
            break;
        }
    });
    if (!opened) return false;
    form.editorSelectionChange(form.editor);
    if (source != NoteSource::Remembered) form.edfocusClick(form.editor);
    return true;
}

void TForm1::openeClick(QObject*) {
    openNote(*this, NoteSource::OpenDialog);
}

void TForm1::saveeClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::save);
}

void TForm1::saveaseClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::saveAs);
}

void TForm1::closeeClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::close);
}

void TForm1::FormCloseQuery(QObject*, bool& CanClose) {
    documentCommand(*this, [&](ScratchpadDocument& d) { CanClose = d.closeQuery(); });
}

void TForm1::EditEditor1Click(QObject*) {
    const EditState state = editState(*editor);
    showEditState(cute, copye, pastee, deletee, state);
    undoe->setEnabled(state.canUndo);
}

void TForm1::editpopPopup(QObject*) {
    showEditState(cutp, copyp, pastep, deletep, editState(*editor));
}

void TForm1::undoeClick(QObject*) {
    editor->undo();
}
void TForm1::cuteClick(QObject*) {
    editor->whole().cut();
}
void TForm1::copyeClick(QObject*) {
    editor->copy();
}
void TForm1::pasteeClick(QObject*) {
    editor->whole().paste();
}
void TForm1::deleteeClick(QObject*) {
    deleteSelection(editor->whole());
}
void TForm1::selectalleClick(QObject*) {
    editor->whole().selectAll();
}

void TForm1::cutpClick(QObject*) {
    cuteClick(cute);
}
void TForm1::copypClick(QObject*) {
    copyeClick(copye);
}
void TForm1::pastepClick(QObject*) {
    pasteeClick(pastee);
}
void TForm1::deletepClick(QObject*) {
    deleteeClick(deletee);
}
void TForm1::selectallpClick(QObject*) {
    selectalleClick(selectalle);
}

void TForm1::editorEnter(QObject*) {
    edfocusClick(editor);
}

void TForm1::findeClick(QObject*) {
    finddlg->Execute();
}

void TForm1::replaceeClick(QObject*) {
    replacedlg->Execute();
}

void TForm1::finddlgFind(QObject* Sender) {
    const TFindDialog* source = finddlg;
    if (Sender == finddlg || Sender == findnexte) {
        finddlg->CloseDialog();
    } else {
        replacedlg->CloseDialog();
        // A later Find Next goes on with the replace dialog's text.
        finddlg->setFindText(replacedlg->FindText());
        source = replacedlg;
    }
    const QTextCursor found =
        findInDocument(*editor->whole().document(), editor->textCursor(), source->FindText(),
                       Sender == findnexte ? FindFrom::SelectionEnd : FindFrom::SelectionStart,
                       searchOptions(*source));
    if (found.isNull())
        searchUnsuccessful(*this);
    else
        editor->setTextCursor(found);
    focusEditor(*this);
}

void TForm1::replacedlgReplace(QObject*) {
    replacedlg->CloseDialog();
    const qsizetype caret = replaceInDocument(
        *editor->whole().document(), replacedlg->FindText(), replacedlg->ReplaceText(),
        editor->textCursor().selectionStart(), searchOptions(*replacedlg),
        replacedlg->Options() & TFindDialog::frReplace ? ReplaceCount::One : ReplaceCount::All);
    if (caret < 0) return searchUnsuccessful(*this);
    select(*editor, caret, 0);
    focusEditor(*this);
}

void TForm1::boldbutClick(QObject*) {
    format::mergeFormat(editor->whole(), format::flagFormat(format::Flag::Bold, boldbut->down()));
}
void TForm1::italicbutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Italic, italicbut->down()));
}
void TForm1::underlinebutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Underline, underlinebut->down()));
}

void TForm1::bulletbutClick(QObject*) {
    format::setBullets(editor->whole().textCursor(), bulletbut->down());
}

void TForm1::justifybutClick(QObject*) {
    format::setAlignment(editor->whole().textCursor(), leftjusbut->down()    ? rtf::Align::Left
                                                       : rightjusbut->down() ? rtf::Align::Right
                                                                             : rtf::Align::Center);
}

void TForm1::colorbutClick(QObject*) {
    colorpop->popup(
        format::colourPopupPoint(frameGeometry(), colorbut->geometry(), editpanel->y()));
}

void TForm1::Red1Click(QObject*) {
    applyColourItem(*this, &TForm1::Red1);
}
void TForm1::Green1Click(QObject*) {
    applyColourItem(*this, &TForm1::Green1);
}
void TForm1::Lime1Click(QObject*) {
    applyColourItem(*this, &TForm1::Lime1);
}
void TForm1::Blue1Click(QObject*) {
    applyColourItem(*this, &TForm1::Blue1);
}
void TForm1::Black1Click(QObject*) {
    applyColourItem(*this, &TForm1::Black1);
}
void TForm1::White1Click(QObject*) {
    applyColourItem(*this, &TForm1::White1);
}

void TForm1::fontsizeChange(QObject*) {
    if (const auto size = format::sizeFormat(format::sizeBoxNumber(fontsize->text())))
        format::mergeFormat(editor->whole(), *size);
}

void TForm1::fontsizeKeyPress(QObject*, QChar& Key) {
    if (Key == QChar(13) && format::sizeBoxNumber(fontsize->text()) < 1)
        fontsize->setText(QStringLiteral("10"));
}

void TForm1::fonteClick(QObject*) {
    const format::ToolState state = format::readToolState(editor->textCursor());
    if (const auto font = dialogs().chooseFont(format::fontChoice(state)))
        format::mergeFormat(editor->whole(), format::fontFormat(*font, state));
}

void TForm1::editorSelectionChange(QObject*) {
    showToolState(*this, format::readToolState(editor->textCursor()));
}

namespace {

// Made at its first use: asking the print system for its printers can take a while.
QPrinter& currentPrinter(TForm1& form) {
    if (!form.Printer) form.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *form.Printer;
}

} // namespace

void TForm1::printeClick(QObject*) {
    printDocument(*editor->whole().document(), currentPrinter(*this), document->DocumentName);
}

void TForm1::PrintSetup1Click(QObject*) {
    dialogs().printSetup(currentPrinter(*this));
}
