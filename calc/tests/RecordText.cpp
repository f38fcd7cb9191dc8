/*
 * Turns calculation records into flat text, one line per field, so that tests can compare two of
 * them. Each recordText overload gives a RecordWriter a fresh list and calls the matching write
 * overload, which hands the record's members to field, record and list in a fixed order. The last
 * two lengthen the writer's path and call write again for the nested record, so the recursion
 * follows the nesting of the data. A member added to a record shows up in the text once its write
 * overload has a line for it.
 */
#include "calc/tests/RecordText.h"

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <QStringList>

#include <array>

namespace calctest {

namespace {

// Writes "path.Name=value" lines, lists and nested records by index.
class RecordWriter {
public:
    // The writer keeps a reference to the caller's list and appends to it, so the list must
    // outlive the writer. The path starts empty, which leaves the fields of the outermost record
    // without a prefix.
    explicit RecordWriter(QStringList& lines) : lines_(lines) {}

    // The quotes make an empty string visible as Name="" and show leading or trailing spaces.
    // Quotes and line breaks inside the value are copied unescaped.
    void field(const char* name, const QString& value) { line(name, u'"' + value + u'"'); }
    // The overload is picked by the member's type. A type that is neither listed nor promoted to
    // int, such as an unsigned 32-bit integer, converts equally well to several of these and does
    // not compile without a cast.
    void field(const char* name, int value) { line(name, QString::number(value)); }
    void field(const char* name, qint64 value) { line(name, QString::number(value)); }
    // quint8 is an unsigned char; QString::number promotes it to int, so the value 2 is written as
    // the digit 2 and not as a control character.
    void field(const char* name, quint8 value) { line(name, QString::number(value)); }
    // A string literal passed as the value would land here, because pointer to bool is a built-in
    // conversion and ranks above the conversion to QString. Text has to arrive as a QString.
    void field(const char* name, bool value) { line(name, value ? QStringLiteral("true") : QStringLiteral("false")); }
    // Dates and the reduction's share: every digit counts.
    void field(const char* name, double value) { line(name, QString::number(value, 'g', 17)); }
    // Entries are joined in list order and without quotes, so a list of 200 and 100 becomes
    // [200|100] and differs from [100|200]. An empty list and a list with one empty string both
    // give []. An entry that contains the separator reads like two entries.
    void field(const char* name, const rtl::StringList& value)
    {
        line(name, u'[' + value.strings().join(u'|') + u']');
    }
    // Puts all days on one line, where the position between the commas tells the day.
    void field(const char* name, const TDayArray<QString>& days)
    {
        QStringList values;
        // Days are numbered from 1 up to and including DayCount, not from 0. A day with an empty
        // string still takes its place between the commas, which keeps later days in their
        // position.
        for (int day = 1; day <= TDayArray<QString>::DayCount; ++day)
            values << days[day];
        line(name, values.join(u','));
    }
    // Same layout as for text days, with each value turned into decimal digits first.
    void field(const char* name, const TDayArray<quint8>& days)
    {
        QStringList values;
        for (int day = 1; day <= TDayArray<quint8>::DayCount; ++day)
            values << QString::number(days[day]);
        line(name, values.join(u','));
    }
    // N is deduced from the member, so arrays of different lengths share this overload. Empty
    // elements keep their comma: {"a", "", "c"} gives a,,c.
    template <std::size_t N>
    void field(const char* name, const std::array<QString, N>& values)
    {
        line(name, QStringList(values.begin(), values.end()).join(u','));
    }
    // Writes a nested record under a longer path: with path_ at "Lines[0]." and the name
    // "Pattern", its fields start with "Lines[0].Pattern.". The write call depends on the template
    // parameter, so its overload is looked up in the namespace of RecordWriter when the template
    // is instantiated. That is why overloads declared after the class are found, and why a new one
    // belongs in this namespace.
    template <class Record>
    void record(const QString& name, const Record& value)
    {
        // The old path is put back after the nested record. Otherwise the fields that follow it,
        // such as Date after Pattern, would be written as if they belonged to it.
        const QString outer = path_;
        path_ = path_ + name + u'.';
        write(*this, value);
        path_ = outer;
    }
    // Lets callers pass a literal name; list uses the QString form directly because it builds its
    // names with an index.
    template <class Record>
    void record(const char* name, const Record& value)
    {
        record(QString::fromUtf8(name), value);
    }
    // The count comes first, so an empty list still leaves a line ("MeisaiList=0 entries") and
    // lists of different length already differ there. Entries are numbered from 0. Each one is
    // dereferenced, so the list must not hold null pointers.
    template <class Record>
    void list(const char* name, const TOwnedList<Record>& values)
    {
        line(name, QString::number(values.size()) + QStringLiteral(" entries"));
        for (std::size_t index = 0; index < values.size(); ++index)
            record(QString::fromUtf8(name) + u'[' + QString::number(index) + u']', *values[index]);
    }

private:
    // All text passes through here. With path_ at "ServiceList[1]." the call field("Kaisu", 3)
    // appends "ServiceList[1].Kaisu=3".
    void line(const char* name, const QString& value) { lines_ << path_ + QString::fromUtf8(name) + u'=' + value; }

    // Belongs to the caller; the writer adds to it and leaves earlier lines as they are.
    QStringList& lines_;
    // Empty at the outermost record and otherwise ending in a dot, so that line can put the name
    // straight behind it.
    QString path_;
};

// Declared ahead of the definitions, so that one record may nest another whatever order the
// definitions stand in. A record type passed to record or list needs an overload for it here.
void write(RecordWriter& w, const TPattern& r);
void write(RecordWriter& w, const TService& r);
void write(RecordWriter& w, const TTimeData& r);
void write(RecordWriter& w, const TRituTable& r);
void write(RecordWriter& w, const TJyushoTokurei& r);
void write(RecordWriter& w, const TKeikakuTani& r);
void write(RecordWriter& w, const TSikakuSeigen& r);
void write(RecordWriter& w, const TSeikyuInfo& r);
void write(RecordWriter& w, const TSyuruiGendo& r);
void write(RecordWriter& w, const TYokaigoInfo& r);
void write(RecordWriter& w, const TRiyosyaInfo& r);
void write(RecordWriter& w, const THSyukeiMeisai& r);
void write(RecordWriter& w, const THSyukei& r);
void write(RecordWriter& w, const TTSyukeiMeisai& r);
void write(RecordWriter& w, const TTSyukei& r);
void write(RecordWriter& w, const TPSyukeiMeisai& r);
void write(RecordWriter& w, const TPSyukei& r);
void write(RecordWriter& w, const TSyuruiSyukei& r);
void write(RecordWriter& w, const TYusen& r);
void write(RecordWriter& w, const TServiceTeikyoItem& r);
void write(RecordWriter& w, const TSyukeiInfo& r);

// Reached through the Pattern member of TTimeData, so a line reads like
// "Lines[0].Pattern.Interval=...".
void write(RecordWriter& w, const TPattern& r)
{
    w.field("PatternKbn", r.PatternKbn);
    w.field("WeekDay", r.WeekDay);
    w.field("Sitei", r.Sitei);
    w.field("Interval", r.Interval);
    w.field("StartDate", r.StartDate);
}

// Written for the entries of a TTimeData's ServiceList, two levels down when a list of lines is
// dumped: "Lines[0].ServiceList[0].ServiceCode=...".
void write(RecordWriter& w, const TService& r)
{
    w.field("ServiceCode", r.ServiceCode);
    w.field("ServiceName", r.ServiceName);
    w.field("Tanni", r.Tanni);
    w.field("Tanni2", r.Tanni2);
    w.field("GendoGai", r.GendoGai);
    w.field("Kasan", r.Kasan);
    w.field("HyojiKbn", r.HyojiKbn);
    w.field("TaiseiKbn", r.TaiseiKbn);
    w.field("Kaisu", r.Kaisu);
    w.field("KyufuRitu", r.KyufuRitu);
}

// The nested pattern comes first and the service list stands in the middle. Both put the path
// back, so the fields after them carry the prefix of this record again.
void write(RecordWriter& w, const TTimeData& r)
{
    w.record("Pattern", r.Pattern);
    w.field("Date", r.Date);
    // Hours and minutes are text, so "09" and "9" count as different values.
    w.field("StartHour", r.StartHour);
    w.field("StartMin", r.StartMin);
    w.field("EndHour", r.EndHour);
    w.field("EndMin", r.EndMin);
    w.field("SigenCD", r.SigenCD);
    w.field("SyuruiCD", r.SyuruiCD);
    w.field("KikanCD", r.KikanCD);
    // One line holds the whole list, so the same items added in another order show up as a
    // difference.
    w.field("SanteiKomokuList", r.SanteiKomokuList);
    w.field("JogaiKomoku", r.JogaiKomoku);
    w.field("MemoList", r.MemoList);
    w.list("ServiceList", r.ServiceList);
    w.field("Tensu", r.Tensu);
    w.field("Kingaku", r.Kingaku);
    w.field("KeyText", r.KeyText);
    w.field("SyukeiTaisyo", r.SyukeiTaisyo);
    // Several of these have a counterpart without the Jisi prefix, such as StartHour for
    // JisiStartHour. Both are written, so a change in one of the pair can be told from a change in
    // the other.
    w.field("JisiDate", r.JisiDate);
    w.field("JisiStartHour", r.JisiStartHour);
    w.field("JisiStartMin", r.JisiStartMin);
    w.field("JisiEndHour", r.JisiEndHour);
    w.field("JisiEndMin", r.JisiEndMin);
    w.field("JisiJyokyo", r.JisiJyokyo);
    w.field("TorikomiJyotai", r.TorikomiJyotai);
    w.field("TorikomiRenban", r.TorikomiRenban);
    w.field("KeisanJyunban", r.KeisanJyunban);
    w.field("KyufuKbn", r.KyufuKbn);
    w.field("WorkText2", r.WorkText2);
    w.field("JisiSyuruiCD", r.JisiSyuruiCD);
    w.field("JisiKomokuList", r.JisiKomokuList);
    w.field("HokenTaisyo", r.HokenTaisyo);
    w.field("JisiHokenTaisyo", r.JisiHokenTaisyo);
    w.field("TekiyoStart", r.TekiyoStart);
    w.field("TekiyoEnd", r.TekiyoEnd);
    w.field("YoguSeq", r.YoguSeq);
    w.field("JituNissu", r.JituNissu);
    w.field("TaiyoStart", r.TaiyoStart);
    w.field("TaiyoEnd", r.TaiyoEnd);
    w.field("Tekiyo", r.Tekiyo);
    w.field("Biko", r.Biko);
    w.field("StartTimeEdaNo", r.StartTimeEdaNo);
    w.field("HiwariFrom", r.HiwariFrom);
    w.field("HiwariTo", r.HiwariTo);
    w.field("WorkText3", r.WorkText3);
    w.field("ReigaiHiwari", r.ReigaiHiwari);
    w.field("Siikiti", r.Siikiti);
    w.field("JisiSiikiti", r.JisiSiikiti);
    w.field("WorkFlag", r.WorkFlag);
    w.field("WorkText4", r.WorkText4);
    w.field("WorkText5", r.WorkText5);
    w.field("WorkText6", r.WorkText6);
    w.field("WorkText7", r.WorkText7);
    w.field("GendoKbn", r.GendoKbn);
    w.field("GendoKaisu", r.GendoKaisu);
}

void write(RecordWriter& w, const TRituTable& r)
{
    w.field("TableName", r.TableName);
    w.field("TukiDate", r.TukiDate);
    w.field("Jyuni", r.Jyuni);
    w.field("HobetuNo", r.HobetuNo);
    w.field("JyukyusyaNo", r.JyukyusyaNo);
    w.field("FutansyaNo", r.FutansyaNo);
    w.field("HonninFutan", r.HonninFutan);
    w.field("DayValue", r.DayValue);
    w.field("Jyoken1", r.Jyoken1);
}

void write(RecordWriter& w, const TJyushoTokurei& r)
{
    w.field("SichosonCD", r.SichosonCD);
    w.field("HokensyaNo", r.HokensyaNo);
    w.field("SichosonName", r.SichosonName);
    w.field("TekiyoStart", r.TekiyoStart);
    w.field("TekiyoOpen", r.TekiyoOpen);
    w.field("TekiyoEnd", r.TekiyoEnd);
}

void write(RecordWriter& w, const TKeikakuTani& r)
{
    w.field("JigyosyoCD", r.JigyosyoCD);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("SigenCD", r.SigenCD);
    w.field("KeikakuTanisu", r.KeikakuTanisu);
}

void write(RecordWriter& w, const TSikakuSeigen& r)
{
    w.field("SikakuIDs", r.SikakuIDs);
    w.field("SeigenKbn", r.SeigenKbn);
}

// TekiyoStart, TekiyoOpen and TekiyoEnd also occur in TJyushoTokurei; the list name and index in
// the path keep the lines of the two records apart.
void write(RecordWriter& w, const TSeikyuInfo& r)
{
    w.field("SigenCD", r.SigenCD);
    w.field("KikanCD", r.KikanCD);
    w.field("SanteiKomokuCD", r.SanteiKomokuCD);
    w.field("TekiyoStart", r.TekiyoStart);
    w.field("TekiyoOpen", r.TekiyoOpen);
    w.field("TekiyoEnd", r.TekiyoEnd);
    w.field("SanteiKbn", r.SanteiKbn);
    w.field("SystemKbn", r.SystemKbn);
    w.field("KisanDate", r.KisanDate);
    w.field("SyuruiList", r.SyuruiList);
    w.field("HiwariHandan", r.HiwariHandan);
    w.field("TukiKasanFuka", r.TukiKasanFuka);
    w.field("SanteiHoho", r.SanteiHoho);
    w.field("KagenNissu", r.KagenNissu);
    w.field("JyogenNissu", r.JyogenNissu);
    w.field("GekkanTenkai", r.GekkanTenkai);
    w.field("KagenJikan", r.KagenJikan);
    // A list inside a list entry: with path_ at "SeikyuInfoList[0]." the first entry here starts
    // with "SeikyuInfoList[0].SikakuSeigenList[0].".
    w.list("SikakuSeigenList", r.SikakuSeigenList);
}

void write(RecordWriter& w, const TSyuruiGendo& r)
{
    w.field("SigenCD", r.SigenCD);
    w.field("SikyuGendo", r.SikyuGendo);
}

void write(RecordWriter& w, const TYokaigoInfo& r)
{
    w.field("SichosonCD", r.SichosonCD);
    w.field("HokensyaNo", r.HokensyaNo);
    w.field("SichosonName", r.SichosonName);
    w.field("HihokenNo", r.HihokenNo);
    w.field("SikakuKbn", r.SikakuKbn);
    w.field("NinteiJyokyo", r.NinteiJyokyo);
    w.field("YokaigoKbnCD", r.YokaigoKbnCD);
    w.field("YokaigoName", r.YokaigoName);
    w.field("HomonTusyoGendo", r.HomonTusyoGendo);
    w.field("HomonTusyoFrom", r.HomonTusyoFrom);
    w.field("HomonTusyoTo", r.HomonTusyoTo);
    w.field("TankiGendo", r.TankiGendo);
    w.field("TankiKanriFrom", r.TankiKanriFrom);
    w.field("TankiKanriTo", r.TankiKanriTo);
    // Written in the middle of the record. Its length shifts the lines that follow, so compare two
    // texts by name, or check the count line first.
    w.list("SyuruiGendoList", r.SyuruiGendoList);
    w.field("KikanFrom", r.KikanFrom);
    w.field("KikanTo", r.KikanTo);
    w.field("YukoKikanHajime", r.YukoKikanHajime);
    w.field("YukoKikanOwari", r.YukoKikanOwari);
    w.field("SeqNo", r.SeqNo);
}

// The widest record and the root of one recordText overload. As root it adds no prefix, so its own
// fields read "RiyosyaKey=..." while those of its lists begin with the list's name.
void write(RecordWriter& w, const TRiyosyaInfo& r)
{
    w.field("KijyunDate", r.KijyunDate);
    w.field("TaisyoFrom", r.TaisyoFrom);
    w.field("TaisyoTo", r.TaisyoTo);
    w.field("NinteiSeqNo", r.NinteiSeqNo);
    w.field("KyufuSeigenRitu", r.KyufuSeigenRitu);
    w.field("KyufuSeigenNaiyo", r.KyufuSeigenNaiyo);
    w.field("RiyosyaKey", r.RiyosyaKey);
    w.field("RiyosyaID", r.RiyosyaID);
    w.field("SimeiSei", r.SimeiSei);
    w.field("SimeiMei", r.SimeiMei);
    w.field("SimeiSeiKana", r.SimeiSeiKana);
    w.field("SimeiMeiKana", r.SimeiMeiKana);
    w.field("BirthDate", r.BirthDate);
    w.field("Seibetu", r.Seibetu);
    w.field("JikoFutanJyogen", r.JikoFutanJyogen);
    w.field("LoadDate", r.LoadDate);
    w.field("TodokedeDate", r.TodokedeDate);
    w.field("YukoKikanHajime", r.YukoKikanHajime);
    w.field("YukoKikanOwari", r.YukoKikanOwari);
    w.field("HomonTusyoFrom", r.HomonTusyoFrom);
    w.field("HomonTusyoTo", r.HomonTusyoTo);
    // Each of these lists writes its count even when it is empty, so a lost or additional entry
    // shows up in the count line as well as in the entries.
    w.list("RituTableList", r.RituTableList);
    w.list("KohiList", r.KohiList);
    w.list("JyushoTokureiList", r.JyushoTokureiList);
    w.list("KeikakuTaniList", r.KeikakuTaniList);
    w.list("YokaigoList", r.YokaigoList);
    w.field("PairFlag", r.PairFlag);
    w.field("SinseiSyubetuCD", r.SinseiSyubetuCD);
    // The names from here to TankiKanriTo also occur in TYokaigoInfo. The path separates them:
    // "YokaigoKbnCD=" is the value of this record, "YokaigoList[0].YokaigoKbnCD=" that of its
    // first entry.
    w.field("SichosonCD", r.SichosonCD);
    w.field("HokensyaNo", r.HokensyaNo);
    w.field("SichosonName", r.SichosonName);
    w.field("HihokenNo", r.HihokenNo);
    w.field("SikakuKbn", r.SikakuKbn);
    w.field("NinteiJyokyo", r.NinteiJyokyo);
    w.field("YokaigoKbnCD", r.YokaigoKbnCD);
    w.field("YokaigoName", r.YokaigoName);
    w.field("HomonTusyoGendo", r.HomonTusyoGendo);
    w.field("TankiGendo", r.TankiGendo);
    w.field("TankiKanriFrom", r.TankiKanriFrom);
    w.field("TankiKanriTo", r.TankiKanriTo);
    // Written as a plain number, as in "ExtraList=0", without the word that list puts behind a
    // count. The cast selects the int overload whatever integer type size returns.
    w.field("ExtraList", int(r.ExtraList.size()));
    w.field("Kyusoti", r.Kyusoti);
    w.field("ChihoSenmonto", r.ChihoSenmonto);
    w.field("HyojunFutangaku", r.HyojunFutangaku);
    w.field("SeisinkaRyoyo", r.SeisinkaRyoyo);
    w.field("TokubetuSyokuNo", r.TokubetuSyokuNo);
    w.field("HokenryoDankai", r.HokenryoDankai);
    w.field("HoKobetuRiha", r.HoKobetuRiha);
    w.field("TuKobetuRiha", r.TuKobetuRiha);
    w.field("TuRihaJyudo", r.TuRihaJyudo);
    w.field("TanRoJyudo", r.TanRoJyudo);
    w.field("KyusotiKyufuRitu", r.KyusotiKyufuRitu);
    w.field("SyafukuKeigen", r.SyafukuKeigen);
    w.field("GengakuWariai", r.GengakuWariai);
    w.field("KakuninNo", r.KakuninNo);
    w.field("KaigohiKeigenHitaisyo", r.KaigohiKeigenHitaisyo);
    w.field("KaigohiKeisanKbn", r.KaigohiKeisanKbn);
    w.field("KyojuKankyoKbn", r.KyojuKankyoKbn);
    w.field("EiyoManeKasan", r.EiyoManeKasan);
    w.field("KeikoIkoKasan", r.KeikoIkoKasan);
    w.field("TokubetuSyoku", r.TokubetuSyoku);
    w.field("TankiTasyoRiyu", r.TankiTasyoRiyu);
    w.field("SisetuTasyoRiyu", r.SisetuTasyoRiyu);
    w.field("KeikoIjiKasan", r.KeikoIjiKasan);
    w.field("RihaManeKasan", r.RihaManeKasan);
    w.field("TankiSyutyuRiha", r.TankiSyutyuRiha);
    w.field("ZaitakuNyusyoSogo", r.ZaitakuNyusyoSogo);
    w.field("FukusiKobetuKinou", r.FukusiKobetuKinou);
    w.field("FutanDankai", r.FutanDankai);
    w.field("KokuIjiKanri", r.KokuIjiKanri);
    w.field("NinchiSenmonCare", r.NinchiSenmonCare);
    w.field("NinchiSenmonGH", r.NinchiSenmonGH);
    w.field("TyusankanTeikyoF", r.TyusankanTeikyoF);
    w.field("KokuIjiTaisei", r.KokuIjiTaisei);
    w.field("IryoKikanRenkei", r.IryoKikanRenkei);
    w.field("TokuteiSinryoJyudo", r.TokuteiSinryoJyudo);
    w.field("TokubetuSinryoJyudo", r.TokubetuSinryoJyudo);
    w.field("SyuSyobyoName", r.SyuSyobyoName);
    w.list("SeikyuInfoList", r.SeikyuInfoList);
    w.field("ReigaiHiwariKbn", r.ReigaiHiwariKbn);
    w.field("ReigaiHiwari", r.ReigaiHiwari);
    w.field("TanseiIryoRenkei", r.TanseiIryoRenkei);
    w.field("RyoyoKinoKyoka", r.RyoyoKinoKyoka);
    w.field("RyoyoKinoKyokaDCP", r.RyoyoKinoKyokaDCP);
    w.field("DPCCode", r.DPCCode);
    w.field("RiyosyaJyotaiCode", r.RiyosyaJyotaiCode);
    w.field("KyufuRitu", r.KyufuRitu);
}

void write(RecordWriter& w, const THSyukeiMeisai& r)
{
    w.field("HokenTaisyoKbn", r.HokenTaisyoKbn);
    w.field("GendoFlag", r.GendoFlag);
    w.field("SyukeiKbn", r.SyukeiKbn);
    w.field("SigenCD", r.SigenCD);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("KikanCD", r.KikanCD);
    w.field("ServiceCD", r.ServiceCD);
    w.field("KasanFlag", r.KasanFlag);
    w.field("Tanisu", r.Tanisu);
    w.field("Kaisu", r.Kaisu);
    w.field("SoTanisu", r.SoTanisu);
    w.field("SyuruiChokaTanisu", r.SyuruiChokaTanisu);
    w.field("HaibunTanisu", r.HaibunTanisu);
    w.field("ChokaTanisu", r.ChokaTanisu);
    w.field("GendoNaiTanisu", r.GendoNaiTanisu);
    w.field("Tanka", r.Tanka);
    w.field("HiyoGaku", r.HiyoGaku);
    w.field("KyufuRitu", r.KyufuRitu);
    w.field("KyufuGaku", r.KyufuGaku);
    w.field("FutanGaku", r.FutanGaku);
    w.field("ZengakuFutan", r.ZengakuFutan);
    w.field("ServiceName", r.ServiceName);
    w.field("KikanName", r.KikanName);
    w.field("GyoKbn", r.GyoKbn);
    w.field("WaribikiTanisu", r.WaribikiTanisu);
    w.field("WaribikiRitu", r.WaribikiRitu);
    w.field("KihonServiceCD", r.KihonServiceCD);
    w.field("HiwariKaisi", r.HiwariKaisi);
    w.field("HiwariSyuryo", r.HiwariSyuryo);
    w.field("RituFlag", r.RituFlag);
    w.field("GoseiKbn", r.GoseiKbn);
}

// The record's own figures come before its two lists, so a wrong total is met in the text before
// the details it can be traced to.
void write(RecordWriter& w, const THSyukei& r)
{
    w.field("HoumonGendo", r.HoumonGendo);
    w.field("TaisyoTanisu", r.TaisyoTanisu);
    w.field("SyuruiChoka", r.SyuruiChoka);
    w.field("SyuruiGoTanisu", r.SyuruiGoTanisu);
    w.field("ChokaTanisu", r.ChokaTanisu);
    w.field("GendoNaiTanisu", r.GendoNaiTanisu);
    w.field("FutanTanisu", r.FutanTanisu);
    w.field("ChokaGokei", r.ChokaGokei);
    w.field("HiyoGokei", r.HiyoGokei);
    w.field("KyufuGokei", r.KyufuGokei);
    w.field("FutanGokei", r.FutanGokei);
    w.field("ZengakuGokei", r.ZengakuGokei);
    // Both lists go out under their own names and are numbered separately, each from 0.
    w.list("MeisaiList", r.MeisaiList);
    w.list("SyukeiList", r.SyukeiList);
}

// Shares names such as Tanka and KyufuRitu with THSyukeiMeisai but is a type of its own, so a
// field added to one of them has to be added to the other's overload separately.
void write(RecordWriter& w, const TTSyukeiMeisai& r)
{
    w.field("GendoFlag", r.GendoFlag);
    w.field("SigenCD", r.SigenCD);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("KikanCD", r.KikanCD);
    w.field("ServiceCD", r.ServiceCD);
    w.field("KasanFlag", r.KasanFlag);
    w.field("Tanisu", r.Tanisu);
    w.field("GendoNaiNissu", r.GendoNaiNissu);
    w.field("GendoGaiNissu", r.GendoGaiNissu);
    w.field("Tanka", r.Tanka);
    w.field("HiyoGaku", r.HiyoGaku);
    w.field("KyufuRitu", r.KyufuRitu);
    w.field("KyufuGaku", r.KyufuGaku);
    w.field("GendoNaiTanisu", r.GendoNaiTanisu);
    w.field("ChokaTanisu", r.ChokaTanisu);
    w.field("FutanGaku", r.FutanGaku);
    w.field("ZengakuFutan", r.ZengakuFutan);
    w.field("ServiceName", r.ServiceName);
    w.field("KikanName", r.KikanName);
    w.field("WaribikiTanisu", r.WaribikiTanisu);
    w.field("WaribikiRitu", r.WaribikiRitu);
}

// ChokaTanisu and ChokaTanisu2 are two separate members and get a line each.
void write(RecordWriter& w, const TTSyukei& r)
{
    w.field("TankiGendo", r.TankiGendo);
    w.field("ZenkaiNissu", r.ZenkaiNissu);
    w.field("TukiNissu", r.TukiNissu);
    w.field("RuikeiNissu", r.RuikeiNissu);
    w.field("GendoNaiNissu", r.GendoNaiNissu);
    w.field("GendoGaiNissu", r.GendoGaiNissu);
    w.field("ChokaTanisu2", r.ChokaTanisu2);
    w.field("GendoNaiTanisu", r.GendoNaiTanisu);
    w.field("FutanTanisu", r.FutanTanisu);
    w.field("ChokaTanisu", r.ChokaTanisu);
    w.field("FutanGokei", r.FutanGokei);
    w.field("ZengakuGokei", r.ZengakuGokei);
    w.list("MeisaiList", r.MeisaiList);
}

// Unlike the other two detail records it has no KyufuRitu or KyufuGaku, so one service can give a
// different set of names in each.
void write(RecordWriter& w, const TPSyukeiMeisai& r)
{
    w.field("SigenCD", r.SigenCD);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("KikanCD", r.KikanCD);
    w.field("ServiceCD", r.ServiceCD);
    w.field("Tanisu", r.Tanisu);
    w.field("Tanka", r.Tanka);
    w.field("ServiceName", r.ServiceName);
    w.field("SoTanisu", r.SoTanisu);
    w.field("FutanTanisu", r.FutanTanisu);
    w.field("HiyoGaku", r.HiyoGaku);
}

void write(RecordWriter& w, const TPSyukei& r)
{
    w.field("SoTanisu", r.SoTanisu);
    w.field("FutanTanisu", r.FutanTanisu);
    w.field("FutanGokei", r.FutanGokei);
    w.list("MeisaiList", r.MeisaiList);
}

void write(RecordWriter& w, const TSyuruiSyukei& r)
{
    w.field("SigenCD", r.SigenCD);
    w.field("Gendo", r.Gendo);
    w.field("SoTanisu", r.SoTanisu);
    w.field("FutanTanisu", r.FutanTanisu);
    w.field("ChokaTanisu", r.ChokaTanisu);
    w.field("SyuruiName", r.SyuruiName);
    w.field("SyuruiNameHan", r.SyuruiNameHan);
}

void write(RecordWriter& w, const TYusen& r)
{
    w.field("KikanCD", r.KikanCD);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("JigyosyoName", r.JigyosyoName);
    w.field("Tanisu", r.Tanisu);
    w.field("SentakuFlag", r.SentakuFlag);
    w.field("Juni", r.Juni);
    w.field("Tanka", r.Tanka);
    w.field("SigenCD", r.SigenCD);
    w.field("TajiKbn", r.TajiKbn);
}

void write(RecordWriter& w, const TServiceTeikyoItem& r)
{
    w.field("HokenTaisyoKbn", r.HokenTaisyoKbn);
    w.field("StartTime", r.StartTime);
    w.field("EndTime", r.EndTime);
    w.field("SortStart", r.SortStart);
    w.field("SortEnd", r.SortEnd);
    w.field("ServiceName", r.ServiceName);
    w.field("KikanName", r.KikanName);
    w.field("JigyosyoNo", r.JigyosyoNo);
    w.field("ServiceCD", r.ServiceCD);
    w.field("KihonServiceCD", r.KihonServiceCD);
    w.field("SigenCD", r.SigenCD);
    w.field("SigenSyuruiCD", r.SigenSyuruiCD);
    w.field("KikanCD", r.KikanCD);
    w.field("Days", r.Days);
    w.field("Days2", r.Days2);
}

// The root of the summary text. The three nested summaries are single members and go through
// record, so their path has no index: "HSyukei.TaisyoTanisu=14612". The lists around them are
// numbered.
void write(RecordWriter& w, const TSyukeiInfo& r)
{
    w.field("TeikyoTuki", r.TeikyoTuki);
    w.list("SyuruiSyukeiList", r.SyuruiSyukeiList);
    w.record("HSyukei", r.HSyukei);
    w.record("TSyukei", r.TSyukei);
    w.record("PSyukei", r.PSyukei);
    // The two lists are kept apart by name, so an entry that moves from one to the other changes
    // both counts.
    w.list("YusenList", r.YusenList);
    w.list("TYusenList", r.TYusenList);
    w.field("FutanSogaku", r.FutanSogaku);
    w.list("ServiceList", r.ServiceList);
}

} // namespace

// The path is empty at the start, so the names stand without a prefix. The record is read and not
// changed, and the list is returned by value after the writer has filled it.
QStringList recordText(const TRiyosyaInfo& riyosya)
{
    QStringList lines;
    RecordWriter writer(lines);
    write(writer, riyosya);
    return lines;
}

QStringList recordText(const TSyukeiInfo& summary)
{
    QStringList lines;
    RecordWriter writer(lines);
    write(writer, summary);
    return lines;
}

// There is no outer record here, so the list gets the name "Lines" of its own. An empty list gives
// the single line "Lines=0 entries" and not an empty result.
QStringList recordText(const TOwnedList<TTimeData>& lines)
{
    QStringList text;
    RecordWriter writer(text);
    writer.list("Lines", lines);
    return text;
}

} // namespace calctest
