#pragma once

// The edits made of several small parts: a time of day as hour and minute lists, a
// range of two times, a date with a time beside it, one check box, two address lines
// with a link address, a postal code that looks up its address, a telephone number in
// three parts and a folder path with a browse button.

#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TZXAddress;
class TZXBoolean;
class TZXDateTime;
class TZXTel;
class TZXTime;
class TZXTimeRange;
class TZXYubin;

class TZXTimeEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXTimeEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXTime* AValue);
    // The hour and minute can be typed, not only chosen.
    bool ZXEditable() const { return FZXEditable; }
    void SetZXEditable(bool Value);
    // The hour list ends with "24".
    bool ZXDisp24Hour() const { return FZXDisp24Hour; }
    void SetZXDisp24Hour(bool Value);

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    void LinkData(QObject* ASender) override;
    bool CheckNull(bool ASilent) override;
    bool CheckInvalid(bool ASilent) override;

    QComboBox* Hour() const { return FHour; }
    QComboBox* Minute() const { return FMinute; }
    // The edit whose notification this one's changes raise instead of its own.
    void SetReportTo(TZXCustomEdit* AEdit) { FReportTo = AEdit; }
    // Hour "24" leaves no minute to choose: "00" and the list disabled.
    void ApplyHour24();

private:
    void FillHours();
    QComboBox* FHour;
    QComboBox* FMinute;
    TZXCustomEdit* FReportTo = nullptr;
    // A loaded time the lists cannot show (a minute off the five-minute steps, 24:00
    // without the hour 24), with what the lists showed of it: while the person leaves
    // both lists as they were, saving keeps the time instead of what the lists show.
    QString FOffListTime;
    int FShownHour = -1;
    int FShownMinute = -1;
    bool FZXEditable = false;
    bool FZXDisp24Hour = true;
};

class TZXTimeRangeEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXTimeRangeEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXTimeRange* AValue);
    void SetZXCaption(const QString& Value) override;
    void SetZXEditable(bool Value);
    TZXTimeEdit* FromEdit() const { return FFrom; }
    TZXTimeEdit* ToEdit() const { return FTo; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    bool CheckNull(bool ASilent) override;
    // Equal from and to times fail; a to time before the from time runs past midnight.
    bool CheckInvalid(bool ASilent) override;

private:
    TZXTimeEdit* FFrom;
    TZXTimeEdit* FTo;
};

class TZXDateTimeEdit : public TZXDateEdit {
    Q_OBJECT
public:
    explicit TZXDateTimeEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXDateTime* AValue);
    TZXTimeEdit* TimeEdit() const { return FTime; }
    void SetDateNull() override;
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;

private:
    TZXTimeEdit* FTime;
};

class TZXCheckBoxEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXCheckBoxEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXBoolean* AValue);
    // The caption is the check box's own text.
    void SetZXCaption(const QString& Value) override;
    QCheckBox* CheckBox() const { return FCheck; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;

private:
    QCheckBox* FCheck;
};

class TZXAddressEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXAddressEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXAddress* AValue);
    // The caption links to the address's web page and the "URL" button sets it.
    bool ZXUseURL() const { return FZXUseURL; }
    void SetZXUseURL(bool Value);
    // The link address as the "URL" dialog sets it: cut to 1000 bytes.
    void SetLinkAddress(const QString& AURL);
    const QString& LinkAddress() const { return FURL; }
    bool CaptionIsLink() const;
    QLineEdit* Line1() const { return FLine1; }
    QLineEdit* Line2() const { return FLine2; }
    QPushButton* URLButton() const { return FURLButton; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;

private:
    void ShowLinkDialog();
    void ApplyUseURL();
    QLineEdit* FLine1;
    QLineEdit* FLine2;
    QPushButton* FURLButton;
    QString FURL;
    bool FZXUseURL = false;
};

class TZXYubinEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXYubinEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXYubin* AValue);
    // The address edit that receives the looked-up address.
    TZXAddressEdit* ZXAddressEdit = nullptr;
    QLineEdit* Part1() const { return FPart1; }
    QLineEdit* Part2() const { return FPart2; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;
    // The caption was clicked: the address from the postal code, or the postal code
    // from the address when no code is given.
    void LabelClick(QObject* ASender) override;

private:
    QLineEdit* FPart1;
    QLineEdit* FPart2;
};

class TZXTelEdit : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXTelEdit(QWidget* AParent = nullptr);
    void SetZXObject(TZXTel* AValue);
    QLineEdit* Part(int AIndex) const { return FParts[AIndex]; }
    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    void UnlinkData() override;

private:
    QLineEdit* FParts[3];
};

class TZXFoulderEdit : public TZXTextEdit {
    Q_OBJECT
public:
    explicit TZXFoulderEdit(QWidget* AParent = nullptr);
    QPushButton* BrowseButton() const { return FBrowse; }
    // The chosen folder, with the path separator at its end.
    void BrowseClick();
    void ZXSaveToClass() override;
    // The folder must exist.
    bool CheckInvalid(bool ASilent) override;

private:
    QPushButton* FBrowse;
};
