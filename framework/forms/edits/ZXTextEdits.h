#pragma once

// The text-like edits: one-line text, integer with range, decimal and memo. Each
// wraps one inner control and adds an input mode and character filter by edit type,
// a second caption after the control, a maximum length counted in the Shift-JIS
// (CP932) bytes of the text as stored (a full-width character two, a half-width one,
// a line break two), the required-value check, and reading and writing the text in the
// installation's settings.

#include "framework/forms/edits/ZXMultiEdit.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QValidator;
class TZXTeikeiKosei;
class TZXFloat;
class TZXNumber;
class TZXText;

enum TZXEditType : quint8 {
    ttIMEOff,
    ttIMEOn,
    ttKana,
    ttNumber,
    ttNumberMinus,
    ttFloat,
    ttFloatMinus,
    ttIMEDontCare,
    ttIMEClose,
    ttLabel,
};

// Where a phrase button beside the edit sits, and how a chosen phrase goes in.
enum TZXTeikeiPosition : quint8 { tpRightTop, tpBottomRight };
enum TZXTeikeiAction : quint8 { taAdd, taOverwrite };

// The phrase-management module the phrase menu opens: registers a text as a phrase,
// and lets the person manage and pick phrases of an access key.
class TZXPhraseModule {
public:
    virtual ~TZXPhraseModule() = default;
    virtual void Register(const QString& AAccessKey, const QString& AText, const QString& AKeyword) = 0;
    // The phrase the person picked; empty when none.
    virtual QString Choose(const QString& AAccessKey, const QString& AKeyword) = 0;
};

// The input rules of an edit type on a one-line edit: the characters the type
// allows (digits, minus and point typed full-width count as the half-width ones and
// are kept so) and a limit in CP932 bytes (0 none). Input that breaks them is refused
// whole, so half of a double-byte character is never taken.
// With AFitsNumber a text that is a number beyond what a number field holds is
// refused too.
QValidator* MakeInputValidator(TZXEditType AType, int AByteLimit, QObject* AParent, bool AFitsNumber = false);

class TZXCustomTextEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXCustomTextEdit(QWidget* AParent = nullptr);
    ~TZXCustomTextEdit() override;

    // The longest text in CP932 bytes; 0 is no limit. A one-line edit and a memo refuse
    // input beyond it as typed (never half of a double-byte character).
    int ZXMaxLength() const { return FZXMaxLength; }
    void SetZXMaxLength(int Value);
    Qt::Alignment ZXAlignment() const;
    void SetZXAlignment(Qt::Alignment Value);
    const QString& ZXCaptionB() const { return FZXCaptionB; }
    void SetZXCaptionB(const QString& Value);
    TZXEditType ZXEditType() const { return FZXEditType; }
    void SetZXEditType(TZXEditType Value);

    // The inner text (a memo's lines joined by line breaks).
    QString InnerText() const;
    void SetInnerText(const QString& AText);
    // The CP932 bytes of the text as stored: a line break counts two.
    static qsizetype StoredByteLength(const QString& AText);

    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    bool CheckMaxLength(bool ASilent) override;

    // The inner text in the installation's settings: section "ComponentSet" when
    // empty, key module + "." + edit name + "." + inner name when empty. A memo's line
    // breaks are stored as "#13#10". Reading leaves the text alone when nothing is
    // stored.
    void LoadFromIni(const QString& ASection, const QString& AKey);
    void SaveToIni(const QString& ASection, const QString& AKey);

    QWidget* Inner() const { return FInner; }

    // ---- the phrase menu ----
    // A button beside the edit opens the menu of the person's phrases for this field.
    bool ZXTLink() const { return FPhraseButton != nullptr; }
    void SetZXTLink(bool Value);
    QString ZXTKey;         // the access key of the field's phrases
    int ZXTCount = 10;      // at most this many phrases in the menu
    int ZXTLength = 50;     // bytes of a phrase shown in its menu item
    TZXTeikeiAction ZXTAction = taAdd;
    TZXTeikeiPosition ZXTPosition = tpRightTop;
    // An edit whose chosen entry narrows the phrases; a fixed keyword does always.
    TZXCustomEdit* ZXTRelationCtrl = nullptr;
    QString ZXTeikeiKeyWord;
    // The management module of the register and manage commands; without one they do
    // nothing.
    TZXPhraseModule* ZXPhraseModule = nullptr;
    QToolButton* PhraseButton() const { return FPhraseButton; }
    // The menu afresh: the phrases, then the commands. Each item carries its tag:
    // the phrase's position, or -1 register, -2 manage, -3 separator, -4 larger
    // window, -5 copy, -6 paste, -7 link with the related edit.
    QMenu* BuildTeikeiMenu();
    void TeikeiMenuClick(int ATag);
    // The keyword the phrases are narrowed by (empty: none).
    QString TeikeiKeyword() const;
    bool TeikeiLinked() const { return FTeikeiLinked; }
    // Appends (taAdd) or puts (taOverwrite) the text into the edit, as typed.
    void InsertText(const QString& AText);

protected:
    // The edit's inner control, created by the descendant.
    void SetInner(QLineEdit* AInner);
    void SetInner(QPlainTextEdit* AInner);
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void ApplyInputRules();
    bool IsMemo() const;
    // The inner text is a number field's value: no number beyond it is taken.
    bool FFitsNumber = false;

private:
    QString IniKey(const QString& AKey) const;
    QString RelationKey() const;
    void ShowLargerWindow();

    QWidget* FInner = nullptr;
    QToolButton* FPhraseButton = nullptr;
    std::unique_ptr<QMenu> FMenu;
    std::unique_ptr<TZXTeikeiKosei> FKosei;
    bool FTeikeiLinked = false;
    int FZXMaxLength = 0;
    QString FZXCaptionB;
    TZXEditType FZXEditType = ttIMEOn;
};

class TZXTextEdit : public TZXCustomTextEdit {
    Q_OBJECT
public:
    explicit TZXTextEdit(QWidget* AParent = nullptr);
    QLineEdit* Edit() const { return FEdit; }
    void SetZXObject(TZXText* AValue);
    void SetZXPasswordChar(bool AOn);
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;

private:
    QLineEdit* FEdit;
};

// An integer between optional limits (-1 leaves a limit open).
class TZXNumberEdit : public TZXCustomTextEdit {
    Q_OBJECT
public:
    explicit TZXNumberEdit(QWidget* AParent = nullptr);
    QLineEdit* Edit() const { return FEdit; }
    void SetZXObject(TZXNumber* AValue);
    int ZXMaxValue() const { return FZXMaxValue; }
    int ZXMinValue() const { return FZXMinValue; }
    // Values below -1 are ignored.
    void SetZXMaxValue(int Value);
    void SetZXMinValue(int Value);
    bool ZXRangeMsg() const { return FZXRangeMsg; }
    // Shows the range below the edit unless both limits are open.
    void SetZXRangeMsg(bool Value);
    // The range as the label shows it: "(0～100)", an open end as a full-width blank.
    QString RangeText() const;
    bool ZXMinusOK() const { return FZXMinusOK; }
    void SetZXMinusOK(bool Value);
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    bool CheckInvalid(bool ASilent) override;

private:
    void UpdateRangeLabel();
    QLineEdit* FEdit;
    QLabel* FRangeLabel;
    int FZXMaxValue = -1;
    int FZXMinValue = -1;
    bool FZXRangeMsg = false;
    bool FZXMinusOK = false;
};

class TZXFloatEdit : public TZXCustomTextEdit {
    Q_OBJECT
public:
    explicit TZXFloatEdit(QWidget* AParent = nullptr);
    QLineEdit* Edit() const { return FEdit; }
    void SetZXObject(TZXFloat* AValue);
    bool ZXMinusOK() const { return FZXMinusOK; }
    void SetZXMinusOK(bool Value);
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    bool CheckInvalid(bool ASilent) override;

private:
    QLineEdit* FEdit;
    bool FZXMinusOK = false;
};

class TZXMemoEdit : public TZXCustomTextEdit {
    Q_OBJECT
public:
    explicit TZXMemoEdit(QWidget* AParent = nullptr);
    QPlainTextEdit* Memo() const { return FMemo; }
    void SetZXObject(TZXText* AValue);
    void SetZXWordWrap(bool Value);
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;

private:
    QPlainTextEdit* FMemo;
};
