#pragma once

// Stand-ins for the calculation records that the master files fill, with the
// members the readers assign, so that the readers can be tested on their own.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

namespace calctest {

struct PartialItem {
    int SigenCD = 0;
    rtl::TDateTime TekiyoKaisi = 0;
    rtl::TDateTime TekiyoSyuryo = 0;
    int KetaNo = 0;
    int SentakusiCD = 0;
    int SyuruiCD1 = 0, SyuruiCD2 = 0, SyuruiCD3 = 0, SyuruiCD4 = 0;
    int SisetuKbn = 0;
    int JininKbn = 0;
    int TaiseiKbn1 = 0, Taisei1 = 0, TaiseiKbn2 = 0, Taisei2 = 0;
    int TaiseiKbn3 = 0, Taisei3 = 0, TaiseiKbn4 = 0, Taisei4 = 0;
    int JikanMax = 0, JikanMin = 0, JikanMax2 = 0, JikanMin2 = 0;
    int JikantaiKaisi = 0, JikantaiSyuryo = 0, JikantaiKaisi2 = 0, JikantaiSyuryo2 = 0;
    int YokaigoKbn3 = 0;
    int Santei1 = 0, Santei2 = 0, Santei3 = 0, Santei4 = 0, Santei5 = -5, Santei6 = -6, Santei7 = -7;
    QString Kyusoti;
    int YokaigoKbn = 0;
    QString BubunCD;
    QString BubunCD2;
    int Hensu3 = -3;
    int KizamiKijun = 0;
    int KizamiJikan = 0;
    int GendoFlag = 0;
    int KeisanSiki = 0;
    QString HyojiKbn;
    int JininKbn2 = 0;
    int YokaigoKbn2 = 0;
    int SisetuKbn2 = 0;
    QString NaiyoSyubetu;
    int KyufuRitu = -90;
};

struct CareService {
    QString SyuruiCD;
    QString KomokuCD;
    rtl::TDateTime TekiyoKaisi = 0;
    rtl::TDateTime TekiyoSyuryo = 0;
    QString Ryakusyo;
    int Tanisu = 0;
    QString TanisuSikibetu;
    QString SanteiTani;
    QString KihonServiceCD;
    QStringList KagenCodes;
    QString GendoTaiKbn;
    QString SanteiKikan;
    int KaisuNissu = 0;
    int KizamiKagen = 0;
    int KizamiJogen = -1;
    int KizamiHaba = 0;
    QString KizamiTanisu;
    QString TokubetuTiiki;
    QString Sogei;
    QString NaiyoKbn;
    int SityosonCD = -2;
    QString GoseiKbn = QStringLiteral("untouched");
    QString Yobi18;
    QString Yobi51;
    QString Yobi52;
    QString KyufuRitu;
    int SigenCD = -4;
};

// The source tree (for the sample files and the schema).
QString sourceTree();

} // namespace calctest
