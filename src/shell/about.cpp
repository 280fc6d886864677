#include "shell/about.h"

#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("About Zarvel Conversion Calculator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(325, 264);

    // A raised inner bevel inside a lowered outer one.
    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 311, 203);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(Panel1);
    inner->setGeometry(1, 1, 309, 201);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(90, 12, 115, 73);
    Image1->setScaledContents(true);
    Image1->setPixmap(drawAboutPicture());

    const auto label = [this](const QString& text, int top) {
        auto* l = new QLabel(text, Panel1);
        l->move(8, top);
        l->adjustSize();
        return l;
    };
    ProductName = label(QStringLiteral("Product Name: Zarvel Conversion Calculator"), 100);
    Version = label(QStringLiteral("Version: 1.0"), 124);
    Comments = new QLabel(QStringLiteral("Comments Send to:") + ContactAddress, Panel1);
    Comments->setGeometry(8, 170, 261, 25);
    Comments->setWordWrap(true);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(129, 228, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
