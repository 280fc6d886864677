#pragma once

#include <QObject>
#include <QRectF>

#include <functional>

class QWidget;

// Qt's text editors do their work through a text control of their own, a private class: it asks
// the editor to scroll a rectangle into view (visibilityRequest) and to repaint one
// (updateRequest) by signals that only their names reach. An editor that knows better than Qt's
// paragraph layout where its caret is drawn takes the first request over and listens to the
// second through these hooks, a child of the editor.
//
// Should a Qt come without them, the editor goes on as Qt's own (it scrolls to the top of a
// paragraph it cannot see the lines of, and does not repaint the caret there): nothing breaks,
// but hooked() says so and a warning names what is missing.
class TextControlHooks : public QObject {
    Q_OBJECT
public:
    using Request = std::function<void(const QRectF& rect)>;

    // editor: a QTextEdit or QPlainTextEdit. show is called in place of the editor's own
    // scrolling, update as well as its repaint; both with the rectangle in the document.
    TextControlHooks(QWidget& editor, Request show, Request update);

    // Whether the text control and both its signals were found, and the requests come here.
    bool hooked() const { return hooked_; }

private slots:
    void visibilityRequested(const QRectF& rect);
    void updateRequested(const QRectF& rect);

private:
    Request show_;
    Request update_;
    bool hooked_ = false;
};
