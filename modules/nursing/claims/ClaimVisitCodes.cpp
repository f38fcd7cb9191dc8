/*
 * Finds which visit kinds a service code belongs to and gives the numeric mark of a kind. The code
 * lists are written as comma texts, which commaEntries cuts into trimmed entries on the first
 * lookup. visitCodeKinds then compares the code with those entries as whole strings, and visitMark
 * can turn a kind it returns into a mark.
 */
#include "modules/nursing/claims/ClaimVisitCodes.h"

namespace nursingclaims {

namespace {

// Adjacent literals are joined without a separator, so each piece except the last must end in a
// comma. Without the one after "99･1221", that code and "99･1230" would fuse into one entry and
// neither would match.
const QString kBasic = QStringLiteral(
    "99･1010,99･1011,99･1015,99･1016,99･1020,99･1021,99･1025,99･1210,99･1211,99･1215,99･1216,99･1220,99･1221,"
    "99･1230,99･1240,99･1241,99･1510,99･1511,99･1512,99･1513,99･1520,99･1521,99･1522,99･1523,99･1530,99･1531,"
    "99･1533,99･1534,99･1550,99･1551,99･1610,99･1611,99･1612,99･1613,99･1620,99･1621,99･1622,99･1623,99･1630,"
    "99･1631,99･1632,99･1633,99･1650,99･1651,99･1532, 99･1212, 99･1213, 99･1217, 99･1218, 99･1222, 99･1223, , "
    "99･1614, 99･1615, 99･1616, 99･1617, 99･1624, 99･1625, 99･1626, 99･1627, 99･1634, 99･1635, 99･1636, 99･1637");
const QString kTwoVisits = QStringLiteral("99･1030, 99･1700, 99･1032, 99･1034, 99･1702, 99･1703");
const QString kThreeVisits = QStringLiteral("99･1031, 99･1701, 99･1033, 99･1035, 99･1704, 99･1705");
const QString kSeveralStaff = QStringLiteral(
    "99･1080,99･1081,99･1090,99･1091,99･1680,99･1681,99･1682,99･1683,99･1684,99･1092,99･1093,99･1094,99･1685,"
    "99･1686,99･1687,99･1688,99･1720,99･1721, 99･1082, 99･1083, 99･1084, 99･1085, 99･1095, 99･1096, 99･1097, "
    "99･1098, 99･1099, 99･1100, 99･1101, 99･1102, 99･1103, 99･1104, 99･1722, 99･1723, 99･1724, 99･1725, 99･1726, "
    "99･1727, 99･1728, 99･1729, 99･1730, 99･1731, 99･1732, 99･1733, 99･1734, 99･1735, 99･1736, 99･1737, 99･1738, "
    "99･1739, 99･1740, 99･1741, 99･1742, 99･1743");
const QString kLongVisit = QStringLiteral("99･1050,99･1670");

struct KindList {
    VisitCodeKind kind;
    QStringList codes;
};

const std::vector<KindList>& kindLists()
{
    // Built on the first call and kept for later ones. The order here decides the order of the
    // kinds visitCodeKinds returns.
    static const std::vector<KindList> lists = {
        {VisitCodeKind::Basic, commaEntries(kBasic)},
        {VisitCodeKind::TwoVisits, commaEntries(kTwoVisits)},
        {VisitCodeKind::ThreeVisits, commaEntries(kThreeVisits)},
        {VisitCodeKind::SeveralStaff, commaEntries(kSeveralStaff)},
        {VisitCodeKind::LongVisit, commaEntries(kLongVisit)},
    };
    return lists;
}

} // namespace

int visitMark(VisitCodeKind AKind)
{
    // The marks do not follow the order of the enum: SeveralStaff is 3 and TwoVisits is 4, the
    // same numbers as KigoFukusu and KigoNikai in TZLHomonDateMView.
    switch (AKind) {
    case VisitCodeKind::Basic:
        return 1;
    case VisitCodeKind::TwoVisits:
        return 4;
    case VisitCodeKind::ThreeVisits:
        return 6;
    case VisitCodeKind::SeveralStaff:
        return 3;
    case VisitCodeKind::LongVisit:
        return 5;
    }
    return 0;
}

QStringList commaEntries(const QString& AText)
{
    QStringList entries;
    for (const QString& piece : AText.split(QLatin1Char(',')))
        entries << piece.trimmed();
    return entries;
}

std::vector<VisitCodeKind> visitCodeKinds(const QString& ADispCode)
{
    std::vector<VisitCodeKind> kinds;
    // kBasic holds an empty entry between two commas, so without this return an empty code would
    // be reported as Basic.
    if (ADispCode.isEmpty())
        return kinds;
    // The search goes on after a match, so a code entered in two lists yields both kinds.
    for (const KindList& list : kindLists())
        if (list.codes.contains(ADispCode))
            kinds.push_back(list.kind);
    return kinds;
}

} // namespace nursingclaims
