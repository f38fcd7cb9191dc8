#pragma once

// Controls made for a screen's layout in code: named as the screen's handlers and tests find
// them, captioned, owned by their parent widget.

#include "framework/forms/controls/ZXStdCtrls.h"

#include <QString>
#include <QWidget>

namespace zxcontrols {

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* created = new T(parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

inline TZXButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* created = named<TZXButton>(parent, name);
    created->setText(text);
    return created;
}

inline TZXLabel* label(QWidget* parent, const QString& text)
{
    auto* created = new TZXLabel(parent);
    created->setText(text);
    return created;
}

inline TZXLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* created = named<TZXLabel>(parent, name);
    created->setText(text);
    return created;
}

} // namespace zxcontrols
