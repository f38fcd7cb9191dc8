#pragma once

// The framework's own classes of the standard controls. Screens are built from
// these rather than from the Qt classes, so that a framework-wide look or
// behaviour lives in one place and code can recognise framework controls by
// class name. Most add nothing; the others add what their comments say.

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPen>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

// Vertical alignment of a check box's caption.
enum TZXAlignmentY : quint8 { ayTop, ayCenter, ayBottom };
// What a page control remembers: the active page's position or its name.
enum TZXAutoIniSaveType : quint8 { aisIndex, aisName };
// The extra figures of the framework's shape.
enum TEtcType : quint8 {
    etNone,
    etTriangleBGClear,
    etTriangleBGSolid,
    etDStrokeFalling,
    etDStrokeRising,
    etArrowRight,
    etArrowLeft,
    etArrowUp,
    etArrowDown
};

// A label that can be a link: with ZXIsURL the text shows as a link and a
// click opens ZXURL with the desktop. In a remote session the label stays plain.
class TZXLabel : public QLabel {
    Q_OBJECT
public:
    explicit TZXLabel(QWidget* parent = nullptr);
    bool ZXIsURL() const { return m_isUrl; }
    void SetZXIsURL(bool value);
    QString ZXURL() const { return m_url; }
    void SetZXURL(const QString& url) { m_url = url; }
    // The label's own click, run before the link opens.
    std::function<void(TZXLabel&)> OnClick;
    // What a click does: the label's click, then the link.
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isUrl = false;
    QString m_url;
};

// A button of the framework's standard size.
class TZXButton : public QPushButton {
    Q_OBJECT
public:
    explicit TZXButton(QWidget* parent = nullptr);
};

class TZXSpeedButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

class TZXRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

// A one-line edit with alignment, digits-only input and a range: with digits
// only and a limit set, a text out of range shows in red. With ZXYomiOut set,
// the reading (kana) of what the person confirms through the input method is
// appended to that edit in half-width katakana, as name readings are kept;
// emptying this edit with Backspace or Delete empties that one too.
class TZXEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZXEdit(QWidget* parent = nullptr);
    Qt::Alignment ZXAlignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetZXAlignment(Qt::Alignment value);
    bool ZXNumOnly() const { return m_numOnly; }
    void SetZXNumOnly(bool value);
    // -1: no limit. Values below -1 are ignored.
    int ZXMaxValue() const { return m_limits[0]; }
    int ZXMinValue() const { return m_limits[1]; }
    void SetZXLimit(int index, int value);
    void SetZXMaxValue(int value) { SetZXLimit(0, value); }
    void SetZXMinValue(int value) { SetZXLimit(1, value); }
    // True when the text is outside the limits (see the red colouring).
    bool IsOutOfRange() const;

    QLineEdit* ZXYomiOut() const { return m_yomiOut; }
    void SetZXYomiOut(QLineEdit* target) { m_yomiOut = target; }
    // The reading about to be appended; the screen may change it.
    std::function<void(TZXEdit& sender, QString& reading)> OnYomiOut;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void updateRangeColour();
    // The reading of a confirmed text: the text itself when it is kana, else
    // the kana the person typed before converting it.
    void passReading(const QString& committed);

    QPointer<QLineEdit> m_yomiOut;
    QString m_typedKana;
    bool m_numOnly = false;
    int m_limits[2] = {-1, -1};
    QColor m_fontColour;
};

// A multi-line edit with alignment and digits-only input.
class TZXMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TZXMemo(QWidget* parent = nullptr);
    Qt::Alignment ZXAlignment() const { return m_alignment; }
    void SetZXAlignment(Qt::Alignment value);
    bool ZXNumOnly() const { return m_numOnly; }
    void SetZXNumOnly(bool value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_numOnly = false;
};

// A check box whose caption wraps at words (on at creation) and stands at the
// top, middle or bottom beside the box.
class TZXCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TZXCheckBox(QWidget* parent = nullptr);
    TZXCheckBox(const QString& text, QWidget* parent = nullptr);
    TZXAlignmentY ZXAlignmentY() const { return m_alignmentY; }
    void SetZXAlignmentY(TZXAlignmentY value);
    bool ZXWordwrap() const { return m_wordWrap; }
    void SetZXWordwrap(bool value);

    // Where the caption is drawn in the control.
    QRect CaptionRect() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int captionFlags() const;
    int captionIndent() const;
    QRect indicatorRect() const;

    TZXAlignmentY m_alignmentY = ayTop;
    bool m_wordWrap = true;
};

// The selection-remembering controls store their choice in the component-setting
// store. An empty section means "ComponentSet", an empty key the control's own
// key (module.form.control); the module is the current host context's.

class TZXComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TZXComboBox(QWidget* parent = nullptr);
    bool ZXNumOnly() const { return m_numOnly; }
    void SetZXNumOnly(bool value);
    // The stored item index made current (Default when nothing is stored);
    // the resulting current index.
    int LoadFromIni(const QString& section, const QString& key, int defaultIndex);
    // Stores the current index; returns it.
    int SaveToIni(const QString& section, const QString& key);

private:
    bool m_numOnly = false;
};

class TZXListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    int LoadFromIni(const QString& section, const QString& key, int defaultIndex);
    int SaveToIni(const QString& section, const QString& key);
};

class TZXCheckListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
};

class TZXPanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

class TZXGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

// A group of radio buttons, one per item; ItemIndex -1 when none is chosen.
class TZXRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TZXRadioGroup(QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Fired when the person (or code) chooses an item.
    std::function<void(TZXRadioGroup&)> OnClick;
    // Restores the stored item without firing OnClick.
    int LoadFromIni(const QString& section, const QString& key, int defaultIndex);
    int SaveToIni(const QString& section, const QString& key);

private:
    QButtonGroup m_buttons;
};

// Pages that can remember the active one, by position (aisIndex, under the
// host context's module) or by the page's name (aisName, under this module's
// file name); with ZXAutoIniSave every page change is stored at once.
class TZXPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TZXPageControl(QWidget* parent = nullptr);
    bool ZXLoadTabChange = false;
    bool ZXAutoIniSave = false;
    TZXAutoIniSaveType ZXAutoIniSaveType = aisIndex;

    int LoadFromIni(const QString& section, const QString& key, int defaultIndex);
    int SaveToIni(const QString& section, const QString& key);
    // What a page change does: the controls on the new page reload their
    // values when ZXLoadTabChange is set, then the page is stored when
    // ZXAutoIniSave is set.
    void PageChanged();

private:
    void showVisibleTabBefore();
};

// A picture; paints as QLabel does.
class TZXImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A shape: rectangle, rounded rectangle or ellipse in the pen and brush, or
// one of the extra figures of EtcType (triangles, diagonal strokes, arrows).
class TZXShape : public QWidget {
    Q_OBJECT
public:
    enum TShapeType : quint8 { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

    explicit TZXShape(QWidget* parent = nullptr);
    TShapeType Shape() const { return m_shape; }
    void SetShape(TShapeType shape);
    QPen Pen() const { return m_pen; }
    void SetPen(const QPen& pen);
    QBrush Brush() const { return m_brush; }
    void SetBrush(const QBrush& brush);
    TEtcType EtcType() const { return m_etcType; }
    void SetEtcType(TEtcType value);

    // The points of an extra figure in a client area of width × height: a
    // closed polygon, or the two ends of a stroke. Empty for etNone.
    static QPolygon Figure(TEtcType type, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the shape's own figure (EtcType etNone) on the painter.
    virtual void paintShape(QPainter& painter);

private:
    TShapeType m_shape = stRectangle;
    QPen m_pen{Qt::black};
    QBrush m_brush{Qt::white};
    TEtcType m_etcType = etNone;
};

class TZXTimer : public QTimer {
    Q_OBJECT
public:
    using QTimer::QTimer;
};

class TZXDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    using QDateTimeEdit::QDateTimeEdit;
};

class TZXBevel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

class TZXTreeView : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
};

class TZXScrollBox : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
};
