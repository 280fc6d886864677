#pragma once

#include <QWidget>

// A control's hint (its tooltip text) can be switched off without losing the text. A
// switched-off control shows no hint at all: neither its own nor, as Qt would do for a
// control without a tooltip, its parent's. Controls are switched on until told otherwise.
void setHintShown(QWidget* widget, bool shown);
bool hintShown(const QWidget* widget);
