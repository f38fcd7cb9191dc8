#pragma once

// The basic remarks list of forms 43, 44 and 92 (基本摘要情報一覧, by a service type
// 基本摘要情報一覧（サービス種類別）): the recipient block and the two codes of the statement's
// basic remarks, the recipient state code and (form 92 only) the DPC code, printed as stored;
// 22 lines a page.

#include "modules/claims/claimlists/InsuredPersonList.h"

namespace statementforms {
class StatementOutput;
}

namespace claimlists {

class TfrmKihonTekiyo : public InsuredPersonList {
public:
    TfrmKihonTekiyo(const claimdocuments::StatementListRequest& request, db::Query& lookup);
    QString emptyCaption() const override { return QStringLiteral("基本摘要情報一覧"); }
    bool showsSyurui() const override { return true; }
    QString selectSql(const claimdocuments::StatementListRequest& request,
                      const QString& stateCondition) const override;
    void bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const override;

protected:
    void drawOwnHeadings(claimdocuments::ListBand& band, qreal height) const override;
    void fillOwn(claimdocuments::ListBand& band, qreal height, const db::Query& row) override;

private:
    bool withDpc() const { return request().yosikiCD == 92; }
};

// The entry of the print menu.
bool pPrintRKR01060(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output);

}  // namespace claimlists
