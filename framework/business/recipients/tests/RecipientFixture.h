#pragma once

// The host on a fresh database of each engine with the BASIC schema, a few staff
// members, social resources and service organisations, and the helpers the
// recipient tests share: a complete recipient with every child record, a text
// rendering of an object's members for comparisons, and saving in a transaction.

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/tests/HostEngineTest.h"

#include <QRect>
#include <QStringList>

#include <memory>

namespace recipientstest {

class RecipientHost : public zxtest::HostOnEngine {
protected:
    explicit RecipientHost(db::EngineKind engine) : HostOnEngine(engine) {}
    void SetUp() override;

    // A recipient object for the id, not loaded.
    static std::unique_ptr<TZBRiyosyaB> recipient(const QString& id);
    // Runs the work in a transaction of the host's database, committed when it answers
    // true and rolled back otherwise (also when it throws).
    bool inTransaction(const std::function<bool()>& work);
    // Saves (deletes) the recipient in its own transaction.
    bool save(TZBRiyosyaB& person) { return inTransaction([&] { return person.SaveToDB(); }); }
    bool remove(TZBRiyosyaB& person) { return inTransaction([&] { return person.DeleteDB(); }); }
    // The recipient of the id freshly loaded.
    std::unique_ptr<TZBRiyosyaB> loaded(const QString& id);
};

// The staff member, social resources and service organisations the recipients of
// the tests use, on the host's database with the BASIC schema.
void seedOrganisations(testhost::TestHost& host);

// Fills the recipient with values in every member and at least one record in every
// child list, in the order a load gives them back.
void fillComplete(TZBRiyosyaB& person, int variant = 0);

// Fills every kind of assessment member.
void fillAssessment(const TZBYoboAssessment& assessment);

// A material of the kind, type ("1" shape, "2" label, "3" image) and number, its
// drawing control placed at (left, top) with the given size.
void setMaterial(TZXSozaiControl& material, const char* type, int seqNo, QRect place);
// Places a shape and a label on the diagram, gives it a background and stores the
// composed picture of the whole (lossless).
void fillDiagram(TZBKazokuKousei& diagram);
// The picture as lossless bitmap bytes.
QByteArray bitmapBytes(const QImage& image);

// Every member of the object, its lists' items and their members, one line each:
// path and value text.
QStringList describe(const TObject* object);

// A date from its parts.
TDateTime ymd(int year, int month, int day);

} // namespace recipientstest
