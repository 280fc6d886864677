// The Scratchpad on the main window, built: its controls, the editor and its group box, the
// edit menus and the pop-up menus, the find and replace windows, each wired to its handler.
#include "scratchpad/padform.h"

#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "shell/zarvelf.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/finddialog.h"
#include "widgets/layout.h"
#include "widgets/menukeys.h"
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
#include <QPushButton>

using namespace layout;

namespace {

constexpr int EditorGroupHeight = 105;

struct FormattingTool {
    TSpeedButton* TForm1::*field;
    int left;
    const char* letter; // nullptr: the button shows a picture
    Picture picture;
    const char* hint;
    int groupIndex;
    void (TForm1::*handler)(QObject*);
};

const FormattingTool FormattingTools[] = {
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
const ColourItem ColourItems[] = {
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

void buildToolPanel(TForm1& form) {
    form.editpanel = new QFrame(form.client);
    QFrame* panel = form.editpanel;
    panel->setObjectName(QStringLiteral("editpanel"));
    panel->setGeometry(6, 282, 289, 37);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const FormattingTool& tool : FormattingTools) {
        auto* button = new TSpeedButton(panel);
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
    for (const ColourItem& colour : ColourItems) {
        QAction* item = form.colorpop->addAction(QString::fromLatin1(colour.caption));
        item->setObjectName(QString::fromLatin1(colour.name));
        form.*colour.item = item;
        QObject::connect(item, &QAction::triggered, &form,
                         guard(dialogs, [&form, item, h = colour.handler] { (form.*h)(item); }));
    }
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
    // set on the typing format would make every typed character a fixed colour. The palette is
    // the system's from the start (see FormCreate).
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
    QObject::connect(editor, &NotesEdit::undoKeyHandled, &form,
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

// The File menu but Exit, the "Edit (Scratchpad)" menu and the editor's pop-up menu.
const TForm1::MenuItem ScratchpadMenuItems[] = {
    {&TForm1::File1, &TForm1::opene, "&Open...", Qt::CTRL | Qt::Key_O, &TForm1::openeClick},
    {&TForm1::File1, &TForm1::savee, "&Save", Qt::CTRL | Qt::Key_S, &TForm1::saveeClick},
    {&TForm1::File1, &TForm1::savease, "Save &As...", {}, &TForm1::saveaseClick},
    {&TForm1::File1, &TForm1::closee, "&Close", {}, &TForm1::closeeClick},
    {&TForm1::File1, &TForm1::printe, "&Print", Qt::CTRL | Qt::Key_P, &TForm1::printeClick},
    {&TForm1::File1, &TForm1::PrintSetup1, "Print &Setup...", {}, &TForm1::PrintSetup1Click},
    {&TForm1::EditEditor1, &TForm1::undoe, "&Undo", Qt::CTRL | Qt::Key_Z, &TForm1::undoeClick},
    {&TForm1::EditEditor1, &TForm1::cute, "Cu&t", Qt::CTRL | Qt::Key_X, &TForm1::cuteClick},
    {&TForm1::EditEditor1, &TForm1::copye, "&Copy", Qt::CTRL | Qt::Key_C, &TForm1::copyeClick},
    {&TForm1::EditEditor1, &TForm1::pastee, "&Paste", Qt::CTRL | Qt::Key_V, &TForm1::pasteeClick},
    {&TForm1::EditEditor1, &TForm1::deletee, "&Delete", Qt::Key_Delete, &TForm1::deleteeClick},
    {&TForm1::EditEditor1, &TForm1::selectalle, "&Select All", Qt::CTRL | Qt::Key_A,
     &TForm1::selectalleClick},
    {&TForm1::EditEditor1, &TForm1::fonte, "Fo&nt...", Qt::CTRL | Qt::Key_N, &TForm1::fonteClick},
    {&TForm1::EditEditor1, &TForm1::finde, "&Find...", Qt::CTRL | Qt::Key_F, &TForm1::findeClick},
    {&TForm1::EditEditor1, &TForm1::findnexte, "Find Next", Qt::Key_F3, &TForm1::finddlgFind},
    {&TForm1::EditEditor1, &TForm1::replacee, "&Replace...", Qt::CTRL | Qt::Key_R,
     &TForm1::replaceeClick},
    {&TForm1::editpop, &TForm1::cutp, "Cut", {}, &TForm1::cutpClick},
    {&TForm1::editpop, &TForm1::copyp, "Copy", {}, &TForm1::copypClick},
    {&TForm1::editpop, &TForm1::pastep, "Paste", {}, &TForm1::pastepClick},
    {&TForm1::editpop, &TForm1::deletep, "Delete", {}, &TForm1::deletepClick},
    {&TForm1::editpop, &TForm1::selectallp, "Select All", {}, &TForm1::selectallpClick},
};

void buildEditMenus(TForm1& form) {
    form.editpop = new QMenu(&form);
    form.addMenuItems(ScratchpadMenuItems);
    Dialogs& dialogs = form.dialogs();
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

QColor colourOf(QAction* TForm1::*item) {
    for (const ColourItem& colour : ColourItems)
        if (colour.item == item) return QColor(colour.rgb);
    return {};
}

void buildScratchpad(TForm1& form) {
    form.Label1 = new QLabel(QStringLiteral("Scratchpad Functions"), form.client);
    form.Label1->setFont(faceFont("MS Sans Serif", 11));
    // The stand-in face may run wider than the original; the caption must not be cut.
    form.Label1->setGeometry(6, 264, std::max(104, form.Label1->sizeHint().width()), 13);
    setCaptionColour(form.Label1, clBlack, QPalette::Window);
    form.Label1->setAutoFillBackground(true);

    buildToolPanel(form);
    buildEditor(form);
    buildEditMenus(form);
    buildSearchDialogs(form);
}
