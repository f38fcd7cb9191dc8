// Stand-ins for the two programs of other module files the circulation settings open,
// built only for their tests: form 0 of the staff list (shown with the value 2) and of
// the stamp-pattern maintenance (value 1). The show parameter stays on the form for
// the test to read. "edtChosen" takes what the person picks: staff codes (comma
// separated) for the staff list, a new stamp pattern's name for the maintenance; the
// save button hands the staff records back, or stores the pattern, and ends with 1.

#include "framework/host/tests/StandInProgram.h"

#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleEntry.h"

#include "platform/db/Query.h"

class TfrmWorkFlowProgram : public TfrmStandInProgram {
    Q_OBJECT
public:
    explicit TfrmWorkFlowProgram(QWidget* AParent = nullptr)
        : TfrmStandInProgram("frmWorkFlowProgram", AParent)
    {
    }

protected:
    void Choose(TZXShowParam& AParam, const QString& AChosen) override
    {
        if (AParam.ParamValue == 1)
            StorePattern(AChosen);
        else
            HandStaffBack(AParam, AChosen.split(QLatin1Char(','), Qt::SkipEmptyParts));
    }

private:
    void HandStaffBack(TZXShowParam& AParam, const QStringList& ACodes)
    {
        for (const QString& code : ACodes) {
            auto staff = std::make_unique<TZVSyokuin>();
            staff->SyokuinCD()->SetNumberText(code);
            staff->LoadFromDB();
            AParam.ParamObjects2.push_back(staff.release());
        }
        AParam.ParamStrings2 = QStringList{QStringLiteral("7"), QStringLiteral("3")};
    }

    void StorePattern(const QString& AName)
    {
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("insert into GROUPWARE.MK検印パターン (検印パターンID, 検印パターン名, 順位) "
                                    "values (90, :NAME, 90)"));
        query.parameter(QStringLiteral("NAME")).setText(AName);
        query.execute();
    }
};

TESSIVANE_MODULE(ZXForm<TfrmWorkFlowProgram>())

#include "WorkFlowProgramsModule.moc"
