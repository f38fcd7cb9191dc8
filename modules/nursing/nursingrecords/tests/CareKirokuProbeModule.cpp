// A care-record entry program built only for the hand-over tests: when shown, it writes
// one care record per item the caller names (parameter strings: visit date, start time,
// recipient, operation group, project, item IDs) at the visit's date and start, with the
// text "記録<item>", and then closes.

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleEntry.h"

#include "platform/db/Query.h"

#include <QTimer>

class TCareKirokuProbeNote : public TZXBasic {
    ZX_CLASS(TCareKirokuProbeNote)
public:
    explicit TCareKirokuProbeNote(TObject* AOwner = nullptr) : TZXBasic(AOwner) {}
    bool LoadFromDB() override { return true; }
    bool SaveToDB() override { return true; }
};
ZX_REGISTER_CLASS(TCareKirokuProbeNote, TZXBasic)

class TfrmCareKirokuProbe : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmCareKirokuProbe(QWidget* AParent = nullptr) : TfrmZXBase(AParent)
    {
        setObjectName(QStringLiteral("frmCareKirokuProbe"));
        ZXFormSet->OnFormShowAfter = [this](QObject*) { Record(); };
    }

private:
    void Record()
    {
        if (ZXShowParam == nullptr || ZXShowParam->ParamStrings.size() < 6 || gFuncParam == nullptr ||
            gFuncParam->clQuery1 == nullptr)
            return;
        const QStringList& s = ZXShowParam->ParamStrings;
        db::Query& query = *gFuncParam->clQuery1;
        int id = 900;
        for (const QString& item : s[5].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            query.close();
            query.setSql(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, "
                                        "利用者ID, ケア記録項目ID, 記録時間, 記録値TEXT) values (:g, :p, 101, "
                                        "to_date(:d, 'yyyy/mm/dd'), :id, :r, :item, :t, :v)"));
            query.parameter(QStringLiteral("g")).setInteger(s[3].toInt());
            query.parameter(QStringLiteral("p")).setInteger(s[4].toInt());
            query.parameter(QStringLiteral("d")).setText(s[0]);
            query.parameter(QStringLiteral("id")).setInteger(++id);
            query.parameter(QStringLiteral("r")).setText(s[2]);
            query.parameter(QStringLiteral("item")).setInteger(item.toInt());
            query.parameter(QStringLiteral("t")).setInteger(s[1].toInt());
            query.parameter(QStringLiteral("v")).setText(QStringLiteral("記録") + item);
            query.execute();
        }
    }
};

TESSIVANE_MODULE(ZXForm<TfrmCareKirokuProbe, TCareKirokuProbeNote>())

#include "CareKirokuProbeModule.moc"
