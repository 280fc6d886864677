/*
 * Builds the About dialog at a fixed size with absolute geometry. It has a sunken panel around a
 * raised inner frame, a drawn picture, labels for the name, version and contact line, and a
 * default OK button that accepts. resizeEvent places the same parts again from the same base
 * coordinates when the box is wider than its layout.
 */
#include "shell/about.h"

#include "widgets/layout.h"
#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int LayoutWidth = 325;

} // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("About Zarvel Conversion Calculator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(LayoutWidth, 264);

    // A raised inner bevel inside a lowered outer one.
    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 311, 203);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(Panel1);
    inner->setObjectName(QStringLiteral("inner"));
    // Inset by one pixel on each side, the inner frame's 309 by 201 fits inside the panel's 311 by
    // 203, so both bevels show.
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
        // Wide enough for its ink too: a glyph may reach past its advance.
        l->resize(std::max(l->width(), layout::textWidth(l->font(), text)), l->height());
        return l;
    };
    ProductName = label(tr("Product Name: Zarvel Conversion Calculator"), 100);
    Version = label(tr("Version: %1").arg(QStringLiteral(ZARVEL_VERSION)), 124);
    Comments = new QLabel(tr("Comments Send to:") + ContactAddress, Panel1);
    Comments->setGeometry(8, 170, 261, 25);
    Comments->setWordWrap(true);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setGeometry(129, 228, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // For example, a box 365 wide gives extra 40: the panel becomes 351, the inner frame 349, the
    // picture moves to x 110 and OK to x 149. A width at or below the layout's gives extra 0 and
    // the constructor's geometry.
    const int extra = std::max(0, width() - LayoutWidth);
    Panel1->resize(311 + extra, 203);
    // The inner frame is found again by the object name the constructor gave it, since no member
    // keeps it.
    if (auto* inner = Panel1->findChild<QFrame*>(QStringLiteral("inner")))
        inner->resize(309 + extra, 201);
    Image1->move(90 + extra / 2, 12);
    OKButton->move(129 + extra / 2, 228);
}
