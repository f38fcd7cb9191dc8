#pragma once

// What the admission and discharge dialogs hand in and out, whether they choose the
// situations by radio buttons or from lists: the two era dates, the days stayed and away,
// the situation after discharge, and for the hospital dialogs the main disease.

#include "modules/claims/statementeditor/MainDiseaseRow.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class TZXEdit;
class TZXWarekiEdit;

struct TNyusyoExchange {
    QString NyusyoYMD;        // era date text, empty: none
    QString TaisyoYMD;
    QString NyusyoNissu;      // decimal text, may be empty
    QString GaihakuNissu;
    int TaisyoGo = -1;        // situation after discharge; -1 none
    rtl::TDateTime KakuteiDate = 0;
    int ServiceYM = 0;
    int YosikiCD = 0;

    // The dates, days and situation handed out emptied.
    void clearStay();
};

// The edits a dialog holds the stay in.
struct TStayEdits {
    TZXWarekiEdit& Admission;
    TZXWarekiEdit& Discharge;
    const TZXEdit& Stayed;
    const TZXEdit& Away;
};

// The dates and days typed, each date checked (and the admission by the dialog's own rule),
// into the exchange; false after a refusal, nothing then handed out.
bool takeStay(TNyusyoExchange& out, const TStayEdits& edits, const QString& caption,
              const std::function<bool(rtl::TDateTime)>& admissionAllowed);

// The main disease of the hospital dialogs, with 検索 and 前回複写.
class THospitalStay {
public:
    QString SyuSyobyo;
    int SeikyuYM = 0;
    int JigyosyoCD = 0;
    QString RiyosyaID;

    TMainDiseaseRow* rowSyuSyobyo = nullptr;
    TZXEdit* edtSyuSyobyo = nullptr;
    QPushButton* BitBtn8 = nullptr;            // 検索
    QPushButton* btnGetPreTokutei = nullptr;   // 前回複写

    void BitBtn8Click() { rowSyuSyobyo->BitBtn8Click(); }
    void btnGetPreTokuteiClick();

protected:
    // The row put into the container; its copies come from claims of the exchange's form.
    void placeRow(QWidget& container, db::Database& database, TMainDiseaseRow::DiseasePicker picker,
                  const TNyusyoExchange& exchange);

private:
    const TNyusyoExchange* m_exchange = nullptr;
};
