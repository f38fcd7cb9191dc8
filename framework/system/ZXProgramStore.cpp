// A program delivered from outside the package, stored whole in the database: its
// registry row, its module files with their data, its environment XML and the
// operation task it is offered as.

#include "framework/system/ZXProgramFile.h"
#include "framework/system/ZXUnyoType.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXUpdateInfo.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZXProgramFile, TZXBasic)

namespace {

// The first three tables share the type and program columns as key; the task table names its key
// columns differently, which is why DeleteDB needs two statements.
const QString kProgramTable = QStringLiteral("GROUPWARE.UTプログラム");
const QString kFileTable = QStringLiteral("GROUPWARE.UTプログラムF");
const QString kXMLTable = QStringLiteral("GROUPWARE.UTプログラムK");
const QString kTaskTable = QStringLiteral("GROUPWARE.UG運用業務");
const QString kTypeColumn = QStringLiteral("運用種別ID");
const QString kProgramColumn = QStringLiteral("プログラムID");
// The folder below the module root that programs from outside the package go in.
const QString kOutsideFolder = QStringLiteral("パッケージ外");

void saveUpdateStamps(TZXSQL& sql, const TZXUpdateInfoEx* stamps)
{
    sql.SaveClass(QStringLiteral("作成日時"), stamps->SakuseiDateTime());
    sql.SaveClass(QStringLiteral("作成者ID"), stamps->SakuseisyaID());
    sql.SaveClass(QStringLiteral("更新日時"), stamps->KosinDateTime());
    sql.SaveClass(QStringLiteral("更新者ID"), stamps->KosinsyaID());
}

} // namespace

// TZXProgramFile

TZXProgramFile::TZXProgramFile(TObject* AOwner) : TZXBasic(AOwner)
{
    // MemberInsert takes over each object and returns a plain pointer to it, so the fields own
    // nothing and must not be deleted.
    FFileName = MemberInsert(std::make_unique<TZXText>());
    FFileSize = MemberInsert(std::make_unique<TZXNumber>());
    FRegPath = MemberInsert(std::make_unique<TZXText>());
    FRegFileName = MemberInsert(std::make_unique<TZXText>());
    FRegUpdateTime = MemberInsert(std::make_unique<TZXDateTime>());
    FData = MemberInsert(std::make_unique<TZXMemoryStream>());
    FUpdateStatus = MemberInsert(std::make_unique<TZXNumber>());
    FSEQNO = MemberInsert(std::make_unique<TZXNumber>());
    FUpdateInfoEx = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
    FModuleFoulderName = MemberInsert(std::make_unique<TZXText>());
}

QString TZXProgramFile::GetFolderName(const TZXProgram& AProgram) const
{
    return FModuleFoulderName->Text().isEmpty() ? AProgram.ModuleFoulderName()->Text() : FModuleFoulderName->Text();
}

// Needs the program's ID and SEQNO, which LoadFromDB has read before it calls this. A missing row
// is not an error: the data ends up empty and true is returned; DownloadProgram then refuses the
// file if a size other than 0 is registered. After a failed query the old data stays.
bool TZXProgramFile::LoadData(const TZXProgram& AProgram)
{
    TZXSQL& sql = ZXS();
    TZXNumber type;
    type.SetNumber(AProgram.OwnTypeID());
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kFileTable);
    sql.AddKey(kTypeColumn, &type);
    sql.AddKey(kProgramColumn, AProgram.ProgramID());
    sql.AddKey(QStringLiteral("SEQNO"), FSEQNO);
    sql.Run();
    if (sql.Error())
        return false;
    FData->Clear();
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("データ"), FData);
    sql.Fin();
    return true;
}

// SaveToDB numbers the files before calling this, as SEQNO is part of the key LoadData searches
// by. The type is written as a plain number, since it may come from the parent rather than from a
// field of the program.
bool TZXProgramFile::InsertRow(const TZXProgram& AProgram)
{
    // A file new to the program is stamped as created now; an existing one keeps its
    // creation stamp, filled only where it is missing.
    if (!FUpdateStatus->IsNull() && FUpdateStatus->Number() == 1) {
        FUpdateInfoEx->SakuseiDateTime()->Clear();
        FUpdateInfoEx->SakuseisyaID()->Clear();
    }
    FUpdateInfoEx->Updated(this, zx::stampUserID());
    // Written through the table: the data goes in as a binary value.
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kFileTable);
    sql.SaveInteger(kTypeColumn, AProgram.OwnTypeID());
    sql.SaveClass(kProgramColumn, AProgram.ProgramID());
    sql.SaveClass(QStringLiteral("SEQNO"), FSEQNO);
    sql.SaveClass(QStringLiteral("ファイル名"), FFileName);
    sql.SaveClass(QStringLiteral("ファイルサイズ"), FFileSize);
    sql.SaveClass(QStringLiteral("登録時パス"), FRegPath);
    sql.SaveClass(QStringLiteral("登録時ファイル名"), FRegFileName);
    sql.SaveClass(QStringLiteral("登録時更新日時"), FRegUpdateTime);
    sql.SaveClass(QStringLiteral("データ"), FData);
    sql.SaveClass(QStringLiteral("フォルダ名"), FModuleFoulderName);
    saveUpdateStamps(sql, FUpdateInfoEx);
    sql.Run();
    return !sql.Error();
}

// TZXProgram: the stored program

int TZXProgram::OwnTypeID() const
{
    // A type set on the program itself wins over that of the type object holding it; a program
    // with neither reports 0.
    if (!FCUnyoTypeID->IsNull())
        return FCUnyoTypeID->Number();
    const TZXData* parent = Parent();
    const auto* type = parent != nullptr ? zx::zx_cast<TZXUnyoType>(parent) : nullptr;
    return type != nullptr ? type->UnyoTypeID()->Number() : 0;
}

// Looks the program up by GUID if it has one, otherwise by type and program ID, then reads its
// file rows and, unless HeaderOnly is set, the file data and the XML. True means that no step
// failed, not that a program was found: with no key at all, or no matching row, it is returned as
// well.
bool TZXProgram::LoadFromDB()
{
    const QString guid = FProgramGUID->Text();
    if (guid.isEmpty() && FCUnyoTypeID->IsNull())
        return true;
    // Copied before the base load, so that the search below uses the key the caller set, whatever
    // that call does to the members.
    TZXNumber typeKey;
    typeKey.Assign(FCUnyoTypeID);
    TZXNumber programKey;
    programKey.Assign(FProgramID);
    if (!TZXBasic::LoadFromDB())
        return false;

    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(kProgramTable);
    TZXText guidKey;
    guidKey.SetText(guid);
    if (!guid.isEmpty()) {
        sql.AddWhereEqual(QStringLiteral("プログラムGUID"), &guidKey);
    } else {
        sql.AddWhereEqual(kTypeColumn, &typeKey);
        sql.AddWhereEqual(kProgramColumn, &programKey);
    }
    // Only the first row is read, so among several with one GUID the lowest program ID wins.
    sql.AddOrderBy(kProgramColumn);
    sql.Run();
    if (sql.Error())
        return false;
    const bool found = !sql.GetEOF();
    if (found)
        zx::unyo::ReadProgramRow(sql, *this);
    sql.Fin();
    if (!found)
        return true;

    TZXNumber ownType;
    ownType.SetNumber(OwnTypeID());
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(kFileTable);
    sql.AddWhereEqual(kTypeColumn, &ownType);
    sql.AddWhereEqual(kProgramColumn, FProgramID);
    sql.AddOrderBy(QStringLiteral("SEQNO"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* file = static_cast<TZXProgramFile*>(FFileList->ZXAdd());
        sql.LoadClass(QStringLiteral("SEQNO"), file->SEQNO());
        sql.LoadClass(QStringLiteral("ファイル名"), file->FileName());
        sql.LoadClass(QStringLiteral("ファイルサイズ"), file->FileSize());
        sql.LoadClass(QStringLiteral("登録時パス"), file->RegPath());
        sql.LoadClass(QStringLiteral("登録時ファイル名"), file->RegFileName());
        sql.LoadClass(QStringLiteral("登録時更新日時"), file->RegUpdateTime());
        sql.LoadClass(QStringLiteral("フォルダ名"), file->ModuleFoulderName());
        sql.LoadUpdateInfoEx(file->UpdateInfoEx());
    }
    sql.Fin();
    if (HeaderOnly)
        return true;
    // The data is fetched file by file once the list's result is finished; the loop above reads
    // only the descriptions. One failure gives up the whole load, and DownloadProgram then stops
    // before touching the disk.
    for (int index = 0; index < FFileList->Count(); ++index) {
        if (!static_cast<TZXProgramFile*>(FFileList->Items(index))->LoadData(*this))
            return false;
    }
    TZXNumber type;
    type.SetNumber(OwnTypeID());
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kXMLTable);
    sql.AddKey(kTypeColumn, &type);
    sql.AddKey(kProgramColumn, FProgramID);
    sql.Run();
    if (sql.Error())
        return false;
    // Without a row the text becomes empty, and DownloadProgram then writes no XML file.
    TZXXMLText xml;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("XMLデータ"), &xml);
    sql.Fin();
    FXMLData->SetText(xml.Text());
    return true;
}

// Stores the registry row, the numbered files, the XML and the task row in that order and stops at
// the first failure. Nothing is rolled back here, so the caller has to deal with what was written
// before a false. Without a type there is nothing to store under, and the call succeeds.
bool TZXProgram::SaveToDB()
{
    if (FCUnyoTypeID->IsNull())
        return true;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    if (!FProgramGUID->Text().isEmpty() && !FUpdateNO->IsNull()) {
        // A delivery never replaces a newer version of itself.
        sql.Ini(source.Query, rmSelect);
        sql.AddTable(kProgramTable);
        sql.AddField(QStringLiteral("更新NO"));
        sql.AddWhereEqual(QStringLiteral("プログラムGUID"), FProgramGUID);
        sql.Run();
        if (sql.Error())
            return false;
        // Starts at -1 so that a program not yet stored passes; of several rows with the GUID the
        // highest number counts. With 5 stored, a delivery numbered 5 goes on and 4 is refused.
        int stored = -1;
        for (; !sql.GetEOF(); sql.Next())
            stored = qMax(stored, sql.LoadInteger(QStringLiteral("更新NO")));
        sql.Fin();
        if (stored > FUpdateNO->Number()) {
            ZXR().MWarning(QStringLiteral("登録済みのプログラムより古いため登録できません。\r\n\r\n")
                           + GetProgramInfoText() + QStringLiteral("\r\n【登録済みの更新NO】 ")
                           + QString::number(stored));
            return false;
        }
    }
    if (!TZXBasic::SaveToDB())
        return false;

    // Each program gets a folder named after its GUID; files without a folder of their own go
    // there through GetFolderName. The first file in the list gives the registered module name, so
    // the order of the list matters.
    FModule.FoulderName->SetText(kOutsideFolder + QLatin1Char('/') + FProgramGUID->Text());
    if (FFileList->Count() > 0)
        FModule.FileName->Assign(static_cast<TZXProgramFile*>(FFileList->Items(0))->RegFileName());
    FUpdateInfoEx->Updated(this, zx::stampUserID());

    sql.Ini(source.Query, rmInsert);
    sql.AddTable(kProgramTable);
    sql.SaveClass(kTypeColumn, FCUnyoTypeID);
    sql.SaveClass(kProgramColumn, FProgramID);
    sql.SaveClass(QStringLiteral("プログラム名"), FProgramName);
    sql.SaveClass(QStringLiteral("プログラムGUID"), FProgramGUID);
    sql.SaveClass(QStringLiteral("更新NO"), FUpdateNO);
    sql.SaveClass(QStringLiteral("開発元"), FDevelopmentAgency);
    sql.SaveClass(QStringLiteral("作成者"), FDeveloper);
    sql.SaveClass(QStringLiteral("サポート連絡先"), FSupportContact);
    sql.SaveString(QStringLiteral("サポート電話番号"), FSupportTel->GetTelText());
    sql.SaveClass(QStringLiteral("メニュー項目名"), FMenuItemName);
    sql.SaveClass(QStringLiteral("備考"), FNote);
    sql.SaveClass(QStringLiteral("リリース日"), FReleaseDate);
    saveUpdateStamps(sql, FUpdateInfoEx);
    sql.SaveClass(QStringLiteral("プログラム識別"), FProgramType);
    sql.SaveClass(QStringLiteral("フォルダ名"), FModule.FoulderName);
    sql.SaveClass(QStringLiteral("モジュール名"), FModule.FileName);
    sql.SaveClass(QStringLiteral("プログラム識別詳細"), FProgramTypeSyubetuList);
    sql.Run();
    if (sql.Error())
        return false;

    for (int index = 0; index < FFileList->Count(); ++index) {
        auto* file = static_cast<TZXProgramFile*>(FFileList->Items(index));
        // Numbers follow the list, 1, 2, 3 for three files, whatever they were before. LoadFromDB
        // sorts by them, so the first file, which names the module and the XML, is first again
        // after loading.
        file->SEQNO()->SetNumber(index + 1);
        if (!file->InsertRow(*this))
            return false;
    }
    // An empty XML gets no row, which LoadFromDB reads back as empty text.
    if (!FXMLData->Text().isEmpty()) {
        TZXXMLText xml;
        xml.SetText(FXMLData->Text());
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(kXMLTable);
        sql.SaveClass(kTypeColumn, FCUnyoTypeID);
        sql.SaveClass(kProgramColumn, FProgramID);
        sql.SaveClass(QStringLiteral("XMLデータ"), &xml);
        sql.Run();
        if (sql.Error())
            return false;
    }
    sql.Ini(source.Query, rmInsert);
    sql.AddTable(kTaskTable);
    // The type ID serves as both group and project, and the program ID as both task and position:
    // type 7 with program 12 is offered as group 7, project 7, task 12, at position 12. DeleteDB
    // finds the row by the same rule.
    sql.SaveClass(QStringLiteral("運用グループID"), FCUnyoTypeID);
    sql.SaveClass(QStringLiteral("運用事業ID"), FCUnyoTypeID);
    sql.SaveClass(QStringLiteral("運用業務ID"), FProgramID);
    sql.SaveClass(QStringLiteral("運用業務名"), FMenuItemName);
    sql.SaveClass(kProgramColumn, FProgramID);
    sql.SaveClass(QStringLiteral("順番"), FProgramID);
    sql.Run();
    return !sql.Error();
}

// Removes the rows SaveToDB inserts. Both need the type set on the program itself; one known only
// through the parent is not enough, and without it the call deletes nothing and reports success.
bool TZXProgram::DeleteDB()
{
    if (FCUnyoTypeID->IsNull())
        return true;
    if (!TZXBasic::DeleteDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmDelete);
    sql.AddTable(kProgramTable);
    sql.AddTable(kFileTable);
    sql.AddTable(kXMLTable);
    sql.AddWhereEqual(kTypeColumn, FCUnyoTypeID);
    sql.AddWhereEqual(kProgramColumn, FProgramID);
    sql.Run();
    if (sql.Error())
        return false;
    sql.Ini(source.Query, rmDelete);
    sql.AddTable(kTaskTable);
    sql.AddWhereEqual(QStringLiteral("運用グループID"), FCUnyoTypeID);
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), FCUnyoTypeID);
    sql.AddWhereEqual(QStringLiteral("運用業務ID"), FProgramID);
    sql.Run();
    return !sql.Error();
}

// Looks for menu entries that point at the program's task and leaves the decision to the user when
// one exists; when none is found the deletion may go ahead unasked.
bool TZXProgram::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    constexpr int kOutsideType = 9999999;
    TZXNumber outside;
    outside.SetNumber(kOutsideType);
    bool held = false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    for (const QString& table : {QStringLiteral("GROUPWARE.SUメニュー項目"), QStringLiteral("GROUPWARE.SUマイトップ項目"),
                                 QStringLiteral("GROUPWARE.SUヘッダ項目")}) {
        sql.Ini(source.Query, rmSelect);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("運用グループID"), &outside);
        sql.AddWhereEqual(QStringLiteral("運用事業ID"), &outside);
        sql.AddWhere(QStringLiteral("運用業務ID = :運用業務ID"), QStringLiteral("運用業務ID"), FProgramID);
        sql.Run();
        held = !sql.Error() && !sql.GetEOF();
        sql.Fin();
        if (held)
            break;
    }
    if (!held)
        return true;
    return ZXR().MWarningQuestionDefNO(QStringLiteral("ｼｽﾃﾑﾕｰｻﾞｰのﾒﾆｭｰと関連付いていますが削除しますか？\r\n"
                                                      "※「はい」を押下するとｼｽﾃﾑﾕｰｻﾞｰのﾒﾆｭｰからも削除されます"));
}

// Builds the text shown before an installation and when an older delivery is refused. Fields
// without a value leave no line.
QString TZXProgram::GetProgramInfoText() const
{
    QString text;
    // Each line brings its own line break in front; the final trimmed removes the leading one.
    // Name A and update number 3 give two lines, with nothing in between when the other fields are
    // empty.
    const auto line = [&text](const QString& caption, const QString& value) {
        if (!value.isEmpty())
            text += QStringLiteral("\r\n") + caption + value;
    };
    line(QStringLiteral("【ﾌﾟﾛｸﾞﾗﾑ名】 "), FProgramName->Text());
    line(QStringLiteral("【開発元】 "), FDevelopmentAgency->Text());
    line(QStringLiteral("【作成者】 "), FDeveloper->Text());
    line(QStringLiteral("【ﾘﾘｰｽ日】 "), FReleaseDate->IsNull() ? QString() : FReleaseDate->GetDispValue());
    line(QStringLiteral("【更新NO】 "), FUpdateNO->IsNull() ? QString() : QString::number(FUpdateNO->Number()));
    line(QStringLiteral("【更新日時】 "), FUpdateInfoEx->KosinDateTime()->IsNull()
                                              ? QString()
                                              : FUpdateInfoEx->KosinDateTime()->GetDispValue());
    line(QStringLiteral("【ｻﾎﾟｰﾄ連絡先】 "), FSupportContact->Text());
    line(QStringLiteral("【ｻﾎﾟｰﾄ電話℡】 "), FSupportTel->GetTelText());
    // The extra break is added only to an existing note, since a break alone would count as a
    // value and leave a bare caption.
    line(QStringLiteral("【備考】 "), FNote->Text().isEmpty() ? QString() : QStringLiteral("\r\n") + FNote->Text());
    return text.trimmed();
}
