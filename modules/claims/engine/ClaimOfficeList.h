#pragma once

// What the office lists of the claim screens share: which offices they list, and the mark
// of an office whose service agencies belong to different benefit systems.

#include <QString>

class TFuncParam;

namespace claims {

// The condition on the office master (named D) that keeps the offices marked for claiming,
// with its leading " and"; empty in the integrated system, which lists the offices of the
// user's ranges whether they are marked or not.
QString claimedOfficeCondition(const TFuncParam* context);

// The derived table G: each office (事業所ＣＤ) with 総合事業混在有無, '2' when its service
// agencies belong to different benefit systems (an agency without 制度区分 counting as '1'),
// else '1'.
QString mixedSystemsByOffice();

// The office's name as its list row shows it: marked when 総合事業混在有無 is '2'.
QString listedOfficeName(const QString& name, const QString& mixedSystems);

} // namespace claims
