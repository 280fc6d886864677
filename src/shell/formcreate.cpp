// What the window does once, after it is built and before it is first shown.
#include "zarvelf.h"

#include <QGroupBox>
#include <QTextEdit>

void TForm1::FormCreate(QObject*) {
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::WindowText));
    editor->setPalette(palette);
    editor->setTextColor(palette.color(QPalette::Text));
    edgroup->setTitle(QStringLiteral("Editor:"));
    DocumentName = DefaultDocumentName;
    calculator.resetRegisters();
}
