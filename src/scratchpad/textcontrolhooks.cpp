/*
 * Finds the editor's text control among its children by its visibility signal and cuts that
 * signal's existing connections. It then routes both request signals by name to two slots, which
 * hand the rectangle to the callbacks given. Whether both connections took is kept for hooked().
 */
#include "scratchpad/textcontrolhooks.h"

#include <QMetaMethod>
#include <QWidget>

#include <utility>

namespace {

constexpr const char* VisibilityRequest = "visibilityRequest(QRectF)";
constexpr const char* UpdateRequest = "updateRequest(QRectF)";

} // namespace

TextControlHooks::TextControlHooks(QWidget& editor, Request show, Request update)
    : QObject(&editor), show_(std::move(show)), update_(std::move(update)) {
    // The first child whose meta-object has the visibility signal is taken as the control; any
    // later child with it is never looked at.
    QObject* control = nullptr;
    for (QObject* child : editor.children()) {
        if (child->metaObject()->indexOfSignal(VisibilityRequest) >= 0) {
            control = child;
            break;
        }
    }
    const QMetaObject& own = staticMetaObject;
    // hook is only called once control is non-null. It fails when the control lacks the signal or
    // connect refuses.
    const auto hook = [&](const char* signal, const char* slot) {
        const int index = control->metaObject()->indexOfSignal(signal);
        return index >= 0 && connect(control, control->metaObject()->method(index), this,
                                     own.method(own.indexOfSlot(slot)));
    };
    const char* missing = nullptr;
    if (!control) {
        missing = "text control";
    } else {
        // The editor's own handler goes: it would scroll to where Qt's layout puts the caret,
        // after the request had brought into view where the caret is drawn.
        const QMetaObject* meta = control->metaObject();
        // A null receiver and a null method cut every connection of the signal. So this has to run
        // before ours is made, or it would cut ours too.
        QObject::disconnect(control, meta->method(meta->indexOfSignal(VisibilityRequest)), nullptr,
                            QMetaMethod());
        if (!hook(VisibilityRequest, "visibilityRequested(QRectF)"))
            missing = VisibilityRequest;
        else if (!hook(UpdateRequest, "updateRequested(QRectF)"))
            missing = UpdateRequest;
    }
    hooked_ = !missing;
    if (missing)
        qWarning("%s: no %s of Qt's to hook; the editor scrolls and repaints as Qt's own does",
                 editor.metaObject()->className(), missing);
}

void TextControlHooks::visibilityRequested(const QRectF& rect) {
    if (show_) show_(rect);
}

void TextControlHooks::updateRequested(const QRectF& rect) {
    if (update_) update_(rect);
}
