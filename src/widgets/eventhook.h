#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Lets the code that builds a control react to the control's own events (focus, keys, resize)
// without a widget subclass or a window-wide event filter. hook sees every event target
// receives, before target does, and returns true to consume it. It runs guarded (see
// dialogs.h), reporting to the Dialogs attached to target's window; an event whose hook threw
// goes on to target. The hook lives as long as target; several hooks on one target run newest
// first.
void installEventHook(QObject* target, std::function<bool(QEvent*)> hook);
