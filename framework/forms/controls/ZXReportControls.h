#pragma once

// The label, picture and memo of report forms, drawn through platform/report.
// The label keeps the last non-blank text written to it; the memo measures how
// high its text prints so that report code can stretch its band to the
// tallest memo. Positions and heights are in millimetres, as the report's.

#include "platform/report/Printables.h"

#include <QStringList>

namespace report {
class TextMetrics;
}

class TZXLabelR : public report::Label {
public:
    using report::Label::Label;

    QString ZXText() const { return text(); }
    // Sets the text; a text that is not blank once spaces and control
    // characters are trimmed from both ends (an ideographic space is text) is
    // also kept, trimmed, as ZXPreText.
    void SetZXText(const QString& value);
    QString ZXPreText() const { return m_preText; }
    void SetZXPreText(const QString& value) { m_preText = value; }
    // Always false; form definitions may still write it.
    bool ZXGrouMain() const { return false; }
    void SetZXGrouMain(bool) {}
    int ZXGroupNO() const { return m_groupNo; }
    void SetZXGroupNO(int value) { m_groupNo = value; }
    // Empties the text; ZXPreText stays.
    void LabelClear() { setText(QString()); }

private:
    QString m_preText;
    int m_groupNo = 0;
};

class TZXImageR : public report::Image {
public:
    using report::Image::Image;
};

class TZXMemoR : public report::Memo {
public:
    using report::Memo::Memo;

    bool ZXAutoHeight() const { return m_autoHeight; }
    void SetZXAutoHeight(bool value) { m_autoHeight = value; }
    int ZXGroupNO() const { return m_groupNo; }
    void SetZXGroupNO(int value) { m_groupNo = value; }

    // The text's paragraphs, one per line break.
    QStringList Lines() const;
    void SetMemoText(const QString& value) { setText(value); }
    void MemoClear() { setText(QString()); }

    // Takes the text and measures it wrapped to the memo's width in its font:
    // the height plus the memo's distance from the band's top counted above and
    // below (TextSetHeight) or without it (TextSetHeightNoMargin). MaxHeight is
    // raised to the result; with ZXAutoHeight the memo takes the result as its
    // height. Returns the result.
    qreal TextSetHeight(const report::TextMetrics& metrics, const QString& text, qreal& MaxHeight);
    qreal TextSetHeightNoMargin(const report::TextMetrics& metrics, const QString& text, qreal& MaxHeight);

private:
    qreal measure(const report::TextMetrics& metrics, const QString& text, qreal margin, qreal& MaxHeight);

    bool m_autoHeight = true;
    int m_groupNo = 0;
};
