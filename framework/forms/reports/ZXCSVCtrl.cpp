/*
 * Collects a table as text and hands it out as CSV bytes, delimited text or a spreadsheet
 * workbook. Columns are set up first; values then gather by name in ParamList until AddLine
 * freezes them, in column order, into one comma text in Lines. The file output writes those texts
 * as they stand, while the clipboard and the workbook split them into values again through
 * LineValues. A closed line keeps the columns it was built with, so a column added later has no
 * place in the lines before it.
 */
#include "framework/forms/reports/ZXCSVCtrl.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXGridExport.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/DocumentOpener.h"
#include "platform/rtl/ShiftJis.h"

#include <QClipboard>
#include <QGuiApplication>

ZX_REGISTER_CLASS(TCSVField, TZXData)
ZX_REGISTER_CLASS(TCSVParam, TZXData)
ZX_REGISTER_CLASS(TZXCSVCtrl, TZXBasic, zx::publish(QStringLiteral("_IsHeader"), &TZXCSVCtrl::IsHeader),
                  zx::publish(QStringLiteral("_FileName"), &TZXCSVCtrl::FileName))

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString commaText(const QStringList& AValues)
{
    return TStringList(AValues).CommaText();
}

// A value's line breaks (CR LF, CR or LF) as the spreadsheet keeps them in a cell: LF.
QString cellLineBreaks(QString AValue)
{
    // The pair has to go first: were lone CRs replaced before it, "a\r\nb" would become "a\n\nb"
    // and gain an empty line.
    AValue.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    AValue.replace(u'\r', u'\n');
    return AValue;
}

// A value of a line of the delimited text. One with line breaks stands in double quotes
// with its own quotes doubled, as in the file, so that a paste keeps it in one cell with
// its lines; one with the separator stands in double quotes as it is.
QString delimitedField(const QString& AValue, QChar ASeparator)
{
    const QString value = cellLineBreaks(AValue);
    // Tested before the separator, so a value holding both gets its quotes doubled: x"y, a break
    // and z becomes "x""y, the break and z". The copy is there because replace changes the string
    // it is called on.
    if (value.contains(u'\n'))
        return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return value.contains(ASeparator) ? u'"' + value + u'"' : value;
}

} // namespace

TCSVField::TCSVField(TObject* AOwner) : TZXData(AOwner)
{
}

QString TCSVField::NumberFormat() const
{
    // An unset kind has no number to switch on and counts as text, like an unknown kind.
    if (Kind->IsNull())
        return QStringLiteral("@");
    switch (Kind->Number()) {
    case ckDecimal: {
        // Unset decimals count as 0. With 3 decimals the result is "#.000_ "; with 0 or fewer it
        // is "#_ ", with no point.
        const int decimals = Decimals->IsNull() ? 0 : Decimals->Number();
        if (decimals < 1)
            return QStringLiteral("#_ ");
        return QStringLiteral("#.") + QString(decimals, u'0') + QStringLiteral("_ ");
    }
    case ckAmount:
        return QStringLiteral("#,##0_ ");
    case ckGeneral:
        // The general format, whatever the program's language calls it.
        return QString();
    default:
        return QStringLiteral("@");
    }
}

TCSVParam::TCSVParam(TObject* AOwner) : TZXData(AOwner)
{
}

TZXCSVCtrl::TZXCSVCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
}

TCSVField* TZXCSVCtrl::AddField(const QString& AName, int AKind, int ADecimals)
{
    auto* field = zx::zx_cast<TCSVField>(FieldList->ZXAdd());
    field->Name->SetText(AName);
    // Zero leaves the member unset, which NumberFormat reads as text for the kind and as no
    // decimals for the other.
    if (AKind != 0)
        field->Kind->SetNumber(AKind);
    if (ADecimals != 0)
        field->Decimals->SetNumber(ADecimals);
    return field;
}

TCSVField* TZXCSVCtrl::Field(int AIndex) const
{
    return zx::zx_cast<TCSVField>(FieldList->Items(AIndex));
}

TCSVParam* TZXCSVCtrl::GetParam(const QString& AName)
{
    // The match is exact, case included. Asking twice for a name while a line is being built gives
    // the same object, so a later value replaces the earlier one.
    for (int i = 0; i < ParamList->Count(); ++i) {
        auto* param = zx::zx_cast<TCSVParam>(ParamList->Items(i));
        if (param->Name->Text() == AName)
            return param;
    }
    auto* param = zx::zx_cast<TCSVParam>(ParamList->ZXAdd());
    param->Name->SetText(AName);
    return param;
}

bool TZXCSVCtrl::AddLine()
{
    QStringList values;
    values.reserve(FieldList->Count());
    // The columns lead, not the values: with columns A, B, C and the values C=3, A=1, X=9 the line
    // is 1, empty, 3, and X is dropped. Two columns of one name both get its value.
    for (int col = 0; col < FieldList->Count(); ++col) {
        const QString& name = Field(col)->Name->Text();
        QString value;
        for (int i = 0; i < ParamList->Count(); ++i) {
            const auto* param = zx::zx_cast<TCSVParam>(ParamList->Items(i));
            if (param->Name->Text() == name) {
                value = param->Value->Text();
                break;
            }
        }
        values << value;
    }
    Lines->Add(commaText(values));
    // Without this a column given no value in the next line would repeat this line's. Callers
    // fetch their values through GetParam again for each line.
    ParamList->Clear();
    return true;
}

int TZXCSVCtrl::LineCount() const
{
    return Lines->Count();
}

QStringList TZXCSVCtrl::FieldNames() const
{
    QStringList names;
    names.reserve(FieldList->Count());
    for (int col = 0; col < FieldList->Count(); ++col)
        names << Field(col)->Name->Text();
    return names;
}

std::vector<QStringList> TZXCSVCtrl::LineValues() const
{
    std::vector<QStringList> lines;
    lines.reserve(std::size_t(Lines->Count()));
    // Undoes the joining done in AddLine, so the separators and quotes inside a value do not split
    // it.
    for (const QString& line : Lines->Strings()) {
        TStringList values;
        values.SetCommaText(line);
        lines.push_back(values.Strings());
    }
    return lines;
}

QByteArray TZXCSVCtrl::FileBytes() const
{
    QString text;
    if (IsHeader->Value())
        text += commaText(FieldNames()) + kLineEnd;
    // The stored comma texts go out unchanged, so line breaks inside a value are not turned into
    // LF here as they are for the clipboard and the workbook.
    for (const QString& line : Lines->Strings())
        text += line + kLineEnd;
    return rtl::toCp932(text).bytes;
}

bool TZXCSVCtrl::SaveToFile()
{
    if (os::writeFileAtomically(FileName->Text(), FileBytes()))
        return true;
    ZXR().MError(QStringLiteral("ファイルを保存できませんでした。\n%1").arg(FileName->Text()));
    return false;
}

QString TZXCSVCtrl::DelimitedText(QChar ASeparator) const
{
    QString text;
    if (IsHeader->Value())
        text += FieldNames().join(ASeparator) + kLineEnd;
    for (const QStringList& values : LineValues()) {
        QStringList fields;
        fields.reserve(values.size());
        for (const QString& value : values)
            fields << delimitedField(value, ASeparator);
        text += fields.join(ASeparator) + kLineEnd;
    }
    return text;
}

void TZXCSVCtrl::CopyToClipboard(QChar ASeparator)
{
    QGuiApplication::clipboard()->setText(DelimitedText(ASeparator));
}

bool TZXCSVCtrl::OpenInExcel(bool AWithFormat)
{
    ZXR().PWaitOn();
    QList<QStringList> rows;
    // The first row is the header row whether or not it holds the names.
    if (IsHeader->Value())
        rows << FieldNames();
    for (const QStringList& values : LineValues()) {
        QStringList cells;
        cells.reserve(values.size());
        for (const QString& value : values)
            cells << cellLineBreaks(value);
        rows << cells;
    }
    std::vector<QString> formats;
    formats.reserve(std::size_t(FieldList->Count()));
    // One format per column, in the same order as the cells of each row.
    for (int col = 0; col < FieldList->Count(); ++col)
        formats.push_back(Field(col)->NumberFormat());

    QString error;
    const bool written = ZXGridExport::WriteRowsWorkbook(rows, formats, FileName->Text(), AWithFormat, error);
    // The file is opened only after it was written; a failed write ends in the same message as a
    // failed opening.
    const bool opened = written && os::documentOpener().openDocument(FileName->Text());
    // Ended on success and failure alike, and before the message is shown.
    ZXR().PWaitOff();
    if (!opened)
        ZXR().MError(QStringLiteral("Microsoft Excel を起動する事ができませんでした。"));
    return opened;
}
