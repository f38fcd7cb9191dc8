#pragma once

// What the benefit-management slip screen and its line dialog share: the line travelling
// between them, the care levels the slip offers for its service month, the texts of a line's
// service identification kind, the slip's totals, and the masters they read (the staff of an
// office, the consignee offices, the service offices and their service kinds). Every outside
// value is bound; a database failure reaches the caller as db::EngineError.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class THKyufuRep;
class TTKyufuRep;

namespace db {
class Query;
}

namespace claimtargets {

// One slip line as the line dialog gives it back; an empty office name: nothing set.
struct TKyufuItem {
    int JigyosyoCD = -1;
    QString JigyosyoName;
    QString JigyosyoNo;
    int Kind = -1;           // service identification kind 0-5; -1 none
    QString SyuruiName;
    QString SyuruiCode;
    QString Units;           // planned units, or planned days on the short-stay slip
    int YosikiCD = -1;
    int ServiceYM = -1;
};

// The care-level entries of the slip for the service month, and the codes they stand for.
QStringList careLevelEntries(int serviceYM);
std::optional<int> indexToYokaigoCD(int index, int serviceYM);
int yokaigoCDToIndex(int code, int serviceYM);   // -1 without an entry

// The texts of the identification kinds: as the slip's list shows them, and as the dialog
// offers them (four of them only from 2006/04).
QStringList slipKindTexts();
QStringList dialogKindTexts(int serviceYM);

// 指定サービス分小計 (kind 0), 基準該当サービス小計 (every other kind) and 合計, as integer texts.
void calcTotal(THKyufuRep& rep);
void calcTotal(TTKyufuRep& rep);

struct TSlipStaff {
    int Code = -1;
    QString Text;          // "*" for a care manager, else a blank, then family and given name
    QString SenmoninNo;    // 介護支援専門員番号
};
// The staff of the office's agencies (of every office without one), by staff code.
std::vector<TSlipStaff> readSlipStaff(db::Query& query, std::optional<int> office);

struct TSlipOffice {
    int Code = 0;
    QString Number;
    QString Name;
    QString KbnCD;         // 事業所区分ＣＤ
};
// The offices with a care-management agency (resource 600), own offices first.
std::vector<TSlipOffice> readConsigneeOffices(db::Query& query);
// The offices with a care-service agency that a slip of the form and month may name.
std::vector<TSlipOffice> readServiceOffices(db::Query& query, int yosikiCD, int serviceYM);

struct TSlipServiceKind {
    QString Code;          // サービス種類コード
    QString Text;          // the code, ":" and the kind's name
};
// The statutory care-service kinds of the office's agencies; a kind without a name valid in
// the service month only when withoutName.
std::vector<TSlipServiceKind> readServiceKinds(db::Query& query, int office, int yosikiCD, int serviceYM,
                                               bool withoutName);

} // namespace claimtargets
