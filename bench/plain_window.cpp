// The yardsticks of startup_bench: a plain Qt window of the program's shape (a main window of the
// same client size with a menu bar of four menus, Fusion style) and nothing else; built with
// PLAIN_CONTROLS, the same window holding as many controls as the program's (60 push buttons and
// a text editor), each in Qt's default look.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    for (const char* title : {"&File", "Edit (&Calculator)", "Edit (&Scratchpad)", "&Options"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    auto* client = new QWidget;
    window.setCentralWidget(client);
#ifdef PLAIN_CONTROLS
    for (int i = 0; i < 60; ++i) {
        auto* button = new QPushButton(QString::number(i), client);
        button->setGeometry(4 + i % 10 * 50, 4 + i / 10 * 27, 48, 25);
    }
    (new QTextEdit(client))->setGeometry(4, 170, 498, 250);
#endif
    window.resize(506, 424 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
