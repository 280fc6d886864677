#include "widgets/hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

const char* const HintHiddenProperty = "_zarvel_hint_hidden";

// One filter for all switched-off widgets. An empty tooltip would not do: Qt passes the
// ToolTip event on to the parent, which would show its own hint.
class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->property(HintHiddenProperty).toBool())
            return false;
        event->accept();
        return true;
    }
};

QObject* hintFilter() {
    static QPointer<HintFilter> filter;
    if (!filter) filter = new HintFilter(QCoreApplication::instance());
    return filter;
}

} // namespace

void setHintShown(QWidget* widget, bool shown) {
    widget->setProperty(HintHiddenProperty, !shown);
    if (shown)
        widget->removeEventFilter(hintFilter());
    else
        widget->installEventFilter(hintFilter());
}

bool hintShown(const QWidget* widget) {
    return !widget->property(HintHiddenProperty).toBool();
}
