#pragma once

// Controls made for a screen's layout in code: named as the screen's handlers and tests find
// them, captioned, owned by their parent widget.

#include "framework/forms/controls/ZXStdCtrls.h"

#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableWidget>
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

// A read-only table of the headings' columns, one whole row chosen at a time, without row
// numbers.
inline QTableWidget* listTable(QWidget* parent, const char* name, const QStringList& heads)
{
    auto* created = named<QTableWidget>(parent, name);
    created->setColumnCount(static_cast<int>(heads.size()));
    created->setHorizontalHeaderLabels(heads);
    created->setEditTriggers(QAbstractItemView::NoEditTriggers);
    created->setSelectionBehavior(QAbstractItemView::SelectRows);
    created->setSelectionMode(QAbstractItemView::SingleSelection);
    created->verticalHeader()->hide();
    return created;
}

} // namespace zxcontrols
