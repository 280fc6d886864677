#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: product name, version and where to send comments. Created for one showing.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;

    // Where comments go: the project's address, not a person's.
    static inline const QString ContactAddress = QStringLiteral("zarvel-feedback@example.org");

protected:
    // A box made wider than its layout (for its whole title) widens the panel and keeps the
    // picture and the OK button centred.
    void resizeEvent(QResizeEvent* event) override;
};
