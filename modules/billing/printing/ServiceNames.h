#pragma once

// What a charge line is known by on the billing documents and desks: the name of its
// office and the name of its service kind (the social resource), read from the masters
// once for a screen or a print run.

#include "framework/business/masters/ZBSyakaiSigen.h"
#include "framework/business/providers/ZBJigyosya.h"

#include <QString>

class TZXNumber;

class TZUServiceNames {
public:
    // Reads the offices and the social resources; false when a read fails.
    bool Load();

    // The office's name and the service kind's; the code itself where the master has no
    // such entry, nothing for no code.
    QString OfficeName(const TZXNumber& AJigyosyoCD) const;
    QString ServiceName(const TZXNumber& ASigenCD) const;
    // "office（service kind）", as a charge line is shown.
    QString ServiceText(const TZXNumber& AJigyosyoCD, const TZXNumber& ASigenCD) const;

private:
    TZBJigyosyoListView FOffices;
    TZBSyakaiSigenListView FResources;
};
