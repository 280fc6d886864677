// The Scratchpad on the main window, built: its controls, the editor and its group box, the
// edit menus and the pop-up menus, the find and replace windows, each wired to its handler.
#include "scratchpad/scratchpadpane.h"

#include "scratchpad/document.h"
#include "scratchpad/format.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/recovery.h"
#include "widgets/accessible.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/finddialog.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/menukeys.h"
#include "widgets/menutable.h"
#include "widgets/pictures.h"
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

using namespace layout;

namespace {

constexpr int EditorGroupHeight = 105;

struct FormattingTool {
    TSpeedButton* ScratchpadPane::*field;
    const char* name;
    int left;
    const char* letter; // nullptr: the button shows a picture
    Picture picture;
    const char* hint;
    int groupIndex;
    void (ScratchpadPane::*handler)(QObject*);
};

struct ColourItem {
    QAction* ScratchpadPane::*item;
    const char* name;
    const char* caption;
    void (ScratchpadPane::*handler)(QObject*);
    QRgb rgb;
};

} // namespace

ScratchpadPane::ScratchpadPane(Dialogs& dialogs, ScratchpadDocument::RememberName remember,
                               QWidget* client)
    : QWidget(client), dialogs_(dialogs) {
    setObjectName(QStringLiteral("scratchpad"));
    markPane(this, tr("Scratchpad"));
    buildCaption();
    buildToolPanel();
    buildEditor();
    document = std::make_unique<ScratchpadDocument>(*editor, dialogs_, std::move(remember),
                                                    [this] { showDocumentCaption(); });
    buildSearchDialogs();
    // The system's window and window-text colours: Qt's Base and Text, the pair every text field
    // is drawn in (its WindowText goes with the window's face). None is set on the editor, so
    // that it follows the desktop's palette, a dark one too, and with it the automatic text
    // colour: typed text states none (rtf.h).
    editor->setPalette(QPalette());
    showDocumentCaption();
    // The editor's group box follows the client area's size.
    spanClient(this, [this] { layoutEditorGroup(); });
}

ScratchpadPane::~ScratchpadPane() = default;

void ScratchpadPane::buildCaption() {
    Label1 = new QLabel(tr("Scratchpad Functions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(faceFont("MS Sans Serif", 11));
    // The stand-in face may run wider than the original; the caption must not be cut.
    Label1->setGeometry(6, 264, std::max(104, textWidth(Label1->font(), Label1->text())), 13);
    // In the window's text colour on the window's face, as the group boxes' captions: black on
    // the button face in a light theme. A fixed black on a lightened patch of a dark theme's
    // face read at 4:1 only, since the thin strokes of this small face never reach full black.
}

// The editor group box is aligned to the bottom of the client area, full width.
void ScratchpadPane::layoutEditorGroup() {
    edgroup->setGeometry(0, height() - EditorGroupHeight, width(), EditorGroupHeight);
    editor->setGeometry(2, 15, edgroup->width() - 4, EditorGroupHeight - 17);
}

void ScratchpadPane::buildToolPanel() {
    static const FormattingTool formattingTools[] = {
        {&ScratchpadPane::boldbut, "boldbut", 6, "B", Picture::None, QT_TR_NOOP("Bold"), 1,
         &ScratchpadPane::boldbutClick},
        {&ScratchpadPane::italicbut, "italicbut", 32, "I", Picture::None, QT_TR_NOOP("Italic"), 2,
         &ScratchpadPane::italicbutClick},
        {&ScratchpadPane::underlinebut, "underlinebut", 58, "U", Picture::None,
         QT_TR_NOOP("Underline"), 3, &ScratchpadPane::underlinebutClick},
        {&ScratchpadPane::bulletbut, "bulletbut", 90, nullptr, Picture::Bullets,
         QT_TR_NOOP("Bullets"), 4, &ScratchpadPane::bulletbutClick},
        {&ScratchpadPane::leftjusbut, "leftjusbut", 120, nullptr, Picture::AlignLeft,
         QT_TR_NOOP("Left Justify"), 5, &ScratchpadPane::justifybutClick},
        {&ScratchpadPane::centjusbut, "centjusbut", 144, nullptr, Picture::AlignCenter,
         QT_TR_NOOP("Center"), 5, &ScratchpadPane::justifybutClick},
        {&ScratchpadPane::rightjusbut, "rightjusbut", 168, nullptr, Picture::AlignRight,
         QT_TR_NOOP("Right Justify"), 5, &ScratchpadPane::justifybutClick},
    };
    // Black is the fixed black, never the automatic text colour.
    static const ColourItem colourItems[] = {
        {&ScratchpadPane::Red1, "Red1", QT_TR_NOOP("Red"), &ScratchpadPane::Red1Click,
         qRgb(255, 0, 0)},
        {&ScratchpadPane::Green1, "Green1", QT_TR_NOOP("Green"), &ScratchpadPane::Green1Click,
         qRgb(0, 128, 0)},
        {&ScratchpadPane::Lime1, "Lime1", QT_TR_NOOP("Lime"), &ScratchpadPane::Lime1Click,
         qRgb(0, 255, 0)},
        {&ScratchpadPane::Blue1, "Blue1", QT_TR_NOOP("Blue"), &ScratchpadPane::Blue1Click,
         qRgb(0, 0, 255)},
        {&ScratchpadPane::Black1, "Black1", QT_TR_NOOP("Black"), &ScratchpadPane::Black1Click,
         qRgb(0, 0, 0)},
        {&ScratchpadPane::White1, "White1", QT_TR_NOOP("White"), &ScratchpadPane::White1Click,
         qRgb(255, 255, 255)},
    };

    editpanel = new QFrame(this);
    QFrame* panel = editpanel;
    panel->setObjectName(QStringLiteral("editpanel"));
    panel->setGeometry(6, 282, 289, 37);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const FormattingTool& tool : formattingTools) {
        auto* button = new TSpeedButton(panel);
        button->setObjectName(QString::fromLatin1(tool.name));
        button->setGeometry(tool.left, 6, 25, 25);
        if (tool.letter) {
            button->setCaption(QString::fromLatin1(tool.letter));
            button->setFont(faceFont("Terminal", 16, true));
            setCaptionColour(button, clBlack);
        } else {
            button->setGlyph(drawPicture(tool.picture));
            button->setGlyphIsShape(true);
        }
        button->setGroupIndex(tool.groupIndex);
        button->setAllowAllUp(true);
        button->setToggle(true);
        button->setToolTip(tr(tool.hint));
        button->OnClick = [this, handler = tool.handler](TSpeedButton* b) { (this->*handler)(b); };
        this->*tool.field = button;
    }
    colorbut = new QPushButton(panel);
    colorbut->setObjectName(QStringLiteral("colorbut"));
    colorbut->setGeometry(198, 6, 25, 25);
    colorbut->setIcon(drawPicture(Picture::Colours));
    colorbut->setAutoDefault(true);
    colorbut->setToolTip(tr("Color"));
    colorbut->setAccessibleName(tr("Color"));
    connect(colorbut, &QPushButton::clicked, this,
            guard(dialogs_, [this] { colorbutClick(colorbut); }));
    // The button's pop-up menu: a right click opens the colours at the mouse.
    colorbut->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        colorbut, &QWidget::customContextMenuRequested, this,
        guard(dialogs_, [this](const QPoint& at) { colorpop->popup(colorbut->mapToGlobal(at)); }));

    fontsize = new QLineEdit(QStringLiteral("10"), panel);
    QLineEdit* size = fontsize;
    size->setObjectName(QStringLiteral("fontsize"));
    size->setAccessibleName(tr("Font size"));
    size->setGeometry(234, 6, 31, 23);
    size->setFont(faceFont("Times New Roman", 13));
    QPalette palette = size->palette();
    palette.setColor(QPalette::Base, clBlack);
    palette.setColor(QPalette::Text, clWhite);
    size->setPalette(palette);
    fontupdn = new TUpDown(panel);
    fontupdn->setObjectName(QStringLiteral("fontupdn"));
    fontupdn->setAccessibleName(tr("Font size"));
    fontupdn->setGeometry(265, 6, 15, 23);
    fontupdn->setRange(0, 100);
    fontupdn->setPosition(10);
    fontupdn->setAssociate(size);
    // Every change of the text, typed or stepped; the tools showing the selection's size
    // block it (editorSelectionChange), so that showing a size never applies it.
    connect(size, &QLineEdit::textChanged, this,
            guard(dialogs_, [this] { fontsizeChange(fontsize); }));
    installEventHook(size, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            fontupdn->step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // Enter belongs to the box: it neither presses "=" nor reaches the editor.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter && key->text().size() != 1) return false;
        QChar typed = enter ? QChar(13) : key->text().front();
        fontsizeKeyPress(fontsize, typed);
        return enter || typed.isNull();
    });

    colorpop = new QMenu(this);
    colorpop->setObjectName(QStringLiteral("colorpop"));
    for (const ColourItem& colour : colourItems) {
        QAction* item = colorpop->addAction(tr(colour.caption));
        item->setObjectName(QString::fromLatin1(colour.name));
        // The item's colour goes with it to its handler.
        item->setData(QColor(colour.rgb));
        this->*colour.item = item;
        connect(item, &QAction::triggered, this,
                guard(dialogs_, [this, item, h = colour.handler] { (this->*h)(item); }));
    }
}

void ScratchpadPane::buildEditor() {
    edgroup = new QGroupBox(this);
    edgroup->setObjectName(QStringLiteral("edgroup"));
    editor = new NotesEdit(edgroup);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setAccessibleName(tr("Scratchpad"));
    // 11 pixels at 96 dpi is the layout's 8 points; in points, so that untouched text, the
    // size the tools show and the size the RTF writer states are all 8. The notes' default
    // face is written into saved files by its name, so the editor keeps the face name rather
    // than the installed family that shows it.
    QFont editorFont(QStringLiteral("Times New Roman"));
    editorFont.setPointSize(8);
    editor->setFont(editorFont);
    // Text that states no colour takes the automatic colour, the palette's (rtf.h); a colour
    // set on the typing format would make every typed character a fixed colour. The palette is
    // the system's from the start (see the constructor).
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setAcceptRichText(true);
    // Tab and Shift+Tab move along the window's focus order, so the tools after the editor can
    // be reached by keyboard; Ctrl+Tab types the tab character instead.
    editor->setTabChangesFocus(true);
    installEventHook(editor, [this](QEvent* event) {
        if (event->type() == QEvent::FocusIn) editorEnter(editor);
        if (event->type() != QEvent::KeyPress ||
            MenuKeyRouter::combinationOf(*static_cast<QKeyEvent*>(event)) !=
                QKeyCombination(Qt::ControlModifier, Qt::Key_Tab))
            return false;
        editor->whole().insertPlainText(QStringLiteral("\t"));
        return true;
    });
    for (auto changed : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(editor, changed, this, guard(dialogs_, [this] { editorSelectionChange(editor); }));
    connect(editor, &NotesEdit::undoKeyHandled, this,
            guard(dialogs_, [this] { editorSelectionChange(editor); }));

    // The editor's own context menu is replaced by editpop.
    editpop = new QMenu(this);
    editpop->setObjectName(QStringLiteral("editpop"));
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            guard(dialogs_, [this](const QPoint& at) {
                editpopPopup(editpop);
                editpop->popup(editor->viewport()->mapToGlobal(at));
            }));
}

void ScratchpadPane::buildSearchDialogs() {
    finddlg = new TFindDialog(this);
    finddlg->setObjectName(QStringLiteral("finddlg"));
    replacedlg = new TReplaceDialog(this);
    replacedlg->setObjectName(QStringLiteral("replacedlg"));
    const auto find = guard(dialogs_, [this](QObject* sender) { finddlgFind(sender); });
    finddlg->OnFind = find;
    replacedlg->OnFind = find;
    replacedlg->OnReplace = guard(dialogs_, [this](QObject* sender) { replacedlgReplace(sender); });
}

void ScratchpadPane::addMenuItems(QMenu& file, QMenu& edit, MenuKeyRouter& keys) {
    File1 = &file;
    EditEditor1 = &edit;
    using P = ScratchpadPane;
    // The File menu but Exit, the "Edit (Scratchpad)" menu and the editor's pop-up menu.
    static const MenuItem<ScratchpadPane> items[] = {
        {&P::File1, &P::opene, "opene", QT_TR_NOOP("&Open..."), Qt::CTRL | Qt::Key_O,
         &P::openeClick},
        {&P::File1, &P::savee, "savee", QT_TR_NOOP("&Save"), Qt::CTRL | Qt::Key_S, &P::saveeClick},
        {&P::File1, &P::savease, "savease", QT_TR_NOOP("Save &As..."), {}, &P::saveaseClick},
        {&P::File1, &P::closee, "closee", QT_TR_NOOP("&Close"), {}, &P::closeeClick},
        {&P::File1, &P::printe, "printe", QT_TR_NOOP("&Print"), Qt::CTRL | Qt::Key_P,
         &P::printeClick},
        {&P::File1,
         &P::PrintSetup1,
         "PrintSetup1",
         QT_TR_NOOP("Print &Setup..."),
         {},
         &P::PrintSetup1Click},
        {&P::EditEditor1, &P::undoe, "undoe", QT_TR_NOOP("&Undo"), Qt::CTRL | Qt::Key_Z,
         &P::undoeClick},
        {&P::EditEditor1, &P::cute, "cute", QT_TR_NOOP("Cu&t"), Qt::CTRL | Qt::Key_X,
         &P::cuteClick},
        {&P::EditEditor1, &P::copye, "copye", QT_TR_NOOP("&Copy"), Qt::CTRL | Qt::Key_C,
         &P::copyeClick},
        {&P::EditEditor1, &P::pastee, "pastee", QT_TR_NOOP("&Paste"), Qt::CTRL | Qt::Key_V,
         &P::pasteeClick},
        {&P::EditEditor1, &P::deletee, "deletee", QT_TR_NOOP("&Delete"), Qt::Key_Delete,
         &P::deleteeClick},
        {&P::EditEditor1, &P::selectalle, "selectalle", QT_TR_NOOP("&Select All"),
         Qt::CTRL | Qt::Key_A, &P::selectalleClick},
        {&P::EditEditor1, &P::fonte, "fonte", QT_TR_NOOP("Fo&nt..."), Qt::CTRL | Qt::Key_N,
         &P::fonteClick},
        {&P::EditEditor1, &P::finde, "finde", QT_TR_NOOP("&Find..."), Qt::CTRL | Qt::Key_F,
         &P::findeClick},
        {&P::EditEditor1, &P::findnexte, "findnexte", QT_TR_NOOP("Find Next"), Qt::Key_F3,
         &P::finddlgFind},
        {&P::EditEditor1, &P::replacee, "replacee", QT_TR_NOOP("&Replace..."), Qt::CTRL | Qt::Key_R,
         &P::replaceeClick},
        {&P::editpop, &P::cutp, "cutp", QT_TR_NOOP("Cut"), {}, &P::cutpClick},
        {&P::editpop, &P::copyp, "copyp", QT_TR_NOOP("Copy"), {}, &P::copypClick},
        {&P::editpop, &P::pastep, "pastep", QT_TR_NOOP("Paste"), {}, &P::pastepClick},
        {&P::editpop, &P::deletep, "deletep", QT_TR_NOOP("Delete"), {}, &P::deletepClick},
        {&P::editpop,
         &P::selectallp,
         "selectallp",
         QT_TR_NOOP("Select All"),
         {},
         &P::selectallpClick},
    };
    // The menu's OnClick sets its items' state as it does when the menu opens, so that a key
    // finds them as a click would.
    ::addMenuItems<ScratchpadPane>(*this, items, dialogs_, keys,
                                   [this](QMenu* menu) -> std::function<void()> {
                                       if (menu != EditEditor1) return {};
                                       return [this] { EditEditor1Click(EditEditor1); };
                                   });
    connect(EditEditor1, &QMenu::aboutToShow, this,
            guard(dialogs_, [this] { EditEditor1Click(EditEditor1); }));
}

QList<QWidget*> ScratchpadPane::focusOrder() const {
    return {editor, colorbut, fontupdn, fontsize};
}

bool ScratchpadPane::keepsEnter(const QWidget* focused) const {
    return focused == editor || focused == fontsize;
}

void ScratchpadPane::showHints(bool shown) {
    for (QWidget* control : editpanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        setHintShown(control, shown);
}

void ScratchpadPane::applyColourItem(QAction* ScratchpadPane::*item) {
    format::mergeFormat(editor->whole(),
                        format::colourFormat((this->*item)->data().value<QColor>()));
}
