// The yardstick of startup_bench: a plain Qt window of the program's shape (a main window of the
// same client size with a menu bar of four menus, Fusion style) and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    for (const char* title : {"&File", "Edit (&Calculator)", "Edit (&Scratchpad)", "&Options"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.setCentralWidget(new QWidget);
    window.resize(506, 424 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
