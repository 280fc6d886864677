// The Options menu.
#include "zarvelf.h"

#include "widgets/dialogs.h"

#include <QAction>
#include <QPushButton>
#include <QTextEdit>

void TForm1::calcfocusClick(QObject*) {
    calcfocus->setChecked(true);
    edfocus->setChecked(false);
    equal->setFocus();
}

void TForm1::edfocusClick(QObject*) {
    calcfocus->setChecked(false);
    edfocus->setChecked(true);
    editor->setFocus();
}

void TForm1::wireOptions() {
    connect(calcfocus, &QAction::triggered, this,
            guard(dialogs(), [this] { calcfocusClick(calcfocus); }));
    connect(edfocus, &QAction::triggered, this,
            guard(dialogs(), [this] { edfocusClick(edfocus); }));
}
