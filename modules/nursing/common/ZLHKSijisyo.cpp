/*
 * Loads, saves, deletes and lists visiting-nursing instruction documents, each kept as an event
 * row, a header row and a detail row whose table depends on the document's kind. TZLHKSijisyo
 * directs the flow: it runs the event record's own step first, then the header, then hands its key
 * to the detail object that Detail() picks. Diseases and physician ids live in the detail objects
 * but are stored in the header, so the document collects them before a save and passes them back
 * on a load. TZLHKSijisyoView fills its list without the details.
 */
#include "modules/nursing/common/ZLHKSijisyo.h"

#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

// Each registration lists the members its class adds itself; those of a base stand at the base.
// Ryui_Sonota therefore appears twice, in TZLHKSijisyoDetailBase2 and in TZLHKSijisyoSeisinDetail,
// which does not derive from it. The text buffers of TZLHKSijisyoRokenDetail are not published, as
// they only carry address and telephone texts to and from columns.
ZX_REGISTER_CLASS(TZLHKSijisyoDetailRow, TZXBasic)
ZX_REGISTER_CLASS(TZLHKSijisyoDetailBase, TZLHKSijisyoDetailRow,
                  zx::publish(QStringLiteral("Syusyobyo1"), &TZLHKSijisyoDetailBase::Syusyobyo1),
                  zx::publish(QStringLiteral("Syusyobyo2"), &TZLHKSijisyoDetailBase::Syusyobyo2),
                  zx::publish(QStringLiteral("Syusyobyo3"), &TZLHKSijisyoDetailBase::Syusyobyo3),
                  zx::publish(QStringLiteral("SyusyobyoSonota"), &TZLHKSijisyoDetailBase::SyusyobyoSonota),
                  zx::publish(QStringLiteral("Byojyo"), &TZLHKSijisyoDetailBase::Byojyo),
                  zx::publish(QStringLiteral("JiritudoNinchi"), &TZLHKSijisyoDetailBase::JiritudoNinchi),
                  zx::publish(QStringLiteral("KinkyuRenrakusaki"), &TZLHKSijisyoDetailBase::KinkyuRenrakusaki),
                  zx::publish(QStringLiteral("FuzaijiTaioho"), &TZLHKSijisyoDetailBase::FuzaijiTaioho),
                  zx::publish(QStringLiteral("TokkiRyui"), &TZLHKSijisyoDetailBase::TokkiRyui))
ZX_REGISTER_CLASS(TZLHKSijisyoDetailBase2, TZLHKSijisyoDetailBase,
                  zx::publish(QStringLiteral("ToyoYakuzai1"), &TZLHKSijisyoDetailBase2::ToyoYakuzai1),
                  zx::publish(QStringLiteral("ToyoYakuzai2"), &TZLHKSijisyoDetailBase2::ToyoYakuzai2),
                  zx::publish(QStringLiteral("ToyoYakuzai3"), &TZLHKSijisyoDetailBase2::ToyoYakuzai3),
                  zx::publish(QStringLiteral("ToyoYakuzai4"), &TZLHKSijisyoDetailBase2::ToyoYakuzai4),
                  zx::publish(QStringLiteral("ToyoYakuzai5"), &TZLHKSijisyoDetailBase2::ToyoYakuzai5),
                  zx::publish(QStringLiteral("ToyoYakuzai6"), &TZLHKSijisyoDetailBase2::ToyoYakuzai6),
                  zx::publish(QStringLiteral("JiritudoSyogai"), &TZLHKSijisyoDetailBase2::JiritudoSyogai),
                  zx::publish(QStringLiteral("NinteiEventDate"), &TZLHKSijisyoDetailBase2::NinteiEventDate),
                  zx::publish(QStringLiteral("NinteiEventID"), &TZLHKSijisyoDetailBase2::NinteiEventID),
                  zx::publish(QStringLiteral("JyokusoDESIGN"), &TZLHKSijisyoDetailBase2::JyokusoDESIGN),
                  zx::publish(QStringLiteral("JyokusoNPUAP"), &TZLHKSijisyoDetailBase2::JyokusoNPUAP),
                  zx::publish(QStringLiteral("SiyoKiki_FukumakuUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_FukumakuUmu),
                  zx::publish(QStringLiteral("SiyoKiki_TosekiUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_TosekiUmu),
                  zx::publish(QStringLiteral("SiyoKiki_SansoUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_SansoUmu),
                  zx::publish(QStringLiteral("SiyoKiki_KyuinUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_KyuinUmu),
                  zx::publish(QStringLiteral("SiyoKiki_JyomyakuUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_JyomyakuUmu),
                  zx::publish(QStringLiteral("SiyoKiki_YuekiUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_YuekiUmu),
                  zx::publish(QStringLiteral("SiyoKiki_KeikanUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_KeikanUmu),
                  zx::publish(QStringLiteral("SiyoKiki_CatheterUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_CatheterUmu),
                  zx::publish(QStringLiteral("SiyoKiki_JinkoKokyuUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_JinkoKokyuUmu),
                  zx::publish(QStringLiteral("SiyoKiki_CannulaUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_CannulaUmu),
                  zx::publish(QStringLiteral("SiyoKiki_JinkoKomonUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_JinkoKomonUmu),
                  zx::publish(QStringLiteral("SiyoKiki_JinkoBokoUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_JinkoBokoUmu),
                  zx::publish(QStringLiteral("SiyoKiki_SonotaUmu"), &TZLHKSijisyoDetailBase2::SiyoKiki_SonotaUmu),
                  zx::publish(QStringLiteral("SiyoKiki_Sanso_Ryo"), &TZLHKSijisyoDetailBase2::SiyoKiki_Sanso_Ryo),
                  zx::publish(QStringLiteral("SiyoKiki_Keikan_Syurui"), &TZLHKSijisyoDetailBase2::SiyoKiki_Keikan_Syurui),
                  zx::publish(QStringLiteral("SiyoKiki_Keikan_Size"), &TZLHKSijisyoDetailBase2::SiyoKiki_Keikan_Size),
                  zx::publish(QStringLiteral("SiyoKiki_Keikan_Nissu"), &TZLHKSijisyoDetailBase2::SiyoKiki_Keikan_Nissu),
                  zx::publish(QStringLiteral("SiyoKiki_Catheter_Bui"), &TZLHKSijisyoDetailBase2::SiyoKiki_Catheter_Bui),
                  zx::publish(QStringLiteral("SiyoKiki_Catheter_Size"), &TZLHKSijisyoDetailBase2::SiyoKiki_Catheter_Size),
                  zx::publish(QStringLiteral("SiyoKiki_Catheter_Nissu"), &TZLHKSijisyoDetailBase2::SiyoKiki_Catheter_Nissu),
                  zx::publish(QStringLiteral("SiyoKiki_JinkoKokyu_Syurui"), &TZLHKSijisyoDetailBase2::SiyoKiki_JinkoKokyu_Syurui),
                  zx::publish(QStringLiteral("SiyoKiki_JinkoKokyu_Settei"), &TZLHKSijisyoDetailBase2::SiyoKiki_JinkoKokyu_Settei),
                  zx::publish(QStringLiteral("SiyoKiki_Cannula_Size"), &TZLHKSijisyoDetailBase2::SiyoKiki_Cannula_Size),
                  zx::publish(QStringLiteral("SiyoKiki_Sonota_Naiyo"), &TZLHKSijisyoDetailBase2::SiyoKiki_Sonota_Naiyo),
                  zx::publish(QStringLiteral("Ryui_Riha"), &TZLHKSijisyoDetailBase2::Ryui_Riha),
                  zx::publish(QStringLiteral("Ryui_Jyokuso"), &TZLHKSijisyoDetailBase2::Ryui_Jyokuso),
                  zx::publish(QStringLiteral("Ryui_Sosa"), &TZLHKSijisyoDetailBase2::Ryui_Sosa),
                  zx::publish(QStringLiteral("Ryui_Sonota"), &TZLHKSijisyoDetailBase2::Ryui_Sonota),
                  zx::publish(QStringLiteral("TaHokanSijiUmu"), &TZLHKSijisyoDetailBase2::TaHokanSijiUmu),
                  zx::publish(QStringLiteral("TaHokanName"), &TZLHKSijisyoDetailBase2::TaHokanName))
ZX_REGISTER_CLASS(TZLHKSijisyoDetail, TZLHKSijisyoDetailBase2,
                  zx::publish(QStringLiteral("Ryui_Ryoyo"), &TZLHKSijisyoDetail::Ryui_Ryoyo),
                  zx::publish(QStringLiteral("TentekiSiji"), &TZLHKSijisyoDetail::TentekiSiji),
                  zx::publish(QStringLiteral("TaHelperSijiUmu"), &TZLHKSijisyoDetail::TaHelperSijiUmu),
                  zx::publish(QStringLiteral("TaHelperName"), &TZLHKSijisyoDetail::TaHelperName),
                  zx::publish(QStringLiteral("IryoKikanID"), &TZLHKSijisyoDetail::IryoKikanID),
                  zx::publish(QStringLiteral("SinryoKamokuID"), &TZLHKSijisyoDetail::SinryoKamokuID),
                  zx::publish(QStringLiteral("SyujiiID"), &TZLHKSijisyoDetail::SyujiiID))
ZX_REGISTER_CLASS(TZLHKSijisyoRokenDetail, TZLHKSijisyoDetailBase2,
                  zx::publish(QStringLiteral("RokenName"), &TZLHKSijisyoRokenDetail::RokenName),
                  zx::publish(QStringLiteral("RokenAddress"), &TZLHKSijisyoRokenDetail::RokenAddress),
                  zx::publish(QStringLiteral("RokenTel"), &TZLHKSijisyoRokenDetail::RokenTel),
                  zx::publish(QStringLiteral("RokenFax"), &TZLHKSijisyoRokenDetail::RokenFax),
                  zx::publish(QStringLiteral("RokenIsiName"), &TZLHKSijisyoRokenDetail::RokenIsiName))
ZX_REGISTER_CLASS(TZLHKTokuSijisyoDetailBase, TZLHKSijisyoDetailRow,
                  zx::publish(QStringLiteral("Byojyo"), &TZLHKTokuSijisyoDetailBase::Byojyo),
                  zx::publish(QStringLiteral("HinkaiRiyu"), &TZLHKTokuSijisyoDetailBase::HinkaiRiyu),
                  zx::publish(QStringLiteral("RyuiJiko"), &TZLHKTokuSijisyoDetailBase::RyuiJiko),
                  zx::publish(QStringLiteral("TentekiSijiNaiyo"), &TZLHKTokuSijisyoDetailBase::TentekiSijiNaiyo),
                  zx::publish(QStringLiteral("KinkyuRenrakusaki"), &TZLHKTokuSijisyoDetailBase::KinkyuRenrakusaki),
                  zx::publish(QStringLiteral("IryoKikanID"), &TZLHKTokuSijisyoDetailBase::IryoKikanID),
                  zx::publish(QStringLiteral("SinryoKamokuID"), &TZLHKTokuSijisyoDetailBase::SinryoKamokuID),
                  zx::publish(QStringLiteral("SyujiiID"), &TZLHKTokuSijisyoDetailBase::SyujiiID))
ZX_REGISTER_CLASS(TZLHKTokuSijisyoDetail, TZLHKTokuSijisyoDetailBase)
ZX_REGISTER_CLASS(TZLHKSijisyoSeisinDetail, TZLHKSijisyoDetailBase,
                  zx::publish(QStringLiteral("SisetuName"), &TZLHKSijisyoSeisinDetail::SisetuName),
                  zx::publish(QStringLiteral("ToyoYakuzai"), &TZLHKSijisyoSeisinDetail::ToyoYakuzai),
                  zx::publish(QStringLiteral("ByojyoKokuchiUmu"), &TZLHKSijisyoSeisinDetail::ByojyoKokuchiUmu),
                  zx::publish(QStringLiteral("ChiryoUkeire"), &TZLHKSijisyoSeisinDetail::ChiryoUkeire),
                  zx::publish(QStringLiteral("FukusuHituyoUmu"), &TZLHKSijisyoSeisinDetail::FukusuHituyoUmu),
                  zx::publish(QStringLiteral("TanJikanHituyoUmu"), &TZLHKSijisyoSeisinDetail::TanJikanHituyoUmu),
                  zx::publish(QStringLiteral("Ryui_Seikatu"), &TZLHKSijisyoSeisinDetail::Ryui_Seikatu),
                  zx::publish(QStringLiteral("Ryui_Kaji"), &TZLHKSijisyoSeisinDetail::Ryui_Kaji),
                  zx::publish(QStringLiteral("Ryui_Taijin"), &TZLHKSijisyoSeisinDetail::Ryui_Taijin),
                  zx::publish(QStringLiteral("Ryui_Sigen"), &TZLHKSijisyoSeisinDetail::Ryui_Sigen),
                  zx::publish(QStringLiteral("Ryui_Yakubutu"), &TZLHKSijisyoSeisinDetail::Ryui_Yakubutu),
                  zx::publish(QStringLiteral("Ryui_Gappei"), &TZLHKSijisyoSeisinDetail::Ryui_Gappei),
                  zx::publish(QStringLiteral("Ryui_Sonota"), &TZLHKSijisyoSeisinDetail::Ryui_Sonota),
                  zx::publish(QStringLiteral("SyujiiSyudan"), &TZLHKSijisyoSeisinDetail::SyujiiSyudan),
                  zx::publish(QStringLiteral("IryoKikanID"), &TZLHKSijisyoSeisinDetail::IryoKikanID),
                  zx::publish(QStringLiteral("SinryoKamokuID"), &TZLHKSijisyoSeisinDetail::SinryoKamokuID),
                  zx::publish(QStringLiteral("SyujiiID"), &TZLHKSijisyoSeisinDetail::SyujiiID),
                  zx::publish(QStringLiteral("FukusuKaiHituyoUmu"), &TZLHKSijisyoSeisinDetail::FukusuKaiHituyoUmu),
                  zx::publish(QStringLiteral("FukusuHituyoRiyu"), &TZLHKSijisyoSeisinDetail::FukusuHituyoRiyu),
                  zx::publish(QStringLiteral("FukusuHituyoRiyuSonota"), &TZLHKSijisyoSeisinDetail::FukusuHituyoRiyuSonota))
ZX_REGISTER_CLASS(TZLHKTokuSijisyoSeisinDetail, TZLHKTokuSijisyoDetailBase,
                  zx::publish(QStringLiteral("FukusuHituyoUmu"), &TZLHKTokuSijisyoSeisinDetail::FukusuHituyoUmu),
                  zx::publish(QStringLiteral("FukusuHituyoRiyu"), &TZLHKTokuSijisyoSeisinDetail::FukusuHituyoRiyu),
                  zx::publish(QStringLiteral("TanJikanHituyoUmu"), &TZLHKTokuSijisyoSeisinDetail::TanJikanHituyoUmu),
                  zx::publish(QStringLiteral("TanJikanHituyoRiyu"), &TZLHKTokuSijisyoSeisinDetail::TanJikanHituyoRiyu),
                  zx::publish(QStringLiteral("YoKansatu_FukuyakuUmu"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_FukuyakuUmu),
                  zx::publish(QStringLiteral("YoKansatu_SessyuUmu"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SessyuUmu),
                  zx::publish(QStringLiteral("YoKansatu_SeisinUmu"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SeisinUmu),
                  zx::publish(QStringLiteral("YoKansatu_SintaiUmu"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SintaiUmu),
                  zx::publish(QStringLiteral("YoKansatu_SonotaUmu"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SonotaUmu),
                  zx::publish(QStringLiteral("YoKansatu_Seisin_Naiyo"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Seisin_Naiyo),
                  zx::publish(QStringLiteral("YoKansatu_Sintai_Naiyo"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Sintai_Naiyo),
                  zx::publish(QStringLiteral("YoKansatu_Sonota_Naiyo"), &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Sonota_Naiyo),
                  zx::publish(QStringLiteral("FukusuHituyoRiyuCD"), &TZLHKTokuSijisyoSeisinDetail::FukusuHituyoRiyuCD),
                  zx::publish(QStringLiteral("FukusuHituyoRiyuSonota"), &TZLHKTokuSijisyoSeisinDetail::FukusuHituyoRiyuSonota))

TZLHKSijisyoDetailBase::TZLHKSijisyoDetailBase(TObject* AOwner) : TZLHKSijisyoDetailRow(AOwner) {}

TZLHKSijisyoDetailBase2::TZLHKSijisyoDetailBase2(TObject* AOwner) : TZLHKSijisyoDetailBase(AOwner) {}

TZLHKSijisyoDetail::TZLHKSijisyoDetail(TObject* AOwner) : TZLHKSijisyoDetailBase2(AOwner) {}

// TZLHKSijisyoRokenDetail names the same table. The two kinds differ in the columns they read and
// write there, and the kind in the header decides which class handles a row.
QString TZLHKSijisyoDetail::DetailTable() const
{
    return QStringLiteral("BASIC.HK指示書詳細");
}

// The columns that both kinds stored in BASIC.HK指示書詳細 have in common. Each entry ties a column to
// the field object itself, so one list serves the select and the insert, and a column added here
// takes part in both for both kinds. The diseases of the base class are missing on purpose of the
// layout: they are header columns and come through SharedColumns().
movements::Columns TZLHKSijisyoDetailBase2::SharedDetailColumns() const
{
    // The 機器_…有無 entries carry a third value of true, while 他訪問看護指示有無 at the end does not. The
    // mark therefore cannot be told from the column's name and has to be looked up entry by entry.
    return {{QStringLiteral("病状"), Byojyo},
            {QStringLiteral("投与中薬剤１"), ToyoYakuzai1},
            {QStringLiteral("投与中薬剤２"), ToyoYakuzai2},
            {QStringLiteral("投与中薬剤３"), ToyoYakuzai3},
            {QStringLiteral("投与中薬剤４"), ToyoYakuzai4},
            {QStringLiteral("投与中薬剤５"), ToyoYakuzai5},
            {QStringLiteral("投与中薬剤６"), ToyoYakuzai6},
            {QStringLiteral("自立度障害"), JiritudoSyogai},
            {QStringLiteral("自立度認知"), JiritudoNinchi},
            {QStringLiteral("認定情報イベント日"), NinteiEventDate},
            {QStringLiteral("認定情報イベントID"), NinteiEventID},
            {QStringLiteral("褥瘡DESIGN"), JyokusoDESIGN},
            {QStringLiteral("褥瘡NPUAP"), JyokusoNPUAP},
            {QStringLiteral("機器_腹膜有無"), SiyoKiki_FukumakuUmu, true},
            {QStringLiteral("機器_透析有無"), SiyoKiki_TosekiUmu, true},
            {QStringLiteral("機器_酸素有無"), SiyoKiki_SansoUmu, true},
            {QStringLiteral("機器_吸引有無"), SiyoKiki_KyuinUmu, true},
            {QStringLiteral("機器_静脈有無"), SiyoKiki_JyomyakuUmu, true},
            {QStringLiteral("機器_輸液有無"), SiyoKiki_YuekiUmu, true},
            {QStringLiteral("機器_経管有無"), SiyoKiki_KeikanUmu, true},
            {QStringLiteral("機器_カテーテル有無"), SiyoKiki_CatheterUmu, true},
            {QStringLiteral("機器_人工呼吸有無"), SiyoKiki_JinkoKokyuUmu, true},
            {QStringLiteral("機器_カニューレ有無"), SiyoKiki_CannulaUmu, true},
            {QStringLiteral("機器_人工肛門有無"), SiyoKiki_JinkoKomonUmu, true},
            {QStringLiteral("機器_人工膀胱有無"), SiyoKiki_JinkoBokoUmu, true},
            {QStringLiteral("機器_その他有無"), SiyoKiki_SonotaUmu, true},
            {QStringLiteral("機器_酸素療法量"), SiyoKiki_Sanso_Ryo},
            {QStringLiteral("機器_経管種類"), SiyoKiki_Keikan_Syurui},
            {QStringLiteral("機器_経管サイズ"), SiyoKiki_Keikan_Size},
            {QStringLiteral("機器_経管日数"), SiyoKiki_Keikan_Nissu},
            {QStringLiteral("機器_カテ部位"), SiyoKiki_Catheter_Bui},
            {QStringLiteral("機器_カテサイズ"), SiyoKiki_Catheter_Size},
            {QStringLiteral("機器_カテ日数"), SiyoKiki_Catheter_Nissu},
            {QStringLiteral("機器_人工呼吸種類"), SiyoKiki_JinkoKokyu_Syurui},
            {QStringLiteral("機器_人工呼吸設定"), SiyoKiki_JinkoKokyu_Settei},
            {QStringLiteral("機器_カニサイズ"), SiyoKiki_Cannula_Size},
            {QStringLiteral("機器_その他内容"), SiyoKiki_Sonota_Naiyo},
            {QStringLiteral("留意事項_リハビリ"), Ryui_Riha},
            {QStringLiteral("留意事項_褥瘡処置"), Ryui_Jyokuso},
            {QStringLiteral("留意事項_操作援助"), Ryui_Sosa},
            {QStringLiteral("留意事項_その他"), Ryui_Sonota},
            {QStringLiteral("緊急時連絡先"), KinkyuRenrakusaki},
            {QStringLiteral("不在時対応法"), FuzaijiTaioho},
            {QStringLiteral("特記留意事項"), TokkiRyui},
            {QStringLiteral("他訪問看護指示有無"), TaHokanSijiUmu},
            {QStringLiteral("他訪問看護名"), TaHokanName}};
}

movements::Columns TZLHKSijisyoDetail::DetailColumns() const
{
    // The list is built afresh for each call: the common columns first, then the four this kind
    // adds. IryoKikanID, SinryoKamokuID and SyujiiID are fields of this class too but are not
    // listed, because they are stored in the header row.
    movements::Columns columns = SharedDetailColumns();
    columns.insert(columns.end(), {{QStringLiteral("留意事項_療養生活"), Ryui_Ryoyo},
                                   {QStringLiteral("点滴注射指示"), TentekiSiji},
                                   {QStringLiteral("訪問介護指示有無"), TaHelperSijiUmu},
                                   {QStringLiteral("訪問介護名"), TaHelperName}});
    return columns;
}

TZLHKSijisyoRokenDetail::TZLHKSijisyoRokenDetail(TObject* AOwner) : TZLHKSijisyoDetailBase2(AOwner) {}

QString TZLHKSijisyoRokenDetail::DetailTable() const
{
    return QStringLiteral("BASIC.HK指示書詳細");
}

movements::Columns TZLHKSijisyoRokenDetail::DetailColumns() const
{
    movements::Columns columns = SharedDetailColumns();
    // Address, telephone and fax are objects of their own and are not bound to columns directly.
    // The columns are bound to plain text buffers, which LoadFromDB empties into those objects and
    // SaveToDB fills from them; calling DetailColumns() alone moves nothing between the two.
    // RokenName and RokenIsiName are bound directly.
    columns.insert(columns.end(), {{QStringLiteral("老健名称"), RokenName},
                                   {QStringLiteral("老健住所１"), FRokenAddress1.get()},
                                   {QStringLiteral("老健住所２"), FRokenAddress2.get()},
                                   {QStringLiteral("老健電話番号"), FRokenTelText.get()},
                                   {QStringLiteral("老健FAX"), FRokenFaxText.get()},
                                   {QStringLiteral("老健医師氏名"), RokenIsiName}});
    return columns;
}

TZLHKTokuSijisyoDetailBase::TZLHKTokuSijisyoDetailBase(TObject* AOwner) : TZLHKSijisyoDetailRow(AOwner) {}

TZLHKTokuSijisyoDetail::TZLHKTokuSijisyoDetail(TObject* AOwner) : TZLHKTokuSijisyoDetailBase(AOwner) {}

QString TZLHKTokuSijisyoDetail::DetailTable() const
{
    return QStringLiteral("BASIC.HK特別指示書詳細");
}

// The five columns of this kind's own table. The physician's ids go to the header through
// SharedColumns(), and this branch of classes has no diseases, so a document of this kind hands
// empty disease texts to its header.
movements::Columns TZLHKTokuSijisyoDetail::DetailColumns() const
{
    return {{QStringLiteral("病状"), Byojyo},
            {QStringLiteral("頻回理由"), HinkaiRiyu},
            {QStringLiteral("留意事項"), RyuiJiko},
            {QStringLiteral("点滴注射指示"), TentekiSijiNaiyo},
            {QStringLiteral("緊急時連絡先"), KinkyuRenrakusaki}};
}

TZLHKSijisyoSeisinDetail::TZLHKSijisyoSeisinDetail(TObject* AOwner) : TZLHKSijisyoDetailBase(AOwner) {}

QString TZLHKSijisyoSeisinDetail::DetailTable() const
{
    return QStringLiteral("BASIC.HK精神指示書詳細");
}

// Two pairs of names are close here: FukusuHituyoUmu is 複数名必要性有無, about several persons, and
// FukusuKaiHituyoUmu is 複数回必要性有無, about several times. The reason fields FukusuHituyoRiyu and
// FukusuHituyoRiyuSonota belong to the first. Byojyo, JiritudoNinchi, KinkyuRenrakusaki,
// FuzaijiTaioho and TokkiRyui come from the base class but are stored in this kind's own table.
movements::Columns TZLHKSijisyoSeisinDetail::DetailColumns() const
{
    return {{QStringLiteral("施設名"), SisetuName},
            {QStringLiteral("病状"), Byojyo},
            {QStringLiteral("投与中薬剤"), ToyoYakuzai},
            {QStringLiteral("病名告知有無"), ByojyoKokuchiUmu},
            {QStringLiteral("治療受入"), ChiryoUkeire},
            {QStringLiteral("複数名必要性有無"), FukusuHituyoUmu},
            {QStringLiteral("短時間必要性有無"), TanJikanHituyoUmu},
            {QStringLiteral("自立度認知"), JiritudoNinchi},
            {QStringLiteral("留意事項_生活"), Ryui_Seikatu},
            {QStringLiteral("留意事項_家事"), Ryui_Kaji},
            {QStringLiteral("留意事項_対人"), Ryui_Taijin},
            {QStringLiteral("留意事項_資源活用"), Ryui_Sigen},
            {QStringLiteral("留意事項_薬物療法"), Ryui_Yakubutu},
            {QStringLiteral("留意事項_合併症"), Ryui_Gappei},
            {QStringLiteral("留意事項_その他"), Ryui_Sonota},
            {QStringLiteral("緊急時連絡先"), KinkyuRenrakusaki},
            {QStringLiteral("不在時対応法"), FuzaijiTaioho},
            {QStringLiteral("主治医情報交換手段"), SyujiiSyudan},
            {QStringLiteral("特記留意事項"), TokkiRyui},
            {QStringLiteral("複数回必要性有無"), FukusuKaiHituyoUmu},
            {QStringLiteral("複数名必要性理由"), FukusuHituyoRiyu},
            {QStringLiteral("複数名必要性その他"), FukusuHituyoRiyuSonota}};
}

TZLHKTokuSijisyoSeisinDetail::TZLHKTokuSijisyoSeisinDetail(TObject* AOwner) : TZLHKTokuSijisyoDetailBase(AOwner) {}

QString TZLHKTokuSijisyoSeisinDetail::DetailTable() const
{
    return QStringLiteral("BASIC.HK精神特別指示書詳細");
}

// The reason for several persons takes three columns: FukusuHituyoRiyu, FukusuHituyoRiyuCD and
// FukusuHituyoRiyuSonota. They are separate fields, and nothing here derives one from another. The
// five 要観察_…有無 entries carry the third value of true; the two 必要性有無 entries do not.
movements::Columns TZLHKTokuSijisyoSeisinDetail::DetailColumns() const
{
    return {{QStringLiteral("病状"), Byojyo},
            {QStringLiteral("頻回理由"), HinkaiRiyu},
            {QStringLiteral("留意事項"), RyuiJiko},
            {QStringLiteral("複数名必要性有無"), FukusuHituyoUmu},
            {QStringLiteral("複数名必要性理由"), FukusuHituyoRiyu},
            {QStringLiteral("短時間必要性有無"), TanJikanHituyoUmu},
            {QStringLiteral("短時間必要性理由"), TanJikanHituyoRiyu},
            {QStringLiteral("要観察_服薬有無"), YoKansatu_FukuyakuUmu, true},
            {QStringLiteral("要観察_摂取有無"), YoKansatu_SessyuUmu, true},
            {QStringLiteral("要観察_精神有無"), YoKansatu_SeisinUmu, true},
            {QStringLiteral("要観察_身体有無"), YoKansatu_SintaiUmu, true},
            {QStringLiteral("要観察_その他有無"), YoKansatu_SonotaUmu, true},
            {QStringLiteral("要観察_精神事項"), YoKansatu_Seisin_Naiyo},
            {QStringLiteral("要観察_身体事項"), YoKansatu_Sintai_Naiyo},
            {QStringLiteral("要観察_その他内容"), YoKansatu_Sonota_Naiyo},
            {QStringLiteral("点滴注射指示"), TentekiSijiNaiyo},
            {QStringLiteral("緊急時連絡先"), KinkyuRenrakusaki},
            {QStringLiteral("複数名必要性理由CD"), FukusuHituyoRiyuCD},
            {QStringLiteral("複数名必要性その他"), FukusuHituyoRiyuSonota}};
}

// A document publishes a detail object for each of the five kinds, but a load or save of the
// detail row touches just the one that Detail() returns for the current kind.
ZX_REGISTER_CLASS(TZLHKSijisyo, TZXEventRec,
                  zx::publish(QStringLiteral("HKSijisyoDetail"), &TZLHKSijisyo::HKSijisyoDetail),
                  zx::publish(QStringLiteral("HKSijisyoRokenDetail"), &TZLHKSijisyo::HKSijisyoRokenDetail),
                  zx::publish(QStringLiteral("HKTokuSijisyoDetail"), &TZLHKSijisyo::HKTokuSijisyoDetail),
                  zx::publish(QStringLiteral("HKSijisyoSeisinDetail"), &TZLHKSijisyo::HKSijisyoSeisinDetail),
                  zx::publish(QStringLiteral("HKTokuSijisyoSeisinDetail"), &TZLHKSijisyo::HKTokuSijisyoSeisinDetail))
ZX_REGISTER_CLASS(TZLHKSijisyoView, TZXBasic)

namespace {

// The header table. The document reads and writes its row, the detail objects read their shared
// columns from it, and the list joins it to the event row.
const QString kHeader = QStringLiteral("BASIC.HK訪問看護指示書");

// Binds the three physician columns to whichever fields the caller passes: a detail object's own
// ones in SharedColumns(), or local variables in the document's load and save. The result holds
// the pointers, so the fields must live until the select or insert is done.
movements::Columns syujiiColumns(TZXNumber* AKikan, TZXNumber* AKamoku, TZXNumber* ASyujii)
{
    return {{QStringLiteral("医療機関ID"), AKikan}, {QStringLiteral("診療科目ID"), AKamoku}, {QStringLiteral("主治医ID"), ASyujii}};
}

// Gives the numbers their meaning for all kinds: 1 is the institution, 2 the department and 3 the
// physician. Another number gives nullptr, which the document treats like a field the kind does
// not have.
TZXNumber* syujiiOf(int AWhich, TZXNumber* AKikan, TZXNumber* AKamoku, TZXNumber* ASyujii)
{
    switch (AWhich) {
    case 1:
        return AKikan;
    case 2:
        return AKamoku;
    case 3:
        return ASyujii;
    default:
        return nullptr;
    }
}

} // namespace

// --- The detail rows ------------------------------------------------------------------

TZLHKSijisyoDetailRow::TZLHKSijisyoDetailRow(TObject* AOwner) : TZXBasic(AOwner) {}

// The answer for kinds without physician ids, such as TZLHKSijisyoRokenDetail, which does not
// override it. The document then reads an empty text and ignores a value it is asked to set.
TZXNumber* TZLHKSijisyoDetailRow::SyujiiKey(int) const
{
    return nullptr;
}

// The answer for kinds without diseases: the two derived from TZLHKTokuSijisyoDetailBase keep it.
TZXText* TZLHKSijisyoDetailRow::Syusyobyo(int) const
{
    return nullptr;
}

// Reads the shared columns from the header and then the kind's own row, both under the event key.
// The key must have been copied from the document before, which TZLHKSijisyo::LoadFromDB does with
// OpenKeyAssign.
bool TZLHKSijisyoDetailRow::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const movements::KeyColumns key = nursing::eventKey(*this);
    const movements::Columns shared = SharedColumns();
    // A kind without shared columns skips the header select. The detail row is read only after the
    // header select has succeeded, so a failure there leaves the kind's own fields as they were.
    return (shared.empty() || movements::selectRow(kHeader, key, shared)) &&
           movements::selectRow(DetailTable(), key, DetailColumns());
}

// Writes the detail row alone. The shared columns are left out because the document has already
// put them into the header row; a detail object saved by itself would not store its diseases or
// physician.
bool TZLHKSijisyoDetailRow::SaveToDB()
{
    return TZXBasic::SaveToDB() && movements::insertRow(DetailTable(), nursing::eventKey(*this) + DetailColumns());
}

bool TZLHKSijisyoDetailRow::DeleteDB()
{
    // Removes the row from this kind's table only and leaves the header. The document's own
    // DeleteDB does not come through here but clears the tables directly.
    return movements::deleteRows(DetailTable(), nursing::eventKey(*this));
}

// The four disease columns sit in the header row and not in the detail table.
// TZLHKSijisyoRokenDetail uses this list as it is; TZLHKSijisyoDetail and TZLHKSijisyoSeisinDetail
// add the physician columns to it.
movements::Columns TZLHKSijisyoDetailBase::SharedColumns() const
{
    return {{QStringLiteral("主傷病１"), Syusyobyo1},
            {QStringLiteral("主傷病２"), Syusyobyo2},
            {QStringLiteral("主傷病３"), Syusyobyo3},
            {QStringLiteral("主傷病内容"), SyusyobyoSonota}};
}

// The numbers follow the order of the columns above: 1 to 3 are the numbered diseases, 4 is 主傷病内容.
// The document's load and save count from 1 to 4 in the same order, so a change here has to be
// made there as well.
TZXText* TZLHKSijisyoDetailBase::Syusyobyo(int AWhich) const
{
    switch (AWhich) {
    case 1:
        return Syusyobyo1;
    case 2:
        return Syusyobyo2;
    case 3:
        return Syusyobyo3;
    case 4:
        return SyusyobyoSonota;
    default:
        return nullptr;
    }
}

movements::Columns TZLHKSijisyoDetail::SharedColumns() const
{
    // The three ids added here are the same fields that SyujiiKey() hands out, so what the detail
    // reads from the header is what the document collects again for the next save.
    return TZLHKSijisyoDetailBase::SharedColumns() + syujiiColumns(IryoKikanID, SinryoKamokuID, SyujiiID);
}

TZXNumber* TZLHKSijisyoDetail::SyujiiKey(int AWhich) const
{
    return syujiiOf(AWhich, IryoKikanID, SinryoKamokuID, SyujiiID);
}

movements::Columns TZLHKSijisyoSeisinDetail::SharedColumns() const
{
    // The base is named outright to get the four disease columns; a plain SharedColumns() would
    // call this method again without end.
    return TZLHKSijisyoDetailBase::SharedColumns() + syujiiColumns(IryoKikanID, SinryoKamokuID, SyujiiID);
}

TZXNumber* TZLHKSijisyoSeisinDetail::SyujiiKey(int AWhich) const
{
    return syujiiOf(AWhich, IryoKikanID, SinryoKamokuID, SyujiiID);
}

// The physician ids are the whole list, as this class derives from TZLHKSijisyoDetailRow directly
// and has no disease fields. Both kinds derived from it share the list.
movements::Columns TZLHKTokuSijisyoDetailBase::SharedColumns() const
{
    return syujiiColumns(IryoKikanID, SinryoKamokuID, SyujiiID);
}

TZXNumber* TZLHKTokuSijisyoDetailBase::SyujiiKey(int AWhich) const
{
    return syujiiOf(AWhich, IryoKikanID, SinryoKamokuID, SyujiiID);
}

// The base load fills the text buffers through DetailColumns(); only then can the address,
// telephone and fax objects take their texts. When it fails the objects keep what they had.
bool TZLHKSijisyoRokenDetail::LoadFromDB()
{
    if (!TZLHKSijisyoDetailRow::LoadFromDB())
        return false;
    RokenAddress->SetAddress1(FRokenAddress1->Text());
    RokenAddress->SetAddress2(FRokenAddress2->Text());
    RokenTel->SetTelText(FRokenTelText->Text());
    RokenFax->SetTelText(FRokenFaxText->Text());
    return true;
}

// The buffers must be filled before the base save, because the insert reads them and not the
// address and telephone objects. Without this step an address changed on the object would be
// stored as it was last loaded.
bool TZLHKSijisyoRokenDetail::SaveToDB()
{
    FRokenAddress1->SetText(RokenAddress->Address1());
    FRokenAddress2->SetText(RokenAddress->Address2());
    FRokenTelText->SetText(RokenTel->GetTelText());
    FRokenFaxText->SetText(RokenFax->GetTelText());
    return TZLHKSijisyoDetailRow::SaveToDB();
}

// --- The document ---------------------------------------------------------------------

TZLHKSijisyo::TZLHKSijisyo(TObject* AOwner) : TZXEventRec(AOwner)
{
    // The guard covers the header and all four detail tables, not just the current kind's: the
    // kind is not known while the record is being constructed and may change later. The list
    // matches the tables that DeleteDB clears, and a new detail table belongs in both. The guard
    // keeps a pointer to this record, which is why it is built from the record's own constructor
    // and handed to the record.
    SetRecordGuard(nursing::eventGuard(*this, {kHeader, QStringLiteral("BASIC.HK指示書詳細"),
                                                 QStringLiteral("BASIC.HK特別指示書詳細"),
                                                 QStringLiteral("BASIC.HK精神指示書詳細"),
                                                 QStringLiteral("BASIC.HK精神特別指示書詳細")}));
}

// Picks the detail object that belongs to the current kind. Without a kind, or with an unknown
// one, it returns nullptr, and the callers go on without a detail: texts read as empty, setting
// them does nothing, and loading and saving end after the header. The answer follows SijisyoKbn at
// each call, so a pointer kept from before a change of kind points to the former kind's object.
TZLHKSijisyoDetailRow* TZLHKSijisyo::Detail() const
{
    if (SijisyoKbn->IsNull())
        return nullptr;
    switch (SijisyoKbn->Number()) {
    case skHKSijisyo:
        return HKSijisyoDetail;
    case skHKSijisyoRoken:
        return HKSijisyoRokenDetail;
    case skHKTokuSijisyo:
        return HKTokuSijisyoDetail;
    case skHKSijisyoSeisin:
        return HKSijisyoSeisinDetail;
    case skHKTokuSijisyoSeisin:
        return HKTokuSijisyoSeisinDetail;
    default:
        return nullptr;
    }
}

// Asks the current kind for one of its physician ids: with AWhich 2, TZLHKSijisyoDetail answers
// with its department, while TZLHKSijisyoRokenDetail has no such field and gives an empty text.
QString TZLHKSijisyo::GetSyujiiKeyText(int AWhich) const
{
    const TZLHKSijisyoDetailRow* detail = Detail();
    const TZXNumber* id = detail != nullptr ? detail->SyujiiKey(AWhich) : nullptr;
    return id != nullptr ? id->GetNumberText() : QString();
}

// The text goes into the current kind's own field and is dropped without a sign when the kind has
// none or is not set. The kind must therefore be set before the ids; changing it afterwards does
// not carry them over to the other detail object.
void TZLHKSijisyo::SetSyujiiKeyText(int AWhich, const QString& AText)
{
    const TZLHKSijisyoDetailRow* detail = Detail();
    if (TZXNumber* id = detail != nullptr ? detail->SyujiiKey(AWhich) : nullptr)
        id->SetNumberText(AText);
}

// AWhich runs from 1 to 4. Kinds without diseases, and numbers outside the range, give an empty
// text.
QString TZLHKSijisyo::GetSyusyobyo(int AWhich) const
{
    const TZLHKSijisyoDetailRow* detail = Detail();
    const TZXText* disease = detail != nullptr ? detail->Syusyobyo(AWhich) : nullptr;
    return disease != nullptr ? disease->Text() : QString();
}

// Needs the kind set first, as SetSyujiiKeyText does; a kind without diseases ignores the text.
void TZLHKSijisyo::SetSyusyobyo(int AWhich, const QString& AText)
{
    const TZLHKSijisyoDetailRow* detail = Detail();
    if (TZXText* disease = detail != nullptr ? detail->Syusyobyo(AWhich) : nullptr)
        disease->SetText(AText);
}

// Works out the period the event row is stored under, which the list shows and sorts by. For three
// of the kinds the flags choose between the two periods; the others use SijiDateRnage whatever the
// flags say, and so does a document without a kind.
void TZLHKSijisyo::SetEventPeriod()
{
    TZXOpenKey& key = *ZXOpenKey();
    TZXDateRange& period = *key.ZXDateRange();
    // Both dates are emptied first, because one path below assigns nothing: with neither flag set
    // the event has no period, and without the clearing it would keep the one from an earlier
    // save.
    period.FrDate()->Clear();
    period.ToDate()->Clear();
    const int kind = SijisyoKbn->IsNull() ? 0 : SijisyoKbn->Number();
    if (kind == skHKSijisyo || kind == skHKTokuSijisyo || kind == skHKTokuSijisyoSeisin) {
        // IsHKSijisyo goes first. With both flags set, SijiDateRnage of 1 to 30 April and
        // TentekiSijiDateRnage of 10 to 16 April, the event runs from 1 to 30 April; with
        // IsTentekiSijisyo alone it runs from 10 to 16 April.
        if (IsHKSijisyo->Value())
            period.Assign(SijiDateRnage);
        else if (IsTentekiSijisyo->Value())
            period.Assign(TentekiSijiDateRnage);
    } else {
        period.Assign(SijiDateRnage);
    }
    // Subject and time span get the values of a recipient's period event only where they are
    // empty, the same rule as in setPeriodEvent.
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsPeriod);
}

namespace {

// The header columns that a list row needs too. The document's load and save and the view all use
// this one list, so a column added here is read and written everywhere. The pointers lead into the
// record passed in, although it is const: reading through them fills that record.
movements::Columns headerListColumns(const TZLHKSijisyo& d)
{
    return {{QStringLiteral("指示書区分"), d.SijisyoKbn},
            {QStringLiteral("指示開始年月日"), d.SijiDateRnage->FrDate()},
            {QStringLiteral("指示終了年月日"), d.SijiDateRnage->ToDate()},
            {QStringLiteral("備考"), d.Biko},
            {QStringLiteral("訪看指示書該当有無"), d.IsHKSijisyo, true},
            {QStringLiteral("点滴指示書該当有無"), d.IsTentekiSijisyo, true},
            {QStringLiteral("点滴指示開始年月日"), d.TentekiSijiDateRnage->FrDate()},
            {QStringLiteral("点滴指示終了年月日"), d.TentekiSijiDateRnage->ToDate()}};
}

} // namespace

// Reads the event record, then the header, then the detail row. The header has to come before the
// detail because it holds the kind, and Detail() cannot choose an object without it.
bool TZLHKSijisyo::LoadFromDB()
{
    if (!TZXEventRec::LoadFromDB())
        return false;
    // The ids and diseases are read into local variables first. They belong in the detail object,
    // but which one that is becomes known only through SijisyoKbn, which this same select reads.
    TZXNumber kikan;
    TZXNumber kamoku;
    TZXNumber syujii;
    TZXText diseases[4];
    const movements::Columns columns =
        headerListColumns(*this) +
        movements::Columns{{QStringLiteral("作成年月日"), SakuseiDate},
                           {QStringLiteral("書式区分"), SyosikiKbn},
                           {QStringLiteral("主傷病１"), &diseases[0]},
                           {QStringLiteral("主傷病２"), &diseases[1]},
                           {QStringLiteral("主傷病３"), &diseases[2]},
                           {QStringLiteral("主傷病内容"), &diseases[3]}} +
        syujiiColumns(&kikan, &kamoku, &syujii);
    // A missing header row is told apart from a failed select: a failure ends the load, while a
    // missing row just skips the copying and leaves the kind as it was.
    bool found = false;
    if (!movements::selectRow(kHeader, nursing::eventKey(*this), columns, &found))
        return false;
    if (found) {
        // The department counts only under an institution, the physician only under a
        // department.
        if (!kikan.IsNull()) {
            // With institution 5, no department and physician 9, only the 5 is passed on here.
            // SijisyoKbn has been read by now, so the setters reach the right detail object.
            SetSyujiiKeyText(1, kikan.GetNumberText());
            if (!kamoku.IsNull()) {
                SetSyujiiKeyText(2, kamoku.GetNumberText());
                if (!syujii.IsNull())
                    SetSyujiiKeyText(3, syujii.GetNumberText());
            }
        }
        // An empty disease column is skipped instead of copied, so it does not wipe a text the
        // detail object already holds.
        for (int which = 1; which <= 4; ++which)
            if (!diseases[which - 1].Text().isEmpty())
                SetSyusyobyo(which, diseases[which - 1].Text());
    }
    TZLHKSijisyoDetailRow* detail = Detail();
    // When XMLUmu is set the detail tables are not read, and the detail keeps what it holds
    // together with the values copied from the header above. A document without a known kind also
    // ends here, and both count as loaded.
    if (XMLUmu()->Value() || detail == nullptr)
        return true;
    // The detail object has an open key of its own and finds its rows by it, so it takes over the
    // document's key before it loads. Its load reads the shared header columns again, this time
    // straight into its own fields.
    detail->OpenKeyAssign(ZXOpenKey());
    return detail->LoadFromDB();
}

// Writes the event record, then the header, then the detail row, and stops at the first failure.
// Nothing is undone here when a later step fails after an earlier one has written.
bool TZLHKSijisyo::SaveToDB()
{
    // The period has to be settled before the base save, which stores the event record. XMLUmu is
    // cleared at the same point, because a document that carries it would skip its detail tables
    // on the next load.
    SetEventPeriod();
    XMLUmu()->SetValue(false);
    if (!TZXEventRec::SaveToDB())
        return false;
    // The insert wants field objects to bind to, but the values sit in a detail object that
    // differs by kind. They are copied as texts into these local fields, which must stay alive
    // until insertRow has run. A kind that lacks a field delivers an empty text for it.
    TZXNumber ids[3];
    TZXText diseases[4];
    for (int which = 1; which <= 3; ++which)
        ids[which - 1].SetNumberText(GetSyujiiKeyText(which));
    for (int which = 1; which <= 4; ++which)
        diseases[which - 1].SetText(GetSyusyobyo(which));
    // The event key is taken after the base save, so the header row gets the key as that save
    // leaves it. The column list otherwise mirrors the one in LoadFromDB, and a header column
    // added to one of them has to be added to the other.
    const movements::Columns header =
        nursing::eventKey(*this) + headerListColumns(*this) +
        movements::Columns{{QStringLiteral("作成年月日"), SakuseiDate}} + syujiiColumns(&ids[0], &ids[1], &ids[2]) +
        movements::Columns{{QStringLiteral("主傷病１"), &diseases[0]},
                           {QStringLiteral("主傷病２"), &diseases[1]},
                           {QStringLiteral("主傷病３"), &diseases[2]},
                           {QStringLiteral("主傷病内容"), &diseases[3]},
                           {QStringLiteral("書式区分"), SyosikiKbn}};
    if (!movements::insertRow(kHeader, header))
        return false;
    TZLHKSijisyoDetailRow* detail = Detail();
    // Without a known kind there is no detail table to write to, and the document counts as saved
    // with its event and header rows.
    if (detail == nullptr)
        return true;
    // The detail row must stand under the same event key as the header row, so the key is copied
    // now, after the base save, and not earlier.
    detail->OpenKeyAssign(ZXOpenKey());
    return detail->SaveToDB();
}

// Clears the header and every detail table under the event key, whatever the current kind is. If
// the kind was changed since the last save, the old row lies in another kind's table, and deleting
// by the current kind would leave it behind. The first failure ends the loop and leaves the
// remaining tables untouched.
bool TZLHKSijisyo::DeleteDB()
{
    if (!TZXEventRec::DeleteDB())
        return false;
    const movements::KeyColumns key = nursing::eventKey(*this);
    for (const QString& table : {kHeader, QStringLiteral("BASIC.HK指示書詳細"), QStringLiteral("BASIC.HK特別指示書詳細"),
                                QStringLiteral("BASIC.HK精神指示書詳細"), QStringLiteral("BASIC.HK精神特別指示書詳細")})
        if (!movements::deleteRows(table, key))
            return false;
    return true;
}

// --- The list -------------------------------------------------------------------------

TZLHKSijisyoView::TZLHKSijisyoView(TObject* AOwner) : TZXBasic(AOwner) {}

// The index goes on unchecked, so callers keep it between 0 and Count() - 1, as FindSijisyo does.
TZLHKSijisyo* TZLHKSijisyoView::Sijisyo(int AIndex) const
{
    return zx::zx_cast<TZLHKSijisyo>(HKSijisyoList->Items(AIndex));
}

// Fills the list with the documents that match the view's open key, period and kinds. There are
// two modes: with FRecipients empty the key's recipient is the one listed, otherwise the
// recipients named there are, and each row then brings its own recipient id.
bool TZLHKSijisyoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("a"));
    sql.AddTable(kHeader, QStringLiteral("b"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("c"));
    sql.AddField(QStringLiteral("a.対象期間S, a.対象期間E"));
    // The header's columns supply both what headerListColumns() reads and the three event key
    // columns for readEventKey. The event's period has to be asked for separately, as it comes
    // from the event row.
    sql.AddField(QStringLiteral("b.*"));
    sql.AddField(QStringLiteral("c.氏名姓, c.氏名名"));
    // Built outside the branch that uses it, because the statement keeps pointers to its values:
    // it has to live until the statement has run and not just until the conditions are added. The
    // same holds for the bound kinds further down.
    const nursing::TRecipientsCondition recipients(FRecipients);
    if (FRecipients.isEmpty()) {
        nursing::addEventConditions(sql, QStringLiteral("a"), QStringLiteral("b"), key);
    } else {
        // The id gets an alias of its own, so that reading it below cannot be mixed up with a
        // column that the header's "b.*" brings along.
        sql.AddField(QStringLiteral("a.利用者ID as 一覧利用者ID"));
        nursing::addEventJoin(sql, QStringLiteral("a"), QStringLiteral("b"), key);
        recipients.AddTo(sql, QStringLiteral("a.利用者ID"));
    }
    // The join is strict: a document whose recipient has no row in BASIC.要介護者マスタ does not appear
    // in the list.
    sql.AddWhereString(QStringLiteral("a.利用者ID = c.ＩＤ番号"));
    // The dates compared are the header's 指示開始年月日 and 指示終了年月日, while the order below goes by the
    // event's period, which SetEventPeriod may have taken from TentekiSijiDateRnage instead.
    sql.AddWhereDateRange2(QStringLiteral("b.指示開始年月日"), QStringLiteral("b.指示終了年月日"), CDateRange->FrDate(),
                           CDateRange->ToDate());
    // The kinds are bound one by one; an entry that is no number finds nothing.
    TZXBoundValues kinds;
    // A blank text sets no condition, so documents of every kind are listed.
    if (!CSijisyoKbn->Text().trimmed().isEmpty()) {
        QStringList placeholders;
        const QStringList entries = CSijisyoKbn->Text().split(QLatin1Char(','));
        for (int index = 0; index < entries.size(); ++index) {
            bool numeric = false;
            const int kind = entries[index].trimmed().toInt(&numeric);
            const QString name = QStringLiteral("SijisyoKbn%1").arg(index);
            // Each entry gets a name by its position: "1, x, 3" binds 1, -1 and 3 as SijisyoKbn0
            // to SijisyoKbn2. The separate flag is needed because toInt also returns 0 for a text
            // that is no number, which would look like an entered 0. An empty entry between two
            // commas becomes -1 as well.
            sql.AddWhereParam(name, kinds.Number(numeric ? kind : -1));
            placeholders << QLatin1Char(':') + name;
        }
        sql.AddWhereString(QStringLiteral("b.指示書区分 in (") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    // The latest start of the event period comes first; documents with the same start are ordered
    // by kind and then by end, both descending.
    sql.AddOrderBy(QStringLiteral("a.対象期間S desc, b.指示書区分 desc, a.対象期間E desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // Each row becomes a document in the list with its key, period, recipient name and the
        // header columns of the list. Diseases, physician, creation date and the detail row are
        // not filled; a caller that needs them has to load the document itself.
        auto& sijisyo = *zx::zx_cast<TZLHKSijisyo>(HKSijisyoList->ZXAdd());
        // The view's key is copied first to give the row its group, project and task. The lines
        // below then overwrite the parts that differ by row; in the other order the copy would
        // wipe them out.
        sijisyo.OpenKeyAssign(&key);
        TZXOpenKey& own = *sijisyo.ZXOpenKey();
        // With several recipients the view's key cannot tell whose row this is, so the id is read
        // from the row. In the other mode the alias is not selected, and the copied key already
        // has the right recipient.
        if (!FRecipients.isEmpty())
            own.ZXRiyosyaID()->SetText(sql.LoadString(QStringLiteral("一覧利用者ID")));
        // Both parts are trimmed and joined with one blank, so a surname stored with trailing
        // blanks does not widen the gap.
        own.ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ') +
                                          sql.LoadString(QStringLiteral("氏名名")).trimmed());
        nursing::readEventKey(sql, sijisyo);
        movements::readColumns(sql, headerListColumns(sijisyo));
        // This is the period of the event row, which is not the same as SijiDateRnage, filled from
        // the header just above.
        sql.LoadClass(QStringLiteral("対象期間S"), own.ZXDateRange()->FrDate());
        sql.LoadClass(QStringLiteral("対象期間E"), own.ZXDateRange()->ToDate());
    }
    sql.Fin();
    return true;
}

// Searches the loaded list from the start and returns the first match, or nullptr when there is
// none. Event id and date must both agree, as they are two parts of the event key; the group, its
// third part, needs no check because the list was selected for a single group.
TZLHKSijisyo* TZLHKSijisyoView::FindSijisyo(int AEventID, TDateTime AEventDate) const
{
    for (int index = 0; index < HKSijisyoList->Count(); ++index) {
        TZLHKSijisyo* sijisyo = Sijisyo(index);
        const TZXOpenKey& key = *sijisyo->ZXOpenKey();
        // The null checks come first, so an empty id or date counts as no match and its value is
        // not compared.
        if (!key.ZXEventID()->IsNull() && key.ZXEventID()->Number() == AEventID && !key.ZXEventDate()->IsNull() &&
            key.ZXEventDate()->Date() == AEventDate)
            return sijisyo;
    }
    return nullptr;
}
