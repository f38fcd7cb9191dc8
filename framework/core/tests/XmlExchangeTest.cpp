/*
 * Checks how business objects travel to and from XML, as text and as Shift_JIS files. Two sample
 * classes are registered with published properties, fill gives one of them awkward values, and
 * expectSameContent compares a loaded copy with its source. The later tests feed hand-written
 * documents to cover the rules of loading: names match without regard to case, a wrong class only
 * warns, and a document that cannot be parsed raises and leaves the target unchanged. The last
 * tests cover the filter callback, which can rename or drop elements.
 */
#include "TestSupport.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A business object of the kind whose settings are kept as XML: plain values, a nested
// person, a list of items with pictures, a string list and a stream.
class TZTVisitItem : public TZXData {
    // Inside a document an item appears as VisitItem, the class name without its TZT prefix.
    ZX_CLASS(TZTVisitItem)
public:
    explicit TZTVisitItem(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        // MemberInsert takes over the new object and hands back a plain pointer, so the fields
        // below must not be deleted by hand.
        FMemo = MemberInsert(std::make_unique<TZXText>());
        FPhoto = MemberInsert(std::make_unique<TZXPicture>());
        FMinutes = MemberInsert(std::make_unique<TZXNumber>());
    }
    TZXText* FMemo;
    TZXPicture* FPhoto;
    TZXNumber* FMinutes;
};

// Carries a broad mix of member kinds, so that one round trip covers them together. Its members
// follow the same ownership rule as those of the item.
class TZTVisit : public TZXBasic {
    ZX_CLASS(TZTVisit)
public:
    explicit TZTVisit(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        FTitle = MemberInsert(std::make_unique<TZXText>());
        FCount = MemberInsert(std::make_unique<TZXNumber>());
        FRate = MemberInsert(std::make_unique<TZXFloat>());
        FVisited = MemberInsert(std::make_unique<TZXDateTime>());
        FSpan = MemberInsert(std::make_unique<TZXTimeRange>());
        FStaff = MemberInsert(std::make_unique<TZXPerson>(this));
        // The list is told its item class here. That is what lets ZXAdd and the XML loader produce
        // TZTVisitItem objects, and what makes the static_casts in the tests valid.
        FItems = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZTVisitItem>()));
        FTags = MemberInsert(std::make_unique<TStringList>());
        FAttachment = MemberInsert(std::make_unique<TZXMemoryStream>());
        FDone = MemberInsert(std::make_unique<TZXBoolean>());
    }
    TZXText* FTitle;
    TZXNumber* FCount;
    TZXFloat* FRate;
    TZXDateTime* FVisited;
    TZXTimeRange* FSpan;
    TZXPerson* FStaff;
    TZXList* FItems;
    TStringList* FTags;
    TZXMemoryStream* FAttachment;
    TZXBoolean* FDone;
    // Published below but never created, so it stays null. Saving has to pass over a null member
    // without writing an element for it.
    TZXText* FMissing = nullptr;
};

// Has a valid class name but no properties of its own. It serves to produce a well-formed document
// whose ClassName does not fit TZTVisit.
class TZTOther : public TZXBasic {
    ZX_CLASS(TZTOther)
public:
    explicit TZTOther(TObject* AOwner = nullptr) : TZXBasic(AOwner) {}
};

// The published name decides the element name: the leading underscore is dropped, so _Memo becomes
// Memo. The order here does not matter for the document, which sorts by name. _Missing is
// registered although its pointer is null.
ZX_REGISTER_CLASS(TZTVisitItem, TZXData, zx::publish(QStringLiteral("_Memo"), &TZTVisitItem::FMemo),
                  zx::publish(QStringLiteral("_Photo"), &TZTVisitItem::FPhoto),
                  zx::publish(QStringLiteral("_Minutes"), &TZTVisitItem::FMinutes))
ZX_REGISTER_CLASS(TZTVisit, TZXBasic, zx::publish(QStringLiteral("_Title"), &TZTVisit::FTitle),
                  zx::publish(QStringLiteral("_Count"), &TZTVisit::FCount),
                  zx::publish(QStringLiteral("_Rate"), &TZTVisit::FRate),
                  zx::publish(QStringLiteral("_Visited"), &TZTVisit::FVisited),
                  zx::publish(QStringLiteral("_Span"), &TZTVisit::FSpan),
                  zx::publish(QStringLiteral("_Staff"), &TZTVisit::FStaff),
                  zx::publish(QStringLiteral("_Items"), &TZTVisit::FItems),
                  zx::publish(QStringLiteral("_Tags"), &TZTVisit::FTags),
                  zx::publish(QStringLiteral("_Attachment"), &TZTVisit::FAttachment),
                  zx::publish(QStringLiteral("_Done"), &TZTVisit::FDone),
                  zx::publish(QStringLiteral("_Missing"), &TZTVisit::FMissing))
ZX_REGISTER_CLASS(TZTOther, TZXBasic)

namespace {

// Makes a real encoded picture of 5 by 4 pixels in the given format, so that LoadFromBytes has a
// header to recognise. The QBuffer writes straight into bytes, which is what gets returned.
QByteArray encodedImage(const char* format, Qt::GlobalColor color)
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Expects a new, empty visit, because it appends two items to the list. The values are picked to
// break a careless writer or reader, and expectSameContent repeats many of them as literals, so
// the two functions must be changed together.
void fill(TZTVisit& visit)
{
    // Three characters are given, but the document shows the ID filled up with asterisks to 15
    // characters: 123 and twelve asterisks.
    visit.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("123"));
    visit.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    // The line break, the markup characters and the quotes each need escaping. An XML parser turns
    // a bare CR LF into a single LF, so the text only comes back equal if the CR was written in
    // escaped form. The wave dash matters for the file test.
    visit.FTitle->SetText(QStringLiteral("訪問記録 〜 朝\r\n二行目 <&> \"引用\""));
    visit.FCount->SetNumber(3);
    visit.FRate->SetPrecision(2);
    // 12.5 has an exact binary form, so the later comparison can use plain equality.
    visit.FRate->SetValue(12.5);
    visit.FVisited->SetDateTime(rtl::encodeDateTime(2024, 4, 2, 9, 30, 0));
    // A range that runs past midnight, from 22:00 to 02:00. The start is later than the end and
    // must come back in that order.
    visit.FSpan->SetValueText(QStringLiteral("2200,0200"));
    visit.FStaff->PersonName()->SetFullName(0, QStringLiteral("髙橋 一郎"));
    visit.FStaff->Tel()->SetTelText(QStringLiteral("03-1234-5678"));
    visit.FStaff->BirthDay()->SetDate(rtl::encodeDate(1970, 1, 31));
    auto* first = static_cast<TZTVisitItem*>(visit.FItems->ZXAdd());
    first->FMemo->SetText(QStringLiteral("入浴介助"));
    first->FPhoto->LoadFromBytes(encodedImage("JPEG", Qt::red));
    first->FMinutes->SetNumber(30);
    auto* second = static_cast<TZTVisitItem*>(visit.FItems->ZXAdd());
    second->FMemo->SetText(QStringLiteral("記録"));
    // The second item uses another picture format and gets no minutes, so the round trip also has
    // to keep a null number null.
    second->FPhoto->LoadFromBytes(encodedImage("BMP", Qt::blue));
    // One plain tag, one with a space and one with a comma. The last two must be quoted in the
    // comma-separated text or they would split into more tags.
    visit.FTags->SetStrings({QStringLiteral("朝"), QStringLiteral("a b"), QStringLiteral("c,d")});
    // The length is given because the data begins with a zero byte; without it QByteArray would
    // stop there and hold nothing.
    visit.FAttachment->Write(QByteArray("\x00\x01\x02\xFF", 4));
    visit.FDone->SetValue(true);
}

// Takes for granted that original came from fill. Literals are used beside comparisons with
// original, so a value that is lost on both sides is still noticed. The ASSERT inside leaves only
// this function, not the test that called it.
void expectSameContent(TZTVisit& loaded, TZTVisit& original)
{
    EXPECT_EQ(loaded.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), original.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    EXPECT_EQ(loaded.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202404);
    EXPECT_EQ(loaded.FTitle->Text(), original.FTitle->Text());
    EXPECT_EQ(loaded.FCount->Number(), 3);
    EXPECT_EQ(loaded.FRate->Value(), 12.5);
    EXPECT_EQ(loaded.FRate->Precision(), 2);
    // Date and time are held as a floating-point number, so a difference in the last few bits is
    // tolerated.
    EXPECT_DOUBLE_EQ(loaded.FVisited->GetDateTime(), original.FVisited->GetDateTime());
    EXPECT_EQ(loaded.FSpan->ValueText(), QStringLiteral("2200,0200"));
    EXPECT_EQ(loaded.FStaff->PersonName()->GetFullName(0), QStringLiteral("髙橋 一郎"));
    EXPECT_EQ(loaded.FStaff->Tel()->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(loaded.FStaff->BirthDay()->Date(), rtl::encodeDate(1970, 1, 31));
    // Stops here when items are missing, since the lines below would otherwise use entries that do
    // not exist.
    ASSERT_EQ(loaded.FItems->Count(), 2);
    auto* first = static_cast<TZTVisitItem*>(loaded.FItems->Data(0));
    auto* second = static_cast<TZTVisitItem*>(loaded.FItems->Data(1));
    auto* originalFirst = static_cast<TZTVisitItem*>(original.FItems->Data(0));
    auto* originalSecond = static_cast<TZTVisitItem*>(original.FItems->Data(1));
    EXPECT_EQ(first->FMemo->Text(), QStringLiteral("入浴介助"));
    // Compares encoded bytes, not pixels: a picture that was compressed again on the way would
    // show up here.
    EXPECT_EQ(first->FPhoto->SaveToBytes(), originalFirst->FPhoto->SaveToBytes());
    // The type is worked out from the loaded data: 2 for the JPEG picture, and 1 for the BMP
    // picture further down.
    EXPECT_EQ(first->FPhoto->GetPictureType(), 2);
    EXPECT_EQ(first->FMinutes->Number(), 30);
    EXPECT_EQ(second->FPhoto->SaveToBytes(), originalSecond->FPhoto->SaveToBytes());
    EXPECT_EQ(second->FPhoto->GetPictureType(), 1);
    EXPECT_TRUE(second->FMinutes->IsNull());
    // Loaded items must belong to the list of the loaded object, just like items made with ZXAdd.
    EXPECT_EQ(second->Owner(), loaded.FItems);
    EXPECT_EQ(loaded.FTags->Strings(), original.FTags->Strings());
    EXPECT_EQ(loaded.FAttachment->Bytes(), original.FAttachment->Bytes());
    EXPECT_TRUE(loaded.FDone->Value());
}

TEST(XmlExchange, ABusinessObjectWithNestedListsAndPicturesRoundTripsAsText)
{
    TZTVisit original;
    fill(original);
    const QString document = original.SaveToXMLText();
    TZTVisit loaded;
    loaded.LoadFromXMLText(document);
    expectSameContent(loaded, original);
}

TEST(XmlExchange, TheDocumentNamesElementsAfterClassesAndProperties)
{
    TZTVisit visit;
    fill(visit);
    const QString document = visit.SaveToXMLText();
    // The text is a QString and has no byte encoding yet, but it already carries the declaration
    // that the file will need. Loading from text must therefore not act on it.
    EXPECT_TRUE(document.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<Visit ClassName=\"TZTVisit\">")));
    EXPECT_TRUE(document.contains(QStringLiteral("<OpenKey RiyosyaID=\"123************\" SyokuinID=\"\"")));
    EXPECT_TRUE(document.contains(QStringLiteral("<VisitItem>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<Photo Encode=\"Base64\" ImageType=\"jpeg\" Size=\"")));
    EXPECT_TRUE(document.contains(QStringLiteral("<Count Value=\"3\"/>")));
    // Two layers of quoting: the list puts a b in double quotes because of the space, then XML
    // writes each of those quotes as an entity.
    EXPECT_TRUE(document.contains(QStringLiteral("<Tags>朝,&quot;a b&quot;,&quot;c,d&quot;</Tags>")));
    // The bytes 00 01 02 give AAEC, and the single FF left over gives /w with two padding signs.
    // Size counts the 4 raw bytes, not the 8 characters.
    EXPECT_TRUE(document.contains(QStringLiteral("<Attachment Encode=\"Base64\" Size=\"4\">AAEC/w==</Attachment>")));
    EXPECT_FALSE(document.contains(QStringLiteral("Missing")));
    // Properties in the order of their names.
    EXPECT_LT(document.indexOf(QStringLiteral("<Attachment")), document.indexOf(QStringLiteral("<Count")));
    // OpenKey is not registered by TZTVisit itself; it is inherited, and it must still come before
    // Rate.
    EXPECT_LT(document.indexOf(QStringLiteral("<OpenKey")), document.indexOf(QStringLiteral("<Rate")));
}

TEST(XmlExchange, AFileIsShiftJisAndKeepsCharactersShiftJisCannotHold)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("visit.xml"));
    TZTVisit original;
    fill(original);
    // The first character lies outside the 16-bit range, so QString stores it as a surrogate pair.
    // It must end up as one reference, x20bb7, and not as two halves.
    original.FStaff->PersonName()->SetMei(QStringLiteral("𠮷郎"));
    original.SaveToXML(fileName);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Two bytes for each of the four characters, which shows that the file really is Shift_JIS and
    // not UTF-8 under a Shift_JIS declaration.
    EXPECT_TRUE(bytes.contains(QByteArray("\x96\x4B\x96\xE2\x8B\x4C\x98\x5E"))); // 訪問記録
    EXPECT_TRUE(bytes.contains(QByteArray("&#x20bb7;")));
    // The wave dash from the title. The Windows table for Shift_JIS assigns that position to the
    // fullwidth tilde, so U+301C has to be written as a reference to come back unchanged.
    EXPECT_TRUE(bytes.contains(QByteArray("&#x301c;")));

    TZTVisit loaded;
    loaded.LoadFromXML(fileName);
    EXPECT_EQ(loaded.FStaff->PersonName()->Mei(), QStringLiteral("𠮷郎"));
    EXPECT_EQ(loaded.FTitle->Text(), original.FTitle->Text());
    ASSERT_EQ(loaded.FItems->Count(), 2);
    EXPECT_EQ(static_cast<TZTVisitItem*>(loaded.FItems->Data(0))->FPhoto->SaveToBytes(),
              static_cast<TZTVisitItem*>(original.FItems->Data(0))->FPhoto->SaveToBytes());
}

TEST(XmlExchange, AMalformedFileFailsClearlyAndLeavesTheObjectAsItWas)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("broken.xml"));
    TZTVisit original;
    fill(original);
    const QString document = original.SaveToXMLText();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cut off in the middle of the list.
    file.write(document.left(document.indexOf(QStringLiteral("</VisitItem>"))).toUtf8());
    // Closing flushes the data, so the load below sees the whole fragment.
    file.close();

    TZTVisit target;
    target.FTitle->SetText(QStringLiteral("元の内容"));
    // An item that must survive. A loader that emptied lists before it had parsed the whole
    // document would lose it.
    static_cast<TZTVisitItem*>(target.FItems->ZXAdd())->FMemo->SetText(QStringLiteral("元の行"));
    try {
        target.LoadFromXML(fileName);
        FAIL() << "a malformed document must raise";
    } catch (const zx::XmlError& error) {
        // The message has to name the file, so that a user with several settings files can tell
        // which one is damaged.
        EXPECT_TRUE(error.message().contains(fileName)) << error.message().toStdString();
    }
    EXPECT_EQ(target.FTitle->Text(), QStringLiteral("元の内容"));
    ASSERT_EQ(target.FItems->Count(), 1);
    EXPECT_EQ(static_cast<TZTVisitItem*>(target.FItems->Data(0))->FMemo->Text(), QStringLiteral("元の行"));

    // A file that is not there raises the same error type as a broken one, so callers need a
    // single handler.
    EXPECT_THROW(target.LoadFromXML(dir.filePath(QStringLiteral("missing.xml"))), zx::XmlError);
    EXPECT_THROW(target.LoadFromXMLText(QStringLiteral("not xml at all")), zx::XmlError);
    EXPECT_EQ(target.FTitle->Text(), QStringLiteral("元の内容"));
}

// A document nested far deeper than any object (300,000 elements, about 2 MB) is refused
// with the reason and leaves the object as it was; a deep but sane nesting is read.
TEST(XmlExchange, NestingPastASaneDepthIsRefusedAndTheObjectStaysAsItWas)
{
    // The real depth is two more than the argument, for the root and Deep. Title comes before the
    // deep part on purpose: a loader that assigned values while reading would already have changed
    // it when the limit is hit.
    const auto nested = [](int depth) {
        return QStringLiteral("<Visit ClassName=\"TZTVisit\"><Title>読んだ</Title><Deep>") + QStringLiteral("<a>").repeated(depth)
               + QStringLiteral("</a>").repeated(depth) + QStringLiteral("</Deep></Visit>");
    };
    TZTVisit target;
    target.FTitle->SetText(QStringLiteral("元の内容"));
    // 255 gives 257 levels, one past the limit, and pins the exact border. 300000 stands for input
    // that could exhaust the stack of a recursive reader.
    for (const int depth : {300000, 255}) {
        SCOPED_TRACE(depth);
        try {
            target.LoadFromXMLText(nested(depth));
            FAIL() << "a document nested too deep was read";
        } catch (const zx::XmlError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("入れ子が深すぎます"))) << error.message().toStdString();
        }
        EXPECT_EQ(target.FTitle->Text(), QStringLiteral("元の内容"));
    }
    // The root, Deep and 254 more levels: 256, as deep as a document may go.
    target.LoadFromXMLText(nested(254));
    // The load succeeds although Deep and its children match no property; unknown elements are
    // passed over.
    EXPECT_EQ(target.FTitle->Text(), QStringLiteral("読んだ"));
}

TEST(XmlExchange, ADocumentOfAnotherClassIsRefusedWithAWarning)
{
    zxtest::RecordingServices services;
    TZTOther other;
    const QString otherDocument = other.SaveToXMLText();
    TZTVisit visit;
    visit.FTitle->SetText(QStringLiteral("そのまま"));
    visit.LoadFromXMLText(otherDocument);
    // The root is named Visit but has no ClassName, and is refused all the same: the attribute
    // decides, not the element name.
    visit.LoadFromXMLText(QStringLiteral("<Visit><Title>x</Title></Visit>"));
    EXPECT_EQ(services.warnings, (QStringList{QStringLiteral("クラスの型が一致しません"),
                                              QStringLiteral("クラスの型が一致しません")}));
    EXPECT_EQ(visit.FTitle->Text(), QStringLiteral("そのまま"));
    // Empty text is neither an error nor a mismatch. Nothing is loaded and the warning count stays
    // at two.
    visit.LoadFromXMLText(QString());
    EXPECT_EQ(services.warnings.size(), 2);
}

TEST(XmlExchange, NamesMatchIgnoringCaseAndUnmentionedMembersKeepTheirValues)
{
    TZTVisit visit;
    visit.FTitle->SetText(QStringLiteral("keep"));
    visit.FCount->SetNumber(9);
    static_cast<TZTVisitItem*>(visit.FItems->ZXAdd())->FMemo->SetText(QStringLiteral("old"));
    // The root is called x and is accepted because its class name matches, ignoring case.
    visit.LoadFromXMLText(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"
                                         "<x classname=\"tztvisit\"><openkey RiyosyaID=\"55\" SyokuinID=\"8\"/>"
                                         "<COUNT value=\"\"/><unknown>ignored</unknown></x>"));
    // RiyosyaID_D gives the ID without the asterisks that saving adds.
    EXPECT_EQ(visit.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), QStringLiteral("55"));
    EXPECT_EQ(visit.ZXOpenKey()->ZXSyokuinID()->Number(), 8);
    // An empty value means null; it neither keeps the 9 nor turns into 0.
    EXPECT_TRUE(visit.FCount->IsNull());
    EXPECT_EQ(visit.FTitle->Text(), QStringLiteral("keep"));
    // Lists are cleared even when the document does not mention them.
    EXPECT_EQ(visit.FItems->Count(), 0);
}

TEST(XmlExchange, AnEmptyListElementEmptiesTheList)
{
    TZTVisit empty;
    const QString document = empty.SaveToXMLText();
    // An empty list is still written as an element of its own, unlike a null member.
    EXPECT_TRUE(document.contains(QStringLiteral("<Items/>")));
    TZTVisit visit;
    visit.FItems->ZXAdd();
    visit.LoadFromXMLText(document);
    EXPECT_EQ(visit.FItems->Count(), 0);
}

TEST(XmlExchange, AnAttributeThatCannotBeTakenIsSkippedAndTheNextOneRead)
{
    TZTVisit visit;
    visit.FVisited->SetDateTime(rtl::encodeDateTime(2024, 1, 1, 8, 0, 0));
    visit.LoadFromXMLText(QStringLiteral("<Visit ClassName=\"TZTVisit\"><Visited yyyymmdd=\"bad\" hhnn=\"0930\"/></Visit>"));
    // The bad date is dropped and the old day stays, while the time from the same element is
    // taken: 08:00 becomes 09:30.
    EXPECT_EQ(visit.FVisited->Date(), rtl::encodeDate(2024, 1, 1));
    EXPECT_EQ(visit.FVisited->Time()->Time(), QStringLiteral("0930"));
}

TEST(XmlExchange, BadPictureDataRaises)
{
    TZTVisit visit;
    // AAAA is valid Base64 but stands for just three zero bytes, which are no picture. The
    // document itself is well formed, so the error is ImageError and not XmlError.
    EXPECT_THROW(visit.LoadFromXMLText(QStringLiteral("<Visit ClassName=\"TZTVisit\"><Items><VisitItem>"
                                                      "<Photo>AAAA</Photo></VisitItem></Items></Visit>")),
                 zx::ImageError);
}

TEST(XmlExchange, TheFilterCanRenameSkipOrCancel)
{
    TZTVisit visit;
    fill(visit);
    QStringList visited;
    // The callback sees the root with a null parent and its class name, a property with its
    // published name including the underscore, and a list item with the list as parent but the
    // name of the list property. It captures local variables by reference, so it must not be used
    // after they are gone.
    visit.SetOnXMLFilterSet([&](TZXData* owner, TObject* parent, TObject* object, const QString& defaultName,
                                QString& name, bool& cancel) {
        EXPECT_EQ(owner, &visit);
        visited.append(defaultName);
        if (parent == nullptr) {
            EXPECT_EQ(object, &visit);
        }
        if (defaultName == QLatin1String("_Title"))
            name = QStringLiteral("Caption");
        if (defaultName == QLatin1String("_Attachment"))
            cancel = true;
        // The name _Items is passed for the list as well as for its items, so the parent check is
        // needed to drop only the second item and keep the list.
        if (defaultName == QLatin1String("_Items") && parent == visit.FItems && object == visit.FItems->Items(1))
            cancel = true;
    });
    const QString document = visit.SaveToXMLText();
    EXPECT_EQ(visited.first(), QStringLiteral("TZTVisit"));
    EXPECT_TRUE(document.contains(QStringLiteral("<Caption>")));
    EXPECT_FALSE(document.contains(QStringLiteral("<Attachment")));
    EXPECT_EQ(document.count(QStringLiteral("<VisitItem>")), 1);

    // Replaces the first filter. Cancelling the root leaves no document at all: the result is an
    // empty string, not a lone declaration.
    visit.SetOnXMLFilterSet([](TZXData*, TObject* parent, TObject*, const QString&, QString&, bool& cancel) {
        cancel = parent == nullptr;
    });
    EXPECT_EQ(visit.SaveToXMLText(), QString());
}

TEST(XmlExchange, TheFilterRenamesOnLoadingToo)
{
    TZTVisit visit;
    // The filter also sets the name that is looked for on loading. Title then matches nothing and
    // is ignored, while caption is found without regard to case.
    visit.SetOnXMLFilterSet([](TZXData*, TObject*, TObject*, const QString& defaultName, QString& name, bool&) {
        if (defaultName == QLatin1String("_Title"))
            name = QStringLiteral("Caption");
    });
    visit.LoadFromXMLText(QStringLiteral("<Visit ClassName=\"TZTVisit\"><Title>a</Title><caption>b</caption></Visit>"));
    EXPECT_EQ(visit.FTitle->Text(), QStringLiteral("b"));
}

} // namespace
